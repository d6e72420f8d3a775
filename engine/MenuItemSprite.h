#pragma once

#include "engine/MenuItem.h"

#include <memory>

namespace engine {

// A menu item with a look per state: normal, selected while held, disabled
// while not enabled. A missing selected or disabled look shows the normal
// one. The looks are its children, their lower-left corners on its origin;
// the item is the size of its normal look.
class MenuItemSprite : public MenuItem {
public:
    static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Node> normal, std::shared_ptr<Node> selectedLook,
                                                  std::shared_ptr<Node> disabled = nullptr, Callback callback = {});

    std::string_view typeName() const override { return "MenuItemSprite"; }

    void setNormalImage(std::shared_ptr<Node> image);
    void setSelectedImage(std::shared_ptr<Node> image);
    void setDisabledImage(std::shared_ptr<Node> image);
    const std::shared_ptr<Node>& getNormalImage() const { return normal_; }
    const std::shared_ptr<Node>& getSelectedImage() const { return selected_; }
    const std::shared_ptr<Node>& getDisabledImage() const { return disabled_; }
    // The look shown now; none when the item has no normal look.
    std::shared_ptr<Node> getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceLook(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image);
    void updateLooks();

    std::shared_ptr<Node> normal_;
    std::shared_ptr<Node> selected_;
    std::shared_ptr<Node> disabled_;
};

}  // namespace engine
