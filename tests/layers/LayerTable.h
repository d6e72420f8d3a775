#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layers of the source tree and the includes each may make, as the table
// of README.md's Layout section gives them, names in backticks. A row's first
// cell names folders (`src/ui/`), each a layer, or files (`src/entries.h`),
// together a layer; its "may include" cell names the layers it may include:
// a layer by one of its names, or, by a folder that is no layer's name,
// every layer below that folder. A path belongs to the layer that names the
// longest start of it.
class LayerTable {
public:
    struct Layer {
        std::vector<std::string> paths;
        std::vector<std::string> mayInclude;
    };

    // The table, or why there is none.
    static LayerTable fromReadme(std::string_view readme);

    const std::optional<std::string>& error() const { return error_; }
    const std::vector<Layer>& layers() const { return layers_; }

    // The layer `path` belongs to; nullptr when none names it.
    const Layer* layerOf(std::string_view path) const;
    // Whether a file at `from` may include `to` (both relative to the
    // repository root): within one layer, or into a layer its layer names.
    bool allows(std::string_view from, std::string_view to) const;

private:
    bool names(std::string_view name, const Layer& layer) const;

    std::vector<Layer> layers_;
    std::optional<std::string> error_;
};
