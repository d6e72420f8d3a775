/*
 * Walks the event's intro page and the pages opened from its buttons. The prize page takes the
 * intro's place and hides it, while the main and ranking pages lie over it. The tests tap named
 * buttons, search the page's children for what opened, and compare the host's log or the login
 * commands sent. A closed page leaves its parent, so a test holds its own pointer to ask about it
 * afterwards.
 */
#include "engine/SpriteFrameCache.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieLayer.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/PromotionsLayer/shuangjie/ShuangjiemainLayer.h"
#include "src/entries.h"
#include "tests/support/ScreenTest.h"

#include <memory>

namespace {

// The intro page as the host places it.
class ShuangjieLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        page = runShuangjieLayer();
        // A fatal failure in SetUp() keeps the test body from running, so no test works on a null
        // page.
        ASSERT_NE(page, nullptr);
        scene->addChild(page);
    }

    std::shared_ptr<engine::Node> intro() const { return page->getChildByName("Panel_intro"); }
    // Null while no prize page is up, since going back takes it off the page instead of hiding it.
    std::shared_ptr<engine::Node> prizes() const { return page->getChildByName("Panel_prize"); }

    std::shared_ptr<engine::Node> page;
};

TEST_F(ShuangjieLayerTest, OpensOnTheIntroAndSendsNothing)
{
    EXPECT_EQ(page->typeName(), "ShuangjieLayer");
    ASSERT_NE(intro(), nullptr);
    EXPECT_EQ(intro()->getPosition(), ShuangjieLayer::kContentPosition);
    EXPECT_TRUE(host->loginCommands().empty());
    EXPECT_TRUE(engine::Director::get().spriteFrames().hasFrame("shuangjiebx01.png")) << "the event's sheet is loaded";
}

TEST_F(ShuangjieLayerTest, ThePrizePageStandsInPlaceOfTheIntroUntilBack)
{
    // Holding the old page keeps its memory in use, so a new page cannot get the same address and
    // the pointers differ only if the page is really new.
    std::shared_ptr<engine::Node> first;
    for (int round = 0; round < 2; ++round) {
        tap(intro()->findChildByName("Button_7"));
        const auto shown = prizes();
        ASSERT_NE(shown, nullptr) << round;
        EXPECT_NE(shown, first) << "each press loads a fresh prize page";
        EXPECT_EQ(shown->getPosition(), ShuangjieLayer::kContentPosition);
        EXPECT_FALSE(intro()->isVisible());
        first = shown;

        tap(shown->findChildByName("Button_1"));
        EXPECT_EQ(prizes(), nullptr);
        EXPECT_TRUE(intro()->isVisible());
    }
}

TEST_F(ShuangjieLayerTest, JoiningOpensTheMainPageWhoseBackLeavesTheIntroAsItWas)
{
    const auto before = page->getChildrenCount();
    tap(intro()->findChildByName("Button_5"));
    std::shared_ptr<ShuangjiemainLayer> mainPage;
    for (const auto& child : page->getChildren()) {
        if (auto found = std::dynamic_pointer_cast<ShuangjiemainLayer>(child)) mainPage = found;
    }
    ASSERT_NE(mainPage, nullptr);
    EXPECT_EQ(host->loginCommands().front().command, ShuangjiemainLayer::CMD::LOGIN_SERVER_HD_GET_INFO);

    // The same tap is made under the main page and again after it has closed, so the silence here
    // comes from the page on top and not from the button.
    tap(intro()->findChildByName("Button_6"));
    EXPECT_TRUE(host->callsNamed("host_call_open_chongzhi_layer").empty()) << "the main page takes every touch";

    tap(mainPage->findChildByName("Button_7"));
    EXPECT_EQ(mainPage->getParent(), nullptr);
    EXPECT_EQ(page->getChildrenCount(), before);
    EXPECT_TRUE(intro()->isVisible());
    tap(intro()->findChildByName("Button_6"));
    EXPECT_EQ(host->callsNamed("host_call_open_chongzhi_layer"),
              (std::vector<std::string>{"host_call_open_chongzhi_layer 2"}));
}

TEST_F(ShuangjieLayerTest, TheRankingButtonOpensTheRankingPageOverTheIntro)
{
    tap(intro()->findChildByName("Button_8"));
    std::shared_ptr<ShuangjieSport> ranking;
    for (const auto& child : page->getChildren()) {
        if (auto found = std::dynamic_pointer_cast<ShuangjieSport>(child)) ranking = found;
    }
    ASSERT_NE(ranking, nullptr);
    // The whole list is compared, so a second request or an extra key would fail here too.
    EXPECT_EQ(sentBodies(ShuangjieSport::CMD::LOGIN_SERVER_RAND_INFO, "LoginServerActionHd.GetActionRankReq"),
              (std::vector<nlohmann::json>{{{"actionid", 2}, {"count", 10}, {"pagesize", 1}}}));
    tap(ranking->findChildByName("closeBtn"));
    EXPECT_EQ(ranking->getParent(), nullptr);
    EXPECT_TRUE(intro()->isVisible());
}

}  // namespace
