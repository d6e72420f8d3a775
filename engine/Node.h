#pragma once

#include "engine/Geometry.h"
#include "engine/ObserverList.h"
#include "engine/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Action;
class GLProgram;
class TouchListener;

// What a node shows, for the simulator's tree and snapshots.
struct NodeDisplay {
    std::optional<std::string> text;  // already masked where the node hides its text
    double fontSize = 0;
    std::string image;  // frame or file name
};

// A scene-graph node. Parents own their children; a child knows its parent
// without owning it. Removing a node sends it and all its descendants "exit" and
// then "cleanup"; cleanup stops its actions, timers and touch listeners, and
// nothing is called on the node after that.
class Node : public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The class name, as the simulator's tree and taps show it.
    virtual std::string_view typeName() const { return "Node"; }
    virtual NodeDisplay display() const { return {}; }

    // --- hierarchy ---
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int localZOrder);
    void addChild(std::shared_ptr<Node> child, int localZOrder, int tag);
    void addChild(std::shared_ptr<Node> child, int localZOrder, std::string name);
    void removeFromParent(bool cleanup = true);
    void removeChild(const std::shared_ptr<Node>& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    // None once the parent is being destroyed.
    std::shared_ptr<Node> getParent() const;
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Children in drawing order: by local z-order, then by order of arrival.
    std::vector<std::shared_ptr<Node>> childrenInDrawOrder() const;

    std::shared_ptr<Node> getChildByTag(int tag) const;
    std::shared_ptr<Node> getChildByName(std::string_view name) const;
    // Depth first through every descendant; the first match in child order.
    std::shared_ptr<Node> findChildByName(std::string_view name) const;

    // This node as its own class, for callbacks that hold it.
    template <class T>
    std::shared_ptr<T> sharedAs()
    {
        static_assert(std::is_base_of_v<Node, T>);
        return std::static_pointer_cast<T>(shared_from_this());
    }

    template <class T>
    std::shared_ptr<T> getChildByName(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    template <class T>
    std::shared_ptr<T> findChildByName(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(findChildByName(name));
    }
    template <class T>
    std::shared_ptr<T> getChildByTag(int tag) const
    {
        return std::dynamic_pointer_cast<T>(getChildByTag(tag));
    }

    // --- properties ---
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    void setPositionX(double x) { position_.x = x; }
    void setPositionY(double y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    // When ignored, the position places the node's lower-left corner
    // (layers and scenes start so); otherwise it places the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }

    void setScale(double scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    double getScale() const { return scaleX_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(double degrees) { rotation_ = degrees; }
    double getRotation() const { return rotation_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // When set, the node passes its opacity on: a child shows its own
    // opacity times the node's displayed one.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    std::uint8_t getDisplayedOpacity() const;
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // The shader program the node is drawn with; none means the engine's
    // default for its kind.
    void setGLProgram(std::shared_ptr<GLProgram> program) { glProgram_ = std::move(program); }
    const std::shared_ptr<GLProgram>& getGLProgram() const { return glProgram_; }

    // --- geometry ---
    // The node's rectangle in its parent's space (axis-aligned).
    Rect getBoundingBox() const;
    // The node's rectangle in world space (axis-aligned).
    Rect getWorldBoundingBox() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const { return convertToWorldSpace(nodePoint + getAnchorPointInPoints()); }

    // --- life cycle ---
    // True between entering the running scene and leaving it.
    bool isRunning() const { return running_; }
    bool isCleanedUp() const { return cleanedUp_; }
    // Hooks, empty here: the node entered the running scene, left it, is
    // cleaned up (its actions, timers and touch listeners already stopped).
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    // The same three events by name ("enter", "exit", "cleanup"), for a
    // handler that takes them as text; it hears each just before the hook.
    void registerNodeEvent(std::function<void(const std::string&)> handler) { nodeEventHandler_ = std::move(handler); }

    // --- actions ---
    void runAction(std::shared_ptr<Action> action);
    void stopAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    // --- timers owned by the node; all stop at cleanup ---
    TimerId schedule(std::function<void(double)> callback, double interval);
    TimerId scheduleOnce(std::function<void(double)> callback, double delay);
    // Called every step with the step's length.
    void scheduleUpdate(std::function<void(double)> callback);
    void unscheduleUpdate();
    void unschedule(TimerId id);
    void unscheduleAllCallbacks();

    // --- touches; listeners are removed at cleanup ---
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void removeTouchListener(const std::shared_ptr<TouchListener>& listener);
    using TouchListeners = ObserverList<std::shared_ptr<TouchListener>>;
    TouchListeners& touchListeners() { return touchListeners_; }

    // Called by the director when a scene starts or stops running.
    void enterTree();
    void exitTree();
    void cleanupTree();

private:
    // The walks of enterTree, exitTree and cleanupTree, for a node its
    // caller already holds.
    void enterHeld();
    void exitHeld();
    void cleanupHeld();
    // Tells the handler of registerNodeEvent, then runs the hook.
    void sendNodeEvent(std::string_view event, void (Node::*hook)());
    TimerId addTimer(std::function<void(double)> callback, double interval, unsigned repeat);
    void attach(std::shared_ptr<Node> child, int localZOrder);
    void detach(const std::shared_ptr<Node>& child, bool cleanup);

    // The parent while this node is its child: it owns this node, and tells
    // its children when it goes, so the pointer is never left dangling.
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::uint64_t arrival_ = 0;

    int localZOrder_ = 0;
    int tag_ = -1;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchorForPosition_ = false;
    Size contentSize_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    std::shared_ptr<GLProgram> glProgram_;

    bool running_ = false;
    bool cleanedUp_ = false;
    std::function<void(const std::string&)> nodeEventHandler_;
    std::vector<TimerId> timers_;
    TimerId updateTimer_ = 0;
    TouchListeners touchListeners_;
};

}  // namespace engine
