#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImages.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A touchable image with a title. Its size is the normal image's, unless a
// size was set; it shows the pressed image while held and the disabled image
// while not enabled or not bright (each where loaded, else the normal one).
class Button : public Widget {
public:
    static std::shared_ptr<Button> create();
    // `fromFrames`: the names are frames of loaded frame sheets, else files.
    static std::shared_ptr<Button> create(std::string_view normal, std::string_view pressed = "",
                                          std::string_view disabled = "", bool fromFrames = false);

    Button();
    std::string_view typeName() const override { return "Button"; }
    NodeDisplay display() const override;

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled = "",
                      bool fromFrames = false);
    const std::string& getNormalImage() const { return images_.main(); }
    const std::string& getPressedImage() const { return images_.held(); }
    const std::string& getDisabledImage() const { return images_.marked(); }
    bool isFromFrames() const { return images_.isFromFrames(); }
    // The image the button shows in its present state.
    const std::string& getShownImage() const;

    void setTitleText(std::string text) { title_ = std::move(text); }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(double size) { titleFontSize_ = size; }
    double getTitleFontSize() const { return titleFontSize_; }
    void setTitleFontName(std::string name) { titleFontName_ = std::move(name); }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleColor(Color3B color) { titleColor_ = color; }
    Color3B getTitleColor() const { return titleColor_; }

private:
    WidgetImages images_;
    std::string title_;
    double titleFontSize_;
    std::string titleFontName_;
    Color3B titleColor_;
};

}  // namespace engine::ui
