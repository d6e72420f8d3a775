/*
 * Tests the event's ranking page, which loads its list page by page as the player pulls past the
 * end. Creating the page sends the request for page 1; each reply adds rows, and its last entry is
 * the player's own place, shown apart from the list. Replies are delivered by hand and answer the
 * requests for the same command in the order they were sent, whichever screen sent them. The tests
 * look at the requests sent, the rows, the player's own line and the paging fields together.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRankRow.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSheet.h"
#include "src/entries.h"
#include "src/ui/widgets/ScrollBarzidi.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kRank = ShuangjieSport::CMD::LOGIN_SERVER_RAND_INFO;

// `rows` ranked players (ranks from `firstRank`), then the player's own
// entry with `ownRank`; `count` as the server gives it, the list's length
// unless told.
nlohmann::json rankReply(int rows, int ownRank, int firstRank = 1, std::optional<int> count = std::nullopt)
{
    // Values are derived from the rank so that a row can be recognised: rank 1 is user 5001 with a
    // count of 899, rank 11 is user 5011 with 889.
    auto list = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) {
        const int rank = firstRank + i;
        list.push_back({{"userid", 5000 + rank}, {"count", 900 - rank}, {"nickName", "渔夫" + std::to_string(rank)},
                        {"rank", rank}});
    }
    list.push_back({{"userid", 7}, {"count", 12}, {"nickName", "我"}, {"rank", ownRank}});
    // The default count includes the player's own entry, so ten ranked players give 11.
    return {{"count", count.value_or(rows + 1)}, {"rankingList", list}};
}

class ShuangjieSportTest : public ScreenTest {
protected:
    // The event's frames are loaded here because create() is called directly in these tests; only
    // the host entry loads them on its own.
    void SetUp() override
    {
        ScreenTest::SetUp();
        ShuangjieSheet::load();
        // For the main page's requests sent before the ranking opens.
        ProtobufHelper::registerPBFileOnce("src/PromotionsLayer/sportpb/LoginServerActionHd.pb");
    }

    // Returns with the request for page 1 out and unanswered, so a test decides what arrives and
    // when.
    std::shared_ptr<ShuangjieSport> openPage()
    {
        auto page = ShuangjieSport::create();
        scene->addChild(page);
        return page;
    }

    // Also checks that the reply was heard, which holds even when it belongs to another screen's
    // request.
    void answer(const nlohmann::json& reply) { EXPECT_TRUE(deliver(kRank, ShuangjieRank::kReply, reply)); }

    // The number of the page travels in the field "pagesize", while "count" is the fixed size of
    // 10. The defaults of 0 make a missing field fail the checks.
    std::vector<int> requestedPages() const
    {
        std::vector<int> pages;
        for (const auto& body : sentBodies(kRank, ShuangjieRank::kRequest)) {
            EXPECT_EQ(body.value("actionid", 0), 2);
            EXPECT_EQ(body.value("count", 0), 10);
            pages.push_back(body.value("pagesize", 0));
        }
        return pages;
    }

    // A finger on the rows pulls the list up `past` its end and lets go:
    // past its end the list follows the finger at half its pace.
    static void pullPastEnd(ShuangjieSport& page, double past)
    {
        // At offset 0 the list shows its end, so each pull is measured from there, whatever an
        // earlier pull left behind.
        page.tableView->setContentOffset({0, 0});
        const auto box = page.tableView->getWorldBoundingBox();
        // 100 in from the left edge puts the finger on the rows and not on the scroll bar at the
        // right.
        const engine::Vec2 start{box.minX() + 100, box.midY()};
        const engine::Vec2 end{start.x, start.y + 2 * past};
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, start);
        touches.touchMoved(1, end);
        touches.touchEnded(1, end);
    }

    // Gives rank, name and count in that order. "(missing)" sets a label that is not there apart
    // from one that is still empty.
    static std::vector<std::string> ownLine(const ShuangjieSport& page)
    {
        std::vector<std::string> texts;
        for (int tag : {ShuangjieSport::TAG::kPlayerRankTag, ShuangjieSport::TAG::kPlayerNameTag,
                        ShuangjieSport::TAG::kPlayerZongZiNumTag}) {
            auto label = std::dynamic_pointer_cast<engine::Label>(page.sprotbg->getChildByTag(tag));
            texts.push_back(label ? label->getString() : "(missing)");
        }
        return texts;
    }

    // Null when the row is out of view or does not exist.
    static std::shared_ptr<ShuangjieRankRow> rowAt(const ShuangjieSport& page, std::size_t idx)
    {
        return std::dynamic_pointer_cast<ShuangjieRankRow>(page.tableView->cellAtIndex(idx));
    }

    static std::vector<std::string> rowTexts(const ShuangjieSport& page, std::size_t idx)
    {
        const auto row = rowAt(page, idx);
        return row ? labelTexts(row) : std::vector<std::string>{};
    }
};

TEST_F(ShuangjieSportTest, AsksForPageOneAtOnceAndShowsNothingUntilItArrives)
{
    auto page = openPage();
    EXPECT_THAT(requestedPages(), ElementsAre(1));
    EXPECT_EQ(page->tableView->numberOfCells(), 0U);
    EXPECT_THAT(ownLine(*page), ElementsAre("", "", ""));
    EXPECT_EQ(page->sprotbg->getImageName(), "shuangjiebg-phb.png");
}

// Of 11 entries ten become rows and the last the own place; ten rows are a full page, so more may
// follow. Seven entries make 6 rows, a short page, which ends the paging. One entry alone is the
// own place without any rows, and none at all leaves the own line empty.
TEST_F(ShuangjieSportTest, FirstPageGivesRowsOwnPlaceAndWhetherMorePagesCome)
{
    struct Case {
        int entries;
        std::size_t rows;
        std::vector<std::string> own;
        bool morePages;
    };
    const Case cases[] = {
        {11, 10, {"42", "我", "12"}, true},
        {7, 6, {"42", "我", "12"}, false},
        {1, 0, {"42", "我", "12"}, false},
        {0, 0, {"", "", ""}, false},
    };
    for (const auto& c : cases) {
        // Requests pile up in the host across cases, so they are cleared for the count below to
        // cover this page only.
        host->clearSentCommands();
        auto page = openPage();
        // The empty case sends no list field at all, only a count of 0.
        answer(c.entries == 0 ? nlohmann::json{{"count", 0}} : rankReply(c.entries - 1, 42));
        EXPECT_EQ(page->tableView->numberOfCells(), c.rows) << c.entries;
        EXPECT_EQ(page->zongziinfootable.size(), c.rows) << c.entries;
        EXPECT_EQ(ownLine(*page), c.own) << c.entries;
        if (c.rows > 0) {
            EXPECT_THAT(rowTexts(*page, 0), ElementsAre("1", "渔夫1", "899")) << c.entries;
            EXPECT_THAT(rowTexts(*page, c.rows - 1).front(), std::to_string(c.rows)) << c.entries;
        }
        EXPECT_EQ(page->isCanReqNext, c.morePages) << c.entries;
        // 61 is just past the mark, so a second request depends only on whether more pages may
        // come.
        pullPastEnd(*page, 61);
        EXPECT_EQ(requestedPages().size(), c.morePages ? 2U : 1U) << c.entries;
        // Closes the page; page 2's reply is awaited no more.
        funcConnectBroken();
    }
}

// 100 is the last rank shown as a number; from 101 on the text 未上榜 stands in its place.
TEST_F(ShuangjieSportTest, OwnPlaceIsListedUpToTheHundredth)
{
    const std::pair<int, std::string> cases[] = {{1, "1"}, {100, "100"}, {101, "未上榜"}, {5000, "未上榜"}};
    for (const auto& [rank, text] : cases) {
        auto page = openPage();
        answer(rankReply(3, rank));
        EXPECT_EQ(ownLine(*page).front(), text) << rank;
        page->removeFromParent();
    }
}

// The entries read are the smaller of the count and the list's length, and a negative count reads
// as 0. With count 3 and 11 sent, entries 1 and 2 become rows and the third is taken for the own
// place. A count of 11 with 3 sent still ends the paging, since only 2 rows came.
TEST_F(ShuangjieSportTest, CountBoundsTheEntriesRead)
{
    struct Case {
        const char* what;
        nlohmann::json reply;
        std::size_t rows;
        std::string ownName;
    };
    const Case cases[] = {
        // More said than sent: the list's last entry is still the player's own.
        {"count 11, 3 sent", rankReply(2, 9, 1, 11), 2, "我"},
        // Fewer said than sent: only what the count vouches for, its last as the own place.
        {"count 3, 11 sent", rankReply(10, 9, 1, 3), 2, "渔夫3"},
        {"count 0, 11 sent", rankReply(10, 9, 1, 0), 0, ""},
        {"count -4, 11 sent", rankReply(10, 9, 1, -4), 0, ""},
    };
    for (const auto& c : cases) {
        auto page = openPage();
        answer(c.reply);
        EXPECT_EQ(page->tableView->numberOfCells(), c.rows) << c.what;
        EXPECT_EQ(ownLine(*page)[1], c.ownName) << c.what;
        EXPECT_FALSE(page->isCanReqNext) << c.what;
        page->removeFromParent();
    }
}

TEST_F(ShuangjieSportTest, PullPastTheEndAsksForTheNextPageAndShowsItsEnd)
{
    auto page = openPage();
    answer(rankReply(10, 42));
    pullPastEnd(*page, 60);
    EXPECT_THAT(requestedPages(), ElementsAre(1)) << "60 is not past the mark";

    // The mark itself does not count: 60 asks for nothing and 61 does. The page number moves on
    // when the request is sent, not when its reply comes, and the stored pull returns to 0.
    pullPastEnd(*page, 61);
    EXPECT_THAT(requestedPages(), ElementsAre(1, 2));
    EXPECT_EQ(page->pageIndex, 2);
    EXPECT_EQ(page->preContextOffSet, 0) << "the same pull does not ask twice";

    advance(0.05);  // page 2 arrives while the list springs back
    // Page 2 starts at rank 11, so the last of the 20 rows shows rank 20.
    answer(rankReply(10, 42, 11));
    advance(1.0 / 60);
    EXPECT_EQ(page->tableView->numberOfCells(), 20U);
    EXPECT_EQ(page->tableView->getContentOffset().y, 0) << "the list shows its end";
    EXPECT_THAT(rowTexts(*page, 19).front(), "20");
    EXPECT_EQ(rowAt(*page, 0), nullptr) << "the first row is out of view";
}

// Only page 1 is answered, so a request still out does not hold back the next pull. Twelve pulls
// could ask for pages 2 to 13; the last two or three ask for nothing because page 10 is the limit.
TEST_F(ShuangjieSportTest, NoPageIsAskedForAfterTheTenth)
{
    auto page = openPage();
    answer(rankReply(10, 42));
    for (int pull = 0; pull < 12; ++pull) pullPastEnd(*page, 80);
    EXPECT_THAT(requestedPages(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

// Twenty rows of 40 are 800 high, so an offset of the view's height less 800 brings the first row
// to the top. A reused row has to set its medal anew both ways: shown with the right picture for
// indexes 0 to 2, hidden from 3 on.
TEST_F(ShuangjieSportTest, MedalsFollowTheIndexOnReusedRows)
{
    auto page = openPage();
    answer(rankReply(10, 42));
    pullPastEnd(*page, 61);
    answer(rankReply(10, 42, 11));
    // From the end back to the top: the top rows are built from rows that
    // showed later places.
    page->tableView->setContentOffset({0, page->tableView->getViewSize().height - 20 * 40});
    const char* medals[] = {"shuangjieno1.png", "shuangjieno2.png", "shuangjieno3.png"};
    for (std::size_t idx = 0; idx < 6; ++idx) {
        const auto row = rowAt(*page, idx);
        // A missing row ends the test here, before it is dereferenced.
        ASSERT_NE(row, nullptr) << idx;
        EXPECT_EQ(row->medal()->isVisible(), idx < 3) << idx;
        if (idx < 3) {
            EXPECT_EQ(row->medal()->getImageName(), medals[idx]) << idx;
        }
        EXPECT_EQ(labelTexts(row).front(), std::to_string(idx + 1)) << idx;
    }
}

TEST_F(ShuangjieSportTest, RepliesToTheMainPagesRequestsAreNotThePages)
{
    // The main page asks for its three places while the ranking is open,
    // before and after the ranking's own request.
    const auto mainPage = engine::Node::create();
    // A second sender on the same command, as the main page has. The requests then go out as main
    // page, ranking, main page, and the three replies below are matched in that order.
    RequestsOut<int> mainRequests(kRank);
    ASSERT_TRUE(mainRequests.send(*mainPage, 1, ShuangjieRank::kRequest, ShuangjieRank::request(3, 1)));
    auto page = openPage();
    ASSERT_TRUE(mainRequests.send(*mainPage, 1, ShuangjieRank::kRequest, ShuangjieRank::request(3, 1)));

    // Taken by mistake, this short reply would give the page 3 rows and end its paging; both
    // checks guard against that.
    answer(rankReply(3, 42));   // the main page's first
    EXPECT_EQ(page->tableView->numberOfCells(), 0U);
    EXPECT_TRUE(page->isCanReqNext);
    answer(rankReply(10, 42));  // the ranking's page 1
    EXPECT_EQ(page->tableView->numberOfCells(), 10U);
    // Rank 77 differs from the 42 of the ranking's own reply, so a mix-up would show in the own
    // line.
    answer(rankReply(3, 77));   // the main page's second
    EXPECT_EQ(page->tableView->numberOfCells(), 10U);
    EXPECT_TRUE(page->isCanReqNext) << "another screen's short reply ends no paging";
    EXPECT_EQ(ownLine(*page).front(), "42");
}

// A reply that cannot be decoded still uses up the request it answers. If it stayed out, the valid
// reply after it would be taken for page 1 and fill the list.
TEST_F(ShuangjieSportTest, UnreadableReplyEndsItsRequest)
{
    auto page = openPage();
    EXPECT_TRUE(host->deliverReply(kRank, "\xff\xff\xff"));
    EXPECT_TRUE(loggedContaining("ShuangjieSport: the reply to page 1 did not decode"));
    answer(rankReply(10, 42));  // answers nothing still out
    EXPECT_EQ(page->tableView->numberOfCells(), 0U);
}

TEST_F(ShuangjieSportTest, CloseButtonRemovesThePage)
{
    auto page = openPage();
    tap(page->sprotbg->getChildByName("closeBtn"));
    EXPECT_EQ(page->getParent(), nullptr);
}

// The window is 1136 by 640, and the board and its close button must lie wholly inside. The track
// has to match the list's bottom and top and stand between the right edge of the rows and the
// right edge of the board.
TEST_F(ShuangjieSportTest, TheBoardFitsTheWindowAndTheBarsTrackRunsBesideTheList)
{
    auto page = openPage();
    const auto inWindow = [](const engine::Rect& box) {
        return box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= 1136 && box.maxY() <= 640;
    };
    EXPECT_TRUE(inWindow(page->sprotbg->getWorldBoundingBox()));
    EXPECT_TRUE(inWindow(page->sprotbg->getChildByName("closeBtn")->getWorldBoundingBox()));
    std::shared_ptr<ScrollBarzidi> bar;
    for (const auto& child : page->sprotbg->getChildren()) {
        if (auto found = std::dynamic_pointer_cast<ScrollBarzidi>(child)) bar = found;
    }
    // The bar is found by its type among the board's children, so the test stops here if none is
    // there.
    ASSERT_NE(bar, nullptr);
    const auto track = bar->m_pBg->getWorldBoundingBox();
    const auto list = page->tableView->getWorldBoundingBox();
    EXPECT_DOUBLE_EQ(track.minY(), list.minY());
    EXPECT_DOUBLE_EQ(track.maxY(), list.maxY());
    EXPECT_GE(track.minX(), list.minX() + ShuangjieSport::kRowSize.width) << "the track stands right of the rows";
    EXPECT_LE(track.maxX(), page->sprotbg->getWorldBoundingBox().maxX());
}

TEST_F(ShuangjieSportTest, HostEntryLoadsTheEventsFramesItself)
{
    // Throws away the frames loaded in SetUp; the board then has a picture only if the entry loads
    // them itself.
    engine::Director::get().spriteFrames().removeAll();
    auto page = std::dynamic_pointer_cast<ShuangjieSport>(runShuangjieSport());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), nullptr) << "the host places it";
    EXPECT_TRUE(page->sprotbg->hasImage());
    // The request goes out on creation, before the page has a parent.
    EXPECT_THAT(requestedPages(), ElementsAre(1));
}

}  // namespace
