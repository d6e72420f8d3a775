/*
 * Drives the promotions page against a canned web answer at kScript and checks the request it
 * sends, the notice it shows, the highlight on its entries and how it closes. The answer is set
 * before the page is built, and settle() then lets the request finish, so a test reads the result
 * straight after openPage. The page's children and buttons are read back as plain vectors, which
 * lets one comparison cover both the content and the number of items.
 */
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "src/ui/widgets/TwoLookButton.h"
#include "src/PromotionsLayer/older/PromotionsLayer.h"
#include "src/entries.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

constexpr const char* kScript = "/index.php/Actinfo/getdata.php";

class PromotionsLayerTest : public PromotionsTest {
protected:
    // The player id in the request does not come from these arguments: the query is "?userid=7"
    // although 渠道&1, 9 and 2 are passed in. If the entry returns some other type, the failure is
    // recorded and nullptr comes back, so check the result before using it in a loop.
    std::shared_ptr<PromotionsLayer> openPage(const std::string& body, int status = 200)
    {
        web.setPage(kScript, status, body);
        auto page = std::dynamic_pointer_cast<PromotionsLayer>(runPromotionsLayer("渠道&1", "9", "2"));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        scene->addChild(page);
        settle();
        return page;
    }

    // The name is the only guard for the static cast, so "notOpen" has to stay reserved for
    // labels.
    static std::vector<std::string> notices(const PromotionsLayer& page)
    {
        std::vector<std::string> texts;
        for (const auto& child : page.getChildren()) {
            if (child->getName() == "notOpen") texts.push_back(std::static_pointer_cast<engine::Label>(child)->getString());
        }
        return texts;
    }

    // Keeps the order of m_btns, so position 1 in the result is the state of m_btns[1].
    static std::vector<bool> highlighted(const PromotionsLayer& page)
    {
        std::vector<bool> states;
        for (const auto& button : page.m_btns) states.push_back(button->isPressed());
        return states;
    }

    static engine::Vec2 centreOf(const engine::Node& node)
    {
        const auto box = node.getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }
};

TEST_F(PromotionsLayerTest, AsksOnceWithThePlayersOwnIdOnlyAndNoBusyIndicator)
{
    auto page = openPage(R"({"isopen":"success","endtime":0,"data":[{"id":3}]})");
    EXPECT_THAT(web.targets(kScript), ElementsAre(std::string(kScript) + "?userid=7"));
    EXPECT_THAT(host->callsNamed("host_set_wait_state"), ::testing::IsEmpty());
}

// A notice needs status 200 and the string "error" or "danger". The same "error" body under status
// 500 shows nothing, and neither does a number, an array or text that is not JSON.
TEST_F(PromotionsLayerTest, TheAnswerDecidesTheNotice)
{
    struct Case {
        std::string body;
        int status;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {R"({"isopen":"error","endtime":0,"data":[]})", 200, {"活动暂未开启,敬请期待..."}},
        {R"({"isopen":"danger"})", 200, {"商品还没有准备好,敬请期待..."}},
        {R"({"isopen":"success","endtime":100,"data":[{"id":2},{"id":5}]})", 200, {}},
        {R"({"isopen":"closed"})", 200, {}},
        {R"({"isopen":1})", 200, {}},
        {R"({"isopen":"error"})", 500, {}},
        {"not json", 200, {}},
        {R"(["error"])", 200, {}},
    };
    for (const auto& c : cases) {
        auto page = openPage(c.body, c.status);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(notices(*page), c.shown) << c.body << " " << c.status;
        if (auto notice = page->getChildByName("notOpen")) {
            // Inside the page's frame, centred in the window, right of the list.
            const auto box = notice->getWorldBoundingBox();
            // Were the image size unreadable, the limits would shrink to the centre point 568,
            // 320, the strictest they can be, so a missing picture cannot loosen the checks.
            const auto frame = engine::Sprite::imageSize("roomsportdongbg.png").value_or(engine::Size{});
            EXPECT_GE(box.minX(), page->findChildByName("entryList")->getWorldBoundingBox().maxX()) << c.body;
            EXPECT_LE(box.maxX(), 568 + frame.width / 2) << c.body;
            EXPECT_LE(box.maxY(), 320 + frame.height / 2) << c.body;
        }
        EXPECT_EQ(page->m_btns.size(), PromotionsLayer::kEntries) << c.body;
        page->removeFromParent();
    }
}

TEST_F(PromotionsLayerTest, EachPageGetsItsOwnAnswerAndAClosedPageNone)
{
    web.setPage(kScript, 200, R"({"isopen":"error"})");
    auto first = std::dynamic_pointer_cast<PromotionsLayer>(runPromotionsLayer("", "", ""));
    auto second = std::dynamic_pointer_cast<PromotionsLayer>(runPromotionsLayer("", "", ""));
    scene->addChild(first);
    scene->addChild(second);
    first->removeFromParent();
    // With the local pointer dropped, the weak one expires only if the request still out does not
    // keep the closed page alive. Closing comes before settle() so that the answer arrives
    // afterwards.
    const std::weak_ptr<PromotionsLayer> closed = first;
    first.reset();
    settle();
    EXPECT_EQ(web.hits(kScript), 2);
    EXPECT_TRUE(closed.expired());
    EXPECT_THAT(notices(*second), ElementsAre("活动暂未开启,敬请期待..."));
}

// The place where a touch begins picks the entry. This one starts on entry 1 and ends 400 across
// and 300 down from it, and entry 1 is still highlighted; the next tap moves the highlight instead
// of adding a second.
TEST_F(PromotionsLayerTest, ThreeEntriesAndOneHighlightedWhereverTheTouchEnds)
{
    auto page = openPage(R"({"isopen":"success"})");
    ASSERT_EQ(page->m_btns.size(), 3U);
    EXPECT_EQ(highlighted(*page), (std::vector<bool>{false, false, false}));

    auto& touches = engine::Director::get().touchDispatcher();
    const auto start = centreOf(*page->m_btns[1]);
    touches.touchBegan(1, start);
    touches.touchEnded(1, {start.x + 400, start.y - 300});
    EXPECT_EQ(highlighted(*page), (std::vector<bool>{false, true, false}));

    tap(page->m_btns[0]);
    EXPECT_EQ(highlighted(*page), (std::vector<bool>{true, false, false}));
    // A touch that begins off every entry highlights none anew.
    touches.tap({1100, 20});
    EXPECT_EQ(highlighted(*page), (std::vector<bool>{true, false, false}));
}

TEST_F(PromotionsLayerTest, TheCloseButtonRemovesThePageAndItTakesEveryTouch)
{
    auto page = openPage(R"({"isopen":"success"})");
    // A button the size of the window, at order -1 under the page, would count any touch the page
    // let through.
    auto beneath = engine::ui::Button::create();
    beneath->setContentSize({1136, 640});
    beneath->setPosition(568, 320);
    int pressed = 0;
    beneath->addClickEventListener([&pressed](auto&&...) { ++pressed; });
    scene->addChild(beneath, -1);
    engine::Director::get().touchDispatcher().tap({100, 100});
    EXPECT_EQ(pressed, 0);

    tap(page->getChildByName("closeBtn"));
    EXPECT_EQ(page->getParent(), nullptr);
}

}  // namespace
