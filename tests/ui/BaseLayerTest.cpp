#include "src/ui/BaseLayer.h"

#include "engine/TouchListener.h"
#include "src/entries.h"
#include "tests/support/SystemTest.h"
#include "tests/support/TouchesBeneath.h"

#include <string>
#include <vector>

namespace {

// A screen that hears replies and counts its hooks.
class RecordingScreen : public BaseLayer {
public:
    static std::shared_ptr<RecordingScreen> create(bool hearReplies)
    {
        auto layer = construct<RecordingScreen>();
        // Replies are opt-in; the connection-loss list is joined by construction alone, with or
        // without this call.
        if (hearReplies) layer->funcRegist2CommandHandler();
        return layer;
    }
    bool funcReceiveServerCommand(int command, const std::string&, int) override
    {
        replies.push_back(command);
        return true;
    }
    // Neither override calls its base, yet a removed screen is gone from the reply list while the
    // test still holds it. Leaving the list therefore must not depend on a subclass calling up.
    void onExit() override { ++exits; }
    void onCleanup() override { ++cleanups; }

    std::vector<int> replies;
    int exits = 0;
    int cleanups = 0;
};

class BaseLayerTest : public SystemTest {
protected:
    // An empty body will do, as the screens record just the command number.
    void reply(int command) { funcReceiveCommandFromHost(command, "", 0, 0); }
};

TEST_F(BaseLayerTest, ConstructionCentresTheLayerAndListsItForConnectionLossOnly)
{
    auto layer = RecordingScreen::create(false);
    // Half of 1136 x 640. Placed by its centre there, the layer has its lower left corner at the
    // window's origin, so (10, 20) maps to itself below.
    EXPECT_EQ(layer->getPosition(), (engine::Vec2{568, 320}));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->gVisibleSize, (engine::Size{1136, 640}));
    scene->addChild(layer);
    EXPECT_EQ(layer->convertToWorldSpace({10, 20}), (engine::Vec2{10, 20})) << "its space is the window's";
    EXPECT_EQ(CommandHandler::ConnectionBrokenListener().size(), 1u);
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
    layer->removeFromParent();
}

TEST_F(BaseLayerTest, RegisteredScreenHearsRepliesThroughItsOwnHookUntilCleanedUp)
{
    auto screen = RecordingScreen::create(true);
    scene->addChild(screen);
    reply(831);
    reply(7);
    EXPECT_EQ(screen->replies, (std::vector<int>{831, 7}));

    screen->removeFromParent();
    reply(831);
    EXPECT_EQ(screen->replies.size(), 2u);
    EXPECT_EQ(screen->exits, 1);
    EXPECT_EQ(screen->cleanups, 1);
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
}

TEST_F(BaseLayerTest, UnregisteredScreenHearsNoReplyButClosesOnConnectionLoss)
{
    auto screen = RecordingScreen::create(false);
    scene->addChild(screen);
    reply(1);
    EXPECT_TRUE(screen->replies.empty());
    funcConnectBroken();
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(screen->cleanups, 1);
}

TEST_F(BaseLayerTest, ConnectionLossClosesEveryScreenAndThePopupInsideOne)
{
    auto first = RecordingScreen::create(true);
    auto popup = RecordingScreen::create(false);
    auto second = RecordingScreen::create(true);
    scene->addChild(first);
    first->addChild(popup);
    scene->addChild(second);
    // With the strong pointers gone, the scene owns both screens and `first` owns the popup.
    // Closing `first` also takes down the popup, which is on the loss list itself, so the dispatch
    // has to cope with entries vanishing under it.
    std::weak_ptr<BaseLayer> weakFirst = first, weakPopup = popup, weakSecond = second;
    first.reset();
    popup.reset();
    second.reset();

    funcConnectBroken();

    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(weakFirst.expired());
    EXPECT_TRUE(weakPopup.expired());
    EXPECT_TRUE(weakSecond.expired());
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
    EXPECT_TRUE(CommandHandler::ConnectionBrokenListener().empty());
}

TEST_F(BaseLayerTest, ScreenClosingItselfMidDispatchLeavesLaterScreensTheirReply)
{
    class ClosingScreen : public RecordingScreen {
    public:
        bool funcReceiveServerCommand(int command, const std::string& body, int error) override
        {
            RecordingScreen::funcReceiveServerCommand(command, body, error);
            // Gives up the scene's ownership while this call is still running, and changes the
            // listener list in the middle of a dispatch. Both screens return true and both get the
            // command, so that value does not end the dispatch.
            removeFromParent();
            return true;
        }
    };
    auto closing = BaseLayer::construct<ClosingScreen>();
    closing->funcRegist2CommandHandler();
    auto other = RecordingScreen::create(true);
    scene->addChild(closing);
    scene->addChild(other);
    std::weak_ptr<BaseLayer> weakClosing = closing;
    closing.reset();

    reply(42);

    EXPECT_TRUE(weakClosing.expired());
    EXPECT_EQ(other->replies, (std::vector<int>{42}));
    other->removeFromParent();
}

TEST_F(BaseLayerTest, LayerNeverCleanedUpLeavesBothListsWhenReleased)
{
    {
        // Never added to a scene, the layer gets no cleanup call; its destruction alone has to
        // take it off both lists.
        auto screen = RecordingScreen::create(true);
        EXPECT_EQ(CommandHandler::CommandHandler_Listeners().size(), 1u);
    }
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
    EXPECT_TRUE(CommandHandler::ConnectionBrokenListener().empty());
    reply(1);
    EXPECT_EQ(host->removeLoadingCount(), 0);
}

TEST_F(BaseLayerTest, HiddenModalLayerLetsTouchesThroughAndClaimsThemWhenShown)
{
    const TouchesBeneath beneath(*scene);
    beneath.node().setContentSize({1136, 640});
    auto modal = RecordingScreen::create(false);
    modal->registerTouchEvent();
    scene->addChild(modal);

    auto tap = [] { engine::Director::get().touchDispatcher().tap({900, 100}); };
    tap();
    EXPECT_EQ(beneath.count(), 0);
    modal->setVisible(false);
    tap();
    EXPECT_EQ(beneath.count(), 1);
    modal->setVisible(true);
    tap();
    EXPECT_EQ(beneath.count(), 1);
    modal->removeFromParent();
}

TEST_F(BaseLayerTest, ModalLayerMayCloseItselfAndItsParentFromItsOwnTouch)
{
    class SelfClosing : public BaseLayer {
    public:
        // The parent leaves the scene first, so the layer's own removal runs when its parent may
        // already be gone.
        void touched() { if (auto parent = getParent()) parent->removeFromParent(); removeFromParent(); }
    };
    auto holder = RecordingScreen::create(false);
    auto layer = BaseLayer::construct<SelfClosing>();
    auto listener = engine::TouchListener::create();
    std::weak_ptr<SelfClosing> weak = layer;
    listener->swallowTouches = true;
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    // A strong capture would make a cycle of layer and listener, and `weak` would never expire.
    // The locked pointer keeps the layer alive until touched() returns.
    listener->onTouchEnded = [weak](const engine::Touch&) { if (auto l = weak.lock()) l->touched(); };
    layer->addTouchListener(listener);
    holder->addChild(layer);
    scene->addChild(holder);
    std::weak_ptr<BaseLayer> weakHolder = holder;
    holder.reset();
    layer.reset();
    listener.reset();

    engine::Director::get().touchDispatcher().tap({100, 100});

    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(weakHolder.expired());
}

}  // namespace
