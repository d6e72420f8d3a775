#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

class TipPopupLayer;
class tipsDialogLayer;
namespace engine {
class Node;
}

// How a notice's text is set: the label over the popup's panel.
struct NoticeLook {
    std::string font = "fonts/fangzheng.ttf";
    // `font` names a system font instead of a font file.
    bool systemFont = false;
    double fontSize = 24;
    engine::Color3B color = {};  // white
    // From the window's centre.
    engine::Vec2 offset{0, 0};
    // Wraps and centres the text in this width; 0 keeps it on one line.
    double wrapWidth = 0;
    int zOrder = 0;
};

// The one notice: the modal popup with a label of `text`, added to `parent`.
std::shared_ptr<TipPopupLayer> showNotice(engine::Node& parent, const std::string& text, const NoticeLook& look = {});

// The one confirm notice: the confirm dialog with its confirm button alone,
// which only closes it, showing `text` above `parent`'s content.
std::shared_ptr<tipsDialogLayer> showConfirmNotice(engine::Node& parent, std::string text);
