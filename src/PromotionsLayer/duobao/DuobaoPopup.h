#pragma once

#include <memory>
#include <string>

class JiangquanduobaoLayer;
class ScreenLayout;
namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

// The ticket treasure draw's popups: the rules, the player's numbers and the
// records each open as a modal popup over the panel's pages.
namespace DuobaoPopup {

// A modal popup named `name` of the layout's content over a dim, centred
// above the pages; the layout's `closeButton` removes it.
std::shared_ptr<engine::Node> open(JiangquanduobaoLayer& panel, ScreenLayout& layout, std::string name,
                                   const std::shared_ptr<engine::ui::Button>& closeButton);

// The rules; null when their layout is incomplete.
std::shared_ptr<engine::Node> createRuleLayer(JiangquanduobaoLayer& panel);

}  // namespace DuobaoPopup
