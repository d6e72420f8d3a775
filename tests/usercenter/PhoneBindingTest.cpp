#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/config/RedDot.h"
#include "tests/usercenter/UserCenterFixture.h"

namespace {

class PhoneBindingTest : public UserCenterFixture {
protected:
    // A registered player's center with the phone page open from the binding panel.
    void openPage()
    {
        open();
        tap(center->binding()->nobangdingbtn);
        phonePage = page(TAG::BANGDINGSHOUJILAYER);
        ASSERT_NE(phonePage, nullptr);
        host->clearSentCommands();
        host->clearCalls();
    }
    std::shared_ptr<engine::Node> widget(std::string_view name) const { return find(name, phonePage); }
    std::shared_ptr<engine::ui::Text> countdownLabel() const
    {
        return find<engine::ui::Text>("daojishishuzitext", phonePage);
    }
    std::shared_ptr<engine::ui::Button> getCodeButton() const
    {
        return find<engine::ui::Button>("zhengchanggetbtn", phonePage);
    }
    // Which of the four tips show.
    std::vector<bool> tips() const
    {
        std::vector<bool> shown;
        for (int i = 1; i <= 4; ++i) shown.push_back(widget("tips" + std::to_string(i) + "show")->isVisible());
        return shown;
    }
    void askCode(const std::string& number)
    {
        type("phoneBox", number, phonePage);
        tap(getCodeButton());
    }
    // Gets a code for a good number: the countdown starts.
    void startCountdown()
    {
        askCode("13812345678");
        verifyCodeReply("OK");
    }

    // While this is null the lookups fall back to the whole center, because find() takes a null
    // parent to mean the center.
    std::shared_ptr<engine::Node> phonePage;
};

TEST_F(PhoneBindingTest, PageReplacesTheMainPanelWithTwoEmptyBoxes)
{
    openPage();
    EXPECT_EQ(phonePage->getLocalZOrder(), 21);
    EXPECT_FALSE(center->layer_userlayer->isVisible());
    for (const char* name : {"phoneBox", "codeBox"}) {
        auto box = find<engine::ui::EditBox>(name, phonePage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getText(), "");
        // The limit of eleven holds for the code box as well as for the phone box.
        EXPECT_EQ(box->getMaxLength(), 11);
        EXPECT_EQ(box->getContentSize(), (engine::Size{266, 44}));
        EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::ReturnType::DONE);
    }
    // The edit box takes the place of an image from the built page: it has the image's position,
    // and the image itself is hidden so that the two don't overlap.
    EXPECT_EQ(find("phoneBox", phonePage)->getPosition(), widget("shoujiinputimage")->getPosition());
    EXPECT_FALSE(widget("shoujiinputimage")->isVisible());
    EXPECT_EQ(tips(), std::vector<bool>(4, false));
    EXPECT_TRUE(widget("huoqvtext")->isVisible());
    EXPECT_FALSE(widget("chongxinhuoqvtext")->isVisible());
    EXPECT_FALSE(countdownLabel()->isVisible());
    EXPECT_FALSE(widget("daojishipic")->isVisible());
}

TEST_F(PhoneBindingTest, GetCodeChecksTheNumbersLengthInBytes)
{
    struct Case {
        const char* number;
        std::vector<bool> tips;
        bool sent;
    };
    // Eleven bytes are accepted whatever they are. Ten bytes raise tip three, an empty box has its
    // own tip four, and four Chinese characters of three bytes each make twelve, so they fail
    // although they look shorter.
    const Case cases[] = {
        {"1381234567", {false, false, true, false}, false},
        {"", {false, false, false, true}, false},
        {"13812345678", {false, false, false, false}, true},
        {"abcdefghijk", {false, false, false, false}, true},  // the characters are the server's to judge
        {"一二三四", {false, false, true, false}, false},       // four characters, twelve bytes
    };
    openPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Without this the sends would pile up over the rounds: "abcdefghijk" is the second number
        // accepted and would find two bodies where one is expected.
        host->clearSentCommands();
        askCode(c.number);
        // All four tips are compared, so a tip left over from the round before fails too:
        // "13812345678" must clear the tip four raised by the empty box.
        EXPECT_EQ(tips(), c.tips);
        const auto bodies = sent(CMD::LOGINSERVER_FETCH_VERYCODE, UserCenterLayer::kFetchVerifyCodeReq);
        ASSERT_EQ(bodies.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(bodies[0]["info"], c.number);
            EXPECT_EQ(bodies[0]["status"], 0);
        }
    }
}

TEST_F(PhoneBindingTest, ANumberAlreadyBoundShowsTipOneAndNoCountdown)
{
    openPage();
    askCode("13812345678");
    verifyCodeReply("INFO_REGISTED");
    EXPECT_EQ(tips(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(center->yanzhenmashu(), 0u);
    EXPECT_TRUE(getCodeButton()->isTouchEnabled());
    // An unknown response code changes nothing, so the tip from the reply before it stays up.
    verifyCodeReply("SOMETHING_ELSE");
    EXPECT_EQ(tips(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PhoneBindingTest, CountdownRunsFromSixtyToTheButtonsReturn)
{
    openPage();
    startCountdown();
    EXPECT_FALSE(getCodeButton()->isTouchEnabled());
    EXPECT_FALSE(getCodeButton()->isBright());
    EXPECT_FALSE(widget("huoqvtext")->isVisible());
    EXPECT_TRUE(countdownLabel()->isVisible());
    EXPECT_TRUE(widget("daojishipic")->isVisible());
    EXPECT_NE(center->yanzhenmashu(), 0u);

    std::vector<std::string> shown;
    // Fifty-nine seconds are run one by one, each in four frames of a quarter second. The label is
    // read after each, giving 59 down to 1, and the button must still be off at the end.
    for (int second = 1; second < 60; ++second) {
        advance(1, 0.25);
        shown.push_back(countdownLabel()->getString());
    }
    std::vector<std::string> expected;
    for (int left = 59; left >= 1; --left) expected.push_back(std::to_string(left));
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(getCodeButton()->isTouchEnabled());

    // The sixtieth second shows no "0" but ends the countdown: the button works again,
    // chongxinhuoqvtext replaces huoqvtext, and the hidden label and baseyanzhenmashu are back at
    // 60.
    advance(1, 0.25);
    EXPECT_TRUE(getCodeButton()->isTouchEnabled());
    EXPECT_TRUE(getCodeButton()->isBright());
    EXPECT_TRUE(widget("chongxinhuoqvtext")->isVisible());
    EXPECT_FALSE(widget("huoqvtext")->isVisible());
    EXPECT_FALSE(countdownLabel()->isVisible());
    EXPECT_FALSE(widget("daojishipic")->isVisible());
    EXPECT_EQ(countdownLabel()->getString(), "60");
    EXPECT_EQ(center->yanzhenmashu(), 0u);
    EXPECT_EQ(center->baseyanzhenmashu(), 60);
}

TEST_F(PhoneBindingTest, ASecondCodeWhileCountingStartsNoSecondTimer)
{
    openPage();
    startCountdown();
    const auto timer = center->yanzhenmashu();
    // Frames of a quarter second add up exactly: no tick falls early or late.
    advance(10, 0.25);
    EXPECT_EQ(countdownLabel()->getString(), "50");
    // The reply is delivered directly because the button takes no touches during a countdown. A
    // second timer would change the id and take two from the label each second, so the next
    // reading would be 48 and not 49.
    verifyCodeReply("OK");
    EXPECT_EQ(center->yanzhenmashu(), timer);
    advance(1, 0.25);
    EXPECT_EQ(countdownLabel()->getString(), "49") << "one second a tick, not two";
    // Ten, one and forty-eight seconds make 59, so the button must still be off here and come back
    // with the next second.
    advance(48, 0.25);
    EXPECT_FALSE(getCodeButton()->isTouchEnabled());
    advance(1, 0.25);
    EXPECT_TRUE(getCodeButton()->isTouchEnabled()) << "the first countdown ends on time";
}

TEST_F(PhoneBindingTest, BackDuringACountdownLeavesAFreshPageNextTime)
{
    openPage();
    startCountdown();
    advance(5);
    tapNamed("fanhuibtn", phonePage);
    EXPECT_TRUE(phonePage->isCleanedUp());
    EXPECT_TRUE(center->layer_userlayer->isVisible());
    EXPECT_EQ(center->yanzhenmashu(), 0u);
    EXPECT_EQ(center->baseyanzhenmashu(), 60);
    EXPECT_TRUE(host->callsNamed("host_play_music").empty());

    tap(center->binding()->nobangdingbtn);
    phonePage = page(TAG::BANGDINGSHOUJILAYER);
    ASSERT_NE(phonePage, nullptr);
    EXPECT_TRUE(getCodeButton()->isTouchEnabled());
    EXPECT_TRUE(widget("huoqvtext")->isVisible());
    EXPECT_EQ(find<engine::ui::EditBox>("phoneBox", phonePage)->getText(), "");
    advance(2);
    EXPECT_FALSE(countdownLabel()->isVisible());
}

TEST_F(PhoneBindingTest, LateRepliesTouchNoWidgetOfAClosedPage)
{
    openPage();
    askCode("13812345678");
    type("codeBox", "4321", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    const auto closedPage = phonePage;
    const auto button = getCodeButton();
    tapNamed("fanhuibtn", phonePage);
    verifyCodeReply("OK");
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(center->yanzhenmashu(), 0u) << "no countdown for a closed page";
    EXPECT_TRUE(loggedContaining("verification-code reply ignored"));
    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "VERIFYCODEERROR");
    EXPECT_FALSE(closedPage->findChildByName("tips2show")->isVisible());
    EXPECT_EQ(host->callsNamed("host_refresh_bondbtn_visible"),
              std::vector<std::string>{"host_refresh_bondbtn_visible 1"});

    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "SUCCESS", 5);
    EXPECT_TRUE(center->binding()->bangdingbtn->isVisible()) << "the number is bound: the panel follows";
    closeNotice();
    EXPECT_EQ(page(TAG::DEBANGDINGSHOUJILAYER), nullptr) << "no view opens over the main panel";
    EXPECT_TRUE(center->layer_userlayer->isVisible());
}

TEST_F(PhoneBindingTest, BindSendsNumberAndCodeAndAWrongCodeShowsTipTwo)
{
    openPage();
    type("phoneBox", "13812345678", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    EXPECT_TRUE(host->loginCommands().empty()) << "an empty code box sends nothing";
    type("codeBox", "4321", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    const auto bodies = sent(CMD::LOGINSERVER_BIND_ACCOUNT, UserCenterLayer::kAccountsBindReq);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["status"], 0);
    EXPECT_EQ(bodies[0]["verifycode"], "4321");
    EXPECT_EQ(bodies[0]["info"], "13812345678");

    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "VERIFYCODEERROR");
    EXPECT_EQ(tips(), (std::vector<bool>{false, true, false, false}));
    // The host call carries 1 after a failed bind and 0 after a successful one.
    EXPECT_EQ(host->callsNamed("host_refresh_bondbtn_visible"),
              std::vector<std::string>{"host_refresh_bondbtn_visible 1"});
    // An unknown flag leaves tip two from the failure before it in place.
    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "ELSE");
    EXPECT_EQ(tips(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PhoneBindingTest, SuccessGrantsTheGoldAndShowsTheBoundNumber)
{
    host->setPlayerField(3, 100);
    openPage();
    startCountdown();
    type("codeBox", "4321", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "SUCCESS", 50);

    EXPECT_EQ(host->playerField(3), host::Value(150));
    EXPECT_EQ(host->callsNamed("host_refresh_bondbtn_visible").back(), "host_refresh_bondbtn_visible 0");
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_TX), false);
    EXPECT_EQ(center->yanzhenmashu(), 0u);
    EXPECT_TRUE(center->binding()->bangdingbtn->isVisible());
    EXPECT_FALSE(center->binding()->nobangdingbtn->isVisible());
    EXPECT_FALSE(center->binding()->m_reddot->isVisible());
    EXPECT_EQ(center->binding()->shoujihaotext->getString(), "138****5678");
    EXPECT_EQ(notices(), std::vector<std::string>{"恭喜您！绑定手机成功！"});

    closeNotice();
    EXPECT_TRUE(phonePage->isCleanedUp());
    auto view = page(TAG::DEBANGDINGSHOUJILAYER);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 21);
    EXPECT_EQ(find<engine::ui::Text>("labelfont", view)->getString(), "138****5678");
    EXPECT_FALSE(center->layer_userlayer->isVisible());
    tapNamed("fanhuibtn", view);
    EXPECT_TRUE(view->isCleanedUp());
    EXPECT_TRUE(center->layer_userlayer->isVisible());
}

TEST_F(PhoneBindingTest, SuccessAddsABonusOfAtLeastZeroWithoutWrapping)
{
    struct Case {
        std::int64_t score;
        std::int64_t gold;
        std::size_t writes;
    };
    const Case cases[] = {{0, 100, 1}, {7, 107, 1}, {-30, 100, 0}, {INT64_MAX, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        host->setPlayerField(3, 100);
        host->clearCalls();
        openPage();
        type("codeBox", "4321", phonePage);
        tapNamed("quedingbindbtn", phonePage);
        bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "SUCCESS", c.score);
        EXPECT_EQ(host->playerField(3), host::Value(c.gold));
        EXPECT_EQ(host->callsNamed("host_call_set_userinfo").size(), c.writes);
        center->removeFromParent();
    }
}

TEST_F(PhoneBindingTest, ViewButtonShowsTheBoundNumberFromThePlayerInfo)
{
    open();
    playerInfo({{"mobilephone", "13900001111"}});
    tap(center->binding()->bangdingbtn);
    auto view = page(TAG::DEBANGDINGSHOUJILAYER);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(find<engine::ui::Text>("labelfont", view)->getString(), "139****1111");
}

TEST_F(PhoneBindingTest, DirectEntryOpensThePageForGuestsAndItsBackClosesTheWholeCenter)
{
    // A guest who taps the binding button gets the registration page, so the phone page found
    // below can only come from the direct entry.
    host->setPlayerField(15, 0);
    runUserCenterLayerBindMobile();
    center = usercenterLayer();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(scene->getChildByTag(UserCenterLayer::kSceneTag), center);
    advance(0.1);
    // Opened from the lobby, the center is scaled above 1.05 at this moment.
    EXPECT_EQ(center->getScale(), 1) << "no opening bounce";
    phonePage = page(TAG::BANGDINGSHOUJILAYER);
    ASSERT_NE(phonePage, nullptr);
    EXPECT_FALSE(center->layer_userlayer->isVisible());
    EXPECT_EQ(host->loginCommands().at(0).command, CMD::LOGINSERVER_PLAYERINFO);

    startCountdown();
    // The id is saved before the tap so that the scheduler itself can be asked whether the timer
    // survived the center.
    const auto timer = center->yanzhenmashu();
    host->clearCalls();
    tapNamed("fanhuibtn", phonePage);
    EXPECT_TRUE(center->isCleanedUp());
    EXPECT_EQ(host->callsNamed("host_play_music"), std::vector<std::string>{"host_play_music 2"});
    EXPECT_FALSE(engine::Director::get().scheduler().isScheduled(timer));
}

TEST_F(PhoneBindingTest, DirectEntryAfterSuccessBehavesAsTheCenterFromTheLobby)
{
    runUserCenterLayerBindMobile();
    center = usercenterLayer();
    phonePage = page(TAG::BANGDINGSHOUJILAYER);
    type("phoneBox", "13812345678", phonePage);
    type("codeBox", "1", phonePage);
    tapNamed("quedingbindbtn", phonePage);
    bindReply(CMD::LOGINSERVER_BIND_ACCOUNT, "SUCCESS", 10);
    closeNotice();
    auto view = page(TAG::DEBANGDINGSHOUJILAYER);
    ASSERT_NE(view, nullptr);
    tapNamed("fanhuibtn", view);
    // Before a bind the back button closes a directly entered center; after one, the view's back
    // button must return to the main panel instead.
    EXPECT_FALSE(center->isCleanedUp());
    EXPECT_TRUE(center->layer_userlayer->isVisible());
}

}  // namespace
