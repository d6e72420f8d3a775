#pragma once

#include "engine/Layer.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

// An entry of the older promotions page's list (`createItem`): a layer the
// size of its normal image holding the normal image and, above it, the
// highlighted image, one of them shown at a time.
class PromotionsEntryButton : public engine::Layer {
public:
    static std::shared_ptr<PromotionsEntryButton> create(std::string_view normal, std::string_view highlighted);

    std::string_view typeName() const override { return "PromotionsEntryButton"; }

    // True shows the highlighted image, false the normal one.
    void onpress(bool pressed);
    bool isHighlighted() const;

private:
    std::shared_ptr<engine::Sprite> normal_;
    std::shared_ptr<engine::Sprite> highlighted_;
};
