#pragma once

#include "src/ui/BaseLayer.h"
#include "src/util/text/SecretText.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AccountRegistrationPage;
class FieldTable;
class NicknameDialog;
class PhoneBindingPage;
class ScreenLayout;
class TipPopupLayer;

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class CheckBox;
class LoadingBar;
class Text;
}  // namespace engine::ui

// The player center: the profile window over the lobby. Its main panel shows
// the head picture, nickname, id, level, title and experience bar, and a
// binding panel that tells whether a phone number is bound. From it the
// player saves sex and head picture, changes the nickname, reads the level
// and VIP tables, registers an account or binds a phone number.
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
    // The binding panel's bound (true) or not-bound (false) state.
    void isorbangding(bool bound);

    // --- sex, head picture and profile update ---
    // Shows sex 1 (male) or 0 (female): its box selected and its heads on
    // the six head boxes, none chosen.
    void setSex(int sex);
    // Shows built-in head `headId` in the big picture.
    void replaceshowpic(int headId);
    // The host's fetched photo (a resolved file) replaces the big picture.
    void showCustomPhoto(const std::string& fullPath, const std::string& url);
    // Has the host fetch the player's own photo; it answers by refreshimage.
    void requestOwnPhoto();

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
    void showChaKanBindInfoUI();

    // --- account registration ---
    void boundAccount();
    void closeAccountPage();
    // Sends the registration with the busy indicator on, keeping the name
    // and the password until the reply hands them to the host.
    void sendRegistration(const std::string& accountName, SecretText password);

    // --- fields ---
    std::shared_ptr<engine::Node> layer_userlayer;  // the main panel
    int xingbie = -1;  // sex shown and to be saved; -1 until the first setSex, which then draws the boxes
    int tuxiangid = 1;  // built-in head to be saved
    std::string picurl;  // URL of the custom photo delivered to this center

    std::shared_ptr<engine::Sprite> replaceimage;  // the big head picture
    std::shared_ptr<engine::Node> touxiang_adddown;
    // A head box of the main panel and what it carries.
    struct HeadBox {
        std::shared_ptr<engine::ui::CheckBox> checkBox;
        int t_index_ = 0;  // the box number, 1 to 6: with the sex shown it names the head
        std::shared_ptr<engine::Sprite> picture;  // the head of this box for the sex shown
    };
    std::vector<HeadBox> touxiangXuanzhes;
    std::shared_ptr<engine::ui::CheckBox> nanxuanzebtn;
    std::shared_ptr<engine::ui::CheckBox> nvxuanzebtn;

    std::shared_ptr<engine::ui::Text> nameText;
    std::shared_ptr<engine::ui::Text> dengjitext;
    std::shared_ptr<engine::ui::Text> chenghaotext;
    std::shared_ptr<engine::ui::LoadingBar> pt;
    std::shared_ptr<engine::ui::Text> dengjitextlabel;

    std::shared_ptr<engine::Node> Uc;  // the binding panel
    std::shared_ptr<engine::ui::Text> Text_7;
    std::shared_ptr<engine::ui::Button> nobangdingbtn;
    std::shared_ptr<engine::ui::Button> bangdingbtn;
    std::shared_ptr<engine::Node> songdouimage;
    std::shared_ptr<engine::ui::Text> shoujihaotext;
    std::shared_ptr<engine::Sprite> m_reddot;

    // The bound number from 828, or the number last typed on the phone page.
    SecretText userphonehao;

    // The account name and password of the registration request in flight.
    std::string account;
    SecretText passWord;

    // The phone page's requests, which the center pairs with their replies.
    void sendCodeFetch(const std::string& number);
    void sendPhoneBinding(const std::string& code, const std::string& number);

private:
    static bool hasRegisteredAccount();
    // A notice popup over the center.
    std::shared_ptr<TipPopupLayer> showCenterNotice(const std::string& text);

    // main panel
    void buildHeadControls(ScreenLayout& layout);
    void buildBindingPanel(ScreenLayout& layout);
    void openLevelAndVipPanel();
    void recvPlayerInfo(const FieldTable& resp);
    void recvDebind(const FieldTable& resp);

    // profile
    // The head box carrying `t_index` was chosen.
    void chooseHead(int t_index);
    void saveProfile();
    // A nickname change when `changesNickname`.
    void sendProfileUpdate(const std::string& nickname, const std::optional<std::string>& faceIcon,
                           bool changesNickname = false);

    void recvNickname(const FieldTable& resp);
    void recvVerifyCode(const FieldTable& resp);
    void recvPhoneBinding(const FieldTable& resp);
    void recvRegistration(const FieldTable& resp);
    void forgetRegistration();
    // The registration got no answer: the busy indicator goes off.
    void onRegistrationGivenUp(const std::monostate&);

    std::shared_ptr<NicknameDialog> nicknameDialog_;
    std::shared_ptr<PhoneBindingPage> phonePage_;
    std::shared_ptr<AccountRegistrationPage> accountPage_;
    // A head box chosen since the last photo: the save switches the host to
    // the built-in head.
    bool headChosen_ = false;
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
