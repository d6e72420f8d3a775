#pragma once

#include "engine/Geometry.h"
#include "engine/ui/EditBox.h"

#include <memory>
#include <string>

// What an input box is: its look, its name for tools and scenarios, and how
// it takes text.
struct InputBoxStyle {
    std::string name;
    engine::Size size;
    std::string backgroundFrame;  // stretched behind the text
    std::string font;
    double fontSize = 0;
    std::string placeholder;
    int maxLength = 0;
    bool doneKey = false;
    engine::ui::EditBox::InputFlag inputFlag = engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE;
};

// The one input-box builder: an edit box anchored at its centre, placed at
// `centre` in its parent's coordinates. The caller adds it.
std::shared_ptr<engine::ui::EditBox> makeInputBox(const InputBoxStyle& style, engine::Vec2 centre);
