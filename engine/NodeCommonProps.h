#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Node;
class UiProps;

// The properties any node of a layout file may have (see UiLoader), read
// and checked once when the file is read, then applied to every node built
// from it.
class NodeCommonProps {
public:
    NodeCommonProps() = default;
    // Throws UiProps::Error on a bad value.
    explicit NodeCommonProps(const UiProps& props);

    // After the type's own properties: a size here fixes the node's size
    // whatever its image or text.
    void applyTo(Node& node) const;

private:
    // Read in this order, so that of several bad values the first is told.
    std::optional<std::string> name_;
    std::optional<int> tag_;
    std::optional<Vec2> anchor_;
    std::optional<bool> ignoreAnchor_;
    std::optional<Size> size_;
    std::optional<Vec2> position_;
    std::optional<Vec2> scale_;
    std::optional<double> rotation_;
    std::optional<bool> visible_;
    std::optional<std::uint8_t> opacity_;
    std::optional<Color3B> color_;
    std::optional<int> zOrder_;
};

}  // namespace engine
