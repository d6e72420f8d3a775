/*
 * Walks the top folders of the table's layers, reads their sources line by line and turns each
 * disallowed include into a line of text. Paths are handled relative to the root with forward
 * slashes, so that they compare directly with the names in the table. The folder set picks what to
 * walk and also tells project includes in angle brackets from library ones.
 */
#include "tests/layers/IncludeScan.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace {

std::set<std::string> topFolders(const LayerTable& table)
{
    std::set<std::string> folders;
    for (const auto& layer : table.layers()) {
        // A path without a slash is kept whole, since substr takes npos as "to the end"; the walk
        // then skips it unless it is a directory.
        for (const auto& path : layer.paths) folders.insert(path.substr(0, path.find('/')));
    }
    return folders;
}

bool isSource(const std::filesystem::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

void scanFile(const LayerTable& table, const std::filesystem::path& root, const std::string& file,
              const std::set<std::string>& folders, std::vector<std::string>& found)
{
    // One finding stands for the whole file: without a layer there are no arrows to check its
    // includes against.
    if (!table.layerOf(file)) {
        found.push_back(file + " is in no layer of README.md's table");
        return;
    }
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(root / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const auto included = match[2].str();
        const bool quoted = match[1] == "\"";
        // `<vector>` has no slash, so the whole word is looked up and skipped; `<src/a.h>` is
        // checked when `src` is a top folder.
        if (!quoted && !folders.contains(included.substr(0, included.find('/')))) continue;  // a library's
        const auto where = file + ":" + std::to_string(number) + " includes " + included;
        // Resolved from the root only, so an include relative to the including file's own folder
        // is reported.
        if (!std::filesystem::is_regular_file(root / included)) {
            found.push_back(where + ", which is not a file from the repository root");
        } else if (!table.allows(file, included)) {
            found.push_back(where + ": that arrow is not in README.md's table");
        }
    }
}

}  // namespace

std::vector<std::string> forbiddenIncludes(const LayerTable& table, const std::filesystem::path& root)
{
    std::vector<std::string> found;
    const auto folders = topFolders(table);
    for (const auto& folder : folders) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            scanFile(table, root, entry.path().lexically_relative(root).generic_string(), folders, found);
        }
    }
    // Directory iteration has no specified order; sorting keeps the report the same between runs.
    std::ranges::sort(found);
    return found;
}
