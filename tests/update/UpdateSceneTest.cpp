#include "src/update/UpdateScene.h"

#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "src/update/UpdateSceneGlobals.h"
#include "tests/support/TouchesBeneath.h"
#include "tests/update/UpdateFixture.h"

#include <gtest/gtest.h>

namespace {

class UpdateSceneTest : public UpdateTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because it clears the update manager; a screen built earlier
        // would be registered with a manager that is then dropped, and onProgress would not reach
        // it.
        UpdateTest::SetUp();
        screen = UpdateScene::create();
        scene->addChild(screen);
        bar = screen->findChildByName<engine::ProgressTimer>("progressBar");
        tip = screen->findChildByName<engine::Label>("tipLabel");
        caption = screen->findChildByName<engine::Label>("captionLabel");
        // A fatal failure during set-up makes gtest skip the test body, so a missing widget is
        // reported here instead of being dereferenced as null.
        ASSERT_TRUE(bar && tip && caption);
    }
    void TearDown() override
    {
        screen->removeFromParent();
        screen.reset();
        UpdateTest::TearDown();
    }

    std::shared_ptr<UpdateScene> screen;
    std::shared_ptr<engine::ProgressTimer> bar;
    std::shared_ptr<engine::Label> tip;
    std::shared_ptr<engine::Label> caption;
};

TEST_F(UpdateSceneTest, StartsEmptyWithTheCaptionAboveTheBar)
{
    EXPECT_EQ(tip->getString(), "(0%)");
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(caption->getString(), "更新中，请稍后...");
    EXPECT_EQ(caption->getFontName(), font_hua_kang_kan_ting_liu);
    EXPECT_EQ(caption->getFontSize(), 22);
    EXPECT_EQ(caption->getOutlineSize(), 1);

    EXPECT_EQ(bar->getPosition(), (engine::Vec2{568, 90}));
    EXPECT_EQ(bar->getType(), engine::ProgressTimerType::BAR);
    // Both labels are placed around the bar's x of 568: the caption at 568 - 100 = 468 and the
    // percentage at 568 + 50 = 618.
    EXPECT_DOUBLE_EQ(caption->getPositionX(), 468);
    EXPECT_DOUBLE_EQ(tip->getPositionX(), 618);
    EXPECT_DOUBLE_EQ(tip->getPositionY(), caption->getPositionY());
    const auto barBox = bar->getBoundingBox();
    EXPECT_GT(barBox.size.height, 0) << "the bar's image was found";
    EXPECT_DOUBLE_EQ(caption->getBoundingBox().minY(), barBox.maxY() + 5);

    std::shared_ptr<engine::Armature> animation;
    // The animation is found by its type among the direct children; if there were several, the
    // last one would be checked.
    for (const auto& child : screen->getChildren()) {
        if (auto figure = std::dynamic_pointer_cast<engine::Armature>(child)) animation = figure;
    }
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFigureName(), "dengluchangjing");
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_DOUBLE_EQ(animation->getSpeedScale(), 0.2);
    EXPECT_EQ(animation->getLoops(), ANI_LOOP_NUM);
    // The closing fade relies on this: without cascading, the screen's opacity would not reach its
    // labels.
    EXPECT_TRUE(screen->isCascadeOpacityEnabled());
}

TEST_F(UpdateSceneTest, FillsTheBarTwoSecondsAfterBuildingWithinAThirdOfASecond)
{
    advance(1.9);
    EXPECT_EQ(tip->getString(), "(0%)");
    // 0.1 s completes the two-second wait. The fill covers 100 points at 300 a second, so 1/6 s
    // brings the bar to about 50, while the label already reads its target.
    advance(0.1 + 1.0 / 6);  // half of the fill
    EXPECT_EQ(tip->getString(), "(100%)");
    EXPECT_GT(bar->getPercentage(), 40);
    EXPECT_LT(bar->getPercentage(), 60);
    advance(1.0 / 6 + 0.02);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(UpdateSceneTest, MovesThreeHundredPointsASecond)
{
    screen->setPercentage(45);
    EXPECT_EQ(tip->getString(), "(45%)");
    advance(0.1);
    // 0.1 s at 300 points a second gives 30; the remaining 15 points take another 0.05 s.
    EXPECT_NEAR(bar->getPercentage(), 30, 0.01);
    advance(0.05);
    EXPECT_NEAR(bar->getPercentage(), 45, 0.01);
}

TEST_F(UpdateSceneTest, RealProgressDecidesTheBar)
{
    // Progress before the fill: the fill never runs.
    manager()->onProgress(10);
    // Three seconds reach well past the moment the fill would have started, so a bar still at 10
    // shows that it was dropped.
    advance(3);
    EXPECT_EQ(tip->getString(), "(10%)");
    EXPECT_NEAR(bar->getPercentage(), 10, 0.01);

    // A lower value moves the bar back at once.
    screen->setPercentage(80);
    // The 70 points from 10 to 80 take about 0.23 s, so the bar is at rest when the lower value
    // arrives.
    advance(0.5);
    screen->setPercentage(40);
    EXPECT_EQ(bar->getPercentage(), 40);
    EXPECT_EQ(tip->getString(), "(40%)");
    // More time passes to show that no earlier movement is left to pull the bar away from 40.
    advance(0.5);
    EXPECT_EQ(bar->getPercentage(), 40);
}

TEST_F(UpdateSceneTest, LowerProgressAfterTheFillShowsAtOnce)
{
    advance(2.5);
    ASSERT_EQ(bar->getPercentage(), 100);
    screen->setPercentage(0);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(tip->getString(), "(0%)");
}

TEST_F(UpdateSceneTest, OnlyATouchThatBeginsOnTheCaptionSwitchesTheScene)
{
    const TouchesBeneath beneath(*scene, -1);
    auto& touches = engine::Director::get().touchDispatcher();
    const auto box = caption->getWorldBoundingBox();

    touches.tap({box.minX() - 1, box.midY()});
    EXPECT_EQ(host->switchSceneCount(), 0);
    EXPECT_EQ(beneath.count(), 1) << "a touch off the caption reaches what lies beneath";

    touches.tap({box.minX(), box.maxY()});  // the border is the caption's
    EXPECT_EQ(host->switchSceneCount(), 1);
    EXPECT_EQ(beneath.count(), 1) << "the caption swallows its touches";

    touches.touchBegan(1, {box.midX(), box.midY()});
    touches.touchMoved(1, {10, 600});
    touches.touchEnded(1, {10, 600});
    EXPECT_EQ(host->switchSceneCount(), 2) << "ending elsewhere still switches";
    EXPECT_EQ(host->callsNamed("switchScene").size(), 2u);
    beneath.node().removeFromParent();
}

TEST_F(UpdateSceneTest, CloseEffectGrowsAndFadesEverythingThenLeaves)
{
    screen->playCloseEffect();
    advance(0.5);
    // Halfway through the effect the scale is midway between 1 and 2, and the opacity is 255 / 2,
    // about 128.
    EXPECT_NEAR(screen->getScale(), 1.5, 0.02);
    EXPECT_NEAR(caption->getDisplayedOpacity(), 128, 3) << "the fade reaches the children";
    // At 1.05 s in all the effect is over and the screen has taken itself out of the scene;
    // TearDown then calls removeFromParent on a node without a parent.
    advance(0.55);
    EXPECT_EQ(screen->getParent(), nullptr);
}

TEST_F(UpdateSceneTest, SceneHoldsANewScreenRegisteredForProgress)
{
    auto other = UpdateScene::scene();
    ASSERT_EQ(other->getChildrenCount(), 1u);
    auto newest = std::dynamic_pointer_cast<UpdateScene>(other->getChildren()[0]);
    ASSERT_NE(newest, nullptr);
    manager()->onProgress(7);
    EXPECT_EQ(newest->findChildByName<engine::Label>("tipLabel")->getString(), "(7%)");
    EXPECT_EQ(tip->getString(), "(0%)") << "the manager keeps the last screen built";
}

}  // namespace
