/*
 * Looking up and storing both call follow() first, so no tree outlives a change of search paths in
 * the cache. Callers share ownership, so a tree they hold survives the clearing.
 */
#include "engine/LayoutCache.h"

#include "engine/FileUtils.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<const nlohmann::json> LayoutCache::find(std::string_view file, const FileUtils& files)
{
    follow(files);
    const auto found = trees_.find(file);
    return found == trees_.end() ? nullptr : found->second;
}

void LayoutCache::keep(std::string file, std::shared_ptr<const nlohmann::json> tree, const FileUtils& files)
{
    follow(files);
    trees_[std::move(file)] = std::move(tree);
}

void LayoutCache::follow(const FileUtils& files)
{
    if (files.searchPathsVersion() == searchPathsVersion_) return;
    trees_.clear();
    searchPathsVersion_ = files.searchPathsVersion();
}

}  // namespace engine
