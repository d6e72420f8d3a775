/*
 * Drives actions on nodes by stepping the director by hand, so each expected scale, angle or
 * opacity follows from the time passed. Composite actions, callbacks that remove their own target
 * and nodes outside the running scene are covered.
 */
#include "engine/Action.h"

#include "engine/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class ActionTest : public EngineTest {
protected:
    std::shared_ptr<Node> runningNode()
    {
        auto node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextAction)
{
    auto node = runningNode();
    bool called = false;
    node->runAction(Sequence::create(
        {ScaleTo::create(0.1, 1.1), ScaleTo::create(0.2, 1.0), CallFunc::create([&] { called = true; })}));
    Director::get().step(0.1);
    EXPECT_NEAR(node->getScale(), 1.1, 1e-9);
    // Halfway through the second action: 0.1 of 0.2 seconds from 1.1 towards 1.0 gives 1.05.
    Director::get().step(0.1);
    EXPECT_NEAR(node->getScale(), 1.05, 1e-9);
    EXPECT_FALSE(called);
    Director::get().step(0.1);
    EXPECT_NEAR(node->getScale(), 1.0, 1e-9);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnFadesAndRotatesTogether)
{
    auto node = runningNode();
    node->runAction(Spawn::create({FadeOut(1.0), RotateBy::create(2.0, 90)}));
    Director::get().step(1.0);
    EXPECT_EQ(node->getOpacity(), 0);
    // 1 of 2 seconds turns 45 of the 90 degrees. The finished fade does not end the spawn, which
    // lasts as long as its longest part.
    EXPECT_NEAR(node->getRotation(), 45, 1e-9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    Director::get().step(1.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsTurning)
{
    auto node = runningNode();
    node->runAction(RepeatForever::create(RotateBy::create(1.0, 360)));
    advance(2.5, 0.5);
    // 2.5 turns of 360 degrees make 900; the angle is not wrapped.
    EXPECT_NEAR(node->getRotation(), 900, 1e-9);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOncePerStep)
{
    auto node = runningNode();
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    Director::get().step(0.1);
    Director::get().step(0.1);
    // An instant action takes up no time, so the repeat has to stop after one run per step or the
    // step would not end.
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, CallFuncMayRemoveItsOwnTarget)
{
    auto node = runningNode();
    int after = 0;
    // The callback belongs to the node's own action, so a strong pointer in it would keep the node
    // alive.
    std::weak_ptr<Node> weak = node;
    node->runAction(Sequence::create({CallFunc::create([weak] {
                                          if (auto n = weak.lock()) n->removeFromParent();
                                      }),
                                      CallFunc::create([&] { ++after; })}));
    node.reset();
    Director::get().step(0.1);
    EXPECT_TRUE(weak.expired());
    // Removing the target also stops the rest of its sequence.
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ActionsWaitWhileTheTargetIsNotRunning)
{
    auto node = Node::create();
    node->runAction(ScaleTo::create(1.0, 2.0));
    Director::get().step(1.0);
    // Time that passes before the node joins the scene does not move the action.
    EXPECT_DOUBLE_EQ(node->getScale(), 1.0);
    scene->addChild(node);
    Director::get().step(1.0);
    EXPECT_DOUBLE_EQ(node->getScale(), 2.0);
}

}  // namespace
