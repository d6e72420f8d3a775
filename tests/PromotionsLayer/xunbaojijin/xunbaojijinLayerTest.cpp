/*
 * Opens the fund panel against a canned reply for fund.php, taps its two buttons and reads the
 * purchases the host recorded. The reply's result decides everything: empty lets each button buy
 * its fund, while any other result stops both from selling. Expected marks, tints and touch states
 * are read from the button nodes themselves.
 */
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/xunbaojijin/xunbaojijinLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The number after the quoted list, 6 here and 7 below, is the same value that marks Button_1 or
// Button_2 as held when it comes back as the reply's result.
constexpr const char* kCaptainPurchase = "host_call_promotions_purchase \"船长基金\" 198 7 \"1,2,3,4\" 6 \"\"";
constexpr const char* kNoblePurchase = "host_call_promotions_purchase \"贵族基金\" 388 7 \"1,2,3,4\" 7 \"\"";

// The panel in a stand-in hub, as the hub holds it.
class XunbaojijinLayerTest : public PromotionsTest {
protected:
    // The reply is set before the panel is made, and settle() lets it arrive. Clearing the calls
    // last leaves purchases() with only what later taps cause.
    void open(const std::string& reply, int status = 200)
    {
        answer("fund.php", reply, status);
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = xunbaojijinLayer::create();
        hub->addChild(panel);
        settle();
        host->clearCalls();
    }
    std::shared_ptr<engine::ui::Button> button(const char* name) const
    {
        return panel->findChildByName<engine::ui::Button>(name);
    }
    std::vector<std::string> purchases() const { return host->callsNamed("host_call_promotions_purchase"); }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<xunbaojijinLayer> panel;
};

TEST_F(XunbaojijinLayerTest, WithNoFundHeldEachButtonBuysItsFund)
{
    open(R"({"issuccess":"success","result":""})");
    EXPECT_EQ(hits("fund.php"), 1);
    EXPECT_FALSE(panel->m_boughtFund.has_value());
    // Tapping twice must give two calls: asking for a purchase neither locks the button nor counts
    // as holding the fund.
    tap(button("Button_1"));
    tap(button("Button_1"));
    tap(button("Button_2"));
    EXPECT_THAT(purchases(), ElementsAre(kCaptainPurchase, kCaptainPurchase, kNoblePurchase));
    EXPECT_EQ(panel->findChildByName("boughtMark"), nullptr);
}

TEST_F(XunbaojijinLayerTest, AHeldFundIsMarkedAndNeitherIsSold)
{
    struct Case {
        const char* result;
        const char* held;    // the marked button, or none
        const char* dimmed;  // the button that takes no touches
    };
    // A result that names neither fund, such as "sold out", marks and dims nothing, yet still
    // stops both sales.
    const Case cases[] = {{"6", "Button_1", "Button_2"}, {"7", "Button_2", "Button_1"}, {"sold out", nullptr, nullptr}};
    for (const auto& c : cases) {
        open(nlohmann::json{{"issuccess", "error"}, {"result", c.result}}.dump());
        EXPECT_EQ(panel->m_boughtFund, c.result);
        for (const char* name : {"Button_1", "Button_2"}) {
            // The null test comes first because a std::string cannot be compared with a null
            // pointer.
            const bool held = c.held && std::string(name) == c.held;
            const bool dimmed = c.dimmed && std::string(name) == c.dimmed;
            EXPECT_EQ(button(name)->findChildByName("boughtMark") != nullptr, held) << c.result << " " << name;
            const engine::Color3B tint = held ? engine::Color3B{179, 179, 179} : engine::Color3B{};
            EXPECT_EQ(button(name)->getColor(), tint) << c.result << " " << name;
            EXPECT_EQ(button(name)->isTouchEnabled(), !dimmed) << c.result << " " << name;
            EXPECT_EQ(button(name)->isBright(), !dimmed) << c.result << " " << name;
            tap(button(name));
        }
        EXPECT_TRUE(purchases().empty()) << c.result;
        hub->removeFromParent();
    }
}

TEST_F(XunbaojijinLayerTest, WithoutAnAnswerTheButtonsDoNothing)
{
    // A failing status with valid JSON and a good status with a broken body must both leave the
    // buttons inert.
    for (const auto& [body, status] : std::vector<std::pair<std::string, int>>{{"{}", 500}, {"not json", 200}}) {
        open(body, status);
        tap(button("Button_1"));
        tap(button("Button_2"));
        EXPECT_TRUE(purchases().empty()) << body;
        hub->removeFromParent();
    }
}

TEST_F(XunbaojijinLayerTest, AReplyAfterTheHubClosedIsDropped)
{
    answer("fund.php", R"({"issuccess":"error","result":"6"})");
    hub = engine::Node::create();
    scene->addChild(hub);
    panel = xunbaojijinLayer::create();
    hub->addChild(panel);
    // The hub goes before settle() delivers the reply. The fixture's own pointer keeps the panel
    // alive, so its fields can still be read.
    hub->removeFromParent();
    settle();
    EXPECT_FALSE(panel->m_boughtFund.has_value());
    EXPECT_EQ(panel->findChildByName("boughtMark"), nullptr);
}

}  // namespace
