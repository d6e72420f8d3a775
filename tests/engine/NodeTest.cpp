/*
 * Checks the engine's node tree: which events a node gets on entering, leaving and being cleaned
 * up, in which order, and what becomes of its timers, actions and touches. Nodes are hung under
 * the running scene of the fixture, and advance() moves the engine's time. Many tests turn on the
 * argument of removeFromParent(): by default the removal also cleans up, while false only takes
 * the node out and leaves it fit for reuse. The rest covers lookup, drawing order, geometry and
 * children that outlive their parent.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/TouchListener.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::Node;

class NodeTest : public EngineTest {};

std::shared_ptr<Node> named(const std::string& name)
{
    auto node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(NodeTest, RemovalSendsExitThenCleanupToEveryDescendant)
{
    std::vector<std::string> events;
    auto parent = named("parent");
    auto child = named("child");
    auto grandchild = named("grandchild");
    for (auto& node : {parent, child, grandchild}) {
        // Weak, because the node stores this handler: a shared pointer to itself would keep the
        // node alive for good.
        std::weak_ptr<Node> weak = node;
        node->registerNodeEvent([&events, weak](const std::string& event) {
            if (auto n = weak.lock()) events.push_back(n->getName() + ":" + event);
        });
    }
    child->addChild(grandchild);
    parent->addChild(child);
    scene->addChild(parent);
    // Drops the enter events that adding to the scene has just caused.
    events.clear();

    parent->removeFromParent();

    // Exit runs from the leaves up and cleanup from the top down, and the whole tree has exited
    // before the first cleanup.
    EXPECT_EQ(events, (std::vector<std::string>{"grandchild:exit", "child:exit", "parent:exit", "parent:cleanup",
                                                 "child:cleanup", "grandchild:cleanup"}));
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_TRUE(grandchild->isCleanedUp());
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Writes down its hooks and, through the named-event handler, the events.
class HookedNode : public Node {
public:
    // Keeps a reference to the caller's list, which must therefore be declared before the nodes
    // and outlive them.
    HookedNode(std::string name, std::vector<std::string>& heard) : heard_(heard) { setName(std::move(name)); }
    void onEnter() override { heard_.push_back(getName() + ":onEnter"); }
    void onExit() override { heard_.push_back(getName() + ":onExit"); }
    void onCleanup() override { heard_.push_back(getName() + ":onCleanup"); }

private:
    std::vector<std::string>& heard_;
};

TEST_F(NodeTest, HooksRunRightAfterTheNamedEvents)
{
    std::vector<std::string> heard;
    auto parent = std::make_shared<HookedNode>("parent", heard);
    // Only the parent gets a handler, so the child contributes hooks alone to the list.
    parent->registerNodeEvent([&heard](const std::string& event) { heard.push_back("parent:" + event); });
    parent->addChild(std::make_shared<HookedNode>("child", heard));

    scene->addChild(parent);
    parent->removeFromParent();

    // On entering, the parent's event and hook both come before the child enters. On leaving, the
    // child is finished before the parent's event.
    EXPECT_EQ(heard, (std::vector<std::string>{"parent:enter", "parent:onEnter", "child:onEnter", "child:onExit",
                                                "parent:exit", "parent:onExit", "parent:cleanup",
                                                "parent:onCleanup", "child:onCleanup"}));
}

// The walk over a parent's children, few or many: a child whose handler
// removes a sibling the walk has not reached yet leaves that sibling out, and
// every other child hears the event once.
TEST_F(NodeTest, SiblingRemovedByAnEventHandlerIsSkippedByTheWalk)
{
    // A walk may treat short and long child lists differently, hence both 3 and 40 children.
    for (const std::size_t count : {std::size_t{3}, std::size_t{40}}) {
        for (const std::string event : {"enter", "exit", "cleanup"}) {
            SCOPED_TRACE(std::to_string(count) + " children, " + event);
            auto parent = named("parent");
            std::vector<std::shared_ptr<Node>> children;
            std::vector<int> heard(count, 0);
            for (std::size_t k = 0; k < count; ++k) {
                children.push_back(named("child"));
                // The loop variables k and event are captured by value because the handler runs
                // after the iteration that made it has ended.
                children.back()->registerNodeEvent([&heard, k, event](const std::string& e) {
                    if (e == event) ++heard[k];
                });
                parent->addChild(children.back());
            }
            // Replaces the handler the loop gave to the first child. Were both kept, heard[0]
            // would come to 2 and not 1.
            children[0]->registerNodeEvent([&, event](const std::string& e) {
                if (e != event) return;
                ++heard[0];
                // Passing false matters in the cleanup round: removing with cleanup would itself
                // send the event that the sibling is expected to miss.
                children[1]->removeFromParent(false);
                children.back()->removeFromParent(false);
            });
            scene->addChild(parent);
            // Adding the parent sets off enter only; exit and cleanup need it to be removed again.
            if (event != "enter") parent->removeFromParent();

            for (std::size_t k = 0; k < count; ++k) {
                // The second and the last child: 1 and 2 out of 3, or 1 and 39 out of 40.
                const bool removed = k == 1 || k == count - 1;
                // A sibling removed during exit has already exited through its removal.
                const int expected = removed ? (event == "exit" ? 1 : 0) : 1;
                EXPECT_EQ(heard[k], expected) << "child " << k;
            }
            // In the enter round the parent is still in the scene, so it is taken out before the
            // next round starts.
            if (event == "enter") parent->removeFromParent();
        }
    }
}

TEST_F(NodeTest, AddingANodeThatHasAParentLogsAndLeavesItWhereItIs)
{
    std::vector<std::string> lines;
    // Declared after the list it writes to, so that it is destroyed first.
    engine::ScopedLogSink sink{[&lines](std::string_view line) { lines.emplace_back(line); }};
    auto first = named("first");
    auto second = named("second");
    auto child = named("child");
    first->addChild(child);

    // The second parent must refuse the child, not take it over; moving a node means removing it
    // from its old parent first.
    second->addChild(child);

    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(lines, (std::vector<std::string>{"addChild: Node \"child\" already has a parent; not added"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersForLaterReuse)
{
    auto node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](double) { ++ticks; }, 1.0);
    node->removeFromParent(false);
    EXPECT_FALSE(node->isCleanedUp());
    scene->addChild(node);
    // The timer was set before the removal and is not set again, so this one tick shows that it
    // survived being out of the scene.
    advance(1.0);
    EXPECT_EQ(ticks, 1);
}

TEST_F(NodeTest, CleanupStopsTimersActionsAndTouches)
{
    auto node = Node::create();
    node->setContentSize({100, 100});
    scene->addChild(node);
    int ticks = 0, calls = 0, touches = 0;
    node->schedule([&](double) { ++ticks; }, 0.5);
    // Shares the counter with the half-second timer. Left running, the two seconds below would
    // bring four ticks from that timer alone, besides those of each update.
    node->scheduleUpdate([&](double) { ++ticks; });
    node->runAction(engine::Sequence::create({engine::DelayTime::create(1.0), engine::CallFunc::create([&] { ++calls; })}));
    auto listener = engine::TouchListener::create();
    // Returns true to claim the touch, as a listener in real use would.
    listener->onTouchBegan = [&](const engine::Touch&) { ++touches; return true; };
    node->addTouchListener(listener);

    node->removeFromParent();
    advance(2.0);
    // The point lies within the node's 100 by 100 area at the origin, so a listener left behind
    // would hear the tap.
    engine::Director::get().touchDispatcher().tap({50, 50});

    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(engine::Director::get().scheduler().size(), 0u);
    EXPECT_EQ(engine::Director::get().actionManager().size(), 0u);
}

TEST_F(NodeTest, NodeReleasedWithoutCleanupLeavesNoTimersOrActions)
{
    {
        // Lives only in this block. The removal without cleanup leaves the timer and the action in
        // place, so it is the release of the last reference that has to take them out.
        auto node = Node::create();
        scene->addChild(node);
        node->schedule([](double) {}, 1.0);
        node->runAction(engine::RotateBy::create(1, 90));
        node->removeFromParent(false);
    }
    EXPECT_EQ(engine::Director::get().scheduler().size(), 0u);
    EXPECT_EQ(engine::Director::get().actionManager().size(), 0u);
}

TEST_F(NodeTest, FindsChildrenByNameRecursivelyAndByTag)
{
    auto root = named("root");
    auto a = named("a");
    auto b = named("b");
    auto deep = named("target");
    // Has the same name as the deeper node under a. The search goes through children in the order
    // they were added, so the one under a is found first.
    auto later = named("target");
    a->addChild(deep);
    // The second argument is the drawing order and the third the tag.
    root->addChild(a, 0, 7);
    root->addChild(b);
    b->addChild(later);

    // The plain lookup sees direct children only, and both targets are grandchildren.
    EXPECT_EQ(root->getChildByName("target"), nullptr);
    EXPECT_EQ(root->findChildByName("target"), deep);
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(root->findChildByName("missing"), nullptr);
}

TEST_F(NodeTest, DrawOrderIsZThenArrival)
{
    auto root = Node::create();
    auto a = named("a"), b = named("b"), c = named("c");
    root->addChild(a, 2);
    root->addChild(b, -1);
    root->addChild(c, 2);
    // The child at -1 comes first; the two at 2 keep the order in which they were added.
    auto order = root->childrenInDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], b);
    EXPECT_EQ(order[1], a);
    EXPECT_EQ(order[2], c);
}

// One placement of a 40 by 20 node at (10, 10), with the box expected in its parent's coordinates.
struct GeometryCase {
    const char* what;
    engine::Vec2 anchor;
    bool ignoreAnchor;
    double scale;
    double rotation;
    engine::Rect expectedBox;
};

class NodeGeometryTest : public NodeTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(NodeGeometryTest, BoundingBoxAndSpaceConversionAgree)
{
    const auto& c = GetParam();
    auto parent = Node::create();
    parent->setPosition(100, 50);
    auto node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(10, 10);
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScale(c.scale);
    node->setRotation(c.rotation);
    parent->addChild(node);

    // The parent's offset of (100, 50) must not show up in the box, but it does take part in the
    // round trip through world space below.
    const auto box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expectedBox.origin.x, 1e-9) << c.what;
    EXPECT_NEAR(box.origin.y, c.expectedBox.origin.y, 1e-9) << c.what;
    EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-9) << c.what;
    EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-9) << c.what;

    const engine::Vec2 local{7, 3};
    const auto back = node->convertToNodeSpace(node->convertToWorldSpace(local));
    EXPECT_NEAR(back.x, local.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, local.y, 1e-9) << c.what;
}

// The box starts at the position less anchor times scaled size. Scaled by 2 about the centre, that
// is 10 - 0.5 * 80 = -30 and 10 - 0.5 * 40 = -10. A quarter turn swaps the sides to 20 by 40
// around the centre (10, 10), which gives (0, -10). With the anchor ignored for positioning, the
// lower-left corner is the position itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeGeometryTest,
    ::testing::Values(GeometryCase{"lower-left anchor", {0, 0}, false, 1, 0, {{10, 10}, {40, 20}}},
                      GeometryCase{"centre anchor", {0.5, 0.5}, false, 1, 0, {{-10, 0}, {40, 20}}},
                      GeometryCase{"centre anchor scaled", {0.5, 0.5}, false, 2, 0, {{-30, -10}, {80, 40}}},
                      GeometryCase{"ignored anchor", {0.5, 0.5}, true, 1, 0, {{10, 10}, {40, 20}}},
                      GeometryCase{"quarter turn about centre", {0.5, 0.5}, false, 1, 90, {{0, -10}, {20, 40}}}));

TEST_F(NodeTest, WorldPositionFollowsParents)
{
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto child = Node::create();
    child->setPosition(10, 5);
    parent->addChild(child);
    const auto world = child->convertToWorldSpace({0, 0});
    // The parent's scale applies to the child's position: 100 + 2 * 10 = 120, and 50 + 2 * 5 = 60.
    EXPECT_DOUBLE_EQ(world.x, 120);
    EXPECT_DOUBLE_EQ(world.y, 60);
}

TEST_F(NodeTest, AChildKeptPastItsParentStandsAloneAndCanBeAddedAgain)
{
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setVisible(false);
    auto child = Node::create();
    child->setPosition(10, 5);
    parent->addChild(child);
    // Releases the only reference to the parent while the child lives on. The parent was hidden
    // and offset so that any influence left over would show, as invisibility or as (110, 55) in
    // place of (10, 5).
    parent.reset();

    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(child->isVisibleInTree());
    const auto world = child->convertToWorldSpace({0, 0});
    EXPECT_DOUBLE_EQ(world.x, 10);
    EXPECT_DOUBLE_EQ(world.y, 5);
    auto other = Node::create();
    other->addChild(child);
    EXPECT_EQ(child->getParent(), other);
}

TEST_F(NodeTest, VisibilityInTreeFollowsAncestors)
{
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // Only the parent was hidden; the child's own flag is untouched.
    EXPECT_FALSE(child->isVisibleInTree());
}

}  // namespace
