/*
 * Opens each one-banner panel under a plain node that plays the hub, touches the centre of its
 * banner and checks what reaches the recording host or the scripted server. The lucky bag is
 * judged by the login commands it sends, the one-yuan offer by its requests, its purchase calls
 * and whether the hub stays in the scene. Both must ignore touches while hidden.
 */
#include "engine/TouchDispatcher.h"
#include "src/PromotionsLayer/onerecharge/OneRechargeLayer.h"
#include "src/PromotionsLayer/quanmin/QuanminsmallLayer.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The two one-banner panels in a stand-in hub.
class BannerPanelsTest : public PromotionsTest {
protected:
    // The hub goes into the scene before the panel is added to it. The fixture keeps its own
    // pointer, so a test can still ask for the hub's parent after the panel has closed it.
    template <class Panel>
    std::shared_ptr<Panel> openPanel()
    {
        hub = engine::Node::create();
        scene->addChild(hub);
        auto panel = Panel::create();
        hub->addChild(panel);
        return panel;
    }
    static engine::Vec2 bannerCentre(const engine::Node& panel)
    {
        const auto box = panel.getChildByName("banner")->getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }
    std::shared_ptr<engine::Node> hub;
};

TEST_F(BannerPanelsTest, TheLuckyBagJoinsOnEveryTouchThatBeginsOnItsVisibleBanner)
{
    auto panel = openPanel<QuanminsmallLayer>();
    EXPECT_TRUE(host->subscribedCommands().contains(806));
    auto& touches = engine::Director::get().touchDispatcher();
    const auto centre = bannerCentre(*panel);
    touches.touchBegan(1, centre);
    touches.touchMoved(1, {centre.x + 80, centre.y});
    touches.touchEnded(1, {centre.x + 80, centre.y});
    touches.tap(centre);
    // One command comes from the touch that moved 80 to the side and one from the tap; nothing
    // limits it to a single join.
    EXPECT_EQ(host->loginCommands().size(), 2U);
    EXPECT_EQ(host->loginCommands()[0], (host::RecordingHost::SentCommand{806, ""}));

    panel->setVisible(false);
    touches.tap(centre);
    EXPECT_EQ(host->loginCommands().size(), 2U) << "a hidden banner sent 806";
}

TEST_F(BannerPanelsTest, TheOneYuanOfferBuysAndClosesTheHubOnce)
{
    answer("oneshop.php", R"({"issuccess":"success"})");
    auto panel = openPanel<OneRechargeLayer>();
    auto& touches = engine::Director::get().touchDispatcher();
    const auto centre = bannerCentre(*panel);
    // A touch that ends outside the banner still asks; a second touch while
    // the request is out asks nothing more.
    touches.touchBegan(1, centre);
    touches.touchEnded(1, {centre.x + 500, centre.y + 300});
    touches.tap(centre);
    settle();
    EXPECT_EQ(hits("oneshop.php"), 1);
    EXPECT_THAT(host->callsNamed("host_call_promotions_purchase"),
                ElementsAre("host_call_promotions_purchase \"1元超值抢购\" 1 7 \"1,2,3,4\" 8 \"\""));
    // No parent means that the hub has left the scene.
    EXPECT_EQ(hub->getParent(), nullptr);
}

TEST_F(BannerPanelsTest, ARefusalShowsTheNoticeAndAFailureLetsTheNextTouchAsk)
{
    answer("oneshop.php", R"({"issuccess":"error"})");
    auto panel = openPanel<OneRechargeLayer>();
    const auto centre = bannerCentre(*panel);
    engine::Director::get().touchDispatcher().tap(centre);
    settle();
    EXPECT_THAT(labelTexts(panel), ::testing::Contains("您已购买一元充值!"));
    EXPECT_NE(hub->getParent(), nullptr);
    for (const auto& child : panel->getChildren()) {
        if (std::dynamic_pointer_cast<TipPopupLayer>(child)) child->removeFromParent();
    }

    answer("oneshop.php", "down", 503);
    engine::Director::get().touchDispatcher().tap(centre);
    settle();
    engine::Director::get().touchDispatcher().tap(centre);
    settle();
    // One request each for the refusal, the 503 and the touch after it; a count of 2 would mean
    // that the failed request still blocked the banner.
    EXPECT_EQ(hits("oneshop.php"), 3);
    EXPECT_TRUE(host->callsNamed("host_call_promotions_purchase").empty());

    panel->setVisible(false);
    engine::Director::get().touchDispatcher().tap(centre);
    settle();
    EXPECT_EQ(hits("oneshop.php"), 3) << "a hidden banner asked";
}

}  // namespace
