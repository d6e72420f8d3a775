#pragma once

#include "src/ui/BaseLayer.h"
#include "src/util/text/SecretText.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AccountRegistrationPage;
class BindingPanel;
class BoundPhoneView;
class FieldTable;
class NicknameDialog;
class PhoneBindingPage;
class ProfilePanel;
class TipPopupLayer;

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The player center: the profile window over the lobby. Its main panel shows
// the head picture, nickname, id, level, title and experience bar, and a
// binding panel that tells whether a phone number is bound. From it the
// player saves sex and head picture, changes the nickname, reads the level
// and VIP tables, registers an account or binds a phone number.
//
// The center builds the main panel, hears every reply and pairs it with its
// request; its pages (UserCenterPage) drive their own widgets: the profile
// and binding panels of the main panel, the nickname dialog, the phone page,
// the bound-phone view and the account page.
class UserCenterLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int USERINFO_UPDATE_COMMONINFO = 804;
        static constexpr int LOGINSERVER_FETCH_VERYCODE = 825;
        static constexpr int LOGINSERVER_BIND_ACCOUNT = 826;
        static constexpr int LOGINSERVER_DEBIND_ACCOUNT = 827;
        static constexpr int LOGINSERVER_PLAYERINFO = 828;
        static constexpr int LOGIN_SERVER_ACCOUNT_BIND = 9025;
    };
    // Children of the center.
    struct TAG {
        static constexpr int XIUGAIPHOTOTAG = 1;         // the main panel
        static constexpr int BANGDINGSHOUJILAYER = 2;    // the phone binding page
        static constexpr int DEBANGDINGSHOUJILAYER = 3;  // the bound-phone view
        static constexpr int BOUNDACCOUNTLAYER = 4;      // the account registration page
    };
    // An open center is the running scene's child with this tag.
    static constexpr int kSceneTag = 56789;
    static constexpr int kSceneZOrder = 100;

    static constexpr std::string_view kUpdateCommonInfoReq = "UpdateUserCommonInfoReq.UpdateUserCommonInfoReq";
    static constexpr std::string_view kUpdateCommonInfoResp = "UpdateUserCommonInfoResp.UpdateUserCommonInfoResp";
    static constexpr std::string_view kFetchVerifyCodeReq =
        "LoginServerFetchVerifyCodeReq.LoginServerFetchVerifyCodeReq";
    static constexpr std::string_view kFetchVerifyCodeResp =
        "LoginServerFetchVerifyCodeResp.LoginServerFetchVerifyCodeResp";
    static constexpr std::string_view kAccountsBindReq = "LoginServerAccountsBindReq.LoginServerAccountsBindReq";
    static constexpr std::string_view kAccountsBindResp = "LoginServerAccountsBindResp.LoginServerAccountsBindResp";
    static constexpr std::string_view kAccountsDebindResp =
        "LoginServerAccountsDebindResp.LoginServerAccountsDebindResp";
    static constexpr std::string_view kPlayInfoReq = "LoginServerPlayInfoReq.LoginServerPlayInfoReq";
    static constexpr std::string_view kPlayInfoResp = "LoginServerPlayInfoResp.LoginServerPlayInfoResp";
    static constexpr std::string_view kAccountBindReq = "LoginServerAccountBindReq.LoginServerAccountBindReq";

    // The phone page's sprite sheet, as the binding panel opens it and as the
    // host's direct entry does.
    static constexpr std::string_view kPhoneSheet = "src/usercenter/res/photosetfile/bangdingshoujipls.plist";
    static constexpr std::string_view kDirectPhoneSheet = "res/photosetfile/bangdingshoujipls.plist";

    // The center, built through the screen toolkit: its descriptor files
    // and commands, the reply handler, modality, the main panel, then 828.
    static std::shared_ptr<UserCenterLayer> create();

    std::string_view typeName() const override { return "UserCenterLayer"; }
    ScreenReplies replies() override { return initPBFile(); }
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override;
    void onUnreadableReply(int command) override;
    void onCleanup() override;

    // The descriptor files, in their order, and per command its reply.
    ScreenReplies initPBFile();
    // The main panel was built from a complete layout.
    bool isBuilt() const { return layer_userlayer != nullptr; }
    // The main panel's parts; null until it is built.
    ProfilePanel* profile() const { return profile_.get(); }
    BindingPanel* binding() const { return binding_.get(); }
    // A profile update with the sex and head the profile panel holds; a
    // nickname change when `changesNickname`. Its reply is ours.
    void sendProfileUpdate(const std::string& nickname, const std::optional<std::string>& faceIcon,
                           bool changesNickname = false);

    // --- nickname ---
    // Opens the nickname dialog on the main panel.
    void setNickname();
    // The dialog's change, sent as a profile update whose reply is ours.
    void sendNicknameChange(const std::string& nickname);

    // --- phone binding ---
    // Opens the phone page with `sheet`; `direct`: opened by the host's
    // entry, so that its back button closes the whole center.
    void showBangDingShouJiUI(std::string_view sheet, bool direct);
    void closePhonePage();
    // The open phone page, or null.
    PhoneBindingPage* phonePage() const;
    // Its countdown: the timer (0 when none runs) and the seconds left (60 when idle).
    engine::TimerId yanzhenmashu() const;
    int baseyanzhenmashu() const;
    // The phone page's requests, which the center pairs with their replies.
    void sendCodeFetch(const std::string& number);
    void sendPhoneBinding(const std::string& code, const std::string& number);
    // Opens the bound-phone view in place of the main panel.
    void showChaKanBindInfoUI();

    // --- account registration ---
    void boundAccount();
    void closeAccountPage();
    // Sends the registration with the busy indicator on, keeping the name
    // and the password until the reply hands them to the host.
    void sendRegistration(const std::string& accountName, SecretText password);

    // --- fields ---
    std::shared_ptr<engine::Node> layer_userlayer;  // the main panel
    std::shared_ptr<engine::ui::Text> nameText;
    std::shared_ptr<engine::ui::Text> dengjitext;
    std::shared_ptr<engine::ui::Text> chenghaotext;
    std::shared_ptr<engine::ui::LoadingBar> pt;
    std::shared_ptr<engine::ui::Text> dengjitextlabel;

    // The bound number from 828, or the number last typed on the phone page.
    SecretText userphonehao;

    // The account name and password of the registration request in flight.
    std::string account;
    SecretText passWord;

private:
    // A notice popup over the center.
    std::shared_ptr<TipPopupLayer> showCenterNotice(const std::string& text);

    void openLevelAndVipPanel();
    void recvPlayerInfo(const FieldTable& resp);
    void recvDebind(const FieldTable& resp);
    void recvNickname(const FieldTable& resp);
    void recvVerifyCode(const FieldTable& resp);
    void recvPhoneBinding(const FieldTable& resp);
    void recvRegistration(const FieldTable& resp);
    void forgetRegistration();
    // The registration got no answer: the busy indicator goes off.
    void onRegistrationGivenUp(const std::monostate&);

    std::shared_ptr<ProfilePanel> profile_;
    std::shared_ptr<BindingPanel> binding_;
    std::shared_ptr<NicknameDialog> nicknameDialog_;
    std::shared_ptr<PhoneBindingPage> phonePage_;
    std::shared_ptr<BoundPhoneView> boundView_;
    std::shared_ptr<AccountRegistrationPage> accountPage_;
    // Requests of this center awaiting their reply; a profile update says
    // whether it changes the nickname.
    RequestsOut<std::monostate> infoQueries_{CMD::LOGINSERVER_PLAYERINFO};
    RequestsOut<bool> profileUpdates_{CMD::USERINFO_UPDATE_COMMONINFO};
    RequestsOut<std::monostate> codeFetches_{CMD::LOGINSERVER_FETCH_VERYCODE};
    RequestsOut<std::monostate> phoneBindings_{CMD::LOGINSERVER_BIND_ACCOUNT};
    SingleRequest<> registration_{CMD::LOGIN_SERVER_ACCOUNT_BIND, &UserCenterLayer::onRegistrationGivenUp};
};

// The center created last by either entry, while it is open; null once it
// has been cleaned up.
std::shared_ptr<UserCenterLayer> usercenterLayer();
void setUsercenterLayer(const std::shared_ptr<UserCenterLayer>& center);
