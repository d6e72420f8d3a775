/*
 * Both find() and keep() go through follow() first, so a layout kept under earlier search paths is
 * not handed out.
 */
#include "engine/LayoutCache.h"

#include "engine/FileUtils.h"
#include "engine/LayoutBlueprint.h"

namespace engine {

std::shared_ptr<const LayoutBlueprint> LayoutCache::find(std::string_view file, const FileUtils& files)
{
    follow(files);
    const auto found = layouts_.find(file);
    return found == layouts_.end() ? nullptr : found->second;
}

void LayoutCache::keep(std::string file, std::shared_ptr<const LayoutBlueprint> layout, const FileUtils& files)
{
    // Without this, the next find() would notice the changed version and throw away the layout
    // stored here too.
    follow(files);
    layouts_[std::move(file)] = std::move(layout);
}

void LayoutCache::follow(const FileUtils& files)
{
    if (files.searchPathsVersion() == searchPathsVersion_) return;
    layouts_.clear();
    searchPathsVersion_ = files.searchPathsVersion();
}

}  // namespace engine
