/*
 * Exercises the builders that turn pairs of image names into menu items and buttons, checking both
 * what they draw and where their taps go. The fixture registers 120x50 backgrounds and 60x20
 * foregrounds, and the expected sizes and centres below follow from those figures. Tests of looks
 * inspect the built nodes directly, while tests of taps first put the item or button into the
 * scene and count callbacks. An item needs a menu around it to be tapped here, so the custom item
 * is wrapped in one by the test, whereas the custom button brings its own.
 */
#include "src/ui/widgets/CustomMenu.h"

#include "engine/GLProgram.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "src/ui/widgets/FramedListButton.h"
#include "tests/support/ScreenTest.h"

#include <string>

namespace {

class CustomMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto& frames = engine::Director::get().spriteFrames();
        // The two sizes differ on purpose: a look that took its size from the foreground would
        // report 60x20 and fail the 120x50 checks.
        for (const char* name : {"bg.png", "bg-on.png", "bg-off.png"}) frames.addSpriteFrame(name, {120, 50});
        for (const char* name : {"fg.png", "fg-on.png", "fg-off.png"}) frames.addSpriteFrame(name, {60, 20});
    }

    // A composite look: the background with the foreground centred on it.
    static void expectComposite(const std::shared_ptr<engine::Node>& look, const std::string& background,
                                const std::string& foreground)
    {
        auto back = std::dynamic_pointer_cast<engine::Sprite>(look);
        // A failed fatal assertion returns from this helper alone, so the calling test carries on
        // with its next check.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getImageName(), background);
        ASSERT_EQ(back->getChildrenCount(), 1u);
        auto front = std::dynamic_pointer_cast<engine::Sprite>(back->getChildren().front());
        EXPECT_EQ(front->getImageName(), foreground);
        // Half of the 120x50 background is (60, 25); the position is relative to the background
        // because the foreground is its child.
        EXPECT_EQ(front->getPosition(), (engine::Vec2{60, 25}));
    }

    // Treats the presence of a GL program as grey, which works because these tests expect a node
    // that was not greyed to have none. It looks at one node and not at its children, so a
    // composite needs a check for each of its two sprites.
    static bool isGrey(const std::shared_ptr<engine::Node>& node) { return node->getGLProgram() != nullptr; }
};

TEST_F(CustomMenuTest, MenuItemHasTwoOrThreeLooksByTheDisabledNamesGiven)
{
    // The last field is the expected result, the others are input. A disabled look needs both
    // names: with "bg-off.png" alone there is none, even when grey is asked for, and with both
    // names the grey flag changes the shader but not whether the look exists.
    struct Case {
        std::string disabledBackground;
        std::string disabledForeground;
        bool gray;
        bool disabledLook;
    };
    const Case cases[] = {
        {"", "", false, false},
        {"bg-off.png", "", true, false},
        {"", "fg-off.png", true, false},
        {"bg-off.png", "fg-off.png", false, true},
        {"bg-off.png", "fg-off.png", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disabledBackground + "|" + c.disabledForeground + (c.gray ? " grey" : ""));
        auto item = CreateCustomMenu("bg.png", "fg.png", "bg-on.png", "fg-on.png", c.disabledBackground,
                                     c.disabledForeground, c.gray);
        expectComposite(item->getNormalImage(), "bg.png", "fg.png");
        expectComposite(item->getSelectedImage(), "bg-on.png", "fg-on.png");
        EXPECT_FALSE(isGrey(item->getNormalImage()));
        EXPECT_EQ(item->getContentSize(), (engine::Size{120, 50}));
        // Fatal because the lines after it dereference the disabled image; rows that expect none
        // stop at the continue below.
        ASSERT_EQ(item->getDisabledImage() != nullptr, c.disabledLook);
        if (!c.disabledLook) continue;
        const auto& disabled = item->getDisabledImage();
        expectComposite(disabled, "bg-off.png", "fg-off.png");
        EXPECT_EQ(isGrey(disabled), c.gray);
        // Background and foreground must agree, since a shader set on the background alone would
        // leave the foreground in colour.
        EXPECT_EQ(isGrey(disabled->getChildren().front()), c.gray);
    }
}

TEST_F(CustomMenuTest, FrameNameBuilderNeverGreys)
{
    // Same images as the last two rows of the table above, but this builder takes no grey
    // argument, so a disabled look without a program is the one valid outcome.
    auto item = CreateCustomMenuWithFrameName("bg.png", "fg.png", "bg-on.png", "fg-on.png", "bg-off.png", "fg-off.png");
    ASSERT_NE(item->getDisabledImage(), nullptr);
    EXPECT_FALSE(isGrey(item->getDisabledImage()));
}

TEST_F(CustomMenuTest, TheLeaderboardsOkButtonTakesTapsInAMenu)
{
    // Leaves out the disabled names and the grey flag, so this also covers the builder's default
    // arguments.
    auto item = CreateCustomMenu("bg.png", "fg.png", "bg-on.png", "fg-on.png");
    int taps = 0;
    item->setCallback([&](const std::shared_ptr<engine::Node>&) { ++taps; });
    item->setPosition(568, 320);
    auto menu = engine::Menu::create({item});
    // With the menu at the origin, the item's position within the menu is also its position in the
    // scene.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    tap(item);
    EXPECT_EQ(taps, 1);
}

TEST_F(CustomMenuTest, CustomButtonIsCoveredByItsItem)
{
    // Registers sizes for names that are meant to be loaded as files. 80x40 differs from the
    // fixture's 120x50, so the button's size can be traced to this background.
    for (const char* file : {"f-bg.png", "f-bg-on.png"})
        engine::Director::get().spriteFrames().addSpriteFrame(file, {80, 40});
    const auto built = CreateCustomButton("f-bg.png", "fg.png", "f-bg-on.png", "fg-on.png");
    ASSERT_NE(built.button, nullptr);
    ASSERT_NE(built.item, nullptr);
    EXPECT_EQ(built.button->getContentSize(), (engine::Size{80, 40}));
    // Anchor and position at zero, for the item and for the menu that holds it, line the item's
    // lower left corner up with the button's. An offset in either would shift the area that takes
    // taps away from the button.
    EXPECT_EQ(built.item->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(built.item->getPosition(), (engine::Vec2{0, 0}));
    auto menu = std::dynamic_pointer_cast<engine::Menu>(built.button->getChildren().front());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(built.item->getParent(), menu);
    EXPECT_FALSE(std::dynamic_pointer_cast<engine::Sprite>(built.item->getNormalImage())->isSpriteFrame())
        << "the images are files";

    int taps = 0;
    built.item->setCallback([&](const std::shared_ptr<engine::Node>&) { ++taps; });
    built.button->setPosition(300, 300);
    scene->addChild(built.button);
    // Taps the item and not the button, as the callback sits on the item.
    tap(built.item);
    EXPECT_EQ(taps, 1);
}

TEST_F(CustomMenuTest, WidgetButtonsTakeTheTouchesTheirSwitchedOffItemCannot)
{
    const auto built = createWidgetButton("bg.png", "bg-on.png");
    // The item is there for its looks: being disabled it takes no touch, so the click listener has
    // to be on the button. It is placed at the button's centre, (60, 25) for 120x50.
    EXPECT_FALSE(built.item->isEnabled());
    EXPECT_EQ(built.button->getContentSize(), (engine::Size{120, 50}));
    EXPECT_EQ(built.item->getPosition(), (engine::Vec2{60, 25}));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(built.item->getNormalImage())->isSpriteFrame());

    int clicks = 0;
    built.button->addClickEventListener([&](const std::shared_ptr<engine::Node>&) { ++clicks; });
    built.button->setPosition(400, 300);
    scene->addChild(built.button);
    tap(built.button);
    EXPECT_EQ(clicks, 1);

    auto fromFiles = createWidgetButton2("bg.png", "bg-on.png");
    EXPECT_EQ(fromFiles->getContentSize(), (engine::Size{120, 50}));
    // Loads a 60x20 image into a 120x50 button. The size must stay as it was, so layouts built
    // around the button do not move when its picture is exchanged.
    fromFiles->loadTextures("fg.png", "fg-on.png", "", true);
    EXPECT_EQ(fromFiles->getContentSize(), (engine::Size{120, 50})) << "its size is not the image's";
}

TEST_F(CustomMenuTest, FramedListButtonSwitchesOnlyForOneAndTwo)
{
    auto button = CreateButtonWithFrameName("bg.png", "bg-on.png", "fg.png", "fg-on.png");
    expectComposite(button->normalLook(), "bg.png", "fg.png");
    expectComposite(button->pressedLook(), "bg-on.png", "fg-on.png");
    EXPECT_EQ(button->getContentSize(), (engine::Size{120, 50}));
    EXPECT_EQ(button->normalLook()->getPosition(), (engine::Vec2{60, 25}));

    struct Case {
        int flag;
        bool normalShown;
    };
    // The order of the rows matters, as one button goes through them all. Flag 2 shows the pressed
    // look and 1 the normal one; 0 and 3 follow each of them to show that other values keep
    // whatever is on display, pressed the first time and normal the second.
    for (const auto& c :
         {Case{2, false}, Case{0, false}, Case{3, false}, Case{1, true}, Case{0, true}, Case{3, true}}) {
        button->switchLook(c.flag);
        EXPECT_EQ(button->normalLook()->isVisible(), c.normalShown) << c.flag;
        EXPECT_EQ(button->pressedLook()->isVisible(), !c.normalShown) << c.flag;
    }
}

}  // namespace
