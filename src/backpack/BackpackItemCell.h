#pragma once

#include "engine/Node.h"
#include "src/backpack/PropRecord.h"

#include <memory>
#include <string_view>

namespace engine {
class Label;
class Sprite;
class TouchListener;
namespace ui {
class ImageView;
}
}  // namespace engine

// One item cell of the grid: the cell image, its selected look, the item's
// icon and the count. Placed by its lower-left corner.
class BackpackItemCell : public engine::Node {
public:
    // `icon` is the item's icon id (none when empty); `cellImage` the frame
    // of both looks; `iconFolder` the folder of the item icons.
    static std::shared_ptr<BackpackItemCell> create(std::shared_ptr<PropCell> data, std::string_view icon,
                                                    std::string_view cellImage, std::string_view iconFolder);

    std::string_view typeName() const override { return "BackpackItemCell"; }

    // true: the selected look; false: the normal one.
    void onpress(bool selected);
    bool isPressed() const;
    // The count as "x" and the number, after an operation changed it.
    void showCount();
    // Inside the normal image, and inside the scroll view that shows it.
    bool holds(engine::Vec2 worldPoint) const;

    // A cell that has a listener keeps it.
    void setListener(std::shared_ptr<engine::TouchListener> touchListener);
    void removeListener();

    std::shared_ptr<PropCell> data;
    std::shared_ptr<engine::ui::ImageView> nodeNomal;  // the touch target
    std::shared_ptr<engine::Sprite> nodeSelected;
    std::shared_ptr<engine::Label> labNum;
    std::shared_ptr<engine::TouchListener> listener;

private:
    void build(std::string_view icon, std::string_view cellImage, std::string_view iconFolder);
};
