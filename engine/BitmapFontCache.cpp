/*
 * Looks up bitmap font sizes and remembers each answer under the font name asked for. The first
 * request derives the companion file's name, reads the size through the director's file utilities
 * and falls back to the default if that fails; later requests need no file access.
 */
#include "engine/BitmapFontCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetrics.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

std::optional<double> readSize(const std::string& ownFile)
{
    const auto text = Director::get().fileUtils().getStringFromFile(ownFile);
    if (!text) return std::nullopt;
    const auto json = parseJsonWithinDepth(*text, ownFile);
    if (!json.is_object() || !json.contains("size") || !json["size"].is_number()) return std::nullopt;
    const double size = json["size"].get<double>();
    // Zero and negative sizes count as bad, like a missing one.
    if (!(size > 0)) return std::nullopt;
    return size;
}

}  // namespace

double BitmapFontCache::fontSize(std::string_view fntFile)
{
    if (auto it = sizes_.find(fntFile); it != sizes_.end()) return it->second;
    const std::string own = SpriteFrameCache::ownFileFor(fntFile, ".font.json");
    double size = TextMetrics::kDefaultFontSize;
    if (auto found = readSize(own)) {
        size = *found;
    } else {
        logLine("bitmap font size missing or bad in " + own + ", using " + std::to_string(static_cast<int>(TextMetrics::kDefaultFontSize)));
    }
    // The fallback is stored too, so a bad file is logged once and not read again by this cache.
    sizes_.emplace(fntFile, size);
    return size;
}

}  // namespace engine
