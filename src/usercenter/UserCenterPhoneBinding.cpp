// The player center's phone binding: the number, a verification code with a
// 60-second countdown before the next one, the binding, and the bound-phone
// view.

#include "src/usercenter/UserCenterLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/net/SendRequest.h"
#include "src/ui/ShippedLayout.h"
#include "src/ui/TipPopupLayer.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/usercenter/UserCenterStyle.h"
#include "src/util/protobuf/FieldTable.h"
#include "src/util/SelfHandler.h"

namespace {

using namespace UserCenterStyle;

constexpr const char* kPhoneLayout = "src/usercenter/res/BangDinginfoLayer.csb";
constexpr const char* kBoundViewLayout = "src/usercenter/res/JieBangLayer.csb";
constexpr double kFontSize = 22;
constexpr engine::Size kPhoneBoxSize{266, 44};
constexpr int kMaxInputLength = 11;
constexpr std::size_t kPhoneNumberBytes = 11;
constexpr int kPageZOrder = 21;
constexpr int kCountdownSeconds = 60;

std::shared_ptr<engine::ui::EditBox> inputBoxAt(const engine::Node& place, std::string name,
                                                std::string placeholder)
{
    auto box =
        engine::ui::EditBox::create(kPhoneBoxSize, engine::ui::Scale9Sprite::createWithSpriteFrameName(kInputFrame));
    box->setName(std::move(name));
    box->setAnchorPoint({0.5, 0.5});
    box->setPosition(place.getPosition());
    box->setFont(kFont, kFontSize);
    box->setPlaceholderFont(kFont, kFontSize);
    box->setPlaceHolder(std::move(placeholder));
    box->setMaxLength(kMaxInputLength);
    box->setReturnType(engine::ui::EditBox::ReturnType::DONE);
    // Typed in clear on the player's keyboard, but never printed.
    box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    return box;
}

}  // namespace

void UserCenterLayer::PhonePage::showTip(int shown) const
{
    const std::shared_ptr<engine::Node> tips[] = {tips1show, tips2show, tips3show, tips4show};
    for (int i = 0; i < 4; ++i) tips[i]->setVisible(i + 1 == shown);
}

void UserCenterLayer::showBangDingShouJiUI(std::string_view sheet, bool direct)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(sheet);
    auto root = shippedLayout(kPhoneLayout);
    PhonePage page;
    page.root = root;
    page.direct = direct;
    auto fanhuibtn = layoutChild<engine::ui::Button>(*root, "fanhuibtn");
    auto quedingbindbtn = layoutChild<engine::ui::Button>(*root, "quedingbindbtn");
    auto phonePlace = layoutChild(*root, "shoujiinputimage");
    auto codePlace = layoutChild(*root, "yanzhengmainputimage");
    page.tips1show = layoutChild(*root, "tips1show");
    page.tips2show = layoutChild(*root, "tips2show");
    page.tips3show = layoutChild(*root, "tips3show");
    page.tips4show = layoutChild(*root, "tips4show");
    page.zhengchanggetbtn = layoutChild<engine::ui::Button>(*root, "zhengchanggetbtn");
    page.huoqvtext = layoutChild(*root, "huoqvtext");
    page.chongxinhuoqvtext = layoutChild(*root, "chongxinhuoqvtext");
    page.daojishishuzitext = layoutChild<engine::ui::Text>(*root, "daojishishuzitext");
    page.daojishipic = layoutChild(*root, "daojishipic");

    addChild(root, kPageZOrder, TAG::BANGDINGSHOUJILAYER);
    layer_userlayer->setVisible(false);

    phonePlace->setVisible(false);
    codePlace->setVisible(false);
    page.phoneBox = inputBoxAt(*phonePlace, "phoneBox", "输入手机号");
    page.codeBox = inputBoxAt(*codePlace, "codeBox", "输入验证码");
    phonePlace->getParent()->addChild(page.phoneBox, phonePlace->getLocalZOrder());
    codePlace->getParent()->addChild(page.codeBox, codePlace->getLocalZOrder());

    page.showTip(0);
    page.chongxinhuoqvtext->setVisible(false);
    page.daojishishuzitext->setVisible(false);
    page.daojishipic->setVisible(false);

    onClick(page.zhengchanggetbtn, [](UserCenterLayer& center) { center.fetchVerifyCode(); });
    onClick(quedingbindbtn, [](UserCenterLayer& center) { center.bindPhone(); });
    onClick(fanhuibtn, [](UserCenterLayer& center) {
        const PhonePage* open = center.openPhonePage();
        if (open && open->direct) {
            host::current().host_play_music(HostSound::CLICK);
            center.removeFromParent();
            return;
        }
        center.layer_userlayer->setVisible(true);
        center.stopCountdown();
        if (open) open->daojishishuzitext->setString(std::to_string(kCountdownSeconds));
        center.closePhonePage();
    });
    phonePage_ = std::move(page);
}

UserCenterLayer::PhonePage* UserCenterLayer::openPhonePage()
{
    if (phonePage_ && (phonePage_->root->isCleanedUp() || phonePage_->root->getParent().get() != this)) {
        phonePage_.reset();
    }
    return phonePage_ ? &*phonePage_ : nullptr;
}

void UserCenterLayer::closePhonePage()
{
    if (auto* page = openPhonePage()) page->root->removeFromParent();
    phonePage_.reset();
}

void UserCenterLayer::fetchVerifyCode()
{
    auto* page = openPhonePage();
    if (!page) return;
    const std::string number = page->phoneBox->getText();
    userphonehao = SecretText(number);
    // Counted in bytes; the characters are the server's to judge.
    if (number.size() == kPhoneNumberBytes) {
        page->showTip(0);
        sendRequest(CMD::LOGINSERVER_FETCH_VERYCODE, kFetchVerifyCodeReq, {{"status", 0}, {"info", number}});
    } else if (number.empty()) {
        page->showTip(4);
    } else {
        page->showTip(3);
    }
}

void UserCenterLayer::recvVerifyCode(const FieldTable& resp)
{
    auto* page = openPhonePage();
    if (!page) {
        engine::logLine("player center: verification-code reply ignored, its page has closed");
        return;
    }
    const std::string respcode = resp["respcode"].asString();
    if (respcode == "INFO_REGISTED") {
        page->showTip(1);
    } else if (respcode == "OK") {
        page->tips1show->setVisible(false);
        startCountdown(*page);
    }
}

void UserCenterLayer::startCountdown(PhonePage& page)
{
    // A second code while one countdown runs: the running one stands.
    if (yanzhenmashu != 0) return;
    page.zhengchanggetbtn->setTouchEnabled(false);
    page.zhengchanggetbtn->setBright(false);
    page.huoqvtext->setVisible(false);
    page.chongxinhuoqvtext->setVisible(false);
    page.daojishishuzitext->setVisible(true);
    page.daojishipic->setVisible(true);
    yanzhenmashu = schedule(handler(self(), &UserCenterLayer::updateyanzheng), 1.0);
}

void UserCenterLayer::stopCountdown()
{
    if (yanzhenmashu != 0) unschedule(yanzhenmashu);
    yanzhenmashu = 0;
    baseyanzhenmashu = kCountdownSeconds;
}

void UserCenterLayer::updateyanzheng(double)
{
    auto* page = openPhonePage();
    if (!page) {
        stopCountdown();
        return;
    }
    --baseyanzhenmashu;
    if (baseyanzhenmashu > 0) {
        page->daojishishuzitext->setString(std::to_string(baseyanzhenmashu));
        return;
    }
    stopCountdown();
    page->daojishishuzitext->setString(std::to_string(kCountdownSeconds));
    page->daojishishuzitext->setVisible(false);
    page->daojishipic->setVisible(false);
    page->zhengchanggetbtn->setTouchEnabled(true);
    page->zhengchanggetbtn->setBright(true);
    page->chongxinhuoqvtext->setVisible(true);
}

void UserCenterLayer::bindPhone()
{
    auto* page = openPhonePage();
    if (!page) return;
    const std::string code = page->codeBox->getText();
    if (code.empty()) return;
    const std::string number = page->phoneBox->getText();
    userphonehao = SecretText(number);
    sendRequest(CMD::LOGINSERVER_BIND_ACCOUNT, kAccountsBindReq,
                {{"status", 0}, {"verifycode", code}, {"info", number}});
}

void UserCenterLayer::recvPhoneBinding(const FieldTable& resp)
{
    auto& host = host::current();
    auto* page = openPhonePage();
    const std::string flag = resp["flag"].asString();
    if (flag == "VERIFYCODEERROR") {
        host.host_refresh_bondbtn_visible(1);
        if (page) page->showTip(2);
        return;
    }
    if (flag != "SUCCESS") return;

    // The number is bound on the server whether or not its page is still
    // open: the lobby, the badge, the panel and the gold follow.
    host.host_refresh_bondbtn_visible(0);
    if (page) page->tips1show->setVisible(false);
    isorbangding(true);
    shoujihaotext->setString(maskedPhoneNumber(userphonehao.reveal()));
    HostBind().setRedDotStatus(RED_DOT_TYPE::DT_TX, false);
    if (const FieldTable score = resp["score"]; score.isNumber()) {
        setPlayerNumber(PlayerField::GOLD, playerNumber(PlayerField::GOLD) + score.asInt());
    }
    stopCountdown();
    auto popup = showNotice("恭喜您！绑定手机成功！");
    if (!page) return;
    const std::weak_ptr<UserCenterLayer> weak = self();
    popup->registerCallback([weak] {
        auto center = weak.lock();
        if (!center) return;
        center->closePhonePage();
        center->showChaKanBindInfoUI();
    });
}

void UserCenterLayer::showChaKanBindInfoUI()
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(kPhoneSheet);
    auto view = shippedLayout(kBoundViewLayout);
    auto labelfont = layoutChild<engine::ui::Text>(*view, "labelfont");
    auto fanhuibtn = layoutChild<engine::ui::Button>(*view, "fanhuibtn");
    addChild(view, kPageZOrder, TAG::DEBANGDINGSHOUJILAYER);
    labelfont->setString(maskedPhoneNumber(userphonehao.reveal()));
    layer_userlayer->setVisible(false);
    const std::weak_ptr<engine::Node> weakView = view;
    onClick(fanhuibtn, [weakView](UserCenterLayer& center) {
        center.layer_userlayer->setVisible(true);
        if (auto shown = weakView.lock()) shown->removeFromParent();
    });
}
