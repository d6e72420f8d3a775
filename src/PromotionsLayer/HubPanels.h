#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

class BaseLayer;

// One event panel of the activity hub: the activity whose tab shows it and
// how it is made. The hub makes every panel of the table, in its order,
// when the activity list arrives.
struct HubPanelMaker {
    int code;
    std::string_view field;  // the hub's name for the panel
    std::shared_ptr<BaseLayer> (*make)();
    std::optional<int> tag;
    int z = kDefaultZ;

    // Above the tab list, so a panel's popups cover the tabs.
    static constexpr int kDefaultZ = 2;
};

std::span<const HubPanelMaker> hubPanelMakers();
