/*
 * Parses the README's layer table into a list of layers and answers include questions from it.
 * Parsing is a single pass over the lines: find the section, find the header row with the "may
 * include" column, then turn each row into layers until the table ends. Queries map both paths to
 * their layers by longest match and then compare the names the first layer lists with the second
 * layer.
 */
#include "tests/layers/LayerTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

std::vector<std::string> cellsOf(std::string_view row)
{
    std::vector<std::string> cells;
    std::string cell;
    // The leading pipe is dropped, so the row must not be empty. A cell is stored at its closing
    // pipe, and text after the last pipe is lost: `| a | b |` gives " a " and " b ".
    for (const char c : row.substr(1)) {
        if (c == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    return cells;
}

std::vector<std::string> quotedIn(std::string_view cell)
{
    std::vector<std::string> names;
    for (auto open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
        const auto close = cell.find('`', open + 1);
        // A backtick without a partner ends the search; the names found so far are kept.
        if (close == std::string_view::npos) break;
        names.emplace_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

std::string lowered(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes of
    // non-ASCII text can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isSeparator(std::string_view row) { return row.find_first_not_of("|-: \t") == std::string_view::npos; }

// How much of `path` the layer's name covers: 0 when it does not name it.
std::size_t coverage(std::string_view name, std::string_view path)
{
    // The trailing slash is part of the match, so `base/` covers `base/c.h` (5) but not
    // `baseline/c.h`.
    if (name.ends_with('/')) return path.starts_with(name) ? name.size() : 0;
    return path == name ? name.size() : 0;
}

}  // namespace

LayerTable LayerTable::fromReadme(std::string_view readme)
{
    LayerTable table;
    std::istringstream lines{std::string(readme)};
    std::string line;
    bool inLayout = false;
    std::optional<std::size_t> includeColumn;
    while (std::getline(lines, line)) {
        if (line.starts_with("## ")) {
            // A `###` heading does not start with "## ", so subsections stay inside the section.
            if (inLayout) break;
            inLayout = line == "## Layout";
            continue;
        }
        if (!inLayout || !line.starts_with('|')) {
            // Ends only after a layer was read; a gap between the header and the first row is
            // passed over.
            if (includeColumn && !table.layers_.empty()) break;  // the table ended
            continue;
        }
        const auto cells = cellsOf(line);
        // Rows are skipped until a header has the column, so an earlier table without it does no
        // harm.
        if (!includeColumn) {
            const auto found = std::ranges::find_if(
                cells, [](const std::string& cell) { return lowered(cell).find("may include") != std::string::npos; });
            if (found != cells.end()) includeColumn = static_cast<std::size_t>(found - cells.begin());
            continue;
        }
        if (isSeparator(line)) continue;
        if (cells.size() <= *includeColumn) {
            table.error_ = "a row of the layer table has no \"may include\" cell: " + line;
            return table;
        }
        const auto names = quotedIn(cells.front());
        const auto mayInclude = quotedIn(cells[*includeColumn]);
        if (names.empty()) {
            // Layers of earlier rows stay in the returned table, so callers have to look at
            // error() before using it.
            table.error_ = "a row of the layer table names no folder or file: " + line;
            return table;
        }
        // Each folder of a row is a layer apart; its files are one layer.
        Layer files{{}, mayInclude};
        for (const auto& name : names) {
            if (name.ends_with('/')) {
                table.layers_.push_back({{name}, mayInclude});
            } else {
                files.paths.push_back(name);
            }
        }
        if (!files.paths.empty()) table.layers_.push_back(std::move(files));
    }
    if (table.layers_.empty()) table.error_ = "README.md's Layout section has no table with a \"may include\" column";
    return table;
}

const LayerTable::Layer* LayerTable::layerOf(std::string_view path) const
{
    const Layer* best = nullptr;
    std::size_t bestCoverage = 0;
    for (const auto& layer : layers_) {
        for (const auto& name : layer.paths) {
            // Strictly greater, so on a tie the earlier row wins. For `mid/entries.cpp`, `mid/`
            // covers 4 and the full file name 15, which makes the file's own layer the best.
            if (const auto covered = coverage(name, path); covered > bestCoverage) {
                best = &layer;
                bestCoverage = covered;
            }
        }
    }
    return best;
}

bool LayerTable::names(std::string_view name, const Layer& layer) const
{
    const auto isName = [name](const std::string& path) { return path == name; };
    if (std::ranges::any_of(layer.paths, isName)) return true;
    // A folder that is no layer's own names every layer below it.
    const bool someLayersOwn = std::ranges::any_of(
        layers_, [&isName](const Layer& other) { return std::ranges::any_of(other.paths, isName); });
    // With layers `nest/a/` and `nest/b/` and none called `nest/`, the name `nest/` matches both.
    // Once a layer is called `nest/`, it means that layer alone.
    return !someLayersOwn && name.ends_with('/') &&
           std::ranges::any_of(layer.paths, [name](const std::string& path) { return path.starts_with(name); });
}

bool LayerTable::allows(std::string_view from, std::string_view to) const
{
    const auto* layer = layerOf(from);
    const auto* target = layerOf(to);
    if (!layer || !target) return false;
    // Comparing addresses is enough, as both pointers lead into layers_.
    if (target == layer) return true;
    return std::ranges::any_of(layer->mayInclude, [&](const std::string& name) { return names(name, *target); });
}
