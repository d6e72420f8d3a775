#include "src/usercenter/UserCenterLayer.h"

#include "engine/Director.h"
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
#include "src/net/SendRequest.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/AccountRegistrationPage.h"
#include "src/usercenter/ExperiencePercent.h"
#include "src/usercenter/NicknameDialog.h"
#include "src/usercenter/PhoneBindingPage.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/usercenter/UserCenterStyle.h"

namespace {

constexpr const char* kMainLayout = "src/usercenter/res/Usercenter.csb";
constexpr const char* kMainSheet = "res/photosetfile/usercenterpls.plist";
constexpr const char* kCommonSheet = "res/common/common.plist";
constexpr int kMainPanelZOrder = 20;
constexpr int kLevelPanelZOrder = 10000;
constexpr int kRedDotZOrder = 20;

std::weak_ptr<UserCenterLayer>& lastCenter()
{
    static std::weak_ptr<UserCenterLayer> center;
    return center;
}

}  // namespace

std::shared_ptr<UserCenterLayer> usercenterLayer() { return lastCenter().lock(); }

void setUsercenterLayer(const std::shared_ptr<UserCenterLayer>& center) { lastCenter() = center; }

std::shared_ptr<UserCenterLayer> UserCenterLayer::create() { return open<UserCenterLayer>(); }

ScreenReplies UserCenterLayer::initPBFile()
{
    return ScreenReplies::of<UserCenterLayer>()
        .descriptors("src/usercenter/usercenterpb/",
                     {"LoginServerAccountsBindReq", "LoginServerAccountsBindResp", "LoginServerAccountsDebindReq",
                      "LoginServerAccountsDebindResp", "LoginServerFetchVerifyCodeReq",
                      "LoginServerFetchVerifyCodeResp", "LoginServerPlayInfoReq", "LoginServerPlayInfoResp",
                      "UpdateUserCommonInfoReq", "UpdateUserCommonInfoResp", "LoginServerAccountBindReq"})
        .on(CMD::USERINFO_UPDATE_COMMONINFO, kUpdateCommonInfoResp, &UserCenterLayer::recvNickname)
        .on(CMD::LOGINSERVER_FETCH_VERYCODE, kFetchVerifyCodeResp, &UserCenterLayer::recvVerifyCode)
        .on(CMD::LOGINSERVER_BIND_ACCOUNT, kAccountsBindResp, &UserCenterLayer::recvPhoneBinding)
        .on(CMD::LOGINSERVER_DEBIND_ACCOUNT, kAccountsDebindResp, &UserCenterLayer::recvDebind)
        .on(CMD::LOGINSERVER_PLAYERINFO, kPlayInfoResp, &UserCenterLayer::recvPlayerInfo)
        // No reply message of its own: the binding reply's.
        .on(CMD::LOGIN_SERVER_ACCOUNT_BIND, kAccountsBindResp, &UserCenterLayer::recvRegistration);
}

void UserCenterLayer::init()
{
    auto& frames = engine::Director::get().spriteFrames();
    frames.addSpriteFramesWithFile(kMainSheet);
    frames.addSpriteFramesWithFile(kCommonSheet);
    ScreenLayout layout(typeName(), kMainLayout);
    auto closebtn = layout.required<engine::ui::Button>("closebtn");
    auto changeNickBtn = layout.required<engine::ui::Button>("changeNickBtn");
    auto wenhaobtn = layout.required<engine::ui::Button>("wenhaobtn");
    auto idText = layout.required<engine::ui::Text>("idText");
    nameText = layout.required<engine::ui::Text>("nameText");
    dengjitext = layout.required<engine::ui::Text>("dengjitext");
    chenghaotext = layout.required<engine::ui::Text>("chenghaotext");
    pt = layout.required<engine::ui::LoadingBar>("LoadingBar_1");
    dengjitextlabel = layout.required<engine::ui::Text>("dengjitextlabel");
    buildHeadControls(layout);
    buildBindingPanel(layout);
    if (!layout.complete()) {
        // Half a panel would act on widgets it lacks: the center hears no
        // reply and goes.
        removeSelfFromCommandHandler();
        return closeAtNextFrame();
    }
    layer_userlayer = layout.root();

    onClick(closebtn, [](UserCenterLayer& center) {
        host::current().host_play_music(HostSound::CLICK);
        center.removeFromParent();
    });
    nameText->setString(host::current().host_call_get_userinfo(PlayerField::NICKNAME).toString());
    idText->setString("ID:" + std::to_string(playerNumber(PlayerField::USER_ID)));
    onClick(changeNickBtn, &UserCenterLayer::setNickname);
    pt->setPercent(0);
    dengjitextlabel->setVisible(false);
    onClick(wenhaobtn, &UserCenterLayer::openLevelAndVipPanel);

    addChild(layer_userlayer, kMainPanelZOrder, TAG::XIUGAIPHOTOTAG);
}

void UserCenterLayer::sendFirstRequest()
{
    if (isBuilt()) sendRequest(CMD::LOGINSERVER_PLAYERINFO, kPlayInfoReq, nlohmann::json::object());
}

void UserCenterLayer::buildBindingPanel(ScreenLayout& layout)
{
    Uc = layout.required("Uc");
    Text_7 = layout.required<engine::ui::Text>("Text_7");
    nobangdingbtn = layout.required<engine::ui::Button>("nobangdingbtn");
    bangdingbtn = layout.required<engine::ui::Button>("bangdingbtn");
    songdouimage = layout.required("songdouimage");
    shoujihaotext = layout.required<engine::ui::Text>("shoujihaotext");
    if (!layout.complete()) return;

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
    onClick(bangdingbtn, &UserCenterLayer::showChaKanBindInfoUI);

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
    auto panel = LevelAndVIPInfo::create_layer(bind([](UserCenterLayer& center) {
        center.layer_userlayer->setVisible(true);
    }));
    panel->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(panel, kLevelPanelZOrder);
}

void UserCenterLayer::recvPlayerInfo(const FieldTable& resp)
{
    const std::int64_t exp = resp.read<std::int64_t>("exp").value_or(0);
    const std::int64_t nextexp = resp.read<std::int64_t>("nextexp").value_or(0);
    dengjitextlabel->setString(std::to_string(exp) + "/" + std::to_string(nextexp));
    dengjitext->setString(std::to_string(resp.read<std::int64_t>("level").value_or(0)) + "级");
    chenghaotext->setString(resp.read<std::string>("title").value_or(""));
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

void UserCenterLayer::recvDebind(const FieldTable& resp)
{
    engine::logLine(std::string("player center: unbinding ") + (resp.read<bool>("flag").value_or(false) ? "succeeded" : "failed"));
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
    // Its pages' layouts and timers went with the center.
    if (isBuilt()) HostBind().removeRedDot(RED_DOT_TYPE::BIND_PHONE);
    // Nothing else will take the busy indicator off for a request whose
    // reply this center can no longer hear.
    if (registrationPending_) host::current().host_set_wait_state(0);
    registrationPending_ = false;
    forgetRegistration();
    nicknameDialog_.reset();
    phonePage_.reset();
    accountPage_.reset();
    if (lastCenter().lock().get() == this) lastCenter().reset();
}

std::shared_ptr<TipPopupLayer> UserCenterLayer::showCenterNotice(const std::string& text)
{
    return showNotice(*this, text, {.font = UserCenterStyle::kFont, .fontSize = 24, .offset = {0, 30}, .zOrder = 30});
}

bool UserCenterLayer::hasRegisteredAccount() { return playerNumber(PlayerField::REGISTERED) != 0; }
