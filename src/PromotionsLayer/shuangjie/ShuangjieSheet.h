#pragma once

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

#include <string_view>

// The double-festival event's frame sheet, which its pages draw from.
namespace ShuangjieSheet {

inline constexpr std::string_view kSheet = "src/PromotionsLayer/res/shuangjiesport/shuangjiepls.plist";

// Loading it again is harmless; a missing sheet is logged.
inline void load() { engine::Director::get().spriteFrames().addSpriteFramesWithFile(kSheet); }

}  // namespace ShuangjieSheet
