/*
 * Drives the earlier rank list screen with touches and encoded server replies, then checks what it
 * sent, wrote to the host and drew. Menu key and day together give the page, 2 * (key - 1) + day:
 * key 4 with yesterday is page 8. A list reply does not name its page, so the screen files it
 * under the oldest request still open, and tests must serve lists in the order they were asked
 * for. Opening already asks for page 1, so that answer comes first. Claims and likes have commands
 * of their own, with one of each out at a time.
 */
#include "src/ranklist/earlier/RankListLayer.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "src/config/FinishStus.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/entries.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/earlier/RankListItemLayer.h"
#include "src/ranklist/earlier/RankListMenu.h"
#include "src/ui/widgets/TwoLookButton.h"
#include "src/ui/dialogs/PromptLayer.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "tests/support/ScreenTest.h"

#include <string>
#include <vector>

namespace {

using ranklist::RankCMD;
using ranklist::earlier::RankListItemLayer;
using ranklist::earlier::RankListLayer;

constexpr int kShow = RankCMD::USERINFO_RANK_SHOW;
constexpr int kLike = RankCMD::USERINFO_RANK_THUMB_UP;
constexpr int kClaim = RankCMD::USERINFO_RANK_RECV_AWARD;
constexpr std::string_view kRequest = "LoginServerRankReq.LoginServerRankReq";
constexpr std::string_view kList = "LoginServerRankResp.LoginServerRankResp";
constexpr std::string_view kLikeReply = "LoginServerRankResp.LoginServerRankThumbupResp";
constexpr std::string_view kClaimReply = "LoginServerRankResp.LoginServerRankRecvResp";

// SetUp does not open the screen, so a test can first set the red dot flags or player fields that
// have to be in place when the screen opens.
class EarlierRankListTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The variant is looked up on each run of the entry, so it has to be set before open().
        host->setRankListVariant(host::RankListVariant::EARLIER);
    }

    // Takes the last child of the scene, because this screen is added without a name to look it up
    // by. Calling it again puts up another screen and moves `screen` on to it, so tests that open
    // in a loop remove the old one first.
    void open()
    {
        runRankListLayer();
        screen = std::dynamic_pointer_cast<RankListLayer>(scene->getChildren().back());
        ASSERT_NE(screen, nullptr);
    }

    // Bodies pile up from the start of the test, opening request included. host->clearCalls() does
    // not empty them, which is why later counts start at 1 and not at 0.
    std::vector<nlohmann::json> requests(int command) const { return sentBodies(command, kRequest); }

    void serveList(const nlohmann::json& reply) { EXPECT_TRUE(deliver(kShow, kList, reply)); }
    // Claim and like replies go this way because a test may need a non-zero errorCode, which marks
    // the reply as failed even when its body holds a score.
    void replyWith(int command, std::string_view message, const nlohmann::json& fields, int errorCode = 0)
    {
        const auto body = ProtobufHelper::funcGetProtobuf().encode(message, fields);
        ASSERT_TRUE(body.has_value());
        EXPECT_TRUE(host->deliverReply(command, *body, errorCode));
    }

    // Keys and days count from 1 while the rectangle vectors count from 0, so key 3 is entry 2.
    // The keys belong to the menu, the day buttons to the screen itself.
    void pressKey(int key) { tapAt(screen->m_layerMenu->m_vctBtnRect[static_cast<std::size_t>(key - 1)]); }
    void pressDay(int day) { tapAt(screen->m_vctBtnRect[static_cast<std::size_t>(day - 1)]); }
    static void tapAt(const engine::Rect& rect)
    {
        engine::Director::get().touchDispatcher().tap({rect.midX(), rect.midY()});
    }

    // Opens yesterday's list of menu key `key` with its reply.
    void openYesterday(int key, const nlohmann::json& reply)
    {
        // Counted before the tap, since whether the key sends a request depends on which pages
        // were fetched already.
        const auto before = requests(kShow).size();
        pressKey(key);
        // From today with page 1 fetched, key 3 asks for page 5 first, which is answered empty,
        // and the day tap then asks for page 6. With yesterday already selected, the key asks for
        // its page directly and this block is skipped.
        if (screen->m_dayCurSel != RankListLayer::kYesterday) {
            // A today list the key asked for on the way gets an empty one.
            if (requests(kShow).size() > before) serveList(nlohmann::json::object());
            pressDay(RankListLayer::kYesterday);
        }
        // Lands on the yesterday page only if no older request is open, so callers answer the
        // opening request first and pick a page not fetched before.
        serveList(reply);
    }

    static nlohmann::json claimable(long long amount = 500'000)
    {
        return {{"recv", FINISH_STUS::ENABLE}, {"recvCount", amount}, {"myRank", 2}};
    }

    std::shared_ptr<engine::ui::Button> claimButton(int page) const
    {
        return std::dynamic_pointer_cast<engine::ui::Button>(screen->page(page)->findChildByName("claimBtn"));
    }

    // The row cells of a page in view, top first.
    std::vector<std::shared_ptr<engine::ui::TableViewCell>> rows(int page) const
    {
        // A table view keeps cells for the rows in view, so this can be shorter than the page's
        // data.
        return screen->page(page)->m_scrollView->liveCells();
    }
    // Null once the row's player has been liked, which the tests use as the sign that a like went
    // through.
    static std::shared_ptr<engine::Node> likeButton(const std::shared_ptr<engine::ui::TableViewCell>& row)
    {
        return row->getChildByName("likeBtn");
    }

    static nlohmann::json players(std::initializer_list<std::pair<long long, long long>> idsAndCounts)
    {
        auto list = nlohmann::json::array();
        for (const auto& [id, count] : idsAndCounts) {
            list.push_back({{"userid", id}, {"nickName", "p" + std::to_string(id)}, {"count", count}});
        }
        return list;
    }

    std::shared_ptr<RankListLayer> screen;
};

TEST_F(EarlierRankListTest, TheHostChoosesTheVariantAndTheLiveOneIsTheDefault)
{
    host->setRankListVariant(host::RankListVariant::LIVE);
    runRankListLayer();
    EXPECT_NE(scene->getChildByName("RankListLayer"), nullptr);
    scene->removeAllChildren();
    host->setRankListVariant(host::RankListVariant::EARLIER);
    open();
    EXPECT_TRUE(screen->getName().empty()) << "the earlier screen is added without a name";
    EXPECT_EQ(host->callsNamed("host_get_rank_list_variant").size(), 2u);
}

TEST_F(EarlierRankListTest, OpeningAsksForTodaysBigSpendersAndItsListFillsPageOne)
{
    open();
    EXPECT_EQ(host->callsNamed("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 814", "registerCMDHandler 815", "registerCMDHandler 816"}));
    ASSERT_EQ(requests(kShow).size(), 1u);
    EXPECT_EQ(requests(kShow)[0],
              (nlohmann::json{{"rankDay", DayType::TODAY}, {"rankType", RankType::TU_HAO_BANG}, {"userID", 0}}));
    EXPECT_EQ(screen->shownPage(), 1);
    EXPECT_FALSE(screen->isFetched(1));
    serveList({{"ranks", players({{7, 100}})}, {"myRank", -1}, {"thumbUpCount", 3}});
    EXPECT_TRUE(screen->isFetched(1));
    EXPECT_EQ(rows(1).size(), 1u);
}

TEST_F(EarlierRankListTest, TheYesterdayDotShowsExactlyWhenFlagOneIsSet)
{
    for (const bool flag : {false, true}) {
        // Set before opening, so that the new screen finds the flag in place when it sets up its
        // dot.
        host->setRedDotData(1, flag);
        open();
        EXPECT_EQ(screen->m_reddot->isVisible(), flag) << flag;
        EXPECT_EQ(host->redDot(RED_DOT_TYPE::PHB_ZRPH), screen->m_reddot);
        screen->removeFromParent();
    }
}

TEST_F(EarlierRankListTest, AFetchedListIsShownAgainWithoutAsking)
{
    open();
    serveList(nlohmann::json::object());
    host->clearCalls();
    pressKey(RankListLayer::TAG::BYDR);
    ASSERT_EQ(requests(kShow).size(), 2u);
    EXPECT_EQ(requests(kShow).back()["rankType"], RankType::BU_YU_DA_REN);
    EXPECT_EQ(requests(kShow).back()["rankDay"], DayType::TODAY);
    EXPECT_EQ(screen->shownPage(), 1) << "the page shown stays until the list comes";
    serveList(nlohmann::json::object());
    EXPECT_EQ(screen->shownPage(), 5);
    pressKey(RankListLayer::TAG::THB);
    pressKey(RankListLayer::TAG::BYDR);
    EXPECT_EQ(requests(kShow).size(), 2u);
    EXPECT_EQ(screen->shownPage(), 5);
    // Each key tap records its event, whether or not it had to ask for a list.
    EXPECT_EQ(host->callsNamed("host_track_event"),
              (std::vector<std::string>{"host_track_event \"RANK_TODAY_FISHING\" \"\"",
                                        "host_track_event \"RANK_TODAY_PURCHASE\" \"\"",
                                        "host_track_event \"RANK_TODAY_FISHING\" \"\""}));
}

TEST_F(EarlierRankListTest, TheYesterdayButtonRecordsTheDayAndTheListAndAsksForIt)
{
    open();
    host->clearCalls();
    pressDay(RankListLayer::kYesterday);
    EXPECT_EQ(host->callsNamed("host_track_event"),
              (std::vector<std::string>{"host_track_event \"RANK_YESTERDAY\" \"\"",
                                        "host_track_event \"RANK_YESTERDAY_PURCHASE\" \"\""}));
    ASSERT_EQ(requests(kShow).size(), 2u);
    EXPECT_EQ(requests(kShow).back()["rankDay"], DayType::YESTERDAY);
    EXPECT_TRUE(screen->m_vctLayers[1]->isPressed());
    EXPECT_FALSE(screen->m_vctLayers[0]->isPressed());
}

TEST_F(EarlierRankListTest, ListsAreFiledUnderThePageTheyWereAskedFor)
{
    open();
    // After these two taps three requests are open, for pages 1, 3 and 7 in that order, and the
    // replies below are told apart by that order alone.
    pressKey(RankListLayer::TAG::JQDR);
    pressKey(RankListLayer::TAG::ZXSCDR);
    serveList({{"ranks", players({{1, 10}})}});  // page 1's, asked at opening
    serveList({{"ranks", players({{3, 30}, {4, 40}})}});
    EXPECT_EQ(screen->page(3)->m_data->ranks.size(), 2u);
    EXPECT_FALSE(screen->isFetched(7));
    EXPECT_EQ(screen->shownPage(), 1) << "page 3 waits: key 4 is selected";
    serveList({{"ranks", players({{7, 3'723'000}})}});
    EXPECT_EQ(screen->shownPage(), 7);
    EXPECT_EQ(screen->page(1)->m_data->ranks.size(), 1u);
    serveList({{"ranks", players({{9, 1}})}});
    EXPECT_EQ(screen->page(7)->m_data->ranks.size(), 1u) << "a list nobody asked for is ignored";
}

TEST_F(EarlierRankListTest, ADoubleTapOnAnUnfetchedYesterdayListAsksOnceAndOneClaimClearsFlagOne)
{
    host->setRedDotData(1, true);
    open();
    serveList(nlohmann::json::object());
    pressDay(RankListLayer::kYesterday);
    // The first tap's request is still open, so this one must not send another: opening plus one
    // makes 2.
    pressDay(RankListLayer::kYesterday);
    EXPECT_EQ(requests(kShow).size(), 2u);
    serveList(claimable());
    EXPECT_EQ(screen->m_tbRewardData.size(), 1u);
    tap(claimButton(2));
    replyWith(kClaim, kClaimReply, {{"score", 900}});
    // There was one reward to collect and it is claimed now, so the flag, the dot and the lobby
    // badge all go together.
    EXPECT_FALSE(host->redDotData(1));
    EXPECT_FALSE(screen->m_reddot->isVisible());
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_PHB), false);
}

TEST_F(EarlierRankListTest, AClaimThenASwitchPaysThePageTheClaimWasFor)
{
    open();
    serveList(nlohmann::json::object());
    openYesterday(RankListLayer::TAG::THB, claimable(2'000'000));
    // A gold value that no step here should change; it would show if the reward went by the
    // selected page instead of the claimed one.
    host->setPlayerField(PlayerField::GOLD, 100);
    tap(claimButton(2));
    ASSERT_EQ(requests(kClaim).size(), 1u);
    EXPECT_EQ(requests(kClaim)[0]["rankType"], RankType::TU_HAO_BANG);
    // The selection moves to page 3 while the claim for page 2 is out. Page 2 pays in lottery
    // tickets and the newly selected kind in gold, so a mix-up would write the wrong field.
    pressDay(RankListLayer::kToday);
    pressKey(RankListLayer::TAG::JQDR);
    replyWith(kClaim, kClaimReply, {{"score", 2'000'500}});
    EXPECT_EQ(host->playerField(PlayerField::LOTTERY_TICKETS).toInt(), 2'000'500);
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 100);
    EXPECT_FALSE(claimButton(2)->isEnabled());
    EXPECT_NE(scene->findChildByName("claimTip"), nullptr);
    serveList(nlohmann::json::object());
    EXPECT_TRUE(screen->isFetched(3));
}

TEST_F(EarlierRankListTest, ClaimsOnGoldPagesWriteGoldAndRepeatedTapsSendOneClaim)
{
    open();
    serveList(nlohmann::json::object());
    openYesterday(RankListLayer::TAG::BYDR, claimable());
    tap(claimButton(6));
    tap(claimButton(6));
    EXPECT_EQ(requests(kClaim).size(), 1u) << "one claim out at a time";
    // A score of 0 that is present counts as a real total and is written; a reply without a score
    // writes nothing, as the test of failed replies shows.
    replyWith(kClaim, kClaimReply, {{"score", 0}});
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo"), (std::vector<std::string>{"host_call_set_userinfo 3 0"}));
}

TEST_F(EarlierRankListTest, ClaimAreasFollowTheRewardState)
{
    struct Case {
        int recv;
        bool picture;
        bool button;
        bool enabled;
        bool amountAndDot;
    };
    // Claimed shows the picture alone, not claimable a disabled button, and claimable an enabled
    // button with the amount and the dot.
    const Case cases[] = {
        {FINISH_STUS::DONE, true, false, false, false},
        {FINISH_STUS::DISABLE, false, true, false, false},
        {FINISH_STUS::ENABLE, false, true, true, true},
    };
    for (const auto& c : cases) {
        open();
        serveList(nlohmann::json::object());
        openYesterday(RankListLayer::TAG::JQDR, {{"recv", c.recv}, {"recvCount", 500'000}});
        const auto page = screen->page(4);
        EXPECT_EQ(page->findChildByName("claimedPic") != nullptr, c.picture) << c.recv;
        const auto button = claimButton(4);
        ASSERT_EQ(button != nullptr, c.button) << c.recv;
        if (button) {
            EXPECT_EQ(button->isEnabled(), c.enabled) << c.recv;
            // The enabled button already carries the picture it will show once a claim disables
            // it, while the button that cannot be claimed has a different one.
            EXPECT_EQ(button->getDisabledImage(), c.enabled ? "btn-lqjl-ylq.png" : "btn-lqjl03.png") << c.recv;
        }
        EXPECT_EQ(page->findChildByName("claimAmount") != nullptr, c.amountAndDot) << c.recv;
        EXPECT_EQ(host->redDot(RED_DOT_TYPE::PHB_LQJL_JQ) != nullptr, c.amountAndDot) << c.recv;
        EXPECT_EQ(screen->m_tbRewardData.size(), c.recv == FINISH_STUS::ENABLE ? 1u : 0u) << c.recv;
        screen->removeFromParent();
    }
}

TEST_F(EarlierRankListTest, ClaimAmountTexts)
{
    struct Case {
        int page;
        long long recvCount;
        const char* text;
    };
    // Whole units of 10'000, cut off and not rounded: 2'000'000 gives 200, 9'999 gives 0. Page 2
    // reads them as tickets, pages 4 and 6 as ten thousands of gold.
    for (const auto& c : {Case{2, 2'000'000, "(可领200奖券)"}, Case{4, 500'000, "(可领50万金币)"},
                          Case{6, 9'999, "(可领0万金币)"}, Case{2, 9'999, "(可领0奖券)"}}) {
        EXPECT_EQ(RankListItemLayer::claimAmountText(c.page, c.recvCount / 10'000), c.text) << c.page;
    }
    open();
    serveList(nlohmann::json::object());
    openYesterday(RankListLayer::TAG::THB, claimable(2'000'000));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(screen->page(2)->findChildByName("claimAmount"))->getString(),
              "(可领200奖券)");
    EXPECT_EQ(screen->page(2)->m_recvCnt, 200);
}

TEST_F(EarlierRankListTest, TheLastClaimClearsTheYesterdayDotTheLobbyBadgeAndFlagOne)
{
    host->setRedDotData(1, true);
    open();
    serveList(nlohmann::json::object());
    openYesterday(RankListLayer::TAG::THB, claimable());
    openYesterday(RankListLayer::TAG::MRPH, claimable());
    ASSERT_EQ(screen->m_tbRewardData.size(), 2u);
    tap(claimButton(10));
    replyWith(kClaim, kClaimReply, {{"score", 10}});
    // Page 2 still has a reward to collect, so neither the flag nor the dot may change yet, and
    // the badge status has not been written at all.
    EXPECT_TRUE(host->redDotData(1));
    EXPECT_TRUE(screen->m_reddot->isVisible());
    EXPECT_FALSE(host->redDotStatus(RED_DOT_TYPE::DT_PHB).has_value());
    scene->findChildByName("claimTip")->removeFromParent();
    pressKey(RankListLayer::TAG::THB);
    tap(claimButton(2));
    replyWith(kClaim, kClaimReply, {{"score", 20}});
    EXPECT_FALSE(host->redDotData(1));
    EXPECT_FALSE(screen->m_reddot->isVisible());
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_PHB), false);
}

TEST_F(EarlierRankListTest, FailedOrEmptyRepliesWriteNothingAndShowNoGain)
{
    open();
    // Two likes are granted so that the failed attempt and the retry below are both within the
    // limit.
    serveList({{"ranks", players({{7, 100}, {8, 50}})}, {"thumbUpCount", 2}});
    openYesterday(RankListLayer::TAG::THB, claimable());
    tap(claimButton(2));
    replyWith(kClaim, kClaimReply, {{"score", 900}}, 5);
    EXPECT_TRUE(claimButton(2)->isEnabled()) << "a failed claim can be tried again";
    tap(claimButton(2));
    EXPECT_EQ(requests(kClaim).size(), 2u);
    // No error but no score either: the claim counts as done and the button is disabled, yet there
    // is no total to write.
    replyWith(kClaim, kClaimReply, nlohmann::json::object());
    EXPECT_FALSE(claimButton(2)->isEnabled());
    scene->findChildByName("claimTip")->removeFromParent();

    pressDay(RankListLayer::kToday);
    tap(likeButton(rows(1)[0]));
    replyWith(kLike, kLikeReply, {{"score", 900}}, 3);
    EXPECT_NE(likeButton(rows(1)[0]), nullptr);
    tap(likeButton(rows(1)[0]));
    // A negative score is no usable total, so the row is marked as liked but neither a gold write
    // nor a toast follows.
    replyWith(kLike, kLikeReply, {{"score", -4}});
    EXPECT_EQ(likeButton(rows(1)[0]), nullptr) << "the like went through";
    EXPECT_TRUE(host->callsNamed("host_call_set_userinfo").empty());
    EXPECT_EQ(screen->getChildByTag(RankListLayer::kToastTag), nullptr);
}

TEST_F(EarlierRankListTest, ALikeShowsTheGoldGained)
{
    host->setPlayerField(PlayerField::GOLD, 1000);
    open();
    serveList({{"ranks", players({{7, 100}})}, {"thumbUpCount", 2}});
    tap(likeButton(rows(1)[0]));
    ASSERT_EQ(requests(kLike).size(), 1u);
    EXPECT_EQ(requests(kLike)[0],
              (nlohmann::json{{"rankDay", DayType::TODAY}, {"rankType", RankType::TU_HAO_BANG}, {"userID", 7}}));
    // score is the new total, not the gain. The toast needs the gold held before the total is
    // stored: 1500 - 1000 = 500.
    replyWith(kLike, kLikeReply, {{"score", 1500}});
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 1500);
    const auto toast = std::dynamic_pointer_cast<PromptLayer>(screen->getChildByTag(RankListLayer::kToastTag));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->string, "\"点赞\"成功,获得500金币!");
    EXPECT_EQ(screen->page(1)->m_labZan->getString(), "还可赞1次");
}

TEST_F(EarlierRankListTest, ALikeMarksThePlayerItWasSentFor)
{
    open();
    serveList({{"ranks", players({{7, 100}, {8, 50}})}, {"thumbUpCount", 5}});
    tap(likeButton(rows(1)[0]));
    // Tapped while the like for player 7 is out, so nothing is sent, and the reply must mark
    // player 7's row and not the one tapped last.
    tap(likeButton(rows(1)[1]));
    EXPECT_EQ(requests(kLike).size(), 1u) << "one like out at a time";
    replyWith(kLike, kLikeReply, {{"score", 10}});
    EXPECT_EQ(likeButton(rows(1)[0]), nullptr);
    EXPECT_NE(likeButton(rows(1)[1]), nullptr);
    EXPECT_EQ(screen->page(1)->m_data->ranks[0].thumbUp, FINISH_STUS::DONE);
    EXPECT_EQ(screen->page(1)->m_data->ranks[1].thumbUp, 0);
}

TEST_F(EarlierRankListTest, ADragStartingOnALikeButtonScrollsAndNeverLikes)
{
    open();
    auto many = nlohmann::json::array();
    for (int i = 1; i <= 10; ++i) many.push_back({{"userid", i}, {"count", 100 - i}});
    serveList({{"ranks", many}, {"thumbUpCount", 5}});
    const auto box = likeButton(rows(1)[0])->getWorldBoundingBox();
    auto& touches = engine::Director::get().touchDispatcher();
    touches.touchBegan(1, {box.midX(), box.midY()});
    // The finger moves 3 up and returns, ending where it began. The end point alone would pass for
    // a tap; the movement in between is what has to rule out the like.
    touches.touchMoved(1, {box.midX(), box.midY() + 3});
    touches.touchMoved(1, {box.midX(), box.midY()});
    touches.touchEnded(1, {box.midX(), box.midY()});
    EXPECT_TRUE(requests(kLike).empty());
}

TEST_F(EarlierRankListTest, NoLikesLeftShowsTheLimitAndSendsNothing)
{
    open();
    serveList({{"ranks", players({{7, 100}})}, {"thumbUpCount", 0}});
    tap(likeButton(rows(1)[0]));
    EXPECT_TRUE(requests(kLike).empty());
    bool shown = false;
    // The limit prompt is a child of the page, unlike the toast for gained gold, which hangs on
    // the screen under kToastTag.
    for (const auto& child : screen->page(1)->getChildren()) {
        if (auto prompt = std::dynamic_pointer_cast<PromptLayer>(child)) shown = prompt->string == "今日点赞次数已达上限";
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(host->callsNamed("host_track_event").back(), "host_track_event \"RANK_TODAY_LIKE\" \"\"");
}

TEST_F(EarlierRankListTest, ALikeOnTheStarListReSortsIt)
{
    open();
    // Tapped before page 1 is answered, so two lists are open and page 1's must be served first.
    pressKey(RankListLayer::TAG::MRPH);
    serveList(nlohmann::json::object());  // page 1
    // Players 1 and 2 tie on 5. The like adds one to player 2, making 6, so that player has to
    // move ahead of player 1.
    serveList({{"ranks", players({{1, 5}, {2, 5}, {3, 4}})}, {"thumbUpCount", 1}});
    ASSERT_EQ(screen->shownPage(), 9);
    tap(likeButton(rows(9)[1]));
    replyWith(kLike, kLikeReply, {{"score", 10}});
    const auto& ranks = screen->page(9)->m_data->ranks;
    EXPECT_EQ(ranks[0].userid, 2);
    EXPECT_EQ(ranks[0].count, 6);
    EXPECT_EQ(labelTexts(rows(9)[0])[0], "1");
    EXPECT_EQ(screen->page(9)->m_labZan->getString(), "还可赞0次");
}

TEST_F(EarlierRankListTest, RowsAndStripFollowTheDay)
{
    open();
    serveList(nlohmann::json::object());
    // Counts on this list are milliseconds: 3'723'000 is 3723 seconds, that is 1 hour, 2 minutes
    // and 3 seconds, and 999 is cut down to 0 seconds. myRank counts from 0, so 0 is shown as
    // place 1.
    openYesterday(RankListLayer::TAG::ZXSCDR,
                  {{"ranks", {{{"nickName", "a"}, {"count", 3'723'000}, {"thumbUp", 0}},
                              {{"nickName", "b"}, {"count", 60'000}, {"thumbUp", 4}}}},
                   {"myRank", 0}, {"myName", "me"}, {"myCount", 999}, {"thumbUpCount", 0}});
    const auto page = screen->page(8);
    ASSERT_EQ(rows(8).size(), 2u);
    EXPECT_EQ(labelTexts(rows(8)[0]), (std::vector<std::string>{"1", "a", "1时2分3秒", "-"}));
    EXPECT_EQ(labelTexts(rows(8)[1]), (std::vector<std::string>{"2", "b", "1分0秒", "被赞4次"}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(rows(8)[0]->getChildren()[0])->getImageName(), "tiao.png");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(rows(8)[1]->getChildren()[0])->getImageName(), "tiao01.png");
    EXPECT_EQ(labelTexts(page->m_bg->getChildByName("strip")), (std::vector<std::string>{"1", "me", "0秒", "-"}));
    // The inner height is that of the two rows and nothing more, so the next check has to see that
    // they still start at the top.
    EXPECT_EQ(page->m_innerHeight, 2 * page->m_btnSize.height);
    EXPECT_EQ(rows(8)[0]->getWorldBoundingBox().maxY(), page->m_scrollView->getWorldBoundingBox().maxY())
        << "a short list stands at the top of the view";
}

TEST_F(EarlierRankListTest, ASecondListReplacesTheFirst)
{
    open();
    const auto page = screen->page(2);
    page->setData(FieldTable::fromJson(claimable()));
    page->setData(FieldTable::fromJson({{"recv", FINISH_STUS::DONE}, {"ranks", {{{"nickName", "x"}}}}}));
    int strips = 0;
    // Counted by hand, since a lookup by name would find one strip and miss a leftover second.
    for (const auto& child : page->m_bg->getChildren()) strips += child->getName() == "strip" ? 1 : 0;
    EXPECT_EQ(strips, 1);
    EXPECT_EQ(page->findChildByName("claimBtn"), nullptr);
    EXPECT_NE(page->findChildByName("claimedPic"), nullptr);
    int lists = 0;
    for (const auto& child : page->m_bg->getChildren()) lists += child->getName() == "list" ? 1 : 0;
    EXPECT_EQ(lists, 1);
}

TEST_F(EarlierRankListTest, CloseAndConnectionLossRemoveTheScreenAndItsDots)
{
    open();
    host->clearCalls();
    tap(screen->getChildByName("closeBtn"));
    EXPECT_FALSE(screen->getParent());
    EXPECT_EQ(host->callsNamed("host_removeRedDot").size(), 6u);
    EXPECT_TRUE(host->callsNamed("host_play_music").empty());
    open();
    host->breakConnection();
    EXPECT_FALSE(screen->getParent());
}

}  // namespace
