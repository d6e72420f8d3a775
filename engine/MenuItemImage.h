#pragma once

#include "engine/MenuItemSprite.h"

#include <memory>
#include <string_view>

namespace engine {

// A sprite menu item whose looks are image files (an empty name: no look).
class MenuItemImage : public MenuItemSprite {
public:
    static std::shared_ptr<MenuItemImage> create(std::string_view normal, std::string_view selectedLook,
                                                 std::string_view disabled = "", Callback callback = {});

    std::string_view typeName() const override { return "MenuItemImage"; }
};

}  // namespace engine
