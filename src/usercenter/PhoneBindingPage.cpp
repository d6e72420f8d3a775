/*
 * Binds a phone in two requests: one fetches a verification code for the typed number, the other
 * sends number and code together. build puts input boxes in the place of two layout nodes and
 * hides the main panel. An OK reply to the first request reaches recvVerifyCode, which starts the
 * countdown that keeps the fetch button off. Both requests leave the number in the center's
 * userphonehao. back either removes the whole center or returns to the main panel.
 */
#include "src/usercenter/PhoneBindingPage.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/HostSound.h"
#include "src/net/SendRequest.h"
#include "src/ui/screen/InputBox.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/UserCenterLayer.h"
#include "src/usercenter/UserCenterStyle.h"
#include "src/util/protobuf/FieldTable.h"

namespace {

constexpr const char* kPhoneLayout = "src/usercenter/res/BangDinginfoLayer.csb";
constexpr int kPageZOrder = 21;
constexpr std::size_t kPhoneNumberBytes = 11;

InputBoxStyle phonePageBox(std::string name, std::string placeholder)
{
    return {
        .name = std::move(name),
        .size = {266, 44},
        .backgroundFrame = UserCenterStyle::kInputFrame,
        .font = UserCenterStyle::kFont,
        .fontSize = 22,
        .placeholder = std::move(placeholder),
        .maxLength = 11,
        .doneKey = true,
        // Typed in clear on the player's keyboard, but never printed.
        .inputFlag = engine::ui::EditBox::InputFlag::SENSITIVE,
    };
}

// An input box in the place of `place`, which the box replaces.
std::shared_ptr<engine::ui::EditBox> boxInPlaceOf(engine::Node& place, const InputBoxStyle& style)
{
    // The placeholder lends its position, parent and z-order to the box; it is hidden, not
    // removed, so it stays in the layout.
    place.setVisible(false);
    auto box = makeInputBox(style, place.getPosition());
    place.getParent()->addChild(box, place.getLocalZOrder());
    return box;
}

}  // namespace

PhoneBindingPage::PhoneBindingPage(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root,
                                   bool direct)
    : UserCenterPage(center, std::move(root)), direct_(direct)
{
}

std::shared_ptr<PhoneBindingPage> PhoneBindingPage::open(const std::shared_ptr<UserCenterLayer>& center,
                                                         std::string_view sheet, bool direct)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(sheet);
    return make<PhoneBindingPage>(center, kPhoneLayout, direct);
}

bool PhoneBindingPage::build(ScreenLayout& layout)
{
    auto fanhuibtn = layout.required<engine::ui::Button>("fanhuibtn");
    auto quedingbindbtn = layout.required<engine::ui::Button>("quedingbindbtn");
    auto phonePlace = layout.required("shoujiinputimage");
    auto codePlace = layout.required("yanzhengmainputimage");
    tips1show = layout.required("tips1show");
    tips2show = layout.required("tips2show");
    tips3show = layout.required("tips3show");
    tips4show = layout.required("tips4show");
    zhengchanggetbtn = layout.required<engine::ui::Button>("zhengchanggetbtn");
    huoqvtext = layout.required("huoqvtext");
    chongxinhuoqvtext = layout.required("chongxinhuoqvtext");
    daojishishuzitext = layout.required<engine::ui::Text>("daojishishuzitext");
    daojishipic = layout.required("daojishipic");
    if (!layout.complete()) return false;

    auto owner = center();
    owner->addChild(root(), kPageZOrder, UserCenterLayer::TAG::BANGDINGSHOUJILAYER);
    owner->layer_userlayer->setVisible(false);

    phoneBox_ = boxInPlaceOf(*phonePlace, phonePageBox("phoneBox", "输入手机号"));
    codeBox_ = boxInPlaceOf(*codePlace, phonePageBox("codeBox", "输入验证码"));

    showTip(0);
    // The idle look: of the two captions, the one for the first code is left as the layout has it.
    chongxinhuoqvtext->setVisible(false);
    daojishishuzitext->setVisible(false);
    daojishipic->setVisible(false);

    onClick(zhengchanggetbtn, &PhoneBindingPage::fetchVerifyCode);
    onClick(quedingbindbtn, &PhoneBindingPage::bindPhone);
    onClick(fanhuibtn, &PhoneBindingPage::back);
    return true;
}

void PhoneBindingPage::showTip(int shown) const
{
    const std::shared_ptr<engine::Node> tips[] = {tips1show, tips2show, tips3show, tips4show};
    // Tips count from 1 and the array from 0: a `shown` of 3 makes only tips[2] visible, and 0
    // matches none, which hides all four.
    for (int i = 0; i < 4; ++i) tips[i]->setVisible(i + 1 == shown);
}

void PhoneBindingPage::fetchVerifyCode()
{
    auto owner = center();
    if (!owner) return;
    const std::string number = phoneBox_->getText();
    // Stored before the length is tested, so userphonehao also takes a number for which no request
    // goes out.
    owner->userphonehao = SecretText(number);
    // Counted in bytes; the characters are the server's to judge.
    if (number.size() == kPhoneNumberBytes) {
        // Clears the tip that an earlier try may have left.
        showTip(0);
        sendRequest(UserCenterLayer::CMD::LOGINSERVER_FETCH_VERYCODE, UserCenterLayer::kFetchVerifyCodeReq,
                    {{"status", 0}, {"info", number}});
    } else if (number.empty()) {
        showTip(4);
    } else {
        showTip(3);
    }
}

void PhoneBindingPage::recvVerifyCode(const FieldTable& resp)
{
    const std::string respcode = resp["respcode"].asString();
    // A respcode other than the two below changes nothing on the page.
    if (respcode == "INFO_REGISTED") {
        showTip(1);
    } else if (respcode == "OK") {
        tips1show->setVisible(false);
        startCountdown();
    }
}

void PhoneBindingPage::startCountdown()
{
    // A second code while one countdown runs: the running one stands.
    if (yanzhenmashu.running()) return;
    // Off until the last tick in updateyanzheng turns touch and brightness back on, so no further
    // code can be asked for from here meanwhile.
    zhengchanggetbtn->setTouchEnabled(false);
    zhengchanggetbtn->setBright(false);
    huoqvtext->setVisible(false);
    chongxinhuoqvtext->setVisible(false);
    daojishishuzitext->setVisible(true);
    daojishipic->setVisible(true);
    yanzhenmashu.start(*root(), bind(&PhoneBindingPage::updateyanzheng), 1.0);
}

void PhoneBindingPage::stopCountdown()
{
    // The counter is reset together with the timer, so that the next startCountdown begins from
    // the full 60 seconds.
    yanzhenmashu.stop();
    baseyanzhenmashu = kCountdownSeconds;
}

void PhoneBindingPage::updateyanzheng()
{
    // Starting at 60, the first tick writes 59 and the 59th writes 1; the 60th reaches 0 and ends
    // the countdown.
    --baseyanzhenmashu;
    if (baseyanzhenmashu > 0) {
        daojishishuzitext->setString(std::to_string(baseyanzhenmashu));
        return;
    }
    stopCountdown();
    // startCountdown shows this label without writing to it, so the full figure is put back here
    // for the next run.
    daojishishuzitext->setString(std::to_string(kCountdownSeconds));
    daojishishuzitext->setVisible(false);
    daojishipic->setVisible(false);
    zhengchanggetbtn->setTouchEnabled(true);
    zhengchanggetbtn->setBright(true);
    // huoqvtext was hidden when the countdown began and stays hidden: from the first countdown on,
    // the idle button carries the caption for a further code.
    chongxinhuoqvtext->setVisible(true);
}

void PhoneBindingPage::bindPhone()
{
    auto owner = center();
    if (!owner) return;
    const std::string code = codeBox_->getText();
    // An empty code sends nothing and shows no tip.
    if (code.empty()) return;
    // Read again from the box, so the binding goes out with the number as it stands now, even if
    // it was edited after the code was fetched.
    const std::string number = phoneBox_->getText();
    owner->userphonehao = SecretText(number);
    sendRequest(UserCenterLayer::CMD::LOGINSERVER_BIND_ACCOUNT, UserCenterLayer::kAccountsBindReq,
                {{"status", 0}, {"verifycode", code}, {"info", number}});
}

void PhoneBindingPage::back()
{
    auto owner = center();
    if (!owner) return;
    // The page is a child of the center, so removing the center takes the page off the screen with
    // it; the main panel is not shown again in this case.
    if (direct_) {
        host::current().host_play_music(HostSound::CLICK);
        owner->removeFromParent();
        return;
    }
    owner->layer_userlayer->setVisible(true);
    stopCountdown();
    daojishishuzitext->setString(std::to_string(kCountdownSeconds));
    owner->closePhonePage();
}
