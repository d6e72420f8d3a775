#include "src/ui/dialogs/TipPopupLayer.h"

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/entries.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

#include <vector>

namespace {

class TipPopupLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        screen = engine::Node::create();
        scene->addChild(screen);
    }

    void TearDown() override
    {
        // Fixture members outlive TearDown, so the node is released by hand before the base class
        // cleans up.
        screen.reset();
        ScreenTest::TearDown();
    }

    // Opened as every caller opens it: on its own screen, with its text.
    std::shared_ptr<TipPopupLayer> openPopup()
    {
        auto popup = TipPopupLayer::create();
        screen->addChild(popup, 30);
        popup->addChild(engine::Label::createWithTTF("签到成功", "fonts/fangzheng.ttf", 24), 10);
        return popup;
    }

    static std::shared_ptr<engine::ui::Button> button(const std::shared_ptr<TipPopupLayer>& popup, const char* name)
    {
        return popup->findChildByName<engine::ui::Button>(name);
    }

    std::shared_ptr<engine::Node> screen;
};

TEST_F(TipPopupLayerTest, PopupDimsTheWindowAndShowsConfirmCentredWithCancelHidden)
{
    auto popup = openPopup();
    auto dim = std::dynamic_pointer_cast<engine::LayerColor>(popup->getChildren().front());
    ASSERT_TRUE(dim) << "the dim is the first child";
    // 153 of 255 is a dim of 60 percent.
    EXPECT_EQ(dim->getOpacity(), 153);
    EXPECT_EQ(dim->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(dim->getWorldBoundingBox(), (engine::Rect{{0, 0}, {1136, 640}}));

    ASSERT_TRUE(popup->btn_left);
    ASSERT_TRUE(popup->btn_right);
    ASSERT_TRUE(popup->text_tipsContent);
    // A local x of 0 lands at 568, half the window's width of 1136, so the button's parent has its
    // origin on the centre line.
    EXPECT_EQ(popup->btn_left->getPositionX(), 0);
    EXPECT_NEAR(popup->btn_left->getWorldBoundingBox().midX(), 568, 1e-9) << "confirm sits at the visible centre's x";
    EXPECT_FALSE(popup->btn_right->isVisible());
    EXPECT_TRUE(button(popup, "Button_1")->isVisible());
}

TEST_F(TipPopupLayerTest, EitherButtonRunsTheCallbacksOnceInOrderThenClosesThePopup)
{
    for (const char* name : {"Button_2", "Button_1"}) {
        std::vector<int> calls;
        auto popup = openPopup();
        popup->registerCallback([&] { calls.push_back(1); });
        popup->registerCallback(nullptr);
        // The popup is captured by reference. A captured copy of the pointer would make the popup
        // own itself through its callback, and it would never expire below.
        popup->registerCallback([&] {
            calls.push_back(2);
            EXPECT_TRUE(popup->getParent()) << "callbacks run before the popup is removed";
        });
        // Holds the button so that it can be tapped again after the popup has gone. That second
        // tap must add nothing to the calls.
        auto pressed = button(popup, name);
        std::weak_ptr<TipPopupLayer> weak = popup;

        tap(pressed);
        tap(pressed);

        EXPECT_EQ(calls, (std::vector<int>{1, 2})) << name;
        EXPECT_EQ(popup->getParent(), nullptr) << name;
        popup.reset();
        EXPECT_TRUE(weak.expired());
    }
}

TEST_F(TipPopupLayerTest, PopupWithoutCallbacksSimplyCloses)
{
    auto popup = openPopup();
    tap(button(popup, "Button_1"));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(TipPopupLayerTest, CallbackMayCloseTheCallersScreen)
{
    auto popup = openPopup();
    std::weak_ptr<engine::Node> weakScreen = screen;
    popup->registerCallback([this] { screen->removeFromParent(); screen.reset(); });
    // The button is held only to tap it. Once the local pointer is dropped, the popup belongs to
    // the screen, which its own callback then destroys in the middle of the press.
    auto confirm = popup->btn_left;
    popup.reset();
    tap(confirm);
    confirm.reset();
    EXPECT_TRUE(weakScreen.expired());
}

TEST_F(TipPopupLayerTest, PopupBlocksTouchesBeneathAndConnectionLossClosesItWithoutCallbacks)
{
    const TouchesBeneath beneath(*screen, -1);
    int calls = 0;
    auto popup = openPopup();
    popup->registerCallback([&] { ++calls; });

    engine::Director::get().touchDispatcher().tap({20, 20});
    EXPECT_EQ(beneath.count(), 0);
    funcConnectBroken();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(calls, 0);
    engine::Director::get().touchDispatcher().tap({20, 20});
    EXPECT_EQ(beneath.count(), 1);
}

TEST_F(TipPopupLayerTest, PopupWithoutItsLayoutClosesAtTheNextFrameInsteadOfTrappingThePlayer)
{
    // With no search path the layout cannot be found. This has to come before the popup is
    // created, or its buttons would still load.
    engine::Director::get().fileUtils().setSearchPaths({});
    int calls = 0;
    auto popup = openPopup();
    popup->registerCallback([&] { ++calls; });
    EXPECT_FALSE(popup->btn_left);
    advance(1.0 / 60);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Closing for want of a layout still runs the callbacks, once, so the caller's flow goes on. A
    // lost connection differs in this.
    EXPECT_EQ(calls, 1);
}

}  // namespace
