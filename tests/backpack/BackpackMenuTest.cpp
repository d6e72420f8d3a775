/*
 * Drives the backpack's tab column with touches sent through the dispatcher, then compares the
 * highlighted tabs, the selection and what the callback was told. Tabs are numbered from 1, while
 * the menu's vectors count from 0.
 */
#include "src/backpack/BackpackMenu.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "src/ui/widgets/TwoLookButton.h"
#include "tests/support/ScreenTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

// The menu at (100, 50) with the backpack's tab frames.
class BackpackMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        engine::Director::get().spriteFrames().addSpriteFramesWithFile("src/backpack/beibao/bbxt.plist");
        menu = BackpackMenu::create({100, 50});
        scene->addChild(menu);
        // Reading m_curSel inside the callback shows whether the menu tells its listener before or
        // after it moves the selection.
        menu->registerCallbackFunc([this](int tab) { heard.push_back({tab, menu->m_curSel}); });
    }

    // The centre of a tab, in the scene.
    Vec2 centreOf(int tab) const
    {
        // The rectangles are in the menu's own space, but touches are given in scene positions, so
        // the centre has to be converted.
        const auto& rect = menu->m_vctBtnRect[static_cast<std::size_t>(tab - 1)];
        return menu->convertToWorldSpace({rect.midX(), rect.midY()});
    }

    // With equal points this is a plain tap.
    void drag(Vec2 from, Vec2 to)
    {
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, from);
        touches.touchMoved(1, to);
        touches.touchEnded(1, to);
    }

    std::vector<bool> highlights() const
    {
        std::vector<bool> shown;
        for (const auto& tab : menu->m_vctLayers) shown.push_back(tab->isPressed());
        return shown;
    }

    struct Heard {
        int tab;
        int selectedWhileTold;
        bool operator==(const Heard&) const = default;
    };
    std::shared_ptr<BackpackMenu> menu;
    std::vector<Heard> heard;
};

TEST_F(BackpackMenuTest, LaysTheTabsOutDownFromTheTop)
{
    EXPECT_EQ(menu->m_rect, (engine::Rect{{100, 50}, {242, 459}}));
    ASSERT_EQ(menu->m_vctBtnRect.size(), 4u);
    const auto tab = engine::Sprite::imageSize("pack_buttonall00.png").value();
    // The first tab is centred in the width of 242, moved 15 to the right, and touches the top at
    // 459. The second lies one tab height and a gap of 10 lower.
    EXPECT_EQ(menu->m_vctBtnRect[0].origin, (Vec2{(242 - tab.width) / 2 + 15, 459 - tab.height}));
    EXPECT_DOUBLE_EQ(menu->m_vctBtnRect[1].origin.y, 459 - 2 * tab.height - 10);
    EXPECT_EQ(highlights(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(menu->m_curSel, 1);
}

TEST_F(BackpackMenuTest, TheTabWhereTheTouchEndsIsChosen)
{
    drag(centreOf(2), centreOf(3));
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(heard, (std::vector<Heard>{{3, 1}}));  // told before the selection moves
    EXPECT_EQ(menu->m_curSel, 3);
    drag(centreOf(3), centreOf(3));
    EXPECT_EQ(heard.back(), (Heard{3, 3}));  // choosing it again tells again
}

TEST_F(BackpackMenuTest, AnEndInAGapOrABeginOutsideChoosesNothing)
{
    // Half a tab height plus half the gap below the first centre is the middle of the space
    // between tabs 1 and 2. The drag starts on a tab, so only its end rules it out.
    const Vec2 gap = centreOf(1) + Vec2{0, -(menu->m_vctBtnRect[0].size.height / 2 + BackpackMenu::kTabGap / 2)};
    drag(centreOf(2), gap);
    drag(menu->convertToWorldSpace({5, 5}), centreOf(4));  // inside the area, on no tab
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(highlights(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BackpackMenuTest, AHiddenMenuTakesNoTouch)
{
    menu->setVisible(false);
    drag(centreOf(2), centreOf(2));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
