/*
 * Gathers folders and sheet names in call order and touches neither until load runs.
 */
#include "src/ui/screen/ScreenResources.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "src/config/WritablePath.h"

ScreenResources& ScreenResources::writableFolder(std::string_view folder)
{
    writableFolders_.emplace_back(folder);
    return *this;
}

ScreenResources& ScreenResources::sheets(std::initializer_list<std::string_view> files)
{
    sheets_.insert(sheets_.end(), files.begin(), files.end());
    return *this;
}

void ScreenResources::load() const
{
    // Folders go in first, so the sheets below are looked up with those search paths already in
    // place.
    for (const auto& folder : writableFolders_) addWritableSearchPath(folder);
    auto& frames = engine::Director::get().spriteFrames();
    for (const auto& sheet : sheets_) frames.addSpriteFramesWithFile(sheet);
}
