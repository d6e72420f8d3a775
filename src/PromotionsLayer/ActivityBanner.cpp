/*
 * Makes a panel's banner from a sprite sheet and tests touches against it. make loads the sheet
 * before it asks for the frame by name. touches compares world coordinates and refuses a banner
 * whose panel, or a parent of it, is hidden.
 */
#include "src/PromotionsLayer/ActivityBanner.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchListener.h"
#include "engine/ui/Scale9Sprite.h"

namespace ActivityBanner {

namespace {
constexpr std::string_view kSheet = "src/PromotionsLayer/res/roomsportdong.plist";
}

std::shared_ptr<engine::Node> make(std::string_view frame)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(kSheet);
    auto banner = engine::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    banner->setName("banner");
    banner->setPosition(kPosition);
    return banner;
}

bool touches(const engine::Node& panel, const engine::Node& banner, const engine::Touch& touch)
{
    return panel.isVisibleInTree() && banner.getWorldBoundingBox().containsPoint(touch.location);
}

}  // namespace ActivityBanner
