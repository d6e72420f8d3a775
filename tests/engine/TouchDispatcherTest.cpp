/*
 * Sends touches through the TouchDispatcher to nodes in a scene and compares the order in which
 * their listeners hear them. Most tests build nodes with touchable(), whose listeners append
 * "name:began" and "name:ended" to a shared log, and then call tap(), which begins and ends a
 * touch at one point. Since the nodes cover the window, who hears the touch depends on stacking,
 * claiming, swallowing and being visible in the scene, not on position.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Node.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class TouchDispatcherTest : public EngineTest {
protected:
    // A full-window node whose listener logs and claims as told.
    std::shared_ptr<Node> touchable(const std::string& name, bool claim, bool swallow, std::shared_ptr<Node> parent = {})
    {
        auto node = Node::create();
        node->setName(name);
        node->setContentSize({1136, 640});
        auto listener = TouchListener::create();
        listener->swallowTouches = swallow;
        listener->onTouchBegan = [this, name, claim](const Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        node->addTouchListener(listener);
        (parent ? parent : std::shared_ptr<Node>(scene))->addChild(node);
        return node;
    }

    void tap() { Director::get().touchDispatcher().tap({10, 10}); }

    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, TopmostFirstAndSwallowingStopsTheTouch)
{
    touchable("below", true, false);
    touchable("above", true, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingClaimLetsOthersClaimToo)
{
    touchable("below", true, false);
    touchable("above", true, false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began", "above:ended", "below:ended"}));
}

TEST_F(TouchDispatcherTest, ChildrenAreAboveTheirParentAndNegativeZBelow)
{
    auto parent = touchable("parent", false, false);
    touchable("child", false, false, parent);
    auto under = touchable("under", false, false, parent);
    // The order changes after the node has been added, so the dispatcher must go by the current z
    // order and not by the order of insertion. No listener claims, so the touch passes through all
    // three and no "ended" is logged.
    under->setLocalZOrder(-1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "parent:began", "under:began"}));
}

TEST_F(TouchDispatcherTest, HiddenOrDetachedNodesGetNoTouch)
{
    auto parent = touchable("parent", true, true);
    touchable("child", true, true, parent);
    // The child is itself still visible; hiding the parent alone must cut off everything below it.
    parent->setVisible(false);
    auto detached = Node::create();
    touchable("detached", true, true, detached);
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, ListenerMayRemoveItsNodeAndTheNodesParentWhileHandling)
{
    auto parent = Node::create();
    scene->addChild(parent);
    auto node = Node::create();
    parent->addChild(node);
    // The listener belongs to the node, so capturing shared pointers would form a cycle and
    // neither node would ever be freed.
    std::weak_ptr<Node> weakNode = node, weakParent = parent;
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchEnded = [weakNode, weakParent](const Touch&) {
        if (auto n = weakNode.lock()) n->removeFromParent();
        if (auto p = weakParent.lock()) p->removeFromParent();
    };
    node->addTouchListener(listener);
    // Giving up the test's own references leaves the scene tree as owner, so the handler's
    // removals can release the nodes while the dispatcher is still delivering to them. Both must
    // be gone after tap(), so the dispatcher may not hold on to a claimant once the touch has
    // ended.
    listener.reset();
    node.reset();
    parent.reset();
    tap();
    EXPECT_TRUE(weakNode.expired());
    EXPECT_TRUE(weakParent.expired());
}

TEST_F(TouchDispatcherTest, ClaimantRemovedBeforeTheEndHearsNothingMore)
{
    auto node = touchable("node", true, true);
    // Beginning and ending the touch separately leaves room to remove the node in between. The
    // local pointer keeps the node alive, so the missing "ended" comes from its leaving the scene
    // and not from its destruction.
    Director::get().touchDispatcher().touchBegan(1, {5, 5});
    node->removeFromParent();
    Director::get().touchDispatcher().touchEnded(1, {5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"node:began"}));
}

}  // namespace
