#include "engine/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {
namespace {

struct Target {
    std::shared_ptr<Node> node;
    std::shared_ptr<TouchListener> listener;
};

// Topmost first: the reverse of drawing order (children below zero, the node,
// then the other children).
void collectTopmostFirst(const std::shared_ptr<Node>& node, std::vector<Target>& out)
{
    if (!node->isVisible() || !node->isRunning()) return;
    const auto children = node->childrenInDrawOrder();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) collectTopmostFirst(*it, out);
    for (const auto& listener : node->touchListeners()) out.push_back({node, listener});
    for (; it != children.rend(); ++it) collectTopmostFirst(*it, out);
}

bool stillAttached(const Node& node, const std::shared_ptr<TouchListener>& listener)
{
    if (node.isCleanedUp()) return false;
    const auto& listeners = node.touchListeners();
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

}  // namespace

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    auto scene = Director::get().getRunningScene();
    if (!scene) return;
    std::vector<Target> targets;
    collectTopmostFirst(scene, targets);

    ActiveTouch active;
    active.touch = Touch{id, location, location, location};
    for (const auto& target : targets) {
        const auto& listener = target.listener;
        if (!listener->enabled || !listener->onTouchBegan) continue;
        // An earlier listener may have hidden or removed this one.
        if (!stillAttached(*target.node, listener) || !target.node->isRunning() || !target.node->isVisibleInTree()) {
            continue;
        }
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
