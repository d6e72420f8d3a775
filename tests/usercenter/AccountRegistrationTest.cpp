#include "engine/ui/Text.h"
#include "tests/usercenter/UserCenterFixture.h"

namespace {

class AccountRegistrationTest : public UserCenterFixture {
protected:
    // A guest's center with the registration page open.
    void openPage()
    {
        open(false);
        tap(center->binding()->nobangdingbtn);
        accountPage = page(TAG::BOUNDACCOUNTLAYER);
        ASSERT_NE(accountPage, nullptr);
        host->clearSentCommands();
        host->clearCalls();
    }
    std::shared_ptr<engine::Node> widget(std::string_view name) const { return find(name, accountPage); }
    void fill(const std::string& name, const std::string& password, const std::string& confirmation)
    {
        type("accountBox", name, accountPage);
        type("passwordBox", password, accountPage);
        type("confirmBox", confirmation, accountPage);
    }
    // Fills the page and confirms; the request goes out.
    void submit(const std::string& name, const std::string& password)
    {
        fill(name, password, password);
        tapNamed("OkBtn", accountPage);
        tapNamed("tipsOkBtn", accountPage);
    }
    void reply(std::string_view flag) { bindReply(CMD::LOGIN_SERVER_ACCOUNT_BIND, flag); }
    std::vector<nlohmann::json> requests() const
    {
        return sent(CMD::LOGIN_SERVER_ACCOUNT_BIND, UserCenterLayer::kAccountBindReq);
    }

    std::shared_ptr<engine::Node> accountPage;
};

TEST_F(AccountRegistrationTest, PageHasThreeBoxesTheTwoPasswordBoxesMasked)
{
    openPage();
    struct Case {
        const char* name;
        const char* placeholder;
        int maxLength;
        bool masked;
    };
    const Case cases[] = {
        {"accountBox", "请输入账号（6-16个字符）", 16, false},
        {"passwordBox", "请输入密码（6-32个字符）", 32, true},
        {"confirmBox", "请输入密码（6-32个字符）", 32, true},
    };
    for (const auto& c : cases) {
        auto box = find<engine::ui::EditBox>(c.name, accountPage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPlaceHolder(), c.placeholder);
        EXPECT_EQ(box->getMaxLength(), c.maxLength);
        // Comparing two booleans also checks that the account box is not masked.
        EXPECT_EQ(box->getInputFlag() == engine::ui::EditBox::InputFlag::PASSWORD, c.masked) << c.name;
        EXPECT_EQ(box->getContentSize(), (engine::Size{232, 37}));
    }
    EXPECT_FALSE(widget("tips1show")->isVisible());
    EXPECT_FALSE(widget("tipsPanel")->isVisible());
    type("passwordBox", "abc123", accountPage);
    // What is drawn is checked here, not what the box holds: six typed characters show as six
    // asterisks.
    EXPECT_EQ(find<engine::ui::EditBox>("passwordBox", accountPage)->display().text, "******");
}

TEST_F(AccountRegistrationTest, OkComparesTheTwoPasswords)
{
    openPage();
    fill("player1", "secret1", "");
    tapNamed("OkBtn", accountPage);
    EXPECT_FALSE(widget("tips1show")->isVisible()) << "an empty box: nothing happens";
    EXPECT_FALSE(widget("tipsPanel")->isVisible());

    fill("player1", "secret1", "secret2");
    tapNamed("OkBtn", accountPage);
    EXPECT_TRUE(widget("tips1show")->isVisible());
    EXPECT_FALSE(widget("tipsPanel")->isVisible());

    // With the third box corrected, the next OK must also take back the mismatch tip left by the
    // attempt before.
    type("confirmBox", "secret1", accountPage);
    tapNamed("OkBtn", accountPage);
    EXPECT_FALSE(widget("tips1show")->isVisible());
    EXPECT_TRUE(widget("tipsPanel")->isVisible());
    // Three taps on OK have sent nothing, since sending is left to the confirmation.
    EXPECT_TRUE(requests().empty());
}

TEST_F(AccountRegistrationTest, ConfirmSendsWhatTheBoxesHoldThenWithTheBusyIndicator)
{
    openPage();
    fill("player1", "x", "x");
    tapNamed("OkBtn", accountPage);
    // The name is emptied between OK and the confirmation. The empty name in the request shows
    // that the boxes are read at the confirmation and not at OK.
    type("accountBox", "", accountPage);
    tapNamed("tipsOkBtn", accountPage);
    EXPECT_EQ(host->waitState(), 1);
    EXPECT_FALSE(widget("tipsPanel")->isVisible());
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0]["szAccounts"], "") << "the name is not examined";
    EXPECT_EQ(requests()[0]["szPassword"], "x") << "nor the password's length";
}

TEST_F(AccountRegistrationTest, SuccessHandsTheAccountToTheHostAndTurnsThePanelToPhoneBinding)
{
    openPage();
    submit("player1", "secret1");
    reply("SUCCESS");
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_TRUE(accountPage->isCleanedUp());
    EXPECT_EQ(host->playerField(16), host::Value("player1"));
    EXPECT_EQ(host->playerField(17), host::Value("secret1"));
    EXPECT_EQ(host->playerField(15), host::Value(1));
    EXPECT_EQ(notices(), std::vector<std::string>{"恭喜您！绑定账号成功！"});
    EXPECT_TRUE(center->binding()->songdouimage->isVisible());
    EXPECT_EQ(center->binding()->Text_7->getString(), "手机绑定：");
    EXPECT_EQ(host->callsNamed("host_refresh_bondbtn_visible"),
              std::vector<std::string>{"host_refresh_bondbtn_visible 1"});
    EXPECT_TRUE(center->passWord.empty()) << "the password leaves the center's state with the reply";
    EXPECT_TRUE(center->account.empty());

    closeNotice();
    tap(center->binding()->nobangdingbtn);
    EXPECT_NE(page(TAG::BANGDINGSHOUJILAYER), nullptr);
}

TEST_F(AccountRegistrationTest, RefusalKeepsThePageAsTypedAndForgetsThePassword)
{
    openPage();
    submit("player1", "secret1");
    reply("TIMEOUT");
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{"账号注册超时，请重新发送！"});
    EXPECT_FALSE(accountPage->isCleanedUp());
    EXPECT_EQ(find<engine::ui::EditBox>("accountBox", accountPage)->getText(), "player1");
    EXPECT_TRUE(host->callsNamed("host_call_set_userinfo").empty());
    // The center drops the password after a refusal too, so sending again has to take it from the
    // boxes, which still hold it.
    EXPECT_TRUE(center->passWord.empty());

    closeNotice();
    tapNamed("OkBtn", accountPage);
    tapNamed("tipsOkBtn", accountPage);
    EXPECT_EQ(requests().size(), 2u) << "OK and the confirmation send again";
}

TEST_F(AccountRegistrationTest, ClosingTheCenterWhileTheRequestIsOutHidesTheBusyIndicator)
{
    openPage();
    submit("player1", "secret1");
    ASSERT_EQ(host->waitState(), 1);
    tapNamed("CloseBtn", accountPage);
    EXPECT_EQ(host->waitState(), 1) << "the center still awaits the reply";
    // The center ends the wait it began; otherwise the indicator would stay up with no center left
    // to hide it.
    center->removeFromParent();
    EXPECT_EQ(host->waitState(), 0);
}

TEST_F(AccountRegistrationTest, OnlyTheCenterThatSentWritesTheAccount)
{
    openPage();
    submit("player1", "secret1");
    auto sender = center;
    tapNamed("CloseBtn", accountPage);
    open(false);  // a second center over the first
    auto other = center;
    reply("SUCCESS");
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo 16").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo 17").size(), 1u);
    center = other;
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(other->binding()->Text_7->getString(), "账号绑定：");
    center = sender;
    EXPECT_EQ(notices(), std::vector<std::string>{"恭喜您！绑定账号成功！"});
}

}  // namespace
