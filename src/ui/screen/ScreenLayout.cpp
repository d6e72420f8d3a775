/*
 * Holds a loaded or handed-over layout root, which may be null, and words the log line for a
 * widget that was not found.
 */
#include "src/ui/screen/ScreenLayout.h"

#include "engine/Log.h"
#include "engine/UiLoader.h"

ScreenLayout::ScreenLayout(std::string_view screen, std::string_view file)
    : screen_(screen), file_(file), root_(engine::UiLoader::createNode(file))
{
    // The loader has logged why a file did not load.
}

ScreenLayout::ScreenLayout(std::string_view screen, std::string_view file, std::shared_ptr<engine::Node> root)
    : screen_(screen), file_(file), root_(std::move(root))
{
}

void ScreenLayout::logMissing(std::string_view name, bool ofOtherType) const
{
    // Reads "S: layout F has no W", or "S: layout F has a W of another type".
    engine::logLine(screen_ + ": layout " + file_ + (ofOtherType ? " has a " : " has no ") + std::string(name) +
                    (ofOtherType ? " of another type" : ""));
}
