#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// A layer with one sprite frame per character of the number in decimal.
// The frame of a character is `digitPicture` cut before the character that
// precedes its first ".", followed by the character and ".png" (any one
// digit's frame names them all: "num_7.png" gives "num_0.png" ... and
// "num_-.png"). Sprites stand on their lower-left corners, each
// overlapping the one before by 3 (its unscaled width, or height when
// `vertical`, minus 3 further on). With `scaled` each sprite is scaled by
// `scale`, 0.8 when none. The layer is one sprite's size times the count
// along the row, anchored at its centre. A `digitPicture` with no character
// before a "." is logged and gives nullptr.
std::shared_ptr<engine::Layer> ComposeNumberPicture(std::int64_t number, std::string_view digitPicture, bool scaled,
                                                    std::optional<double> scale = std::nullopt, bool vertical = false);

// One image of several files side by side: the first file's sprite,
// anchored at the middle of its left edge, carries the others as children
// in a row from its right edge; its size becomes the row's width by its own
// height. nullptr for no files.
std::shared_ptr<engine::Sprite> mergeImgs(const std::vector<std::string>& paths);
