#include "engine/ui/Widget.h"

#include "engine/TouchListener.h"

namespace engine::ui {

std::shared_ptr<Widget> Widget::create() { return make<Widget>(); }

Widget::Widget() { setAnchorPoint({0.5, 0.5}); }

void Widget::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    syncTouchListener();
}

void Widget::setSwallowTouches(bool swallow)
{
    swallow_ = swallow;
    // Without a listener the value waits in swallow_ until syncTouchListener() makes one.
    if (listener_) listener_->swallowTouches = swallow;
}

void Widget::addTouchEventListener(TouchEventCallback callback)
{
    touchCallback_ = std::move(callback);
    syncTouchListener();
}

void Widget::addClickEventListener(ClickCallback callback)
{
    clickCallback_ = std::move(callback);
    syncTouchListener();
}

void Widget::setContentSize(Size size)
{
    followsContent_ = false;
    Node::setContentSize(size);
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    followsContent_ = ignore;
    // Calls the base, since Widget::setContentSize() would clear followsContent_ again. Content of
    // 80 by 30 in a widget set to 100 by 100 brings the size back to 80 by 30.
    if (ignore) Node::setContentSize(contentOwnSize_);
}

void Widget::setContentSizeFromContent(Size size)
{
    contentOwnSize_ = size;
    if (followsContent_) Node::setContentSize(size);
}

bool Widget::hitTest(Vec2 worldPoint) const
{
    if (!getWorldBoundingBox().containsPoint(worldPoint)) return false;
    for (auto ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor.get());
        if (widget && widget->clipsChildren() && !widget->getWorldBoundingBox().containsPoint(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch)
{
    if (!enabled_ || !hitTest(touch.location)) return false;
    highlighted_ = true;
    notifyTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(const Touch& touch)
{
    // Sliding off the widget drops the highlight and sliding back restores it; the touch stays
    // claimed.
    highlighted_ = hitTest(touch.location);
    notifyTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(const Touch& touch)
{
    highlighted_ = false;
    if (!enabled_ || !hitTest(touch.location)) {
        notifyTouchEvent(TouchEventType::CANCELED);
        return;
    }
    // Keeps the widget alive for the click if the ENDED handler drops the last other reference.
    const auto self = shared_from_this();
    notifyTouchEvent(TouchEventType::ENDED);
    // The touch handler may have closed the widget's screen.
    if (isCleanedUp() || !clickCallback_) return;
    auto callback = clickCallback_;  // the handler may replace itself
    callback(self);
}

void Widget::onTouchCancelled(const Touch&)
{
    highlighted_ = false;
    notifyTouchEvent(TouchEventType::CANCELED);
}

void Widget::notifyTouchEvent(TouchEventType type) { callWithSender(touchCallback_, type); }

void Widget::syncTouchListener()
{
    if (!touchEnabled_) {
        if (listener_) removeTouchListener(listener_);
        listener_.reset();
        highlighted_ = false;
        return;
    }
    if (listener_ || weak_from_this().expired()) return;
    auto listener = TouchListener::forwardingTo<&Widget::onTouchBegan, &Widget::onTouchMoved, &Widget::onTouchEnded,
                                                &Widget::onTouchCancelled>(sharedAs<Widget>());
    listener->swallowTouches = swallow_;
    listener_ = listener;
    addTouchListener(std::move(listener));
}

}  // namespace engine::ui
