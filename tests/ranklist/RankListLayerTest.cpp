/*
 * Checks the live rank list screen, whose tabs share a single page. SetUp opens the screen, so
 * each test starts with the request for today's big spenders sent and unanswered. A tab press
 * empties the list and sends a new request. A list reply is matched to the oldest open request and
 * drawn only if the tab it was asked for is still selected, so a further list needs a further tab
 * press first.
 */
#include "src/ranklist/live/RankListLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "src/config/PlayerField.h"
#include "src/entries.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/live/RankListItemLayer.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ranklist::live::RankListItemLayer;
using ranklist::live::RankListLayer;
using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;

constexpr int kShow = RankListLayer::CMD::USERINFO_RANK_SHOW;

class RankListLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runRankListLayer();
        screen = std::dynamic_pointer_cast<RankListLayer>(scene->getChildByName("RankListLayer"));
        ASSERT_NE(screen, nullptr);
        page = screen->page();
    }

    std::vector<nlohmann::json> listRequests() const { return sentBodies(kShow, RankListLayer::kRequestMessage); }

    void serveList(const nlohmann::json& reply) { EXPECT_TRUE(deliver(kShow, RankListLayer::kListMessage, reply)); }

    // vip is 0 and count is 12345678 in each row, so the rows differ by name alone and the count
    // shows how digits are grouped.
    static nlohmann::json rows(int count)
    {
        auto list = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) {
            list.push_back({{"nickName", "p" + std::to_string(i)}, {"vip", 0}, {"count", 12345678}});
        }
        return list;
    }

    std::shared_ptr<Button> tab(std::string_view name) const
    {
        return page->layer_ranklistLayer->findChildByName<Button>(name);
    }
    // A text of the layout itself, beside the list (the rows reuse its names).
    std::string text(std::string_view name) const
    {
        return page->layer_ranklistLayer->getChildByName<Text>(name)->getString();
    }

    // The list's rows, top first.
    std::vector<std::shared_ptr<engine::Node>> listRows() const
    {
        // A copy of the children, so sorting it leaves the scene's own order alone. y grows
        // upwards, so the highest y is the top row.
        auto list = page->m_scrollView->getInnerContainer()->getChildren();
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->getPositionY() > b->getPositionY(); });
        return list;
    }
    static std::string rowText(const std::shared_ptr<engine::Node>& row, std::string_view name)
    {
        return row->findChildByName<Text>(name)->getString();
    }

    std::shared_ptr<RankListLayer> screen;
    std::shared_ptr<RankListItemLayer> page;
};

TEST_F(RankListLayerTest, OpeningAsksForTodaysBigSpendersOnceAndShowsTheirTab)
{
    EXPECT_EQ(host->callsNamed("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 814", "registerCMDHandler 815", "registerCMDHandler 816"}));
    ASSERT_EQ(listRequests().size(), 1u);
    EXPECT_EQ(listRequests()[0], (nlohmann::json{{"rankDay", DayType::TODAY}, {"rankType", RankType::TU_HAO_BANG},
                                                 {"userID", 0}}));
    EXPECT_FALSE(tab("tuhaoBtn")->isEnabled());
    EXPECT_EQ(text("titleName"), "充值金额");
    EXPECT_EQ(text("Text_6"), std::string(*RankListLayer::kTabs[0].information));
    EXPECT_TRUE(screen->isModal());
}

TEST_F(RankListLayerTest, EachTabAsksForItsKindAndShowsItsTitleAndInformation)
{
    // Tab 0 is selected after opening and would not react, so it comes last, when another tab has
    // been chosen.
    for (const auto& entry : {RankListLayer::kTabs[1], RankListLayer::kTabs[3], RankListLayer::kTabs[2],
                              RankListLayer::kTabs[0]}) {
        const auto before = listRequests().size();
        tap(tab(entry.button));
        ASSERT_EQ(listRequests().size(), before + 1) << entry.button;
        EXPECT_EQ(listRequests().back()["rankType"], entry.kind) << entry.button;
        EXPECT_EQ(listRequests().back()["rankDay"], DayType::TODAY) << entry.button;
        EXPECT_EQ(page->m_type, entry.pageType) << entry.button;
        EXPECT_EQ(text("titleName"), entry.title) << entry.button;
        const auto information = page->layer_ranklistLayer->findChildByName<Text>("Text_6");
        EXPECT_EQ(information->isVisible(), entry.information.has_value()) << entry.button;
        if (entry.information) {
            EXPECT_EQ(information->getString(), *entry.information) << entry.button;
        }
        for (const auto& other : RankListLayer::kTabs) {
            EXPECT_EQ(tab(other.button)->isEnabled(), other.button != entry.button) << entry.button;
        }
        tap(tab(entry.button));
        EXPECT_EQ(listRequests().size(), before + 1) << "the selected tab is disabled";
    }
}

TEST_F(RankListLayerTest, ListHeightFollowsTheRowCountAndPlacesOneToThreeShowMedals)
{
    struct Case {
        int rows;
        double height;
    };
    // 0 and 3 rows give a fixed 318, while 4 rows and more are measured at 78 each: 4 give 312,
    // which is less than 318, 5 give 390 and 10 give 780.
    for (const Case c : {Case{0, 318}, Case{3, 318}, Case{4, 312}, Case{5, 390}, Case{10, 780}}) {
        serveList({{"ranks", rows(c.rows)}, {"myRank", 2}});
        EXPECT_EQ(page->m_innerHeight, c.height) << c.rows;
        EXPECT_EQ(page->m_index, c.rows) << c.rows;
        // Goes back and forth between two tabs, because the next list is accepted only after a new
        // request. The press of the last round leaves open the request that the four-row list
        // below answers.
        tap(tab(page->m_type == 1 ? "buyuBtn" : "tuhaoBtn"));
        EXPECT_EQ(page->m_index, 0) << "emptied by the tab press";
        EXPECT_TRUE(listRows().empty());
    }
    serveList({{"ranks", rows(4)}});
    const auto list = listRows();
    ASSERT_EQ(list.size(), 4u);
    for (int place = 1; place <= 4; ++place) {
        const auto& row = list[static_cast<std::size_t>(place - 1)];
        const auto medal = row->findChildByName<ImageView>("rankImg");
        EXPECT_EQ(medal->isVisible(), place <= 3) << place;
        EXPECT_EQ(row->findChildByName("rankFnt")->isVisible(), place > 3) << place;
        if (place <= 3) {
            EXPECT_EQ(medal->getImageName(), "rank_0" + std::to_string(place) + ".png");
        }
        EXPECT_FALSE(row->findChildByName("goodBtn")->isVisible());
    }
    EXPECT_EQ(rowText(list[3], "rankFnt"), "4");
    // Digits are grouped in fours, not threes.
    EXPECT_EQ(rowText(list[0], "coinNum"), "1234,5678");
}

TEST_F(RankListLayerTest, TheStripShowsThePlayersPlace)
{
    // myRank counts from 0, with -1 for a player not on the list. A reply that leaves it out must
    // read like -1, although 0 is the usual protobuf default for a missing number.
    serveList({{"ranks", rows(1)}, {"myRank", -1}, {"myName", "me"}, {"myCount", 12345}});
    EXPECT_EQ(text("rankFnt"), "未上榜");
    EXPECT_EQ(text("nameTxt"), "me");
    EXPECT_EQ(text("scoreTxt"), "1,2345");
    tap(tab("buyuBtn"));
    serveList({{"ranks", rows(1)}, {"myRank", 0}});
    EXPECT_EQ(text("rankFnt"), "1");
    tap(tab("nailiBtn"));
    serveList({{"ranks", rows(1)}});
    EXPECT_EQ(text("rankFnt"), "未上榜") << "a place left out is no place 1";
}

TEST_F(RankListLayerTest, ValuesFollowTheSelectedKind)
{
    serveList({{"ranks", rows(1)}});
    tap(tab("nailiBtn"));
    // This tab's counts are milliseconds: 999 is cut down to 0 seconds, 3'723'000 is 1 hour, 2
    // minutes and 3 seconds, and 61'000 is 1 minute and 1 second.
    serveList({{"ranks", {{{"count", 999}}, {{"count", 3'723'000}}}}, {"myCount", 61'000}});
    ASSERT_EQ(listRows().size(), 2u);
    EXPECT_EQ(rowText(listRows()[0], "coinNum"), "0秒");
    EXPECT_EQ(rowText(listRows()[1], "coinNum"), "1时2分3秒");
    EXPECT_EQ(text("scoreTxt"), "1分1秒");

    tap(tab("hedanBtn"));
    // Rows of this tab carry several counts and use a panel of their own. These are shown without
    // grouping, as 12345, while the strip still writes myCount as 1,2345.
    serveList({{"ranks", {{{"baiYin", 12345}, {"huangJin", 2}, {"hedan", 3}}}}, {"myCount", 12345}});
    ASSERT_EQ(listRows().size(), 1u);
    const auto row = listRows()[0];
    EXPECT_FALSE(row->findChildByName("otherPanel")->isVisible());
    EXPECT_TRUE(row->findChildByName("dantouPanel")->isVisible());
    EXPECT_EQ(rowText(row, "baiyinTxt"), "12345");
    EXPECT_EQ(rowText(row, "haungjinTxt"), "2");
    EXPECT_EQ(text("scoreTxt"), "1,2345");
}

TEST_F(RankListLayerTest, AListForATabLeftBeforeItCameIsDroppedAndTheSelectedTabsIsDrawn)
{
    serveList({{"ranks", rows(2)}});
    // Two requests are open after these two taps, first the time list, then the fishing list.
    tap(tab("nailiBtn"));
    tap(tab("buyuBtn"));
    // The time list arrives while the fishing tab is selected.
    serveList({{"ranks", {{{"count", 60'000}}}}});
    EXPECT_TRUE(listRows().empty()) << "not drawn under another tab's format";
    // The same 60'000 now belongs to the selected tab and is read as a plain number, 6,0000, not
    // as a minute.
    serveList({{"ranks", {{{"count", 60'000}}}}});
    ASSERT_EQ(listRows().size(), 1u);
    EXPECT_EQ(rowText(listRows()[0], "coinNum"), "6,0000");
    serveList({{"ranks", rows(3)}});
    EXPECT_EQ(listRows().size(), 1u) << "a list nobody asked for is ignored";
}

TEST_F(RankListLayerTest, VipPicturesComeFromFramesOnly)
{
    // Set after the screen was opened, so the strip cannot rely on a level read at opening.
    host->setPlayerField(PlayerField::VIP_LEVEL, 3);
    // Level 5 has a frame, 0 keeps the layout's picture and 99 has no frame. In the last case the
    // layout's picture must stay, still as a sprite frame, instead of a missing one.
    serveList({{"ranks", {{{"vip", 5}}, {{"vip", 0}}, {{"vip", 99}}}}});
    const auto list = listRows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->findChildByName<ImageView>("vipImg")->getImageName(), "common_vip05.png");
    EXPECT_EQ(list[1]->findChildByName<ImageView>("vipImg")->getImageName(), "common_vip00.png") << "the layout's";
    EXPECT_EQ(list[2]->findChildByName<ImageView>("vipImg")->getImageName(), "common_vip00.png") << "no such frame";
    EXPECT_TRUE(list[2]->findChildByName<ImageView>("vipImg")->isSpriteFrame());
    EXPECT_EQ(page->layer_ranklistLayer->getChildByName<ImageView>("vipImg")->getImageName(), "common_vip03.png");
    // The level is put after a fixed 0 without padding, so 5 gives 05 but 12 gives 012.
    EXPECT_EQ(RankListItemLayer::getVipPicByLv(12), "common_vip012.png");
}

TEST_F(RankListLayerTest, TheCloseButtonClosesItsOwnScreenAndCleanupClearsTheRankDots)
{
    runRankListLayer();
    // Both screens come from the same entry, so the newer one is taken as the last child and not
    // by name.
    const auto second = scene->getChildren().back();
    ASSERT_NE(second, screen);
    host->clearCalls();
    tap(std::dynamic_pointer_cast<RankListLayer>(second)->page()->layer_ranklistLayer->findChildByName("closeBtn"));
    EXPECT_FALSE(second->getParent());
    EXPECT_TRUE(screen->getParent()) << "the first screen stays";
    // The calls were cleared just before the tap, so the music and the six removals come from this
    // close alone.
    EXPECT_EQ(host->callsNamed("host_play_music"), (std::vector<std::string>{"host_play_music 2"}));
    EXPECT_EQ(host->callsNamed("host_removeRedDot"),
              (std::vector<std::string>{"host_removeRedDot 10", "host_removeRedDot 11", "host_removeRedDot 12",
                                        "host_removeRedDot 13", "host_removeRedDot 14", "host_removeRedDot 15"}));
    screen->removeFromParent();
}

TEST_F(RankListLayerTest, ConnectionLossClosesTheScreen)
{
    host->breakConnection();
    EXPECT_FALSE(screen->getParent());
}

}  // namespace
