/*
 * Drives the duobao panel with prepared replies and taps, then checks its pages, its two countdown
 * timers, the requests sent and the calls made to the host. A test sets an answer, opens the panel
 * or taps a button, and lets the replies arrive with settle(); checks placed before settle() see
 * the state while a reply is still on its way. An answer stays in force until it is replaced, so
 * it must be set before the tap that asks for it. Two further fixtures start from the join page
 * for the numbers and from the main page for the records.
 */
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WebView.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/PromotionsLayer/duobao/DuobaoTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using Strings = std::vector<std::string>;

class JiangquanduobaoLayerTest : public DuobaoTest {};

TEST_F(JiangquanduobaoLayerTest, IssuesStandSideBySideInReplyOrderAndTheCountdownShowsTheLastTime)
{
    // The three rows differ in state and mix numbers with numeric strings, both of which the panel
    // has to accept. Their times differ too, so the countdown reveals which row it took.
    open(duobaoList({duobaoIssue(11, {{"time", 100}, {"pic_path", "../../etc/passwd"}}),
                     duobaoIssue(12, {{"status1", 1}, {"play_num", "1000"}, {"playing_num", "999"}, {"time", 200}}),
                     duobaoIssue(13, {{"status", "1"}, {"time", 3725}})}));
    const auto shownItems = items();
    ASSERT_EQ(shownItems.size(), 3U);
    const Strings names = {shownItems[0]->getName(), shownItems[1]->getName(), shownItems[2]->getName()};
    // The suffix follows the state: 0 with both flags at 0, 1 when only status1 is 1, and 3 when
    // status is 1 and status1 is 0.
    EXPECT_THAT(names, ElementsAre("duobao1-0", "duobao1-1", "duobao1-3"));
    // Items are 270 apart from 165 on: 165, 435 and 705.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(shownItems[i]->getPositionX(), 165 + 270.0 * i) << i;
    EXPECT_EQ(text(shownItems[0], "idtext"), "00000011");
    EXPECT_EQ(text(shownItems[0], "nametext"), "奖品11");
    // 3 of 500 is 0.6% and shows as 1%; 999 of 1000 is 99.9% and shows as 99%, so an issue with a
    // place left does not read as full.
    EXPECT_EQ(text(shownItems[0], "Loadingtext"), "1%");
    EXPECT_EQ(text(shownItems[1], "Loadingtext"), "99%");
    EXPECT_DOUBLE_EQ(shownItems[1]->findChildByName<engine::ui::LoadingBar>("LoadingBar_1")->getPercent(), 99);
    // A name that is no picture name keeps the layout's placeholder.
    EXPECT_EQ(shownItems[0]->findChildByName<engine::ui::ImageView>("jiangquan_icon00")->getImageName(),
              "duobao_pic.png");
    EXPECT_TRUE(loggedContaining("\"../../etc/passwd\", which is no picture name"));
    EXPECT_EQ(shownItems[1]->findChildByName<engine::ui::ImageView>("jiangquan_icon00")->getImageName(),
              "src/PromotionsLayer/res/jiangquanduobao/allpic/phonecard50.png");
    // One details request goes out for each listed issue, and none of them turns the busy
    // indicator on.
    EXPECT_EQ(hits("jqdbstatus.php"), 3);
    EXPECT_THAT(busyCalls(), IsEmpty());

    // The first tick shows the time as it came, 3725 and not 3724; the step down shows on the next
    // one. Hours are not padded, minutes and seconds have two digits.
    advance(1.0);
    EXPECT_THAT(countdown(mainPage()), ElementsAre("1", "02", "05"));
    advance(1.0);
    EXPECT_THAT(countdown(mainPage()), ElementsAre("1", "02", "04"));
}

// A time of 1 already shows zeros on the first tick and ends the countdown. The end state writes
// "00" for the hours, where a running countdown below one hour writes "0".
TEST_F(JiangquanduobaoLayerTest, TheCountdownStopsAtZeroAndGoingBackThenShowsZerosOnce)
{
    open(duobaoList({duobaoIssue(11, {{"time", 1}})}));
    advance(1.0);
    EXPECT_THAT(countdown(mainPage()), ElementsAre("00", "00", "00"));
    // Both timers are checked because either of them can drive the open page.
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());

    // The refresh brings a time already run out.
    answer("jqdb.php", duobaoList({duobaoIssue(11, {{"time", 0}})}).dump());
    tapItem(0);
    settle();
    // The refresh has started the second timer with a time of 0. One tick must write the zeros and
    // stop it, or the page would keep its old texts or count below zero.
    advance(1.0);
    EXPECT_THAT(countdown(joinPage()), ElementsAre("00", "00", "00"));
    EXPECT_FALSE(panel->dingshiqiflag2.running());
    tapNamed(joinPage(), "backbtn");
    EXPECT_EQ(joinPage(), nullptr);
    // Going back starts the first timer even though the time has run out, so that the main page
    // gets its zeros too; the next tick stops it again.
    EXPECT_TRUE(panel->dingshiqiflag.running());
    advance(1.0);
    EXPECT_THAT(countdown(mainPage()), ElementsAre("00", "00", "00"));
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());
}

TEST_F(JiangquanduobaoLayerTest, ATimeAtTheBottomOfItsRangeEndsTheCountdownWithoutSteppingPastIt)
{
    // Taking one from INT64_MIN would overflow a signed integer, which is undefined behaviour, so
    // the end must be tested before the step. The last check shows that the stored time was left
    // alone.
    open(duobaoList({duobaoIssue(11, {{"time", INT64_MIN}})}));
    advance(1.0);
    EXPECT_THAT(countdown(mainPage()), ElementsAre("00", "00", "00"));
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());
    EXPECT_EQ(panel->endshijian, INT64_MIN);
}

// Opening and leaving the join page switches between two timers while a refresh is still on its
// way. The rule kept here is that at most one of them runs, and that it writes to the page that is
// open.
TEST_F(JiangquanduobaoLayerTest, BackAndForthBeforeTheRefreshLeavesOneCountdownOnTheOpenPage)
{
    open(duobaoList({duobaoIssue(11, {{"time", 9000}})}));
    answer("jqdb.php", duobaoList({duobaoIssue(11, {{"time", 3725}})}).dump());
    tapItem(0);
    // No timer runs between the tap and the refresh; the refreshed time starts the next one.
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());
    tapNamed(joinPage(), "backbtn");
    EXPECT_TRUE(panel->dingshiqiflag.running());
    tapItem(0);
    const auto page = joinPage();
    settle();
    // The count fits one request for opening the panel and one for each of the two taps on the
    // item, with none for going back.
    EXPECT_EQ(hits("jqdb.php"), 3);
    EXPECT_FALSE(panel->dingshiqiflag.running());
    EXPECT_TRUE(panel->dingshiqiflag2.running());
    // Kept to show below that the covered main page is not written to while the join page counts.
    const auto mainBefore = countdown(mainPage());
    // One tick a second: two timers would count down twice as fast.
    for (const char* seconds : {"05", "04", "03"}) {
        advance(1.0);
        EXPECT_THAT(countdown(page), ElementsAre("1", "02", seconds));
    }
    EXPECT_EQ(countdown(mainPage()), mainBefore);

    // Back before the refresh: it restarts the countdown on the main page, still one.
    answer("jqdb.php", duobaoList({duobaoIssue(11, {{"time", 600}})}).dump());
    // No settle() between these taps, so the refresh arrives when the main page is open again.
    tapNamed(page, "backbtn");
    tapItem(0);
    tapNamed(joinPage(), "backbtn");
    settle();
    // The second timer is the one a refresh starts, whichever page is open. It has taken over from
    // the first, which going back had started.
    EXPECT_FALSE(panel->dingshiqiflag.running());
    EXPECT_TRUE(panel->dingshiqiflag2.running());
    // 600 seconds show as 0 10 00, then 0 09 59 and 0 09 58; a second timer would skip values.
    for (const char* seconds : {"00", "59", "58"}) {
        advance(1.0);
        EXPECT_THAT(countdown(mainPage()), ElementsAre("0", seconds == std::string("00") ? "10" : "09", seconds));
    }
}

TEST_F(JiangquanduobaoLayerTest, ClosingTheHubBeforeTheListStartsNothing)
{
    // The steps of open() are written out here because open() would settle and let the list
    // arrive. The hub closes first, so the reply finds a panel that has left the scene; it must
    // then build no page and start no timer.
    answer("jqdb.php", duobaoList({duobaoIssue(11)}).dump());
    hub = engine::Node::create();
    scene->addChild(hub);
    panel = JiangquanduobaoLayer::create();
    hub->addChild(panel);
    closeHub();
    EXPECT_EQ(mainPage(), nullptr);
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());
    EXPECT_THAT(panel->getChildren(), IsEmpty());
}

TEST_F(JiangquanduobaoLayerTest, AListThatIsNoSuccessShowsNothing)
{
    // One body for each way to fail: a reply that reports an error, text that does not parse, and
    // valid JSON that is an array where an object is needed.
    for (const char* body : {R"({"issuccess":"error","result":"活动未开启"})", "not json", "[]"}) {
        answer("jqdb.php", body);
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = JiangquanduobaoLayer::create();
        hub->addChild(panel);
        settle();
        EXPECT_EQ(mainPage(), nullptr) << body;
        EXPECT_FALSE(panel->dingshiqiflag.running()) << body;
        // Each round builds its own hub, so this one has to go before the next.
        closeHub();
    }
}

TEST_F(JiangquanduobaoLayerTest, AResultThatIsNoListGivesAnEmptyPageWithoutCountdown)
{
    // The JSON library reads a braced list of pairs that start with a string as an object, so the
    // result here is a single object and not a list. The reply still counts as a success and the
    // page opens, but the time of 60 inside that object must not start a countdown.
    open(nlohmann::json{{"issuccess", "success"}, {"result", {{"id", 5}, {"time", 60}}}});
    ASSERT_NE(mainPage(), nullptr);
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(panel->endshijian);
    EXPECT_FALSE(panel->dingshiqiflag.running());
}

// The count starts at 1 and stays between 1 and the places left. A step that would pass the limit
// is refused whole, not cut down: with 3 places left, five more would make 6, so the count stays
// 1.
TEST_F(JiangquanduobaoLayerTest, EntryCountButtonsStayWithinThePlacesLeft)
{
    struct Case {
        int placesLeft;
        Strings taps;
        const char* count;
        const char* cost;  // 20 a ticket
    };
    // With 10 left: 1 + 5 = 6, less 1 is 5, and ten more would make 15, so it stays 5 and costs
    // 100. With 200 left: 101, 151, 161, 166, 167; another hundred or fifty would pass 200, so 167
    // stays and costs 3340.
    const Case cases[] = {
        {3, {"addbtn", "addbtn", "addbtn"}, "3", "60"},
        {3, {"fivebtn"}, "1", "20"},
        {3, {"subbtn"}, "1", "20"},
        {10, {"fivebtn", "subbtn", "tenbtn"}, "5", "100"},
        {200, {"hundredbtn", "fiftybtn", "tenbtn", "fivebtn", "addbtn", "hundredbtn", "fiftybtn"}, "167", "3340"},
        {1, {"addbtn"}, "1", "20"},
    };
    for (const auto& c : cases) {
        // Of the 500 places in the row, all but placesLeft are taken.
        open(duobaoList({duobaoIssue(11, {{"playing_num", 500 - c.placesLeft}})}));
        tapItem(0);
        const auto page = joinPage();
        EXPECT_EQ(text(page, "timetext"), "1");
        EXPECT_EQ(text(page, "lotterytext"), "20");
        for (const auto& name : c.taps) tapNamed(page, name);
        EXPECT_EQ(text(page, "timetext"), c.count) << c.placesLeft;
        EXPECT_EQ(text(page, "lotterytext"), c.cost) << c.placesLeft;
        closeHub();
    }
}

// The first issue is not joined yet and the second is, which swaps the note for the record text
// and the join button for the append button. No reply is awaited: the page is built from the list
// already held.
TEST_F(JiangquanduobaoLayerTest, TheJoinPageShowsTheIssueByItsState)
{
    open(duobaoList({duobaoIssue(11, {{"prize_type", 2}, {"prize", "30"}}),
                     duobaoIssue(12, {{"status1", 1}, {"count", 4}, {"prize_type", 9}})}));
    tapItem(0);
    auto page = joinPage();
    EXPECT_EQ(text(page, "issuetext"), "00000011");
    EXPECT_EQ(text(page, "joinnum"), "3/500");
    EXPECT_EQ(text(page, "lotterytips"), "（每次消耗30碎片）");
    EXPECT_EQ(page->findChildByName<engine::Sprite>("suipiantype")->getImageName(), "jiangquansuipian_2.png");
    EXPECT_TRUE(shown(page, "nojointext"));
    EXPECT_FALSE(shown(page, "Recordtext"));
    EXPECT_FALSE(shown(page, "Recordbtn"));
    // Hiding is not enough here; the hidden button must refuse touches as well.
    EXPECT_FALSE(page->findChildByName<engine::ui::Button>("Recordbtn")->isTouchEnabled());
    EXPECT_TRUE(shown(page, "joinbtn"));
    EXPECT_FALSE(shown(page, "Appendbtn"));
    EXPECT_FALSE(page->findChildByName<engine::ui::Button>("Appendbtn")->isTouchEnabled());
    // The indicator goes on and off within the tap itself, and the pair must stay balanced.
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    tapNamed(page, "backbtn");

    tapItem(1);
    page = joinPage();
    EXPECT_FALSE(shown(page, "nojointext"));
    EXPECT_EQ(text(page, "Recordtext"), "你已参与4次夺宝");
    EXPECT_TRUE(shown(page, "Recordbtn"));
    EXPECT_FALSE(shown(page, "joinbtn"));
    EXPECT_TRUE(shown(page, "Appendbtn"));
    // A kind with no icon keeps the page's own.
    EXPECT_EQ(page->findChildByName<engine::Sprite>("suipiantype")->getImageName(), "jiangquansuipian_1.png");
}

// After a successful join the reply's prizecount becomes player field 6, but only if it is a whole
// number of zero or more, given as a number or as numeric text. Anything else leaves the 300 from
// before. Zero is the case to watch: a test for truth instead of presence would take it for a
// missing value.
TEST_F(JiangquanduobaoLayerTest, AJoinSuccessWritesTheNewTicketTotalZeroIncluded)
{
    struct Case {
        nlohmann::json prizecount;  // null: left out
        std::int64_t tickets;
    };
    const Case cases[] = {{0, 0}, {nullptr, 300}, {120, 120}, {"80", 80}, {-5, 300}, {2.5, 300}, {"many", 300}};
    for (const auto& c : cases) {
        // Set again in each round, because an earlier round may have overwritten it.
        host->setPlayerField(6, host::Value(std::int64_t{300}));
        open(duobaoList({duobaoIssue(11)}));
        nlohmann::json reply = {{"issuccess", "success"}, {"result", "恭喜获得3个夺宝号码"}};
        // A null in the table means that the key is not sent at all, not that it is sent as null.
        if (!c.prizecount.is_null()) reply["prizecount"] = c.prizecount;
        answer("joinjqdb.php", reply.dump());
        tapItem(0);
        // The count starts at 1, so two taps make it the num=3 of the request below.
        tapNamed(joinPage(), "addbtn");
        tapNamed(joinPage(), "addbtn");
        tapNamed(joinPage(), "joinbtn");
        settle();
        EXPECT_EQ(web.targets(std::string(kActinfo) + "joinjqdb.php").back(),
                  "/www/index.php/Web/Actinfo/joinjqdb.php?userid=7&num=3&act_id=11");
        EXPECT_EQ(host->playerField(6).toInt(), c.tickets) << c.prizecount.dump();
        // A success shows both the notice with the server's text and a dialog. The join page stays
        // beneath them until the dialog is answered.
        ASSERT_NE(childOf<TipPopupLayer>(*panel), nullptr);
        EXPECT_THAT(labelTexts(childOf<TipPopupLayer>(*panel)), Contains("恭喜获得3个夺宝号码"));
        auto dialog = childOf<tipsDialogLayer>(*panel);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->g_clickConfirmType, 301);
        EXPECT_NE(joinPage(), nullptr);
        EXPECT_EQ(host->waitState(), 0);
        closeHub();
    }
}

// Either button must clear the panel and ask for the list again, so that closing the dialog does
// not leave the player on a page with old data.
TEST_F(JiangquanduobaoLayerTest, TheSuccessDialogsConfirmAndCloseBothRebuildThePanel)
{
    for (const char* button : {"Button_confirm", "Button_close"}) {
        open(duobaoList({duobaoIssue(11)}));
        answer("joinjqdb.php", R"({"issuccess":"success","result":"ok","prizecount":0})");
        tapItem(0);
        tapNamed(joinPage(), "joinbtn");
        settle();
        // Hits add up over the rounds and include the refreshes made so far, so only the
        // difference counts.
        const int listsBefore = hits("jqdb.php");
        // Replaced before the tap, since the tap sends the request. Issue 11 comes back as joined,
        // which tells the rebuilt page from the first one.
        answer("jqdb.php", duobaoList({duobaoIssue(11, {{"status1", 1}}), duobaoIssue(12)}).dump());
        tapNamed(childOf<tipsDialogLayer>(*panel), button);
        EXPECT_EQ(childOf<tipsDialogLayer>(*panel), nullptr) << button;
        EXPECT_EQ(childOf<TipPopupLayer>(*panel), nullptr) << button;
        // Checked before settle(): the old page and both timers must be gone at once, not only
        // when the new list arrives.
        EXPECT_EQ(mainPage(), nullptr) << button;
        EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running()) << button;
        settle();
        EXPECT_EQ(hits("jqdb.php"), listsBefore + 1) << button;
        ASSERT_EQ(items().size(), 2U) << button;
        EXPECT_EQ(items()[0]->getName(), "duobao1-1") << button;
        EXPECT_TRUE(panel->dingshiqiflag.running()) << button;
        closeHub();
    }
}

// A notice appears only for a reply that arrived with status 200 and reports an error. In all
// cases the join page stays, the ticket total is untouched and the indicator ends off, so the
// player can try again.
TEST_F(JiangquanduobaoLayerTest, AJoinThatFailsShowsAtMostTheServersText)
{
    struct Case {
        const char* body;
        int status;
        bool notice;
    };
    const Case cases[] = {{R"({"issuccess":"error","result":"碎片不足"})", 200, true},
                          {R"({"issuccess":"maybe","result":"?"})", 200, false},
                          {"not json", 200, false},
                          {R"({"issuccess":"success"})", 500, false}};
    for (const auto& c : cases) {
        host->setPlayerField(6, host::Value(std::int64_t{300}));
        open(duobaoList({duobaoIssue(11)}));
        answer("joinjqdb.php", c.body, c.status);
        tapItem(0);
        tapNamed(joinPage(), "joinbtn");
        settle();
        EXPECT_EQ(childOf<TipPopupLayer>(*panel) != nullptr, c.notice) << c.body;
        if (c.notice) {
            EXPECT_THAT(labelTexts(childOf<TipPopupLayer>(*panel)), Contains("碎片不足"));
        }
        EXPECT_EQ(childOf<tipsDialogLayer>(*panel), nullptr) << c.body;
        EXPECT_NE(joinPage(), nullptr) << c.body;
        EXPECT_EQ(host->playerField(6).toInt(), 300) << c.body;
        EXPECT_EQ(host->waitState(), 0) << c.body;
        closeHub();
    }
}

TEST_F(JiangquanduobaoLayerTest, AnIssueThatLeftTheListOpensNothing)
{
    open(duobaoList({duobaoIssue(11), duobaoIssue(12)}));
    answer("jqdb.php", duobaoList({duobaoIssue(12)}).dump());
    // This tap brings the refreshed list, which holds only issue 12. The main page is not rebuilt
    // by it, so the item for issue 11 can still be tapped.
    tapItem(1);
    settle();
    tapNamed(joinPage(), "backbtn");
    // Drops the calls of the first tap, so that the check below sees only those of the second.
    host->clearCalls();
    tapItem(0);
    // The item is looked up in the newest list. When it is missing, neither the join page nor the
    // details page opens, and the indicator must still go off.
    EXPECT_EQ(joinPage(), nullptr);
    EXPECT_EQ(panel->findChildByName("duobao3"), nullptr);
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    EXPECT_TRUE(loggedContaining("issue 11 is no longer listed"));
}

TEST_F(JiangquanduobaoLayerTest, TheDetailsPageShowsTheDrawOrTheWait)
{
    struct Case {
        nlohmann::json issue;
        const char* wealnum;
        const char* lucknum;
        bool drawn;
        bool joined;
    };
    // The first issue has all places taken but no draw yet, so it shows the waiting texts with the
    // next number from the reply. The second has status 1 and counts as drawn although only 3 of
    // 500 places are taken: the status decides, not the places. Its lucky number 42 is padded to
    // 00042.
    const Case cases[] = {
        {duobaoIssue(11, {{"playing_num", 500}, {"status1", 1}, {"count", 2}}), "正在等待揭晓...（第2026150期）",
         "正在等待揭晓", false, true},
        {duobaoIssue(11, {{"status", "1"}}), "28153", "00042", true, false},
    };
    for (const auto& c : cases) {
        // Set before open(), because the details are fetched as the list arrives and the tap shows
        // what is already held.
        answer("jqdbstatus.php", R"({"issuccess":"success","result":{"act_id":11,"num":"28153","score_sum":985210,)"
                                 R"("lottery_num":42,"nickname":"渔夫老王","count":12,"next_no":"2026150"}})");
        open(duobaoList({c.issue}));
        tapItem(0);
        const auto page = panel->findChildByName("duobao3");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(text(page, "issuetext"), "00000011");
        EXPECT_EQ(text(page, "fishscore"), "985210");
        EXPECT_EQ(text(page, "wealnum"), c.wealnum);
        EXPECT_EQ(text(page, "lucknum"), c.lucknum);
        EXPECT_EQ(shown(page, "Lotteryfalse"), !c.drawn);
        EXPECT_EQ(shown(page, "Lotterytrue"), c.drawn);
        // The name joinnum occurs twice. Looked up from this node it is the winner's count of 12,
        // from the page it is the places taken. The winner's texts are filled even while this node
        // is hidden.
        const auto winner = page->findChildByName("Lotterytrue");
        EXPECT_EQ(text(winner, "luckuser"), "渔夫老王");
        EXPECT_EQ(text(winner, "joinnum"), "12");
        EXPECT_EQ(text(page, "joinnum"), c.drawn ? "3/500" : "500/500");
        EXPECT_EQ(shown(page, "Recordbtn"), c.joined);
        EXPECT_EQ(shown(page, "nojointext"), !c.joined);
        if (c.joined) {
            EXPECT_EQ(text(page, "Recordtext"), "你已参与2次夺宝");
        }
        EXPECT_EQ(host->waitState(), 0);
        tapNamed(page, "backbtn");
        EXPECT_EQ(panel->findChildByName("duobao3"), nullptr);
        closeHub();
    }
}

TEST_F(JiangquanduobaoLayerTest, DetailsNotArrivedOpenNothing)
{
    // The second body is a success, but for issue 99. Details count only for the issue they name,
    // so issue 11 still has none and its page must not open.
    for (const char* body : {R"({"issuccess":"error","result":""})", R"({"issuccess":"success","result":{"act_id":99}})"}) {
        answer("jqdbstatus.php", body);
        open(duobaoList({duobaoIssue(11, {{"playing_num", 500}})}));
        tapItem(0);
        EXPECT_EQ(panel->findChildByName("duobao3"), nullptr) << body;
        EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0")) << body;
        // The host's log outlives the panel, so each round has to start with an empty one.
        host->clearCalls();
        closeHub();
    }
}

// A joined issue's join page, from which the numbers are asked for.
class DuobaoNumbersTest : public DuobaoTest {
protected:
    void SetUp() override
    {
        DuobaoTest::SetUp();
        open(duobaoList({duobaoIssue(12, {{"status1", 1}, {"count", 13}})}));
        tapItem(0);
        // Lets the refresh from the tap finish, so that later counts of pending requests hold only
        // those for the numbers.
        settle();
        host->clearCalls();
    }
    // One answer serves the page count and every page.
    void answerNumbers(const nlohmann::json& totalpage, int numbers)
    {
        // Made an array explicitly: with no numbers a default value would be sent as null instead
        // of an empty list.
        nlohmann::json result = nlohmann::json::array();
        for (int i = 1; i <= numbers; ++i) result.push_back({{"serial_num", i}});
        answer("userRecord.php", nlohmann::json{{"issuccess", "success"}, {"totalpage", totalpage}, {"result", result}}.dump());
    }
    std::shared_ptr<engine::Node> popup() const { return panel->findChildByName("numbersPopup"); }
    std::shared_ptr<engine::ui::TableView> lines() const
    {
        return popup() ? popup()->findChildByName<engine::ui::TableView>("ListView") : nullptr;
    }
    static std::string line(const engine::ui::TableView& list, std::size_t idx)
    {
        const auto cell = list.cellAtIndex(idx);
        const auto texts = cell ? labelTexts(cell) : Strings{};
        // A line's text is its cell's first label; a missing cell reads as "(none)".
        return texts.empty() ? "(none)" : texts.front();
    }
};

// Six numbers go on a line, so 13 make two full lines and one with a single number. The table
// holds them in reverse: the highest index has the lowest numbers, and index 0 has the last line.
TEST_F(DuobaoNumbersTest, ThirteenNumbersShowAsThreeLinesTheFirstLowest)
{
    answerNumbers(1, 13);
    tapNamed(joinPage(), "Recordbtn");
    settle();
    // The first request has no page and only learns the page count; the second fetches page 1.
    EXPECT_THAT(web.targets(std::string(kActinfo) + "userRecord.php"),
                ElementsAre("/www/index.php/Web/Actinfo/userRecord.php?userid=7&act_id=12",
                            "/www/index.php/Web/Actinfo/userRecord.php?userid=7&act_id=12&page=1"));
    ASSERT_NE(lines(), nullptr);
    EXPECT_EQ(text(popup(), "issuetext"), "00000012");
    EXPECT_EQ(lines()->numberOfCells(), 3U);
    // Three lines of 25 each.
    EXPECT_DOUBLE_EQ(lines()->getViewSize().height, 75);
    EXPECT_EQ(line(*lines(), 2), "00001,00002,00003,00004,00005,00006");
    EXPECT_EQ(line(*lines(), 1), "00007,00008,00009,00010,00011,00012");
    EXPECT_EQ(line(*lines(), 0), "00013");
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    tap(popup()->findChildByName("Button_1"));
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(DuobaoNumbersTest, AtMostAHundredPagesAreAskedFor)
{
    // The reply claims 150 pages, which the panel must cut to 100 rather than send a request for
    // each.
    answerNumbers(150, 1);
    tapNamed(joinPage(), "Recordbtn");
    auto& http = engine::Director::get().http();
    // Only the request for the page count is out; the pages must wait for its answer.
    ASSERT_EQ(http.pending(), 1U);
    // The step that delivers the page count sends every page at once.
    ASSERT_TRUE(stepDirectorUntil([&] { return http.pending() != 1; }));
    EXPECT_EQ(http.pending(), 100U);
    // So many at once may meet a busy server: whatever fails, the indicator goes off once.
    ASSERT_TRUE(stepDirectorUntil([&] { return http.pending() == 0; }, std::chrono::seconds(30)));
    // One on and one off for 101 requests: the indicator covers the whole fetch, not each page.
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
}

TEST_F(DuobaoNumbersTest, APageCountThatIsNoWholeNumberAboveZeroOpensNothing)
{
    for (const nlohmann::json& totalpage : {nlohmann::json("abc"), nlohmann::json(0), nlohmann::json(-1),
                                            nlohmann::json(nullptr), nlohmann::json("")}) {
        answerNumbers(totalpage, 1);
        // Hits add up over the rounds. One more means that the count was asked for and no page
        // after it.
        const int before = hits("userRecord.php");
        tapNamed(joinPage(), "Recordbtn");
        settle();
        EXPECT_EQ(hits("userRecord.php"), before + 1) << totalpage.dump();
        EXPECT_EQ(popup(), nullptr) << totalpage.dump();
        EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0")) << totalpage.dump();
        host->clearCalls();
    }
}

TEST_F(DuobaoNumbersTest, ACountThatIsNoSuccessOrFailsOpensNothing)
{
    for (int status : {200, 500}) {
        answer("userRecord.php", R"({"issuccess":"error","totalpage":3})", status);
        tapNamed(joinPage(), "Recordbtn");
        settle();
        EXPECT_EQ(popup(), nullptr) << status;
        // The totals of 1 and 2 show one request in each round: the page count of 3 in the body is
        // ignored when the reply is an error or fails.
        EXPECT_EQ(hits("userRecord.php"), status == 200 ? 1 : 2);
        EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0")) << status;
        host->clearCalls();
    }
}

// A null lottery number stands for an issue not drawn yet. The winner's id also forms the
// nickname, so a row's text shows whose record it is.
nlohmann::json record(int id, const nlohmann::json& lottery, int winner, int status1)
{
    return {{"act_id", id},   {"act_name", "奖品" + std::to_string(id)},
            {"lottery_num", lottery}, {"nickname", "渔夫" + std::to_string(winner)},
            {"count", 2},     {"lottery_userid", winner},
            {"status", 1},    {"status1", status1}};
}

// The main page, from which the records are asked for.
class DuobaoRecordsTest : public DuobaoTest {
protected:
    void SetUp() override
    {
        DuobaoTest::SetUp();
        open(duobaoList({duobaoIssue(11)}));
    }
    void openRecords(const std::string& body, int status = 200)
    {
        answer("getAllrecord.php", body, status);
        // The answer above must be in place first, as this tap sends the request.
        tapNamed(mainPage(), "Button_4");
        settle();
    }
    std::vector<std::shared_ptr<engine::Node>> popups() const
    {
        std::vector<std::shared_ptr<engine::Node>> found;
        for (const auto& child : panel->getChildren()) {
            // All of them are collected, so that a test can tell one popup from several; the last
            // is the newest.
            if (child->getName() == "recordsPopup") found.push_back(child);
        }
        return found;
    }
    std::shared_ptr<engine::ui::TableView> rows() const
    {
        const auto open = popups();
        return open.empty() ? nullptr : open.back()->findChildByName<engine::ui::TableView>("ScrollView_2");
    }
    // Row `i` of the records shown, from the first (lowest).
    std::shared_ptr<engine::Node> row(std::size_t i) const
    {
        // The table is filled in reverse: of three rows, row 0 is cell 2. The popup must be open
        // with more than `i` rows, since the unsigned subtraction would wrap otherwise.
        return rows()->cellAtIndex(rows()->numberOfCells() - 1 - i);
    }
    static std::string list(const std::vector<nlohmann::json>& records)
    {
        return nlohmann::json{{"issuccess", "success"}, {"result", records}}.dump();
    }
};

TEST_F(DuobaoRecordsTest, DrawnRecordsShowWithTheWinnersTips)
{
    // Four records give three rows, because the one with a null lottery number is left out. The
    // rest keep the reply's order, and 42 and "00311" both show with five digits.
    openRecords(list({record(1019, 42, 7, 0), record(1011, "00311", 7, 1), record(1012, 5, 12, 0),
                      record(1025, nullptr, 0, 0)}));
    EXPECT_EQ(web.targets(std::string(kActinfo) + "getAllrecord.php").back(),
              "/www/index.php/Web/Actinfo/getAllrecord.php?userid=7");
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    ASSERT_NE(rows(), nullptr);
    ASSERT_EQ(rows()->numberOfCells(), 3U);
    // 54 for each row, less 10: 152 for three.
    EXPECT_DOUBLE_EQ(rows()->getViewSize().height, 54 * 3 - 10);
    EXPECT_EQ(text(row(0), "idtext"), "00001019");
    EXPECT_EQ(text(row(0), "lucknum"), "00042");
    EXPECT_EQ(text(row(0), "luckuser"), "渔夫7");
    EXPECT_EQ(text(row(0), "Text_7"), "你参加了2次");
    EXPECT_EQ(text(row(1), "lucknum"), "00311");
    struct Tips {
        bool get;
        bool unget;
    };
    // User 7 won the first two: status1 at 0 shows gettip, at 1 ungettip. The third was won by
    // user 12 and shows neither.
    const Tips tips[] = {{true, false}, {false, true}, {false, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown(row(i), "gettip"), tips[i].get) << i;
        EXPECT_EQ(shown(row(i), "ungettip"), tips[i].unget) << i;
    }
    EXPECT_EQ(popups().back()->findChildByName("noRecords"), nullptr);
}

TEST_F(DuobaoRecordsTest, AWonRecordOpensThePrizeFormOnTheActivityHostOnly)
{
    // The served page carries a link to another host, the kind of address the form must not open.
    web.setPage("/www/index.php/Web/jqdbgood/detail.php", 200, "<html><a href=\"http://example.com/\">x</a></html>");
    openRecords(list({record(1019, 42, 7, 0)}));
    host->clearCalls();
    tap(row(0)->findChildByName("Button_1"));
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    auto form = popups().back()->findChildByName<engine::ui::WebView>("prizeForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->getScalesPageToFit());
    EXPECT_EQ(form->getContentSize(), (engine::Size{609, 300}));
    EXPECT_EQ(form->getPosition(), (engine::Vec2{335, 215.5}));
    // Loading has to end first; otherwise isLoading() below could be true because of the form's
    // own page.
    ASSERT_TRUE(stepDirectorUntil([&] { return !form->isLoading(); }));
    EXPECT_EQ(form->getURL(), web.url("/www/index.php/Web/jqdbgood/detail.php?userid=7&act_id=1019"));
    const auto shownUrl = form->getURL();
    // Neither a link of the page nor any other address opens in it.
    for (const std::string& address : {std::string("http://example.com/"), web.url("/www/index.php/Web/other.php")}) {
        form->followLink(address);
        EXPECT_FALSE(form->isLoading()) << address;
        EXPECT_EQ(form->getURL(), shownUrl) << address;
    }
    EXPECT_TRUE(loggedContaining("the prize form does not open http://example.com/"));
    // The refused address was not even requested.
    EXPECT_EQ(web.hits("/www/index.php/Web/other.php"), 0);

    // Closing the records closes the form with them.
    tap(popups().back()->findChildByName("Button_1"));
    EXPECT_TRUE(popups().empty());
}

TEST_F(DuobaoRecordsTest, OtherRecordsOpenTheirNumbers)
{
    // Neither record leads to the form: user 7 won the first but its status1 is 1, and the second
    // has another winner. Both show the numbers of their issue instead.
    openRecords(list({record(1011, 311, 7, 1), record(1012, 5, 12, 0)}));
    answer("userRecord.php", R"({"issuccess":"success","totalpage":1,"result":[{"serial_num":3}]})");
    for (std::size_t i = 0; i < 2; ++i) {
        tap(row(i)->findChildByName("Button_1"));
        settle();
        EXPECT_EQ(popups().back()->findChildByName("prizeForm"), nullptr);
        const auto numbers = panel->findChildByName("numbersPopup");
        ASSERT_NE(numbers, nullptr);
        EXPECT_EQ(text(numbers, "issuetext"), i == 0 ? "00001011" : "00001012");
        // Removed so that the next round cannot find this popup in place of its own.
        numbers->removeFromParent();
    }
}

TEST_F(DuobaoRecordsTest, WithoutADrawnRecordOnlyTheNoteShows)
{
    // The popup still opens when all records are left out, but with an empty table and the note.
    openRecords(list({record(1025, nullptr, 0, 0)}));
    ASSERT_EQ(popups().size(), 1U);
    EXPECT_EQ(rows()->numberOfCells(), 0U);
    EXPECT_NE(popups().back()->findChildByName("noRecords"), nullptr);
    EXPECT_THAT(labelTexts(popups().back()), Contains("暂时没有记录哦！"));
}

// An error reply with status 200 opens the popup with the last good list, which is empty at first
// and has one row later. A reply with status 500 opens nothing. The list therefore has to outlive
// the popup that showed it.
TEST_F(DuobaoRecordsTest, ARecordsReplyThatIsNoSuccessShowsTheLastListAndAFailedOneNothing)
{
    const auto closeRecords = [this] {
        ASSERT_EQ(popups().size(), 1U);
        tap(popups().back()->findChildByName("Button_1"));
        EXPECT_TRUE(popups().empty());
    };
    openRecords(R"({"issuccess":"error","result":"忙"})");
    ASSERT_EQ(popups().size(), 1U);
    EXPECT_NE(popups().back()->findChildByName("noRecords"), nullptr);
    closeRecords();
    openRecords(list({record(1019, 42, 7, 0)}));
    closeRecords();
    openRecords(R"({"issuccess":"error","result":"忙"})");
    ASSERT_EQ(popups().size(), 1U);
    EXPECT_EQ(rows()->numberOfCells(), 1U);
    closeRecords();
    host->clearCalls();
    openRecords("{}", 500);
    EXPECT_TRUE(popups().empty());
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
}

// The rules page lies over the main page at z-order 100 and takes the touches meant for it. A tap
// on an item below must not open the join page.
TEST_F(JiangquanduobaoLayerTest, TheRulesPageOpensAboveAndClosesByItsButton)
{
    open(duobaoList({duobaoIssue(11)}));
    tapNamed(mainPage(), "Button_3");
    const auto rules = panel->findChildByName("rulesPage");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getLocalZOrder(), 100);
    // Modal: the items beneath take no touch.
    tapItem(0);
    EXPECT_EQ(joinPage(), nullptr);
    tap(rules->findChildByName("Button_1"));
    EXPECT_EQ(panel->findChildByName("rulesPage"), nullptr);
}

}  // namespace
