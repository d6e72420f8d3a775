/*
 * Taps a one-item menu through the Director's touch dispatcher and checks when the item's callback
 * runs, which look the item shows meanwhile, and whether a listener below still gets the touch.
 * The fixture builds the item and its menu anew for each test, and the callback counts its runs in
 * activations. Tests that need another state change the item, its callback or the menu first and
 * then send the same tap.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class MenuTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto& frames = engine::Director::get().spriteFrames();
        frames.addSpriteFrame("normal.png", {100, 40});
        frames.addSpriteFrame("pressed.png", {100, 40});
        frames.addSpriteFrame("off.png", {100, 40});
        item = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("normal.png"),
                                              engine::Sprite::createWithSpriteFrameName("pressed.png"),
                                              engine::Sprite::createWithSpriteFrameName("off.png"),
                                              [this](const std::shared_ptr<engine::Node>&) { ++activations; });
        item->setPosition(200, 100);
        menu = engine::Menu::create({item});
        // A new menu sits at (568, 320) and would carry the item along; at the origin the item
        // stays at (200, 100), where the tests tap.
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }

    std::shared_ptr<engine::MenuItemSprite> item;
    std::shared_ptr<engine::Menu> menu;
    int activations = 0;
};

TEST_F(MenuTest, StartsWithItsOriginAtTheWindowsCentre)
{
    EXPECT_EQ(engine::Menu::create()->getPosition(), (Vec2{568, 320}));
}

TEST_F(MenuTest, ATapActivatesTheItemAndALiftElsewhereDoesNot)
{
    engine::Director::get().touchDispatcher().tap({200, 100});
    EXPECT_EQ(activations, 1);
    auto& touches = engine::Director::get().touchDispatcher();
    touches.touchBegan(1, {200, 100});
    EXPECT_EQ(item->getShownImage(), item->getSelectedImage());
    touches.touchMoved(1, {400, 300});
    EXPECT_EQ(item->getShownImage(), item->getNormalImage());
    // The lift is 200 units to the right of an item 100 wide, so the count stays at the 1 of the
    // first tap.
    touches.touchEnded(1, {400, 300});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, ADisabledItemShowsItsLookAndTakesNoTap)
{
    item->setEnabled(false);
    EXPECT_EQ(item->getShownImage(), item->getDisabledImage());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    engine::Director::get().touchDispatcher().tap({200, 100});
    // The first tap met a disabled item in an enabled menu; the next meets an enabled item in a
    // disabled menu. Either one must block the callback.
    menu->setEnabled(false);
    item->setEnabled(true);
    engine::Director::get().touchDispatcher().tap({200, 100});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, AClaimedTouchIsSwallowed)
{
    bool reached = false;
    auto below = engine::TouchListener::create();
    below->onTouchBegan = [&reached](const engine::Touch&) { return reached = true; };
    scene->addTouchListener(below);
    engine::Director::get().touchDispatcher().tap({200, 100});
    EXPECT_FALSE(reached);
    // A tap clear of the item shows that the listener does work, so the false above comes from the
    // menu claiming the touch.
    engine::Director::get().touchDispatcher().tap({600, 500});
    EXPECT_TRUE(reached);
}

TEST_F(MenuTest, AnItemMayCloseItsMenu)
{
    // The menu leaves the tree while its own touch is still being handled; the fixture's pointers
    // keep menu and item alive meanwhile.
    item->setCallback([this](const std::shared_ptr<engine::Node>&) { menu->removeFromParent(); });
    engine::Director::get().touchDispatcher().tap({200, 100});
    EXPECT_EQ(menu->getParent(), nullptr);
}

TEST_F(MenuTest, AnImageItemWithoutASelectedLookShowsItsNormalOne)
{
    auto image = engine::MenuItemImage::create("", "");
    EXPECT_EQ(image->getShownImage(), nullptr);
    auto framed = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("normal.png"), nullptr);
    framed->selected();
    EXPECT_EQ(framed->getShownImage(), framed->getNormalImage());
    EXPECT_EQ(framed->getContentSize(), (engine::Size{100, 40}));
}

}  // namespace
