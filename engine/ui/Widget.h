#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {
class TouchListener;
struct Touch;
}  // namespace engine

namespace engine::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// The base of the touchable widgets. With touch enabled, a widget owns one
// touch listener that claims a touch beginning inside it while it is
// enabled; a touch that ends inside is a click, one that ends outside (or
// after the widget was disabled) is CANCELED. Handlers get the widget as a
// strong sender, so a handler may remove the widget, or its whole screen.
class Widget : public Node {
public:
    using TouchEventCallback = std::function<void(const std::shared_ptr<Node>& sender, TouchEventType type)>;
    using ClickCallback = std::function<void(const std::shared_ptr<Node>& sender)>;

    static std::shared_ptr<Widget> create();

    Widget();
    std::string_view typeName() const override { return "Widget"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Dimmed when not bright; the look only.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // On by default: nothing beneath sees a touch the widget claims.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }

    // One handler of each kind; a new one replaces the old.
    void addTouchEventListener(TouchEventCallback callback);
    void addClickEventListener(ClickCallback callback);

    // True while a claimed touch is held down inside the widget.
    bool isHighlighted() const { return highlighted_; }

    // A size set here stays, whatever image or text the widget shows later.
    void setContentSize(Size size) override;
    // True: the size follows what the widget shows again.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return followsContent_; }

    // Inside the widget's world bounding box and inside every clipping
    // widget above it.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Whether descendants are cut off at this widget's rectangle.
    virtual bool clipsChildren() const { return false; }

protected:
    // Makes a widget with its touch listener in place; every create() goes
    // through here (a constructor cannot hand out weak references to itself).
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args)
    {
        auto widget = std::make_shared<T>(std::forward<Args>(args)...);
        widget->syncTouchListener();
        return widget;
    }

    // The size of what the widget shows; it becomes the content size unless
    // a size was set.
    void setContentSizeFromContent(Size size);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    // Tells the touch-event handler, holding the widget for the call.
    void notifyTouchEvent(TouchEventType type);

    // Calls a handler of the form (sender, event...) with this widget as the
    // sender, held for the length of the call; a copy is called, so the
    // handler may replace itself.
    template <class Callback, class... Args>
    void callWithSender(const Callback& callback, Args&&... args)
    {
        if (!callback) return;
        const std::shared_ptr<Node> sender = shared_from_this();
        auto copy = callback;
        copy(sender, std::forward<Args>(args)...);
    }

private:
    void syncTouchListener();

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool followsContent_ = true;
    Size contentOwnSize_;
    std::shared_ptr<TouchListener> listener_;
    TouchEventCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine::ui
