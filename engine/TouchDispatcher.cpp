#include "engine/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using ListedTouchListener = Node::TouchListeners::Entry;

struct Target {
    std::shared_ptr<Node> node;
    ListedTouchListener* listed;
};

// The listeners a touch is offered to, topmost first. Each of their nodes'
// lists is walked for as long as this lives, so a listener that an earlier
// one removed shows as removed without being looked up again.
struct Candidates {
    std::vector<Target> targets;  // first, so the nodes outlive the walks
    std::vector<Node::TouchListeners::Walk> walks;
};

// Topmost first: the reverse of drawing order (children below zero, the node,
// then the other children).
void collectTopmostFirst(const std::shared_ptr<Node>& node, Candidates& out)
{
    if (!node->isVisible() || !node->isRunning()) return;
    const auto children = node->childrenInDrawOrder();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) collectTopmostFirst(*it, out);
    if (!node->touchListeners().empty()) {
        const auto& walk = out.walks.emplace_back(node->touchListeners());
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (!walk[i].removed()) out.targets.push_back({node, &walk[i]});
        }
    }
    for (; it != children.rend(); ++it) collectTopmostFirst(*it, out);
}

bool stillAttached(Node& node, const std::shared_ptr<TouchListener>& listener)
{
    return !node.isCleanedUp() && node.touchListeners().contains(listener);
}

}  // namespace

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    auto scene = Director::get().getRunningScene();
    if (!scene) return;
    Candidates candidates;
    collectTopmostFirst(scene, candidates);

    ActiveTouch active;
    active.touch = Touch{id, location, location, location};
    for (const auto& target : candidates.targets) {
        // An earlier listener may have hidden or removed this one.
        if (target.listed->removed() || !target.node->isRunning() || !target.node->isVisibleInTree()) continue;
        const auto& listener = target.listed->value;
        if (!listener->enabled || !listener->onTouchBegan) continue;
        bool claimed = false;
        const Touch touch = active.touch;
        runGuarded([&] { claimed = listener->onTouchBegan(touch); });
        if (!claimed) continue;
        active.claims.push_back({target.node, listener});
        if (listener->swallowTouches) break;
    }
    active_[id] = std::move(active);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { finish(id, location, Phase::Moved); }

void TouchDispatcher::touchEnded(int id, Vec2 location) { finish(id, location, Phase::Ended); }

void TouchDispatcher::touchCancelled(int id, Vec2 location) { finish(id, location, Phase::Cancelled); }

void TouchDispatcher::finish(int id, Vec2 location, Phase phase)
{
    auto found = active_.find(id);
    if (found == active_.end()) return;
    found->second.touch.previousLocation = found->second.touch.location;
    found->second.touch.location = location;
    const Touch touch = found->second.touch;
    const auto claims = found->second.claims;
    if (phase != Phase::Moved) active_.erase(found);

    for (const auto& claim : claims) {
        auto node = claim.node.lock();
        auto listener = claim.listener.lock();
        if (!node || !listener || !stillAttached(*node, listener)) continue;
        const auto& callback = phase == Phase::Moved   ? listener->onTouchMoved
                               : phase == Phase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
        if (!callback) continue;
        auto call = callback;
        runGuarded([&] { call(touch); });
    }
}

void TouchDispatcher::tap(Vec2 location)
{
    constexpr int kTapId = 0;
    touchBegan(kTapId, location);
    touchEnded(kTapId, location);
}

}  // namespace engine
