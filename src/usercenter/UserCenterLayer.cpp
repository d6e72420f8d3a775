/*
 * Builds the player center's main panel and fills it from two sources: the host supplies nickname
 * and id while init runs, and reply 828 later brings level, title, experience and the bound
 * number. initPBFile routes each reply command to a recv method, some of them defined with the
 * nickname, phone and registration code. A usable center depends on init finding its whole layout,
 * since isBuilt, the first request and part of the cleanup hinge on that. A weak global reference
 * lets other code find the current center without owning it.
 */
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
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/AccountRegistrationPage.h"
#include "src/usercenter/BindingPanel.h"
#include "src/usercenter/BoundPhoneView.h"
#include "src/usercenter/ExperiencePercent.h"
#include "src/usercenter/NicknameDialog.h"
#include "src/usercenter/PhoneBindingPage.h"
#include "src/usercenter/ProfilePanel.h"
#include "src/usercenter/UserCenterStyle.h"

namespace {

constexpr const char* kMainLayout = "src/usercenter/res/Usercenter.csb";
constexpr const char* kMainSheet = "res/photosetfile/usercenterpls.plist";
constexpr const char* kCommonSheet = "res/common/common.plist";
constexpr int kMainPanelZOrder = 20;
// Far above kMainPanelZOrder and the 30 of the center's notices, so the level panel draws over
// both.
constexpr int kLevelPanelZOrder = 10000;

// Weak, so this reference never keeps a closed center alive. Being a function-local static, it is
// constructed on first use.
std::weak_ptr<UserCenterLayer>& lastCenter()
{
    static std::weak_ptr<UserCenterLayer> center;
    return center;
}

}  // namespace

std::shared_ptr<UserCenterLayer> usercenterLayer() { return lastCenter().lock(); }

// Replaces whichever center was recorded before; a null pointer clears the record.
void setUsercenterLayer(const std::shared_ptr<UserCenterLayer>& center) { lastCenter() = center; }

std::shared_ptr<UserCenterLayer> UserCenterLayer::create() { return open<UserCenterLayer>(); }

// Two request names differ by one letter: LoginServerAccountsBindReq binds a phone (826),
// LoginServerAccountBindReq registers an account (9025). Both commands are answered with
// kAccountsBindResp, so only the command number tells their handlers apart.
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

ScreenResources UserCenterLayer::resources() const
{
    return ScreenResources().sheets({kMainSheet, kCommonSheet});
}

void UserCenterLayer::init()
{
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
    // Both panels take their widgets from this same layout, so they must be made before the
    // complete() check. makeOn gives null when a panel's build fails; past the check the code uses
    // profile_ and binding_ without testing them.
    profile_ = UserCenterPage::makeOn<ProfilePanel>(self<UserCenterLayer>(), layout);
    binding_ = UserCenterPage::makeOn<BindingPanel>(self<UserCenterLayer>(), layout);
    if (!layout.complete()) {
        // Half a panel would act on widgets it lacks: the center hears no
        // reply and goes.
        removeSelfFromCommandHandler();
        return closeAtNextFrame();
    }
    // From here isBuilt() is true. Setting it only after the check keeps sendFirstRequest and
    // onCleanup from using a half-built panel.
    layer_userlayer = layout.root();

    onClick(closebtn, [](UserCenterLayer& center) {
        host::current().host_play_music(HostSound::CLICK);
        center.removeFromParent();
    });
    nameText->setString(host::current().host_call_get_userinfo(PlayerField::NICKNAME).toString());
    idText->setString("ID:" + std::to_string(playerNumber(PlayerField::USER_ID)));
    onClick(changeNickBtn, &UserCenterLayer::setNickname);
    // The bar stays empty until recvPlayerInfo sets it.
    pt->setPercent(0);
    dengjitextlabel->setVisible(false);
    onClick(wenhaobtn, &UserCenterLayer::openLevelAndVipPanel);

    addChild(layer_userlayer, kMainPanelZOrder, TAG::XIUGAIPHOTOTAG);
}

void UserCenterLayer::sendFirstRequest()
{
    if (isBuilt()) infoQueries_.send(*this, {}, kPlayInfoReq, nlohmann::json::object());
}

// Sex and head picture always go along, even for a pure nickname change, so profile_ must exist.
// The changesNickname flag is not sent: profileUpdates_ keeps it until recvNickname asks for it.
void UserCenterLayer::sendProfileUpdate(const std::string& nickname, const std::optional<std::string>& faceIcon,
                                        bool changesNickname)
{
    nlohmann::json fields = {
        {"userID", playerNumber(PlayerField::USER_ID)},
        {"userNickName", nickname},
        {"userGener", profile_->xingbie},
        {"userFaceID", profile_->tuxiangid},
    };
    // Without an icon the key is left out entirely rather than sent empty.
    if (faceIcon) fields["userFaceIcon"] = *faceIcon;
    profileUpdates_.send(*this, changesNickname, kUpdateCommonInfoReq, fields);
}

// Hides the main panel while the level panel is open; the callback given to create_layer shows it
// again.
void UserCenterLayer::openLevelAndVipPanel()
{
    layer_userlayer->setVisible(false);
    auto panel = LevelAndVIPInfo::create_layer(bind([](UserCenterLayer& center) {
        center.layer_userlayer->setVisible(true);
    }));
    panel->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(panel, kLevelPanelZOrder);
}

// Missing numbers count as 0 and a missing title as empty. With exp 50, nextexp 200 and level 7,
// the label reads "50/200" and the level "7级".
void UserCenterLayer::recvPlayerInfo(const FieldTable& resp)
{
    const std::int64_t exp = resp.read<std::int64_t>("exp").value_or(0);
    const std::int64_t nextexp = resp.read<std::int64_t>("nextexp").value_or(0);
    dengjitextlabel->setString(std::to_string(exp) + "/" + std::to_string(nextexp));
    dengjitext->setString(std::to_string(resp.read<std::int64_t>("level").value_or(0)) + "级");
    chenghaotext->setString(resp.read<std::string>("title").value_or(""));
    pt->setPercent(experiencePercent(exp, nextexp));

    const std::string mobilephone = resp["mobilephone"].asString();
    // No number means unbound; userphonehao then keeps whatever it held before.
    if (mobilephone.empty()) {
        binding_->isorbangding(false);
        return;
    }
    // Kept because the bound-phone view later masks and shows this same value.
    userphonehao = SecretText(mobilephone);
    binding_->showBound(userphonehao);
}

// Only logs the outcome, with a missing flag counted as failed; panel and stored number stay
// unchanged.
void UserCenterLayer::recvDebind(const FieldTable& resp)
{
    engine::logLine(std::string("player center: unbinding ") + (resp.read<bool>("flag").value_or(false) ? "succeeded" : "failed"));
}

// The isOut() test has to come before forgetRegistration(), while the request is still on record.
void UserCenterLayer::onCleanup()
{
    // Its pages' layouts and timers went with the center.
    if (isBuilt()) binding_->forgetRedDot();
    // Nothing else will take the busy indicator off for a request whose
    // reply this center can no longer hear.
    if (registration_.isOut()) host::current().host_set_wait_state(0);
    forgetRegistration();
    nicknameDialog_.reset();
    phonePage_.reset();
    boundView_.reset();
    accountPage_.reset();
    // A newer center may already have been recorded, and its entry must survive this one's
    // cleanup.
    if (lastCenter().lock().get() == this) lastCenter().reset();
}

// Returns the popup so that a caller can attach a callback, as recvPhoneBinding does.
std::shared_ptr<TipPopupLayer> UserCenterLayer::showCenterNotice(const std::string& text)
{
    return showNotice(*this, text, {.font = UserCenterStyle::kFont, .fontSize = 24, .offset = {0, 30}, .zOrder = 30});
}

