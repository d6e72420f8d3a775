/*
 * Places the badge in the host's own coordinates and adds it as a child, so it moves with the
 * host.
 */
#include "src/ui/screen/RedDot.h"

#include "engine/Sprite.h"
#include "src/config/RedDot.h"

std::shared_ptr<engine::Sprite> addRedDot(engine::Node& host, const RedDotPlace& place)
{
    auto dot = engine::Sprite::create(RED_DOT_RES_PATH);
    const auto size = host.getContentSize();
    engine::Vec2 centre{size.width + place.offset.x, size.height + place.offset.y};
    // The sprite is positioned by its centre: a 20 by 20 badge on a 100 by 80 host without offset
    // lands at (90, 70).
    if (place.point == RedDotPoint::TOP_RIGHT) {
        const auto badge = dot->getContentSize();
        centre.x -= badge.width / 2;
        centre.y -= badge.height / 2;
    }
    dot->setPosition(centre);
    host.addChild(dot, place.zOrder);
    return dot;
}
