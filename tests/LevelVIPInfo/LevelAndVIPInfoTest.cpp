/*
 * Tests the panel with the level and VIP tables, and the level data behind the first of them. The
 * panel tests open it through the host's entry function, tap its buttons and read the tables back
 * from the node tree as rows of text. Rows are put in order by their height on screen, so the
 * checks follow what a player sees and not the order in which nodes were added.
 */
#include "src/LevelVIPInfo/LevelAndVIPInfo.h"

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "src/LevelVIPInfo/LevelTable.h"
#include "src/entries.h"
#include "tests/support/ScreenTest.h"

#include <string>
#include <vector>

namespace {

using engine::ui::Button;
using engine::ui::Text;

class LevelAndVIPInfoTest : public ScreenTest {
protected:
    // Stores the panel in a member instead of returning it, because ASSERT_NE can be used only in
    // a function that returns void. The tests read `panel` after this call.
    void openFromHost()
    {
        auto node = runLevelAndVIPInfoLayer("ignored");
        panel = std::dynamic_pointer_cast<LevelAndVIPInfo>(node);
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
    }
    // Level rows top first: level, figure, title.
    std::vector<std::vector<std::string>> levelRows() const
    {
        // This is a copy of the child list, so sorting it leaves the container's own order alone.
        auto rows = panel->levelList->getInnerContainer()->getChildren();
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::vector<std::string>> texts;
        for (const auto& row : rows) {
            texts.push_back({row->findChildByName<Text>("Text_1")->getString(),
                             row->findChildByName<Text>("Text_2")->getString(),
                             row->findChildByName<Text>("Text_3")->getString()});
        }
        return texts;
    }
    // VIP rows top first: the three label texts.
    std::vector<std::vector<std::string>> vipRows() const
    {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::shared_ptr<engine::Label>> labels;
        for (const auto& child : panel->vipNode->getChildren()) {
            if (auto label = std::dynamic_pointer_cast<engine::Label>(child)) labels.push_back(label);
        }
        // The labels of one row share a height, so only a stable sort keeps them in the order they
        // were added, which is the column order the grouping below relies on.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const auto& a, const auto& b) { return a->getPositionY() > b->getPositionY(); });
        // Takes the labels in threes: 24 labels give 8 rows, the last starting at 21. Writing the
        // bound as i + 2 avoids subtracting from an unsigned size, which would wrap for an empty
        // list.
        for (std::size_t i = 0; i + 2 < labels.size(); i += 3) {
            rows.push_back({labels[i]->getString(), labels[i + 1]->getString(), labels[i + 2]->getString()});
        }
        return rows;
    }
    std::vector<std::string> headers() const
    {
        return {panel->Text_1->getString(), panel->Text_2->getString(), panel->Text_3->getString()};
    }

    std::shared_ptr<LevelAndVIPInfo> panel;
};

// The cases sit on both sides of title changes (10 and 11, 25 and 26) and just outside the range 1
// to 60, where both texts are empty. The figures do not always rise with the level: 25 has 800000
// and 26 has 600000, so they must not be sorted or recalculated.
TEST(LevelTableTest, FiguresAreDataAsPublished)
{
    struct Case {
        int level;
        const char* figure;
        const char* title;
    };
    const Case cases[] = {
        {1, "0", "新人渔民"},         {10, "5400", "新人渔民"},        {11, "10000", "渔民临时工"},
        {16, "100000", "渔民临时工"}, {25, "800000", "转正渔民"},      {26, "600000", "资深渔民"},
        {36, "7200000", "抓鱼狂人"},  {41, "24000000", "捕鱼神怪"},    {46, "96000000", "破浪使徒"},
        {51, "288000000", "猎鱼巨魔"}, {56, "960000000", "远洋暴君"}, {60, "1920000000", "远洋暴君"},
        {0, "", ""},                  {61, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelExpFigure(c.level), c.figure) << c.level;
        EXPECT_EQ(levelTitle(c.level), c.title) << c.level;
    }
}

// The current tab's button is disabled and not bright, the other one is the reverse. The list is
// checked twice: first its texts from top to bottom, then the position and stripe of each row.
TEST_F(LevelAndVIPInfoTest, OpensOnTheLevelTabWithSixtyRowsInPlace)
{
    openFromHost();
    auto level = panel->lvButton;
    auto vip = panel->vipButton;
    EXPECT_FALSE(level->isEnabled());
    EXPECT_FALSE(level->isBright());
    EXPECT_TRUE(vip->isEnabled());
    EXPECT_TRUE(vip->isBright());
    EXPECT_EQ(headers(), (std::vector<std::string>{"等级", "所需经验", "称号"})) << "the layout's texts";

    const auto rows = levelRows();
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1级", "0", "新人渔民"}));
    EXPECT_EQ(rows[9], (std::vector<std::string>{"10级", "5400", "新人渔民"}));
    EXPECT_EQ(rows[25], (std::vector<std::string>{"26级", "600000", "资深渔民"}));
    EXPECT_EQ(rows[59], (std::vector<std::string>{"60级", "1920000000", "远洋暴君"}));

    const auto& inner = panel->levelList->getInnerContainer()->getChildren();
    for (const auto& row : inner) {
        // stoi stops at the first character that is not a digit, so "26级" gives 26.
        const int i = std::stoi(row->findChildByName<Text>("Text_1")->getString());
        // Rows are 34 apart and go down as the level rises: level 1 is at 2022.5 and level 60 at
        // 16.5.
        EXPECT_EQ(row->getPosition(), (engine::Vec2{350, 2056.5 - 34 * i}));
        EXPECT_EQ(row->findChildByName("Image_1")->isVisible(), i % 2 == 1);
        EXPECT_EQ(row->findChildByName("Image_2")->isVisible(), i % 2 == 0);
    }
    // Row one's centre plus half a row's height. The inner container has to reach this far, or the
    // top row could not be scrolled fully into view.
    const double topOfRowOne = 2056.5 - 34 + inner.front()->getContentSize().height / 2;
    EXPECT_GE(panel->levelList->getInnerContainerSize().height, topOfRowOne);
    // The VIP table is not built until its tab is opened.
    EXPECT_TRUE(panel->vipNode->getChildren().empty());
}

// Goes from the level tab to the VIP tab and back, counting rows after each tap. A rebuild that
// did not clear the old nodes first would show as 16 VIP rows or 120 level rows.
TEST_F(LevelAndVIPInfoTest, TabsSwitchTheTablesAndRebuildThemWithoutDoubling)
{
    openFromHost();
    tap(panel->vipButton);
    EXPECT_EQ(headers(), (std::vector<std::string>{"贵族等级", "每分钟获得经验", "提高比例"}));
    EXPECT_FALSE(panel->levelList->isVisible());
    EXPECT_TRUE(panel->vipNode->isVisible());
    EXPECT_FALSE(panel->vipButton->isEnabled());
    EXPECT_TRUE(panel->lvButton->isEnabled());
    const auto rows = vipRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"贵族0", "1", "-"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{"贵族6", "8", "8倍"}));
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"贵族7", "10", "10倍"}));

    std::vector<std::string> frames;
    for (const auto& child : panel->vipNode->getChildren()) {
        // The backgrounds are children of the same node as the labels, so the cast picks them out.
        // Their frames alternate, beginning with the "_s" one.
        if (auto background = std::dynamic_pointer_cast<engine::ui::Scale9Sprite>(child)) {
            EXPECT_EQ(background->getPreferredSize(), (engine::Size{688, 35}));
            frames.push_back(background->getImageName());
        }
    }
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames[0], "LI_Item_Image_s.png");
    EXPECT_EQ(frames[1], "LI_Item_Image_n.png");
    EXPECT_EQ(panel->vipNode->getPosition(), (engine::Vec2{143, 10}));

    tap(panel->vipButton);
    EXPECT_EQ(vipRows().size(), 8u) << "the current tab is disabled";
    tap(panel->lvButton);
    EXPECT_EQ(headers(), (std::vector<std::string>{"等级", "所需经验", "称号"}));
    EXPECT_EQ(levelRows().size(), 60u);
    EXPECT_TRUE(panel->levelList->isVisible());
    EXPECT_FALSE(panel->vipNode->isVisible());
}

// The recharge button makes one host call, with argument 0, and does not close the panel.
TEST_F(LevelAndVIPInfoTest, RechargeButtonOpensTheGeneralPageAndThePanelStays)
{
    openFromHost();
    tap(panel->findChildByName("Button_4"));
    EXPECT_EQ(host->callsNamed("host_call_open_chongzhi_layer"),
              std::vector<std::string>{"host_call_open_chongzhi_layer 0"});
    EXPECT_FALSE(panel->isCleanedUp());
    EXPECT_TRUE(host->loginCommands().empty()) << "the panel sends nothing";
}

// Closes three panels in turn: the one opened by the host, one with a callback, and one removed by
// a lost connection. `calls` is shared by the last two, so it must still be 1 at the end.
TEST_F(LevelAndVIPInfoTest, CloseRunsTheCallbackOnceThenRemovesThePanel)
{
    openFromHost();
    tap(panel->findChildByName("closeBtn"));
    EXPECT_TRUE(panel->isCleanedUp());

    int calls = 0;
    // The lambda reads the `panel` member when it runs, not when it is made. By the tap, the
    // member already holds the new panel.
    panel = LevelAndVIPInfo::create_layer([&] {
        ++calls;
        EXPECT_FALSE(panel->isCleanedUp()) << "the callback runs first";
    });
    scene->addChild(panel);
    tap(panel->findChildByName("closeBtn"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel->isCleanedUp());

    panel = LevelAndVIPInfo::create_layer([&] { ++calls; });
    scene->addChild(panel);
    host->breakConnection();
    EXPECT_TRUE(panel->isCleanedUp());
    EXPECT_EQ(calls, 1) << "connection loss calls no callback";
}

}  // namespace
