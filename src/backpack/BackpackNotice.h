#pragma once

#include <string>

namespace engine {
class Node;
}

// The backpack's notices: a confirm dialog of type 0 with its confirm button
// only, showing one text, added to `parent` above its content.
void showBackpackNotice(engine::Node& parent, const std::string& text);
