#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a node looks beyond its box, for the snapshots: how opaque it shows,
// whether it is dimmed or marked, whether it paints its whole box, and the
// lines its text takes.
struct NodeLook {
    // The node's displayed opacity, from 0 to 1.
    double opacity = 1;
    // Disabled, not bright, or tinted grey.
    bool grey = false;
    // Pressed, or tinted a colour: a state the screen marks.
    bool highlighted = false;
    std::optional<engine::Color3B> tint;
    // An image or a colour fill: what lies under its box is covered.
    bool fills = false;

    static NodeLook of(const engine::Node& node, const engine::NodeDisplay& shown);

    // The lines the node's text shows: as the engine's text layout wraps
    // them for a label or text widget, else split at line ends.
    static std::vector<std::string> lines(const engine::Node& node, const engine::NodeDisplay& shown);

    // An image's file or frame name without its folders and extension,
    // shortened with "…" to fit `width` at `fontSize`; empty when not even
    // a few characters fit.
    static std::string imageLabel(std::string_view image, double width, double fontSize);
};
