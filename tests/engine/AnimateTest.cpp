/*
 * Plays frame animations on a sprite and reads back the image shown after each step. Three frames
 * of 0.1 seconds give a 0.3 second cycle, tested once through with the last frame kept, and
 * repeated with the original frame restored. A plain node as target is tried as well.
 */
#include "engine/Animate.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class AnimateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* name : {"f0.png", "f1.png", "f2.png"})
            Director::get().spriteFrames().addSpriteFrame(name, {10, 10});
        sprite = Sprite::createWithSpriteFrameName("f0.png");
        scene->addChild(sprite);
    }

    std::shared_ptr<Animation> threeFrames(bool restore)
    {
        auto animation = Animation::createWithSpriteFrameNames({"f0.png", "f1.png", "f2.png"}, 0.1);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    std::shared_ptr<Sprite> sprite;
};

TEST_F(AnimateTest, ShowsFrameKFromKTimesTheDelayAndKeepsTheLastFrame)
{
    auto animate = Animate::create(threeFrames(false));
    EXPECT_NEAR(animate->getDuration(), 0.3, 1e-12);
    // Starting on the last frame makes the first f0.png proof that the animation set it.
    sprite->setSpriteFrame("f2.png");
    sprite->runAction(animate);

    // Each pair is a step length and the frame expected after it. The running times are 0.05, 0.1,
    // 0.2, 0.3 and 0.8, so a frame changes exactly on its boundary: f1.png is due at 0.1.
    const std::vector<std::pair<double, std::string>> timeline = {
        {0.05, "f0.png"}, {0.05, "f1.png"}, {0.1, "f2.png"}, {0.1, "f2.png"}, {0.5, "f2.png"}};
    double at = 0;
    for (const auto& [dt, frame] : timeline) {
        Director::get().step(dt);
        at += dt;
        EXPECT_EQ(sprite->getImageName(), frame) << "at " << at;
    }
    EXPECT_TRUE(animate->isDone());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatedAnimationReturnsToTheOriginalFrameAtEachCycleEnd)
{
    auto animate = Animate::create(threeFrames(true));
    sprite->runAction(RepeatForever::create(animate));
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        Director::get().step(0.1);
        shown.push_back(sprite->getImageName());
    }
    // The third step ends the cycle at 0.3 seconds. Restoring shows f0.png there instead of
    // f2.png, and the next cycle reaches f1.png at 0.4.
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f0.png", "f1.png", "f2.png", "f0.png", "f1.png"}));
}

TEST_F(AnimateTest, ImageFileFramesAndANonSpriteTarget)
{
    auto files = Animation::createWithImageFiles({"a.png", "b.png"}, 0.5);
    EXPECT_FALSE(files->getFrames()[0].isSpriteFrame);

    std::vector<std::string> logged;
    // The sink writes into logged, which is declared first and so outlives it.
    ScopedLogSink sink([&](std::string_view line) { logged.emplace_back(line); });
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(threeFrames(false)));
    // Longer than the whole animation, so a message per frame would show up as extra lines.
    advance(0.5);
    EXPECT_EQ(logged.size(), 1u) << "logged once at the start, then left alone";
}

}  // namespace
