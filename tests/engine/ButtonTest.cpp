/*
 * Sends touches through the dispatcher to buttons and compares the logged events with the expected
 * order. The fixture's buttons share one place and one size, so a single tap can test hit order,
 * swallowing, clipping and visibility between them. Further tests let a handler remove the
 * button's screen during a touch, and check how size and images follow the button's settings.
 */
#include "engine/ui/Button.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using ui::Button;
using ui::TouchEventType;

const char* nameOf(TouchEventType type)
{
    switch (type) {
    case TouchEventType::BEGAN: return "began";
    case TouchEventType::MOVED: return "moved";
    case TouchEventType::ENDED: return "ended";
    case TouchEventType::CANCELED: return "canceled";
    }
    return "?";
}

class ButtonTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Director::get().spriteFrames().addSpriteFrame("btn.png", {100, 40});
        Director::get().spriteFrames().addSpriteFrame("btn_down.png", {100, 40});
    }

    // A 100 x 40 button centred at (200, 100), logging its events as `name`.
    std::shared_ptr<Button> button(const std::string& name, const std::shared_ptr<Node>& parent)
    {
        auto made = Button::create("btn.png", "btn_down.png", "", true);
        made->setPosition(200, 100);
        // Touch and click listeners write to the same list, so a test sees their order relative to
        // each other as well.
        made->addTouchEventListener([this, name](const std::shared_ptr<Node>&, TouchEventType type) {
            events.push_back(name + ":" + nameOf(type));
        });
        made->addClickEventListener([this, name](const std::shared_ptr<Node>&) { events.push_back(name + ":click"); });
        parent->addChild(made);
        return made;
    }

    static TouchDispatcher& touches() { return Director::get().touchDispatcher(); }

    std::vector<std::string> events;
};

TEST_F(ButtonTest, TapInsideClicksWithTheButtonAsSender)
{
    auto ok = button("ok", scene);
    std::shared_ptr<Node> sender;
    // Replaces the logging click listener set in button(), which is why the expected events hold
    // no "ok:click".
    ok->addClickEventListener([&](const std::shared_ptr<Node>& from) { sender = from; });

    // The button reaches from 150 to 250 across and from 80 to 120 up, so this point is inside but
    // off centre.
    touches().tap({240, 110});

    EXPECT_EQ(events, (std::vector<std::string>{"ok:began", "ok:ended"}));
    EXPECT_EQ(sender, ok);
}

TEST_F(ButtonTest, DisabledHiddenOrUntouchableButtonsDoNotClick)
{
    auto disabled = button("disabled", scene);
    disabled->setEnabled(false);
    auto hidden = button("hidden", scene);
    hidden->setVisible(false);
    auto hiddenParent = Layer::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    // This button is visible itself; its hidden parent alone must keep the touch away.
    button("in-hidden-parent", hiddenParent);
    auto untouchable = button("untouchable", scene);
    untouchable->setTouchEnabled(false);

    // All four buttons lie under this point, so one tap tests every case.
    touches().tap({200, 100});

    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(ButtonTest, ReleaseOutsideCancelsAndShowsPressedImageOnlyWhileHeldInside)
{
    auto ok = button("ok", scene);
    touches().touchBegan(1, {200, 100});
    EXPECT_EQ(ok->getShownImage(), "btn_down.png");
    touches().touchMoved(1, {500, 500});
    // The finger is still down, but outside the button the normal image returns.
    EXPECT_EQ(ok->getShownImage(), "btn.png");
    touches().touchEnded(1, {500, 500});

    // A release outside arrives as CANCELED in place of ENDED, and no click follows.
    EXPECT_EQ(events, (std::vector<std::string>{"ok:began", "ok:moved", "ok:canceled"}));
    EXPECT_FALSE(ok->isHighlighted());
}

TEST_F(ButtonTest, SwallowsByDefaultAndPassesTheTouchOnWhenTold)
{
    auto below = button("below", scene);
    auto above = button("above", scene);
    touches().tap({200, 100});
    // The button added last lies on top and takes the touch first; the one below gets nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"above:began", "above:ended", "above:click"}));

    events.clear();
    above->setSwallowTouches(false);
    touches().tap({200, 100});
    // Each phase goes to the upper button before the lower one. A button's click follows its own
    // ended event directly, before the next button hears of the release.
    EXPECT_EQ(events, (std::vector<std::string>{"above:began", "below:began", "above:ended", "above:click",
                                                "below:ended", "below:click"}));
}

TEST_F(ButtonTest, ClippingPanelCutsOffTouchesOutsideIt)
{
    auto panel = ui::Layout::create();
    // The panel ends at 220 while the button goes on to 250, which leaves a strip of 30 that is on
    // the button but cut off.
    panel->setContentSize({220, 200});
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    button("clipped", panel);

    touches().tap({240, 100});  // on the button, right of the panel
    EXPECT_TRUE(events.empty());
    touches().tap({210, 100});
    EXPECT_EQ(events.back(), "clipped:click");
}

TEST_F(ButtonTest, HandlerMayRemoveTheButtonsOwnScreen)
{
    auto screen = Layer::create();
    scene->addChild(screen);
    auto close = button("close", screen);
    // The listener is stored in a button under this screen. A strong pointer would form a cycle
    // and keep both alive after removal.
    std::weak_ptr<Node> weakScreen = screen;
    close->addClickEventListener([weakScreen](const std::shared_ptr<Node>&) {
        if (auto s = weakScreen.lock()) s->removeFromParent();
    });
    std::weak_ptr<Button> weakClose = close;
    // With the local pointers gone, nothing in the test keeps the screen or the button alive, so
    // the weak pointers can show that both were freed.
    screen.reset();
    close.reset();

    touches().tap({200, 100});

    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakClose.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ButtonTest, NoClickAfterTheTouchHandlerClosedTheScreen)
{
    auto screen = Layer::create();
    scene->addChild(screen);
    auto close = button("close", screen);
    // Replaces the logging touch listener but leaves the click listener from button() in place, so
    // an unwanted click would appear as "close:click".
    close->addTouchEventListener([&](const std::shared_ptr<Node>&, TouchEventType type) {
        events.push_back(nameOf(type));
        if (type == TouchEventType::ENDED) screen->removeFromParent();
    });

    touches().tap({200, 100});

    // Removing the screen on ENDED suppresses the click that would otherwise come next, even
    // though the test still holds the screen.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(screen->isCleanedUp());
}

TEST_F(ButtonTest, SetSizeStaysAndDisabledImageShowsWhileDisabled)
{
    auto plain = Button::create("btn.png", "", "btn_down.png", true);
    EXPECT_EQ(plain->getContentSize(), (Size{100, 40}));
    // A size set by hand holds when new images are loaded, until ignoreContentAdaptWithSize(true)
    // returns to the image's own 100 x 40.
    plain->setContentSize({286, 108});
    plain->loadTextures("btn_down.png", "", "", true);
    EXPECT_EQ(plain->getContentSize(), (Size{286, 108}));
    plain->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(plain->getContentSize(), (Size{100, 40}));

    plain->loadTextures("btn.png", "", "btn_down.png", true);
    plain->setEnabled(false);
    // The third image argument is the one shown while the button is disabled.
    EXPECT_EQ(plain->display().image, "btn_down.png");
    plain->setTitleText("已签到");
    EXPECT_EQ(plain->display().text, "已签到");
}

}  // namespace
