/*
 * Tests check boxes through real taps and loading bars through their computed fill. The check box
 * fixture logs selection events, so a change made by a tap can be told from one made in code. The
 * last test builds both widgets from layout text and expects a wrong value there to fail the load.
 */
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/UiLoader.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::ui::CheckBox;
using engine::ui::LoadingBar;

class CheckBoxTest : public EngineTest {
protected:
    std::shared_ptr<CheckBox> box()
    {
        // The frames are registered before the box is created, since the box takes its 40 x 40
        // size from them.
        engine::Director::get().spriteFrames().addSpriteFrame("box.png", {40, 40});
        engine::Director::get().spriteFrames().addSpriteFrame("tick.png", {40, 40});
        auto made = CheckBox::create("box.png", "tick.png", true);
        // Centred here, the box covers 80 to 120 on both axes, so a tap at (300, 300) misses it.
        made->setPosition(100, 100);
        made->addEventListener([this](const std::shared_ptr<engine::Node>&, CheckBox::EventType type) {
            events.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
        });
        scene->addChild(made);
        return made;
    }
    static void tapAt(engine::Vec2 point) { engine::Director::get().touchDispatcher().tap(point); }

    std::vector<std::string> events;
};

TEST_F(CheckBoxTest, ATapInsideFlipsTheBoxAndTellsTheListener)
{
    auto checkBox = box();
    EXPECT_EQ(checkBox->getContentSize(), (engine::Size{40, 40}));
    tapAt({100, 100});
    EXPECT_TRUE(checkBox->isSelected());
    EXPECT_EQ(checkBox->display().image, "tick.png");
    tapAt({100, 100});
    EXPECT_FALSE(checkBox->isSelected());
    EXPECT_EQ(checkBox->display().image, "box.png");
    // One event per tap, named after the state the box has changed to.
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "unselected"}));
}

TEST_F(CheckBoxTest, SetSelectedIsSilentAndMissesOrDisabledBoxesChangeNothing)
{
    auto checkBox = box();
    checkBox->setSelected(true);
    // Setting the state from code does not call the listener, so a screen can fill in its boxes
    // without reacting to itself.
    EXPECT_TRUE(events.empty());
    tapAt({300, 300});
    checkBox->setEnabled(false);
    tapAt({100, 100});
    // Still selected from the call above: neither the miss nor the tap on the disabled box flipped
    // it.
    EXPECT_TRUE(checkBox->isSelected());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, AListenerMayCloseTheBoxsScreen)
{
    auto checkBox = box();
    checkBox->addEventListener([](const std::shared_ptr<engine::Node>& sender, CheckBox::EventType) {
        // Works on the sender it is handed instead of capturing the box, so the listener does not
        // keep its own box alive.
        sender->removeFromParent();
    });
    std::weak_ptr<CheckBox> weak = checkBox;
    // From here on the test holds no strong pointer, and removal during the tap must free the box
    // once the touch is done.
    checkBox.reset();
    tapAt({100, 100});
    EXPECT_TRUE(weak.expired());
}

TEST(LoadingBarTest, PercentStaysWithinTheBarAndFillsFromItsSide)
{
    auto bar = LoadingBar::create();
    bar->setContentSize({200, 20});
    // Pairs of the value given and the value kept. 150 is cut to 100 and -3 raised to 0. NAN needs
    // its own handling, because comparisons with it are false and a plain range check would let it
    // through.
    const std::pair<double, double> cases[] = {{41, 41}, {150, 100}, {-3, 0}, {NAN, 0}, {12.5, 12.5}};
    for (const auto& [given, kept] : cases) {
        bar->setPercent(given);
        EXPECT_EQ(bar->getPercent(), kept) << given;
    }
    bar->setPercent(25);
    // 25 percent of a width of 200 is 50, measured from the left edge.
    EXPECT_EQ(bar->filledRect(), (engine::Rect{{0, 0}, {50, 20}}));
    EXPECT_EQ(bar->display().text, "25%");
    bar->setDirection(LoadingBar::Direction::RIGHT);
    // Filled from the right, the same 50 starts at 200 - 50 = 150.
    EXPECT_EQ(bar->filledRect(), (engine::Rect{{150, 0}, {50, 20}}));
}

TEST_F(CheckBoxTest, LayoutFilesBuildCheckBoxesAndBars)
{
    engine::Director::get().spriteFrames().addSpriteFrame("box.png", {40, 40});
    engine::Director::get().spriteFrames().addSpriteFrame("bar.png", {300, 18});
    auto root = engine::UiLoader::createNodeFromString(
        R"({"type": "Node", "children": [
            {"type": "CheckBox", "name": "c", "background": "box.png", "frame": true, "selected": true},
            {"type": "LoadingBar", "name": "b", "image": "bar.png", "frame": true, "percent": 30,
             "direction": "right"}]})",
        "test");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->getChildByName<CheckBox>("c")->isSelected());
    auto bar = root->getChildByName<LoadingBar>("b");
    EXPECT_EQ(bar->getPercent(), 30);
    // The layout gives the bar no size, so it takes that of its image.
    EXPECT_EQ(bar->getContentSize(), (engine::Size{300, 18}));
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    // An unknown direction makes the whole load return null instead of falling back to a default.
    EXPECT_EQ(engine::UiLoader::createNodeFromString(R"({"type": "LoadingBar", "direction": "up"})", "test"), nullptr);
}

}  // namespace
