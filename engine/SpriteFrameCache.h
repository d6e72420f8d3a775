#pragma once

#include "engine/Geometry.h"
#include "engine/ImageName.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Sizes of images, which carry no pixels here. A frame sheet named X.plist
// by a screen is our own file X.sheet.json beside it:
//   {"frames": {"frame.png": [width, height], ...}}
// A plain image file gives its size from its PNG header.
class SpriteFrameCache {
public:
    // An image as a node shows it: its shared name, and its size when found.
    struct ShownImage {
        ImageName name;
        std::optional<Size> size;
    };

    // Loads a frame sheet by the name the screen uses; a missing or bad
    // sheet is logged and adds nothing. Loading a sheet twice is harmless.
    bool addSpriteFramesWithFile(std::string_view sheetPath);
    void addSpriteFrame(std::string name, Size size);
    // Forgets every sheet, frame and image size; missing images already
    // reported stay reported.
    void removeAll();
    bool hasFrame(std::string_view name) const;
    std::optional<Size> frameSize(std::string_view name) const;

    // A frame of that name, else the image file's size; a missing image is
    // logged once and gives std::nullopt.
    std::optional<Size> imageSize(std::string_view nameOrPath);
    // As imageSize, with the name a node keeps; an empty name is no image
    // and is not logged.
    ShownImage show(std::string_view nameOrPath);

    // Our file for a name the screens use: the same path with its extension
    // replaced by `suffix`.
    static std::string ownFileFor(std::string_view name, std::string_view suffix);

private:
    struct Frame {
        Size size;
        std::shared_ptr<const std::string> sharedName;  // made when a node first shows it
    };
    // The frame or the image file's size, kept once read; nullptr (logged
    // once) when missing.
    Frame* find(std::string_view nameOrPath);

    std::map<std::string, Frame, std::less<>> frames_;
    std::set<std::string, std::less<>> loadedSheets_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
