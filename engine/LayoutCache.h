#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FileUtils;
class LayoutBlueprint;

// Layout files already read and checked, by the name they were looked up
// by, so that a screen opened again builds its nodes from what was read.
// A name may find another file once the search paths change (a hot update
// adds a folder in front), so any change of them empties the cache.
// Reach it through Director::get().layouts().
class LayoutCache {
public:
    // Null when `file` was not kept since the search paths last changed.
    std::shared_ptr<const LayoutBlueprint> find(std::string_view file, const FileUtils& files);
    void keep(std::string file, std::shared_ptr<const LayoutBlueprint> layout, const FileUtils& files);
    // Every file is read again when next asked for.
    void clear() { layouts_.clear(); }

private:
    // Drops every file kept under other search paths.
    void follow(const FileUtils& files);

    std::uint64_t searchPathsVersion_ = 0;
    std::map<std::string, std::shared_ptr<const LayoutBlueprint>, std::less<>> layouts_;
};

}  // namespace engine
