#pragma once

#include "engine/Layer.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

// One tab of the category menu: its normal and highlighted frames (the base
// name followed by "0.png" and "1.png"), lower-left corners on its origin,
// exactly one of them visible. As large as its normal frame.
class BackpackMenuTab : public engine::Layer {
public:
    static std::shared_ptr<BackpackMenuTab> create(std::string_view baseName);

    std::string_view typeName() const override { return "BackpackMenuTab"; }

    // true: highlighted; false: normal.
    void onpress(bool pressed);
    bool isHighlighted() const;

private:
    std::shared_ptr<engine::Sprite> normal_;
    std::shared_ptr<engine::Sprite> highlighted_;
};
