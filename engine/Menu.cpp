/*
 * Routes touches to the items of a menu. create() builds the menu and registers it as a touch
 * listener; onTouchBegan() decides whether to claim a touch, and the later calls keep the
 * selection in step with the finger until it lifts.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/TouchListener.h"

namespace engine {

std::shared_ptr<Menu> Menu::create(const std::vector<std::shared_ptr<MenuItem>>& items)
{
    auto menu = std::make_shared<Menu>();
    const Size window = Director::get().getWinSize();
    menu->setPosition(window.width / 2, window.height / 2);
    for (const auto& item : items) menu->addChild(item);
    menu->listen();
    return menu;
}

void Menu::listen()
{
    auto listener = TouchListener::forwardingTo<&Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded,
                                                &Menu::onTouchCancelled>(sharedAs<Menu>());
    listener->swallowTouches = true;
    addTouchListener(std::move(listener));
}

std::shared_ptr<MenuItem> Menu::itemAt(Vec2 worldPoint) const
{
    const auto children = childrenInDrawOrder();
    // Walks backwards so that the item drawn last, on top, wins. Hidden or disabled items and
    // other children are passed over, so an item beneath them can be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->getWorldBoundingBox().containsPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch)
{
    if (!enabled_) return false;
    auto item = itemAt(touch.location);
    if (!item) return false;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch)
{
    auto item = itemAt(touch.location);
    // Acts on a change only; sliding off every item gives null, which clears the selection.
    if (item != selected_.lock()) select(item);
}

void Menu::onTouchEnded(const Touch& touch)
{
    auto item = itemAt(touch.location);
    // Deselects before activate(), so the callback finds no item held, while the local `item`
    // keeps the item alive through the call.
    select(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { select(nullptr); }

void Menu::select(const std::shared_ptr<MenuItem>& item)
{
    if (auto previous = selected_.lock()) previous->unselected();
    selected_ = item;
    if (item) item->selected();
}

}  // namespace engine
