/*
 * Checks the earlier screen's menu column: where its five buttons stand, which touches it takes
 * and whom it tells. The menu stands on its own here, over a node that counts the touches let
 * through. A touch belongs to the menu when it begins on a button; the button it ends on, if there
 * is one, becomes the pressed one and its number goes to the registered listeners. The rectangles
 * that take touches are kept apart from the buttons drawn, so a look can shift the pictures
 * without moving the touch areas.
 */
#include "src/ranklist/earlier/RankListMenu.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchListener.h"
#include "src/ranklist/live/RankListMenuLook.h"
#include "src/ui/widgets/TwoLookButton.h"
#include "tests/support/ScreenTest.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using ranklist::earlier::RankListMenu;

class RankListMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The button frames have to be in the cache before the menu is created from them.
        engine::Director::get().spriteFrames().addSpriteFramesWithFile("src/ranklist/paihangbang/phbxt.plist");
        // What lies beneath the menu, to see the touches it lets pass.
        auto below = engine::Node::create();
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++belowTouches;
            // The touch is counted but not claimed.
            return false;
        };
        below->addTouchListener(listener);
        // Added before the menu, so the menu lies on top and gets a touch first.
        scene->addChild(below);
        menu = RankListMenu::create({78, 20});
        scene->addChild(menu);
        menu->registerCallbackFunc(std::make_shared<std::function<void(int)>>([this](int n) { chosen.push_back(n); }));
    }

    // Buttons count from 1 and rectangles from 0.
    engine::Vec2 centreOf(int button) const
    {
        const auto& rect = menu->m_vctBtnRect[static_cast<std::size_t>(button - 1)];
        return {rect.midX(), rect.midY()};
    }

    void touch(engine::Vec2 from, engine::Vec2 to)
    {
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, from);
        touches.touchEnded(1, to);
    }

    std::shared_ptr<RankListMenu> menu;
    std::vector<int> chosen;
    int belowTouches = 0;
};

TEST_F(RankListMenuTest, ButtonsStandInOneColumnWithButtonOnePressed)
{
    ASSERT_EQ(menu->m_vctBtnRect.size(), 5u);
    EXPECT_EQ(menu->m_vctBtnRect[0].origin, (engine::Vec2{118, 460}));
    // Each button stands its own height plus a gap of 5 below the one before, so button 5 is four
    // steps under 460.
    const double pitch = menu->m_vctBtnRect[0].size.height + 5;
    EXPECT_EQ(menu->m_vctBtnRect[4].origin, (engine::Vec2{118, 460 - 4 * pitch}));
    EXPECT_EQ(menu->m_curSel, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->m_vctLayers[static_cast<std::size_t>(i)]->isPressed(), i == 0) << i;
}

TEST_F(RankListMenuTest, ATouchChoosesTheButtonItEndsOn)
{
    // Half of the gap of 5 under button 1, so the point lies on neither button 1 nor button 2.
    const auto between = engine::Vec2{centreOf(1).x, menu->m_vctBtnRect[0].minY() - 2.5};
    const auto outside = engine::Vec2{20, 600};
    struct Case {
        const char* what;
        engine::Vec2 began;
        engine::Vec2 ended;
        std::optional<int> chosen;  // none: nothing chosen, the pressed button stays
        bool passesBelow;
    };
    // The order matters, as the pressed button carries over: the first case leaves 4 pressed,
    // which the second then touches again. That still calls the listener.
    const Case cases[] = {
        {"began on 2, ended on 4", centreOf(2), centreOf(4), 4, false},
        {"the pressed button again", centreOf(4), centreOf(4), 4, false},
        {"ended between buttons", centreOf(3), between, std::nullopt, false},
        {"ended outside the column", centreOf(3), outside, std::nullopt, false},
        {"began outside", outside, centreOf(2), std::nullopt, true},
        {"began between buttons", between, centreOf(2), std::nullopt, true},
    };
    for (const auto& c : cases) {
        chosen.clear();
        belowTouches = 0;
        const int before = menu->m_curSel;
        touch(c.began, c.ended);
        EXPECT_EQ(chosen, c.chosen ? std::vector<int>{*c.chosen} : std::vector<int>{}) << c.what;
        EXPECT_EQ(menu->m_curSel, c.chosen.value_or(before)) << c.what;
        // The menu keeps a touch that began on a button even if it ends on none; one that began
        // elsewhere reaches the node below.
        EXPECT_EQ(belowTouches, c.passesBelow ? 1 : 0) << c.what;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(menu->m_vctLayers[static_cast<std::size_t>(i - 1)]->isPressed(), i == menu->m_curSel) << c.what;
        }
    }
}

// The frames a button shows, pressed or not.
std::set<std::string> framesOf(const TwoLookButton& button)
{
    // A set, so a look that uses one frame for both states yields a single name, as with
    // common_coin.png.
    std::set<std::string> frames;
    for (const auto& child : button.getChildren()) {
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) frames.insert(sprite->getImageName());
    }
    return frames;
}

TEST_F(RankListMenuTest, EachLookSizesItsRectanglesAndPlacesItsButtons)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile("res/common/common.plist");
    auto beside = RankListMenu::create({78, 20}, ranklist::live::menuLook());
    scene->addChild(beside);
    struct Case {
        const char* what;
        std::shared_ptr<RankListMenu> menu;
        engine::Size rectSize;
        engine::Vec2 buttonOffset;
        std::set<std::string> button2Frames;
    };
    const Case cases[] = {
        {"the earlier screen's", menu, *engine::Sprite::imageSize("btn-bydr01.png"), {0, 0},
         {"btn-jqdr03.png", "btn-jqdr01.png"}},
        {"beside the live screen", beside, *engine::Sprite::imageSize("common_coin.png"), {-6, -10},
         {"common_coin.png"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.menu->m_vctBtnRect.size(), 5u) << c.what;
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& rect = c.menu->m_vctBtnRect[i];
            EXPECT_EQ(rect.size, c.rectSize) << c.what << " " << i;
            // The rectangles of both looks start at 460 and go down by their own height plus 5;
            // buttonOffset moves the drawn button, not the rectangle.
            EXPECT_EQ(rect.origin.y, 460 - static_cast<double>(i) * (c.rectSize.height + 5)) << c.what << " " << i;
            EXPECT_EQ(c.menu->m_vctLayers[i]->getPosition(), rect.origin + c.buttonOffset) << c.what << " " << i;
        }
        EXPECT_EQ(framesOf(*c.menu->m_vctLayers[1]), c.button2Frames) << c.what;
    }
    // The rectangles, not the buttons, take the touches.
    menu->removeFromParent();
    // The first menu had to go because both were created at {78, 20}, where it could take the
    // touch instead.
    const auto& third = beside->m_vctBtnRect[2];
    std::vector<int> besideChosen;
    beside->registerCallbackFunc(std::make_shared<std::function<void(int)>>([&](int n) { besideChosen.push_back(n); }));
    touch({third.midX(), third.midY()}, {third.midX(), third.midY()});
    EXPECT_EQ(besideChosen, std::vector<int>{3});
}

TEST_F(RankListMenuTest, AListenerRegisteredTwiceIsCalledTwice)
{
    const auto listener = std::make_shared<std::function<void(int)>>([this](int n) { chosen.push_back(n * 10); });
    menu->registerCallbackFunc(listener);
    menu->registerCallbackFunc(listener);
    touch(centreOf(5), centreOf(5));
    // The fixture's own listener comes first and adds 5, then the one registered twice adds 50 two
    // times; registering does not filter out repeats.
    EXPECT_EQ(chosen, (std::vector<int>{5, 50, 50}));
}

}  // namespace
