/*
 * Implements the scene-graph node: a tree of owning child lists and non-owning parent pointers,
 * with the geometry, life cycle, actions and timers that hang on it. Every way of adding a child
 * ends in attach and every removal in detach, and these send the subtree its enter, exit and
 * cleanup events. Handlers may change the tree while those events run, so the walks tolerate edits
 * and hold the nodes they visit. Two flags steer the life cycle: running_ follows entering and
 * leaving, while cleanedUp_ is never reset, so a cleaned node cannot run again. Timers and actions
 * live in the director's scheduler and action manager; the node keeps only its timer ids.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TouchListener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace engine {
namespace {

// One count shared by all nodes, so numbers from different parents never tie. The first is 1,
// which leaves 0 for a node never attached.
std::uint64_t nextArrival()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

// Visits the children present when the walk began, skipping any removed
// since, each held by a protector while it is visited. The walk notes the
// children by address on the stack rather than copying the list, whose
// copy costs an allocation and a count change per child.
template <typename Visit>
void forEachChildOfWalk(const std::vector<std::shared_ptr<Node>>& children, Visit visit)
{
    if (children.empty()) return;
    constexpr std::size_t kNotedInline = 32;
    std::array<const Node*, kNotedInline> notedInline;
    std::vector<const Node*> notedAbove;
    std::span<const Node*> noted;
    // Up to 32 children are noted on the stack; 33 or more take one vector allocation.
    if (children.size() <= kNotedInline) {
        noted = std::span<const Node*>(notedInline.data(), children.size());
    } else {
        notedAbove.resize(children.size());
        noted = notedAbove;
    }
    // The noted addresses are only compared, never followed, so one whose node has since died does
    // no harm.
    std::transform(children.begin(), children.end(), noted.begin(), [](const auto& child) { return child.get(); });
    std::size_t hint = 0;
    for (const Node* wanted : noted) {
        // Usually nothing moved and the child is where the last one ended.
        std::size_t at = hint;
        // With children A, B, C, suppose visiting A removes A. The hint is then 1 but B now sits
        // at 0, so the search finds it there; the hint becomes 1 again and C is met without a
        // search.
        if (at >= children.size() || children[at].get() != wanted) {
            const auto found = std::find_if(children.begin(), children.end(),
                                            [wanted](const auto& child) { return child.get() == wanted; });
            if (found == children.end()) continue;
            at = static_cast<std::size_t>(found - children.begin());
        }
        hint = at + 1;
        // A copy, not a reference: the visit may erase this element or make the vector reallocate.
        const std::shared_ptr<Node> protector = children[at];
        visit(*protector);
    }
}

// Maps a point of the node's own space into its parent's space.
Vec2 toParent(const Node& node, Vec2 p)
{
    const Vec2 anchor = node.getAnchorPointInPoints();
    const double radians = node.getRotation() * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double x = (p.x - anchor.x) * node.getScaleX();
    const double y = (p.y - anchor.y) * node.getScaleY();
    Vec2 base = node.getPosition();
    // Adding the anchor here cancels its subtraction above for an unscaled, unrotated node, so
    // point (0, 0) lands exactly on the position. Scale and rotation still turn about the anchor.
    if (node.isIgnoreAnchorPointForPosition()) base = base + anchor;
    // Clockwise rotation.
    return {base.x + x * c + y * s, base.y - x * s + y * c};
}

// The exact inverse of toParent, undoing its steps in reverse: translation, rotation, scale,
// anchor. A change to one must be mirrored in the other, or hit positions drift from drawn ones.
Vec2 fromParent(const Node& node, Vec2 p)
{
    const Vec2 anchor = node.getAnchorPointInPoints();
    const double radians = node.getRotation() * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    Vec2 base = node.getPosition();
    if (node.isIgnoreAnchorPointForPosition()) base = base + anchor;
    const double dx = p.x - base.x;
    const double dy = p.y - base.y;
    const double x = dx * c - dy * s;
    const double y = dx * s + dy * c;
    // A zero scale has no inverse; that axis gives the anchor's coordinate instead of dividing by
    // zero.
    const double sx = node.getScaleX() == 0 ? 0 : x / node.getScaleX();
    const double sy = node.getScaleY() == 0 ? 0 : y / node.getScaleY();
    return {sx + anchor.x, sy + anchor.y};
}

// Maps all four corners, since after a rotation any of them may be the extreme one. A 10 by 4 node
// at the origin with a zero anchor, turned 90 degrees, maps to x from 0 to 4 and y from -10 to 0,
// so the result starts at (0, -10) and measures 4 by 10.
Rect boundsOf(const Node& node, Vec2 (*map)(const Node&, const Node&, Vec2))
{
    const Size size = node.getContentSize();
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (Vec2 corner : corners) {
        const Vec2 p = map(node, node, corner);
        // Start from a real corner; starting from zero would stretch every box to include the
        // origin.
        if (first) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            first = false;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node()
{
    // Children kept elsewhere outlive this node: they must not point at it.
    for (const auto& child : children_) child->parent_ = nullptr;
    // A node dropped without cleanup (never attached, or its tree simply
    // released) must not leave timers or actions pointing at it.
    if (!cleanedUp_) {
        // Works from the plain address and the stored ids, because shared_from_this no longer
        // works in a destructor.
        auto& director = Director::get();
        for (TimerId id : timers_) director.scheduler().unschedule(id);
        director.actionManager().removeAllFor(this);
    }
}

void Node::addChild(std::shared_ptr<Node> child) { attach(std::move(child), 0); }

void Node::addChild(std::shared_ptr<Node> child, int localZOrder) { attach(std::move(child), localZOrder); }

void Node::addChild(std::shared_ptr<Node> child, int localZOrder, int tag)
{
    // Set before attaching, so that enter handlers already see the tag.
    if (child) child->setTag(tag);
    attach(std::move(child), localZOrder);
}

void Node::addChild(std::shared_ptr<Node> child, int localZOrder, std::string name)
{
    if (child) child->setName(std::move(name));
    attach(std::move(child), localZOrder);
}

void Node::attach(std::shared_ptr<Node> child, int localZOrder)
{
    if (!child || child.get() == this) return;
    if (child->parent_) {
        // Moving a node between parents is not supported; say so, as the
        // caller most likely forgot a removeFromParent.
        logLine("addChild: " + std::string(child->typeName()) + " \"" + child->name_ +
                "\" already has a parent; not added");
        return;
    }
    child->localZOrder_ = localZOrder;
    // A fresh number at each attach: a child removed and added again draws after its siblings of
    // equal z-order.
    child->arrival_ = nextArrival();
    child->parent_ = this;
    // Most parents hold a few children: room for them at once spares the
    // vector's first doublings.
    constexpr std::size_t kFirstRoom = 4;
    if (children_.empty()) children_.reserve(kFirstRoom);
    // Taken before the move, which leaves child empty.
    Node& added = *child;
    children_.push_back(std::move(child));
    // Last, so that enter handlers find the child in the list with its parent set. Under a parent
    // that is not running, the child waits for the parent's own enter.
    if (running_) added.enterTree();
}

// Goes through the weak reference, so the result is null for a root and for a parent no shared_ptr
// owns any more.
std::shared_ptr<Node> Node::getParent() const { return parent_ ? parent_->weak_from_this().lock() : nullptr; }

void Node::removeFromParent(bool cleanup)
{
    if (auto parent = getParent()) parent->removeChild(shared_from_this(), cleanup);
}

void Node::removeChild(const std::shared_ptr<Node>& child, bool cleanup)
{
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detach(child, cleanup);
}

// The child stays listed and keeps its parent while it hears exit and cleanup, so its handlers can
// still reach the parent. Without cleanup its timers and actions stay registered and it may be
// added again.
void Node::detach(const std::shared_ptr<Node>& child, bool cleanup)
{
    // The protector keeps the child alive while it hears its own removal,
    // even when a handler removes this node too.
    const std::shared_ptr<Node> protector = child;
    const auto self = shared_from_this();
    if (protector->running_) protector->exitTree();
    if (cleanup) protector->cleanupTree();
    // Search only now: the handlers above may have changed the list, which would invalidate an
    // earlier iterator.
    auto it = std::find(children_.begin(), children_.end(), protector);
    if (it != children_.end()) children_.erase(it);
    protector->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (auto child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup)
{
    if (auto child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    const auto self = shared_from_this();
    // Walk a copy, since each removal edits children_. A child that a handler already removed is
    // ignored by removeChild; one added meanwhile stays.
    const auto children = children_;
    for (const auto& child : children) removeChild(child, cleanup);
}

std::vector<std::shared_ptr<Node>> Node::childrenInDrawOrder() const
{
    auto ordered = children_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->arrival_ < b->arrival_;
    });
    return ordered;
}

void Node::setLocalZOrder(int z) { localZOrder_ = z; }

std::shared_ptr<Node> Node::getChildByTag(int tag) const
{
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

std::shared_ptr<Node> Node::getChildByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

std::shared_ptr<Node> Node::findChildByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
        if (auto found = child->findChildByName(name)) return found;
    }
    return nullptr;
}

bool Node::isVisibleInTree() const
{
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

std::uint8_t Node::getDisplayedOpacity() const
{
    // The parent's flag decides, so the product stops below the first ancestor that does not
    // cascade.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // Adding 127 rounds to nearest: 200 under 200 gives 40127 / 255 = 157, where plain division
    // would give 156. A factor of 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>((opacity_ * parent_->getDisplayedOpacity() + 127) / 255);
}

Rect Node::getBoundingBox() const
{
    return boundsOf(*this, [](const Node&, const Node& n, Vec2 p) { return toParent(n, p); });
}

Rect Node::getWorldBoundingBox() const
{
    return boundsOf(*this, [](const Node&, const Node& n, Vec2 p) { return n.convertToWorldSpace(p); });
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    Vec2 p = nodePoint;
    for (const Node* node = this; node; node = node->parent_) p = toParent(*node, p);
    return p;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    // Recurses to the root first, then undoes each transform on the way down, the reverse order of
    // convertToWorldSpace.
    return fromParent(*this, parent_ ? parent_->convertToNodeSpace(worldPoint) : worldPoint);
}

void Node::sendNodeEvent(std::string_view event, void (Node::*hook)())
{
    if (nodeEventHandler_) {
        // Copy: the handler may replace itself.
        auto handler = nodeEventHandler_;
        handler(std::string(event));
    }
    (this->*hook)();
}

void Node::enterTree()
{
    if (running_ || cleanedUp_) return;
    // Holds the top node for the whole walk; descendants are held by the walk's protectors, which
    // is why the Held methods take no reference of their own.
    const auto self = shared_from_this();
    enterHeld();
}

void Node::exitTree()
{
    if (!running_) return;
    const auto self = shared_from_this();
    exitHeld();
}

void Node::cleanupTree()
{
    if (cleanedUp_) return;
    const auto self = shared_from_this();
    cleanupHeld();
}

void Node::enterHeld()
{
    if (running_ || cleanedUp_) return;
    // Set before the event, so a child added in onEnter enters at once through attach; the walk
    // below then reaches it and returns at the guard.
    running_ = true;
    sendNodeEvent("enter", &Node::onEnter);
    forEachChildOfWalk(children_, [](Node& child) { child.enterHeld(); });
}

// Children hear exit before their parent, the reverse of enterHeld. Clearing running_ first makes
// a nested exit a no-op and keeps children added by exit handlers from entering.
void Node::exitHeld()
{
    if (!running_) return;
    running_ = false;
    forEachChildOfWalk(children_, [](Node& child) { child.exitHeld(); });
    sendNodeEvent("exit", &Node::onExit);
}

void Node::cleanupHeld()
{
    if (cleanedUp_) return;
    // Set first, so that cleanup handlers cannot start new actions, timers or touch listeners:
    // runAction, addTimer and addTouchListener refuse from here on.
    cleanedUp_ = true;
    stopAllActions();
    unscheduleAllCallbacks();
    touchListeners_.clear();
    sendNodeEvent("cleanup", &Node::onCleanup);
    // Releases whatever the handler captured, which may include this node itself and would then
    // keep it alive.
    nodeEventHandler_ = nullptr;
    forEachChildOfWalk(children_, [](Node& child) { child.cleanupHeld(); });
}

void Node::runAction(std::shared_ptr<Action> action)
{
    if (!action || cleanedUp_) return;
    action->start(*this);
    Director::get().actionManager().add(std::move(action), shared_from_this());
}

void Node::stopAction(const std::shared_ptr<Action>& action) { Director::get().actionManager().remove(action); }

void Node::stopAllActions() { Director::get().actionManager().removeAllFor(this); }

std::size_t Node::getNumberOfRunningActions() const { return Director::get().actionManager().countFor(this); }

TimerId Node::schedule(std::function<void(double)> callback, double interval)
{
    return addTimer(std::move(callback), interval, Scheduler::kRepeatForever);
}

TimerId Node::scheduleOnce(std::function<void(double)> callback, double delay)
{
    return addTimer(std::move(callback), delay, 1);
}

TimerId Node::addTimer(std::function<void(double)> callback, double interval, unsigned repeat)
{
    // Returns 0 for a refused timer; unschedule and unscheduleUpdate take 0 to mean no timer.
    if (cleanedUp_ || !callback) return 0;
    auto& scheduler = Director::get().scheduler();
    // Forget timers that have run out, so the list stays short.
    std::erase_if(timers_, [&](TimerId id) { return !scheduler.isScheduled(id); });
    // Passed as a weak reference, so a scheduled timer does not keep its node alive through it.
    const TimerId id = scheduler.schedule(std::move(callback), interval, repeat, weak_from_this());
    timers_.push_back(id);
    return id;
}

void Node::scheduleUpdate(std::function<void(double)> callback)
{
    // A node has one update callback at most: a new one replaces the old, and an empty one just
    // stops it.
    unscheduleUpdate();
    updateTimer_ = schedule(std::move(callback), 0);
}

void Node::unscheduleUpdate()
{
    if (updateTimer_ == 0) return;
    unschedule(updateTimer_);
    updateTimer_ = 0;
}

void Node::unschedule(TimerId id)
{
    if (id == 0) return;
    Director::get().scheduler().unschedule(id);
    std::erase(timers_, id);
}

void Node::unscheduleAllCallbacks()
{
    auto& scheduler = Director::get().scheduler();
    for (TimerId id : timers_) scheduler.unschedule(id);
    timers_.clear();
    // The update timer's id was in timers_ too, so it has just been stopped.
    updateTimer_ = 0;
}

void Node::addTouchListener(std::shared_ptr<TouchListener> listener)
{
    if (!listener || cleanedUp_) return;
    touchListeners_.add(std::move(listener));
}

void Node::removeTouchListener(const std::shared_ptr<TouchListener>& listener) { touchListeners_.remove(listener); }

}  // namespace engine
