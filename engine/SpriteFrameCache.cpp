#include "engine/SpriteFrameCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Width and height from a PNG's IHDR chunk.
std::optional<Size> pngSize(const std::string& bytes)
{
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, so the reads
    // below stay in bounds.
    if (bytes.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < sizeof kSignature; ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    }
    if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Most significant byte first: 00 00 01 2C gives 300. The cast keeps bytes from 0x80 up
        // from being sign-extended.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return Size{static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

}  // namespace

std::string SpriteFrameCache::ownFileFor(std::string_view name, std::string_view suffix)
{
    const auto slash = name.find_last_of('/');
    const auto dot = name.find_last_of('.');
    // A dot counts only after the last slash: "res/coin.plist" loses its ending, "res.v2/coin"
    // keeps its whole path.
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string base(hasExtension ? name.substr(0, dot) : name);
    return base + std::string(suffix);
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath)
{
    if (loadedSheets_.contains(sheetPath)) return true;
    const std::string own = ownFileFor(sheetPath, ".sheet.json");
    const auto text = Director::get().fileUtils().getStringFromFile(own);
    if (!text) {
        logLine("frame sheet not found: " + std::string(sheetPath));
        return false;
    }
    const auto json = parseJsonWithinDepth(*text, own);
    if (json.is_discarded() || !json.is_object() || !json.contains("frames") || !json["frames"].is_object()) {
        logLine("frame sheet unreadable: " + own);
        return false;
    }
    for (const auto& [name, size] : json["frames"].items()) {
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
            logLine("frame sheet " + own + ": bad size for " + name);
            continue;
        }
        frames_[name] = Frame{Size{size[0].get<double>(), size[1].get<double>()}, nullptr};
    }
    loadedSheets_.emplace(sheetPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(std::string name, Size size) { frames_[std::move(name)] = Frame{size, nullptr}; }

void SpriteFrameCache::removeAll()
{
    frames_.clear();
    loadedSheets_.clear();
}

bool SpriteFrameCache::hasFrame(std::string_view name) const { return frames_.find(name) != frames_.end(); }

std::optional<Size> SpriteFrameCache::frameSize(std::string_view name) const
{
    auto it = frames_.find(name);
    if (it == frames_.end()) return std::nullopt;
    return it->second.size;
}

SpriteFrameCache::Frame* SpriteFrameCache::find(std::string_view nameOrPath)
{
    if (auto it = frames_.find(nameOrPath); it != frames_.end()) return &it->second;
    if (const auto bytes = Director::get().fileUtils().getStringFromFile(nameOrPath)) {
        if (auto size = pngSize(*bytes)) {
            return &frames_.insert_or_assign(std::string(nameOrPath), Frame{*size, nullptr}).first->second;
        }
    }
    if (reportedMissing_.emplace(nameOrPath).second) logLine("image not found: " + std::string(nameOrPath));
    return nullptr;
}

std::optional<Size> SpriteFrameCache::imageSize(std::string_view nameOrPath)
{
    if (const Frame* frame = find(nameOrPath)) return frame->size;
    return std::nullopt;
}

SpriteFrameCache::ShownImage SpriteFrameCache::show(std::string_view nameOrPath)
{
    if (nameOrPath.empty()) return {};
    Frame* frame = find(nameOrPath);
    if (!frame) return {ImageName(std::make_shared<const std::string>(nameOrPath)), std::nullopt};
    if (!frame->sharedName) frame->sharedName = std::make_shared<const std::string>(nameOrPath);
    return {ImageName(frame->sharedName), frame->size};
}

}  // namespace engine
