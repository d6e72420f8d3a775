/*
 * Builds the claim window as one layer: a background around the given centre, an inner panel with
 * a picture and two numbers, and a menu whose two buttons share one closing callback. The
 * positions come from the sizes of the loaded pictures, so a background of another size moves the
 * buttons with it. The layer is returned without a parent and shows once the caller adds it to a
 * node.
 */
#include "src/ranklist/earlier/ClaimTip.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "src/ranklist/earlier/PageLooks.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/widgets/CustomMenu.h"

#include <string>

namespace ranklist::earlier {
namespace {

constexpr const char* kTicketsBackground = "src/ranklist/paihangbang/bg-tipjq.png";
constexpr double kFontSize = 26;
constexpr double kCloseInset = 30;
constexpr double kOkLift = 50;

std::shared_ptr<engine::Label> tipText(long long number, engine::Vec2 position)
{
    auto label = engine::Label::createWithSystemFont(std::to_string(number), "Arial", kFontSize);
    label->setPosition(position);
    return label;
}

}  // namespace

std::shared_ptr<engine::Node> createClaimTip(int page, long long place, long long amount, engine::Vec2 centre)
{
    auto tip = engine::Layer::create();
    tip->setName("claimTip");
    setLayerShield(tip);

    // Page 2 pays in lottery tickets, not gold, and has its own background, made from a picture
    // file instead of a sprite frame.
    auto background = page == 2 ? engine::Sprite::create(kTicketsBackground)
                                : engine::Sprite::createWithSpriteFrameName("bg-tip.png");
    background->setPosition(centre);
    tip->addChild(background);
    const auto size = background->getContentSize();
    // The sprite is anchored at its middle, so the lower left corner is half a size away: centre
    // (640, 360) and size 600 x 400 give (340, 160), which puts the close button at (910, 530).
    const engine::Vec2 corner{centre.x - size.width / 2, centre.y - size.height / 2};

    auto inner = engine::Sprite::createWithSpriteFrameName("bg-tip01.png");
    inner->setPosition(centre);
    tip->addChild(inner);
    const auto innerSize = inner->getContentSize();
    auto picture = engine::Sprite::createWithSpriteFrameName(lookOfPage(page).tipPicture);
    picture->setPosition(innerSize.width / 4, innerSize.height / 2);
    inner->addChild(picture);
    inner->addChild(tipText(place, {innerSize.width * 0.6, innerSize.height * 0.65}));
    inner->addChild(tipText(amount, {innerSize.width * 0.6, innerSize.height * 0.35}));

    // The buttons inside the tip hold this callback; a strong pointer here would make the tip own
    // itself and never be freed.
    const std::weak_ptr<engine::Node> weak = tip;
    const auto closeTip = [weak](const std::shared_ptr<engine::Node>&) {
        if (auto shown = weak.lock()) shown->removeFromParent();
    };
    auto close = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("btn-close.png"),
                                                engine::Sprite::createWithSpriteFrameName("btn-close01.png"));
    close->setName("tipCloseBtn");
    close->setPosition(corner.x + size.width - kCloseInset, corner.y + size.height - kCloseInset);
    close->setCallback(closeTip);
    auto ok = CreateCustomMenu("btn1-01.png", "btn1-qd.png", "btn1-02.png", "btn1-qd.png");
    ok->setName("tipOkBtn");
    ok->setPosition(centre.x, corner.y + kOkLift);
    ok->setCallback(closeTip);
    auto menu = engine::Menu::create({close, ok});
    // With the menu at the origin, the button positions worked out in the tip's coordinates hold
    // unchanged.
    menu->setPosition(0, 0);
    tip->addChild(menu);
    return tip;
}

}  // namespace ranklist::earlier
