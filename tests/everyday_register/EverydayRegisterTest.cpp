#include "src/everyday_register/everydayRegisterLayer.h"

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "src/entries.h"
#include "src/everyday_register/SignedDaysMask.h"
#include "src/everyday_register/sign_gift_listinfo.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignInDays.h"

#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using engine::Vec2;

constexpr int kIndex = 819;
constexpr int kSign = 820;
constexpr int kBox = 821;

// Seconds since the epoch of a local date in March 2024, at `hour`.
std::int64_t localMarch(int day, int hour = 12) { return timeOf({2024, 3, day}, hour); }

Json award(int type, int count) { return {{"type", type}, {"count", count}}; }

// `status` is -1 for a box already taken, 0 for one not yet earned and 1 for one ready to claim.
Json box(int day, int status, Json contents = Json::array())
{
    return {{"day", day}, {"status", status}, {"totalList", std::move(contents)}};
}

class EverydayRegisterTest : public ScreenTest {
protected:
    // ASSERT_NE leaves only open(), not the calling test. Calling open() again points `window` at
    // a new one, so the loops that reopen it remove the old window from the scene first.
    void open()
    {
        auto node = runEverydayRegisterLayer("");
        window = std::dynamic_pointer_cast<everydayRegisterLayer>(node);
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
    }

    // An index reply for the 20th of March: `extra` fields replace the defaults.
    void index(const Json& extra)
    {
        Json fields = {
            {"coutinueCount", 0}, {"totalCount", 0}, {"days", 0}, {"now", localMarch(20) * 1000}, {"status", 0}};
        // update() overwrites matching keys and adds new ones, so a test names just what matters
        // to it. `now` is in milliseconds, hence the 1000 above.
        fields.update(extra);
        ASSERT_TRUE(deliver(kIndex, "QianDaoProto.QianDaoIndexResp", fields));
    }

    void sign(const Json& fields) { ASSERT_TRUE(deliver(kSign, "QianDaoProto.QianDaoSignResp", fields)); }

    // The failure names the missing widget but does not stop the test: null is still returned.
    template <class T>
    std::shared_ptr<T> widget(std::string_view name) const
    {
        auto found = window->findChildByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Where the window's check marks stand, in the order they were added.
    std::vector<Vec2> marks() const
    {
        std::vector<Vec2> places;
        for (const auto& child : window->getChildren()) {
            auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child);
            if (sprite && sprite->getImageName() == "common_choice00.png") places.push_back(sprite->getPosition());
        }
        return places;
    }
    // The streak row is told from the other check marks by its height: 200, against 330 for the
    // boxes and 103 for the finished-week mark.
    std::size_t streakMarks() const
    {
        std::size_t count = 0;
        for (const auto& place : marks()) count += place.y == 200;
        return count;
    }
    bool markAt(Vec2 place) const
    {
        for (const auto& at : marks()) {
            if (at == place) return true;
        }
        return false;
    }

    // The texts of the notices shown, oldest first; each is then closed
    // by its confirm button, as the player would, since a notice is modal.
    std::vector<std::string> takeNotices()
    {
        std::vector<std::string> texts;
        // Walks a copy of the child list, because closing a notice takes it out of the window and
        // would upset a loop over the live list.
        for (const auto& child : std::vector(window->getChildren())) {
            auto notice = std::dynamic_pointer_cast<TipPopupLayer>(child);
            if (!notice) continue;
            EXPECT_EQ(notice->getLocalZOrder(), 30);
            for (auto& text : labelTexts(notice)) {
                if (!text.empty()) texts.push_back(std::move(text));
            }
            tap(notice->btn_left);
            EXPECT_TRUE(notice->isCleanedUp());
        }
        return texts;
    }

    // Counts since the last clearSentCommands(); clearCalls() leaves this list alone.
    std::size_t sent(int command) const
    {
        std::size_t count = 0;
        for (const auto& sentCommand : host->loginCommands()) count += sentCommand.command == command;
        return count;
    }

    // Fixes the device's date at noon on 15 March for the life of the fixture; being declared
    // before `window`, it is released after it.
    engine::ScopedWallClock clock{localMarch(15)};
    std::shared_ptr<everydayRegisterLayer> window;
};

TEST(SignedDaysMaskTest, DayDIsBit31MinusD)
{
    // Bit 30 alone is 1073741824, so it means day 1. Bit 31 belongs to no day, so 0x80000000
    // leaves the list all zeros.
    const std::pair<std::int32_t, std::vector<int>> cases[] = {
        {1073741824, {1}},
        {1, {31}},
        {3, {30, 31}},
        {static_cast<std::int32_t>(0x80000000u), {}},
    };
    for (const auto& [mask, days] : cases) {
        std::vector<int> expected(31, 0);
        for (int day : days) expected[day - 1] = 1;
        EXPECT_EQ(signedDaysFromMask(mask), expected) << mask;
    }
    EXPECT_EQ(signedDaysFromMask(-1), std::vector<int>(31, 1));
}

TEST(SignAwardTextTest, NamesEachAwardByItsTypeAndJoinsThemWithCommas)
{
    const auto list = FieldTable::fromJson(Json::array({award(1, 1000), award(2, 5), award(14, 1)}));
    EXPECT_EQ(signAwardListText(list), "金币x1000,钻石x5,核弹头x1");
    EXPECT_EQ(signAwardListText(FieldTable::fromJson(Json::array())), "");
    EXPECT_EQ(signAwardName(15), "奖励15");
}

TEST_F(EverydayRegisterTest, OpeningAsksForTheRecordAndShowsTheLayoutAsDesigned)
{
    open();
    EXPECT_EQ(host->loginCommands(), (std::vector<host::RecordingHost::SentCommand>{{kIndex, ""}}));
    for (int command : {kIndex, kSign, kBox}) EXPECT_TRUE(host->subscribedCommands().contains(command));
    EXPECT_EQ(window->getParent(), scene) << "the host places it";
    EXPECT_EQ(widget<engine::ui::Button>("everyBtn")->getContentSize(), (engine::Size{286, 108}));
    for (const char* hidden :
         {"vipBtn", "singDay", "date", "BitmapFontLabel_1_Copy_3_Copy", "BitmapFontLabel_1_Copy_3_Copy_0"}) {
        EXPECT_FALSE(window->findChildByName(hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(window->serverTime, engine::WallClock::dateOf(localMarch(15))) << "today is the device's until a reply";

    // Both buttons work before a first reply: with no record, box 6 counts as not yet earned,
    // while today counts as unsigned and the sign request is sent.
    window->Btn_box_call_back(6);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"尚未满足领奖条件"}));
    window->Btn_reigster_call_back();
    EXPECT_EQ(sent(kSign), 1u) << "an empty record counts no day as signed";
}

TEST_F(EverydayRegisterTest, TodayComesFromTheReplysTimeReadInTheLocalCalendar)
{
    struct Case {
        std::int64_t now;
        std::int32_t days;
        bool signedToday;
    };
    // The second case lies 999 ms after local midnight, so reading it as a UTC date would give the
    // 19th in a zone ahead of UTC. The fourth signs the 19th and 21st but not the 20th, which
    // catches a mask read one day off.
    const Case cases[] = {
        {localMarch(20) * 1000, maskOf({20}), true},
        {localMarch(20, 0) * 1000 + 999, maskOf({20}), true},
        {localMarch(21) * 1000, maskOf({20}), false},
        {localMarch(20) * 1000, maskOf({19, 21}), false},
        {localMarch(20) * 1000, -1, true},
    };
    for (const auto& c : cases) {
        open();
        index({{"now", c.now}, {"days", c.days}});
        EXPECT_EQ(window->isTodaySigned(), c.signedToday) << c.now << " " << c.days;
        EXPECT_EQ(widget<engine::ui::Button>("everyBtn")->getTitleText(), c.signedToday ? "已签到" : "签到");
        host->clearSentCommands();
        host->clearCalls();
        window->Btn_reigster_call_back();
        EXPECT_EQ(host->callsNamed("host_track_event"),
                  (std::vector<std::string>{R"(host_track_event "DAILY_SIGN_SIGN" "")"}));
        EXPECT_EQ(sent(kSign), c.signedToday ? 0u : 1u);
        EXPECT_EQ(takeNotices(), c.signedToday ? std::vector<std::string>{"今日已经签到"} : std::vector<std::string>{});
        window->removeFromParent();
    }
}

TEST_F(EverydayRegisterTest, StreakRowShowsTheStreakWithinTheWeek)
{
    open();
    // 7 fills the row and 14 empties it; between them the count is the streak less 7, as in 13 - 7
    // = 6. One window takes all these replies, so marks left from a longer streak would show up as
    // a wrong count.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {7, 7}, {8, 1}, {13, 6}, {14, 0}, {15, 1}, {3, 3}};
    for (const auto& [streak, shown] : cases) {
        index({{"coutinueCount", streak}});
        EXPECT_EQ(streakMarks(), shown) << streak;
    }
    index({{"coutinueCount", 7}});
    EXPECT_TRUE(markAt({243, 200}));
    EXPECT_TRUE(markAt({933, 200}));
    EXPECT_EQ(window->findChildByName<engine::ui::Text>("singDay")->getString(), "7");
}

TEST_F(EverydayRegisterTest, NextBoxIndicatorAndBarFollowTheTotal)
{
    struct Case {
        int total;
        int streak;
        const char* needDay;
        const char* image;
        double percent;
    };
    // The bar is the total over 9, capped at 100: 5 / 9 gives 55.56 and 12 still gives 100. The
    // day wanted is the next of 3, 6 and 9 above the total and stays 9 from there on, so a total
    // of 6 already points at 9. From 9 on the picture follows the streak, and streak 10 falls back
    // to the third box.
    const Case cases[] = {
        {2, 2, "3", "icon/Picture_Box01.png", 22.22}, {5, 1, "6", "icon/Picture_Box02.png", 55.56},
        {6, 6, "9", "icon/Picture_Box03.png", 66.67}, {9, 4, "9", "icon/Picture_Gift04.png", 100},
        {12, 7, "9", "icon/Picture_Gift07.png", 100}, {9, 10, "9", "icon/Picture_Box03.png", 100},
    };
    open();
    for (const auto& c : cases) {
        index({{"totalCount", c.total}, {"coutinueCount", c.streak}});
        EXPECT_EQ(widget<engine::ui::Text>("needDay")->getString(), c.needDay) << c.total;
        EXPECT_EQ(widget<engine::ui::ImageView>("nextGiftImg")->getImageName(), c.image) << c.total;
        EXPECT_NEAR(widget<engine::ui::LoadingBar>("LoadingBar_1")->getPercent(), c.percent, 0.01) << c.total;
        EXPECT_EQ(widget<engine::ui::Text>("allDay")->getString(), std::to_string(c.total));
    }
    EXPECT_FALSE(loggedContaining("Picture_Gift010")) << "a streak without a gift picture never names one";
}

TEST_F(EverydayRegisterTest, RewardTextListsTheNextBoxOrFromNineDaysTheDailyReward)
{
    // Json::array: a braced single json value is an array under gcc and a copy under clang.
    const Json boxes =
        Json::array({box(3, -1, Json::array({award(2, 1)})), box(6, 0, Json::array({award(1, 500), award(10, 2)}))});
    const Json daily = Json::array({award(1, 200)});
    const std::pair<int, const char*> cases[] = {{4, "金币x500,黑铁弹x2"}, {9, "金币x200"}, {1, "钻石x1"}, {7, ""}};
    open();
    for (const auto& [total, text] : cases) {
        index({{"totalCount", total}, {"totalItems", boxes}, {"countinueList", daily}});
        EXPECT_EQ(widget<engine::ui::Text>("Text_18")->getString(), text) << total;
    }
}

TEST_F(EverydayRegisterTest, BoxesFollowTheirStatesAndAClaimIsCreditedOnce)
{
    open();
    // Box 6 is listed twice and the later entry, ready to claim, wins, as the request below shows.
    // Day 12 matches none of the boxes 3, 6 and 9.
    index({{"totalCount", 6}, {"totalItems", Json::array({box(3, -1), box(6, 0), box(9, 0), box(6, 1), box(12, 1)})}});
    EXPECT_EQ(marks(), (std::vector<Vec2>{{486, 330}})) << "the taken box alone is checked";
    const std::string needDay = widget<engine::ui::Text>("needDay")->getString();

    // The widget names are no guide to the days: sing15day is box 3, sing25day is box 6 and
    // sing9day is box 9.
    tap(window->findChildByName("sing15day"));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"您已领取过奖励"}));
    tap(window->findChildByName("sing9day"));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"尚未满足领奖条件"}));
    EXPECT_EQ(sent(kBox), 0u);

    // The first press sends the claim. The next two, the last of them on a box already taken,
    // raise neither a request nor a notice until the reply comes.
    tap(window->findChildByName("sing25day"));
    tap(window->findChildByName("sing25day"));
    tap(window->findChildByName("sing15day"));
    ASSERT_EQ(sent(kBox), 1u) << "presses while the claim is out are ignored";
    EXPECT_TRUE(takeNotices().empty());
    const auto request =
        ProtobufHelper::funcGetProtobuf().decode("QianDaoProto.QianDaoTotalRecvReq", host->loginCommands().back().body);
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["day"].asInt(), 6);

    host->clearCalls();
    ASSERT_TRUE(deliver(kBox, "QianDaoProto.QianDaoTotalRecvResp",
                        {{"nowScore", 123456}, {"signAwardList", Json::array({award(1, 1000)})}}));
    EXPECT_EQ(window->pAction_25_st, -1);
    EXPECT_EQ(marks(), (std::vector<Vec2>{{486, 330}, {726, 330}}));
    // Player field 3 takes `nowScore` as it stands; the award of 1000 is not added to it.
    EXPECT_EQ(host->playerField(3), host::Value(123456));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"获得累计登陆奖励：金币x1000"}));
    EXPECT_EQ(host->callsNamed("host_play_music"), (std::vector<std::string>{"host_play_music 1"}));
    auto shower = std::dynamic_pointer_cast<engine::ParticleSystem>(scene->getChildren().back());
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->getFile(), "src/everyday_register/res/lottery.plist");
    EXPECT_EQ(shower->getLocalZOrder(), 1000);
    EXPECT_EQ(shower->getScale(), 3);
    EXPECT_EQ(shower->getPosition(), (Vec2{568, 320}));
    EXPECT_GT(shower->getConfig().maxParticles, 0u) << "the effect file loads";
    EXPECT_EQ(widget<engine::ui::Text>("needDay")->getString(), needDay) << "a box changes nothing else";
    EXPECT_TRUE(host->callsNamed("host_call_setqiandaohongdian").empty());

    tap(window->findChildByName("sing25day"));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"您已领取过奖励"}));
    advance(5);
    EXPECT_EQ(shower->getParent(), nullptr) << "the shower goes once its coins have fallen";
}

TEST_F(EverydayRegisterTest, SignInRedrawsFromTheReplyAndIsSentOnce)
{
    open();
    // Streak 7 covers the 13th to the 19th and today, the 20th, is not signed, so the
    // finished-week mark must still be absent.
    index({{"coutinueCount", 7}, {"totalCount", 2}, {"days", maskOf({13, 14, 15, 16, 17, 18, 19})}});
    EXPECT_FALSE(markAt({680, 103}));

    tap(window->findChildByName("everyBtn"));
    tap(window->findChildByName("everyBtn"));
    EXPECT_EQ(sent(kSign), 1u) << "the second press is ignored while the first is out";
    EXPECT_EQ(host->callsNamed("host_track_event"),
              (std::vector<std::string>(2, R"(host_track_event "DAILY_SIGN_SIGN" "")")))
        << "the ignored press is counted too";

    host->clearCalls();
    // The reply carries no `now`, so today stays the 20th from the index reply, and no
    // `totalItems`, so the box state has to follow from the total reaching 3.
    sign({{"coutinueCount", 8},
          {"totalCount", 3},
          {"days", maskOf({13, 14, 15, 16, 17, 18, 19, 20})},
          {"nowScore", 99000},
          {"signAwardList", Json::array({award(1, 1000), award(2, 5)})}});
    EXPECT_EQ(host->playerField(3), host::Value(99000));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"获得每日登陆奖励：金币x1000,钻石x5"}));
    EXPECT_EQ(window->pAll_reg_num, 3);
    EXPECT_EQ(window->pAction_15_st, 1) << "the third day opens the 3-day box";
    EXPECT_EQ(streakMarks(), 1u);
    EXPECT_TRUE(markAt({680, 103})) << "a finished week";
    EXPECT_EQ(widget<engine::ui::Button>("everyBtn")->getTitleText(), "已签到");
    EXPECT_EQ(host->callsNamed("host_call_setqiandaohongdian").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_play_music"), (std::vector<std::string>{"host_play_music 1"}));

    tap(window->findChildByName("everyBtn"));
    // The count is still the one request from before clearCalls(), so this press sent nothing.
    EXPECT_EQ(sent(kSign), 1u);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"今日已经签到"}));
    tap(window->findChildByName("sing15day"));
    EXPECT_EQ(sent(kBox), 1u);
}

TEST_F(EverydayRegisterTest, ARequestWithoutAReplyFreesItsButtonAfterOurTimeOut)
{
    const std::pair<const char*, int> cases[] = {{"everyBtn", kSign}, {"sing15day", kBox}};
    for (const auto& [button, command] : cases) {
        SCOPED_TRACE(button);
        open();
        index({{"totalCount", 3}, {"totalItems", Json::array({box(3, 1)})}});
        host->clearSentCommands();
        tap(window->findChildByName(button));
        // 14.5 s and then 0.6 s put the limit between 14.5 and 15.1 s: the press before it is
        // swallowed, the press after it sends again.
        advance(14.5);
        tap(window->findChildByName(button));
        EXPECT_EQ(sent(command), 1u) << "still waiting for the reply";
        advance(0.6);
        EXPECT_TRUE(loggedContaining("no reply in time"));
        tap(window->findChildByName(button));
        EXPECT_EQ(sent(command), 2u) << "the lost reply no longer holds the button";
        window->removeFromParent();
        // Otherwise the first button's time-out line would satisfy the check for the second.
        logged.clear();
    }
}

TEST_F(EverydayRegisterTest, AReplyInTimeEndsItsTimeOut)
{
    open();
    index({{"totalCount", 2}});
    window->Btn_reigster_call_back();
    sign({{"coutinueCount", 1}, {"totalCount", 3}, {"days", maskOf({20})}});
    takeNotices();
    window->Btn_box_call_back(3);
    advance(5);
    ASSERT_TRUE(deliver(kBox, "QianDaoProto.QianDaoTotalRecvResp", {{"nowScore", 1}}));
    takeNotices();
    // The 20 s outlast the limits of both requests, so a timer left running after either reply
    // would have logged by now.
    advance(20);
    EXPECT_FALSE(loggedContaining("no reply in time"));
}

TEST_F(EverydayRegisterTest, SignReplyBoxEntriesWinOverTheCountAndAnEmptyAwardShowsTheTitleAlone)
{
    open();
    index({{"totalCount", 2}});
    window->Btn_reigster_call_back();
    // The total of 3 would make box 3 ready (1), but the listed -1 must stand. With no
    // `signAwardList` the notice ends after its colon.
    sign({{"coutinueCount", 3}, {"totalCount", 3}, {"totalItems", Json::array({box(3, -1)})}});
    EXPECT_EQ(window->pAction_15_st, -1);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"获得每日登陆奖励："}));
}

TEST_F(EverydayRegisterTest, SevenDayMarkShowsOnlyOnTheDayTheWeekCompletes)
{
    open();
    index({{"coutinueCount", 7}, {"days", maskOf({20})}});
    EXPECT_TRUE(markAt({680, 103}));
    index({{"coutinueCount", 8}, {"days", maskOf({20})}});
    EXPECT_TRUE(markAt({680, 103})) << "once shown it stays while the window is open";
    window->removeFromParent();

    // The old window keeps its mark, so it takes a new one to show that streak 8 does not draw the
    // mark by itself.
    open();
    index({{"coutinueCount", 8}, {"days", maskOf({20})}});
    EXPECT_FALSE(markAt({680, 103}));
}

TEST_F(EverydayRegisterTest, CloseAsksForTheNextPopupAndTheWindowForgetsItsRecord)
{
    open();
    index({{"coutinueCount", 4}, {"totalCount", 4}, {"days", -1}, {"totalItems", Json::array({box(3, 1)})}});
    host->clearCalls();
    auto keep = window;
    tap(window->findChildByName("closeBtn"));
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"host_play_music 2", "host_call_runNextPopupLayer"}));
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_TRUE(keep->pSaveTable.empty());
    EXPECT_EQ(keep->pContinue_reg_num + keep->pAll_reg_num + keep->pAction_15_st + keep->pSigned_Tag, 0);

    index({{"coutinueCount", 9}});
    EXPECT_EQ(keep->pContinue_reg_num, 0) << "a closed window hears no reply";
}

TEST_F(EverydayRegisterTest, BodyThatDoesNotDecodeIsLoggedAndChangesNothing)
{
    open();
    index({{"coutinueCount", 5}, {"totalCount", 5}});
    // Three 0xff bytes form a protobuf varint that never ends, since the top bit of each promises
    // another byte, so decoding has to fail for all three message types.
    for (int command : {kIndex, kSign, kBox}) host->deliverReply(command, "\xff\xff\xff");
    EXPECT_EQ(window->pContinue_reg_num, 5);
    EXPECT_EQ(window->pAll_reg_num, 5);
    EXPECT_TRUE(takeNotices().empty());
    EXPECT_TRUE(loggedContaining("QianDaoProto.QianDaoSignResp"));
}

}  // namespace
