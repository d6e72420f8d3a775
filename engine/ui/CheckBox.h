#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImages.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A box that a tap selects or deselects. Its size is the background
// image's, unless a size was set. A tap that ends inside flips the state and
// then tells the event listener; setSelected() changes the state silently.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(const std::shared_ptr<Node>& sender, EventType type)>;

    static std::shared_ptr<CheckBox> create();
    // `fromFrames`: the names are frames of loaded frame sheets, else files.
    static std::shared_ptr<CheckBox> create(std::string_view background, std::string_view cross,
                                            bool fromFrames = false);

    CheckBox();
    std::string_view typeName() const override { return "CheckBox"; }
    NodeDisplay display() const override;

    // The box, the box while held, and the mark shown over it when selected.
    void loadTextures(std::string_view background, std::string_view backgroundSelected, std::string_view cross,
                      bool fromFrames = false);
    const std::string& getBackgroundImage() const { return images_.main(); }
    const std::string& getCrossImage() const { return images_.marked(); }
    bool isFromFrames() const { return images_.isFromFrames(); }

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }

    // One listener; a new one replaces the old.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

protected:
    void onTouchEnded(const Touch& touch) override;

private:
    WidgetImages images_;
    bool selected_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
