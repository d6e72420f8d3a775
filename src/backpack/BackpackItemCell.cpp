/*
 * Builds one grid cell from layered nodes and switches its look, count and touch listener.
 * create() stores the data and then builds the children, which the other methods use without null
 * checks, so a cell has to come from create(). Selection has no flag of its own: it is the
 * visibility of nodeSelected.
 */
#include "src/backpack/BackpackItemCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchListener.h"
#include "engine/ui/ImageView.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kCountFont = "res/fonts/allmeishuzi.fnt";
constexpr std::string_view kIconExtension = ".png";
constexpr double kIconScale = 0.9;
constexpr double kCountScale = 0.8;
constexpr double kCountRightInset = 8;
constexpr double kCountBottomInset = 6;

}  // namespace

std::shared_ptr<BackpackItemCell> BackpackItemCell::create(std::shared_ptr<PropCell> data, std::string_view icon,
                                                           std::string_view cellImage, std::string_view iconFolder)
{
    auto cell = std::make_shared<BackpackItemCell>();
    // Set before build(), which reads the count from it.
    cell->data = std::move(data);
    cell->build(icon, cellImage, iconFolder);
    return cell;
}

void BackpackItemCell::build(std::string_view icon, std::string_view cellImage, std::string_view iconFolder)
{
    nodeNomal = engine::ui::ImageView::create(cellImage, true);
    nodeNomal->setAnchorPoint({0, 0});
    const engine::Size size = nodeNomal->getContentSize();
    // The cell takes the size of its image, and the icon and count are placed from that size.
    setContentSize(size);
    addChild(nodeNomal);

    nodeSelected = engine::Sprite::createWithSpriteFrameName(cellImage);
    nodeSelected->setPosition(size.width / 2, size.height / 2);
    // Hidden at first, so a new cell reports itself as not pressed.
    nodeSelected->setVisible(false);
    addChild(nodeSelected);

    if (!icon.empty()) {
        std::string image;
        image.reserve(iconFolder.size() + icon.size() + kIconExtension.size());
        image.append(iconFolder).append(icon).append(kIconExtension);
        // A missing icon is logged by the lookup and leaves the cell without one.
        auto sprite = engine::Sprite::create(image);
        if (sprite->hasImage()) {
            sprite->setScale(kIconScale);
            sprite->setPosition(size.width / 2, size.height / 2);
            addChild(std::move(sprite));
        }
    }

    // Added last, so the number is drawn over the icon. It starts as the bare number; showCount()
    // later writes it with an "x", as in "x5".
    labNum = engine::Label::createWithBMFont(kCountFont, std::to_string(data->count));
    labNum->setScale(kCountScale);
    // Anchored at its lower-right corner, so longer numbers grow to the left. In a cell 100 wide
    // the text ends at 92.
    labNum->setAnchorPoint({1, 0});
    labNum->setPosition(size.width - kCountRightInset, kCountBottomInset);
    addChild(labNum);
}

void BackpackItemCell::onpress(bool selected)
{
    nodeNomal->setVisible(!selected);
    nodeSelected->setVisible(selected);
}

bool BackpackItemCell::isPressed() const { return nodeSelected->isVisible(); }

void BackpackItemCell::showCount() { labNum->setString("x" + std::to_string(data->count)); }

bool BackpackItemCell::holds(engine::Vec2 worldPoint) const { return nodeNomal->hitTest(worldPoint); }

void BackpackItemCell::setListener(std::shared_ptr<engine::TouchListener> touchListener)
{
    // Replacing the listener would lose the pointer that removeListener() needs to unregister the
    // first one.
    if (listener) return;
    listener = std::move(touchListener);
    addTouchListener(listener);
}

void BackpackItemCell::removeListener()
{
    // Calling this without a listener does nothing, so repeated removal is harmless. The reset
    // afterwards lets setListener() accept a new one.
    if (!listener) return;
    removeTouchListener(listener);
    listener.reset();
}
