#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layers of the source tree and the includes each may make, as the table
// of README.md's Layout section gives them: the first cell names a layer's
// folders (`src/ui/`) or files (`src/entries.h`) in backticks, the
// "may include" cell what it may include, also in backticks. A path belongs
// to the layer that names the longest start of it.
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
    // repository root): within one layer, or to a path its layer names.
    bool allows(std::string_view from, std::string_view to) const;

private:
    std::vector<Layer> layers_;
    std::optional<std::string> error_;
};
