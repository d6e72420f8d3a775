#include "src/usercenter/UserCenterLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/LevelVIPInfo/LevelAndVIPInfo.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/net/DecodeReply.h"
#include "src/net/SendRequest.h"
#include "src/ui/ShippedLayout.h"
#include "src/ui/TipPopupLayer.h"
#include "src/usercenter/ExperiencePercent.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/usercenter/UserCenterStyle.h"
#include "src/util/protobuf/ProtobufHelper.h"

namespace {

constexpr const char* kMainLayout = "src/usercenter/res/Usercenter.csb";
constexpr const char* kMainSheet = "res/photosetfile/usercenterpls.plist";
constexpr const char* kCommonSheet = "res/common/common.plist";
constexpr const char* kDescriptorFolder = "src/usercenter/usercenterpb/";
constexpr const char* kDescriptorFiles[] = {
    "LoginServerAccountsBindReq.pb",    "LoginServerAccountsBindResp.pb",   "LoginServerAccountsDebindReq.pb",
    "LoginServerAccountsDebindResp.pb", "LoginServerFetchVerifyCodeReq.pb", "LoginServerFetchVerifyCodeResp.pb",
    "LoginServerPlayInfoReq.pb",        "LoginServerPlayInfoResp.pb",       "UpdateUserCommonInfoReq.pb",
    "UpdateUserCommonInfoResp.pb",      "LoginServerAccountBindReq.pb",
};
constexpr int kMainPanelZOrder = 20;
constexpr int kLevelPanelZOrder = 10000;
constexpr int kNoticeZOrder = 30;
constexpr int kNoticeTextZOrder = 10;
constexpr int kRedDotZOrder = 20;
constexpr double kNoticeFontSize = 24;

std::weak_ptr<UserCenterLayer>& lastCenter()
{
    static std::weak_ptr<UserCenterLayer> center;
    return center;
}

}  // namespace

std::shared_ptr<UserCenterLayer> usercenterLayer() { return lastCenter().lock(); }

void setUsercenterLayer(const std::shared_ptr<UserCenterLayer>& center) { lastCenter() = center; }

std::shared_ptr<UserCenterLayer> UserCenterLayer::create()
{
    auto layer = construct<UserCenterLayer>();
    layer->initPBFile();
    layer->init();
    layer->funcRegist2CommandHandler();
    layer->registerTouchEvent();
    return layer;
}

void UserCenterLayer::initPBFile()
{
    for (const char* file : kDescriptorFiles) ProtobufHelper::funcRegisterPBFile(std::string(kDescriptorFolder) + file);
    auto& host = host::current();
    for (int command : {CMD::USERINFO_UPDATE_COMMONINFO, CMD::LOGINSERVER_FETCH_VERYCODE, CMD::LOGINSERVER_BIND_ACCOUNT,
                        CMD::LOGINSERVER_DEBIND_ACCOUNT, CMD::LOGINSERVER_PLAYERINFO, CMD::LOGIN_SERVER_ACCOUNT_BIND}) {
        host.registerCMDHandler(command);
    }
}

void UserCenterLayer::init()
{
    auto& frames = engine::Director::get().spriteFrames();
    frames.addSpriteFramesWithFile(kMainSheet);
    frames.addSpriteFramesWithFile(kCommonSheet);
    auto panel = shippedLayout(kMainLayout);
    auto closebtn = layoutChild<engine::ui::Button>(*panel, "closebtn");
    auto changeNickBtn = layoutChild<engine::ui::Button>(*panel, "changeNickBtn");
    auto wenhaobtn = layoutChild<engine::ui::Button>(*panel, "wenhaobtn");
    auto idText = layoutChild<engine::ui::Text>(*panel, "idText");
    nameText = layoutChild<engine::ui::Text>(*panel, "nameText");
    dengjitext = layoutChild<engine::ui::Text>(*panel, "dengjitext");
    chenghaotext = layoutChild<engine::ui::Text>(*panel, "chenghaotext");
    pt = layoutChild<engine::ui::LoadingBar>(*panel, "LoadingBar_1");
    dengjitextlabel = layoutChild<engine::ui::Text>(*panel, "dengjitextlabel");
    layer_userlayer = panel;

    buildHeadControls();
    buildBindingPanel();

    onClick(closebtn, [](UserCenterLayer& center) {
        host::current().host_play_music(HostSound::CLICK);
        center.removeFromParent();
    });
    nameText->setString(host::current().host_call_get_userinfo(PlayerField::NICKNAME).toString());
    idText->setString("ID:" + std::to_string(playerNumber(PlayerField::USER_ID)));
    onClick(changeNickBtn, [](UserCenterLayer& center) { center.setNickname(); });
    pt->setPercent(0);
    dengjitextlabel->setVisible(false);
    onClick(wenhaobtn, [](UserCenterLayer& center) { center.openLevelAndVipPanel(); });

    addChild(panel, kMainPanelZOrder, TAG::XIUGAIPHOTOTAG);
    sendRequest(CMD::LOGINSERVER_PLAYERINFO, kPlayInfoReq, nlohmann::json::object());
}

void UserCenterLayer::buildBindingPanel()
{
    Uc = layoutChild(*layer_userlayer, "Uc");
    Text_7 = layoutChild<engine::ui::Text>(*Uc, "Text_7");
    nobangdingbtn = layoutChild<engine::ui::Button>(*Uc, "nobangdingbtn");
    bangdingbtn = layoutChild<engine::ui::Button>(*Uc, "bangdingbtn");
    songdouimage = layoutChild(*Uc, "songdouimage");
    shoujihaotext = layoutChild<engine::ui::Text>(*Uc, "shoujihaotext");

    if (host::current().host_call_get_PlatFormType() == 0) Uc->setVisible(false);

    m_reddot = engine::Sprite::create(RED_DOT_RES_PATH);
    const auto button = nobangdingbtn->getContentSize();
    const auto dot = m_reddot->getContentSize();
    m_reddot->setPosition(button.width - dot.width / 2 + 5, button.height - dot.height / 2 + 5);
    m_reddot->setVisible(false);
    nobangdingbtn->addChild(m_reddot, kRedDotZOrder);
    HostBind().addRedDot(RED_DOT_TYPE::BIND_PHONE, m_reddot);
    onClick(nobangdingbtn, [](UserCenterLayer& center) {
        // Read at each press: a registration in this center turns it to the phone page.
        if (hasRegisteredAccount()) {
            center.showBangDingShouJiUI(kPhoneSheet, false);
        } else {
            center.boundAccount();
        }
    });
    onClick(bangdingbtn, [](UserCenterLayer& center) { center.showChaKanBindInfoUI(); });

    nobangdingbtn->setVisible(true);
    songdouimage->setVisible(true);
    bangdingbtn->setVisible(false);
    shoujihaotext->setVisible(false);
    if (!hasRegisteredAccount()) {
        Text_7->setString("账号绑定：");
        songdouimage->setVisible(false);
    }
}

void UserCenterLayer::openLevelAndVipPanel()
{
    layer_userlayer->setVisible(false);
    const std::weak_ptr<UserCenterLayer> weak = self();
    auto panel = LevelAndVIPInfo::create_layer([weak] {
        if (auto center = weak.lock()) center->layer_userlayer->setVisible(true);
    });
    panel->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(panel, kLevelPanelZOrder);
}

bool UserCenterLayer::funcReceiveServerCommand(int command, const std::string& body, int)
{
    switch (command) {
    case CMD::USERINFO_UPDATE_COMMONINFO:
        if (auto resp = decodeReply(command, kUpdateCommonInfoResp, body)) recvNickname(*resp);
        break;
    case CMD::LOGINSERVER_FETCH_VERYCODE:
        if (auto resp = decodeReply(command, kFetchVerifyCodeResp, body)) recvVerifyCode(*resp);
        break;
    case CMD::LOGINSERVER_BIND_ACCOUNT:
        if (auto resp = decodeReply(command, kAccountsBindResp, body)) recvPhoneBinding(*resp);
        break;
    case CMD::LOGINSERVER_DEBIND_ACCOUNT:
        if (auto resp = decodeReply(command, kAccountsDebindResp, body)) {
            engine::logLine(std::string("player center: unbinding ") +
                            ((*resp)["flag"].asBool() ? "succeeded" : "failed"));
        }
        break;
    case CMD::LOGINSERVER_PLAYERINFO:
        if (auto resp = decodeReply(command, kPlayInfoResp, body)) recvPlayerInfo(*resp);
        break;
    case CMD::LOGIN_SERVER_ACCOUNT_BIND:
        host::current().host_set_wait_state(0);
        recvRegistration(decodeReply(command, kAccountsBindResp, body));
        break;
    default:
        return false;
    }
    return true;
}

void UserCenterLayer::recvPlayerInfo(const FieldTable& resp)
{
    const std::int64_t exp = resp["exp"].asInt();
    const std::int64_t nextexp = resp["nextexp"].asInt();
    dengjitextlabel->setString(std::to_string(exp) + "/" + std::to_string(nextexp));
    dengjitext->setString(std::to_string(resp["level"].asInt()) + "级");
    chenghaotext->setString(resp["title"].asString());
    pt->setPercent(experiencePercent(exp, nextexp));

    const std::string mobilephone = resp["mobilephone"].asString();
    if (mobilephone.empty()) {
        isorbangding(false);
        return;
    }
    isorbangding(true);
    userphonehao = SecretText(mobilephone);
    shoujihaotext->setString(maskedPhoneNumber(mobilephone));
}

void UserCenterLayer::isorbangding(bool bound)
{
    nobangdingbtn->setVisible(!bound);
    songdouimage->setVisible(!bound && hasRegisteredAccount());
    bangdingbtn->setVisible(bound);
    shoujihaotext->setVisible(bound);
    m_reddot->setVisible(!bound);
}

void UserCenterLayer::onCleanup()
{
    HostBind().removeRedDot(RED_DOT_TYPE::BIND_PHONE);
    stopCountdown();
    // Nothing else will take the busy indicator off for a request whose
    // reply this center can no longer hear.
    if (registrationPending_) host::current().host_set_wait_state(0);
    registrationPending_ = false;
    forgetRegistration();
    phonePage_.reset();
    accountPage_.reset();
    if (lastCenter().lock().get() == this) lastCenter().reset();
}

std::shared_ptr<UserCenterLayer> UserCenterLayer::self()
{
    return std::static_pointer_cast<UserCenterLayer>(shared_from_this());
}

void UserCenterLayer::onClick(const std::shared_ptr<engine::ui::Widget>& widget,
                              std::function<void(UserCenterLayer&)> action)
{
    const std::weak_ptr<UserCenterLayer> weak = self();
    widget->addClickEventListener([weak, action = std::move(action)](const std::shared_ptr<engine::Node>&) {
        if (auto center = weak.lock()) action(*center);
    });
}

std::shared_ptr<TipPopupLayer> UserCenterLayer::showNotice(const std::string& text)
{
    auto popup = TipPopupLayer::create();
    popup->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(popup, kNoticeZOrder);
    auto label = engine::Label::createWithTTF(text, UserCenterStyle::kFont, kNoticeFontSize);
    label->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2 + 30);
    popup->addChild(label, kNoticeTextZOrder);
    return popup;
}

bool UserCenterLayer::hasRegisteredAccount() { return playerNumber(PlayerField::REGISTERED) != 0; }
