#include "engine/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/shuangjie/LingqujiangliLayer.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/PromotionsLayer/shuangjie/ShuangjiemainLayer.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/BackpackManager.h"
#include "src/config/RedDot.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/support/EmptyNewItems.h"
#include "tests/support/ScreenTest.h"

#include <string>
#include <vector>

namespace {

using Page = ShuangjiemainLayer;
constexpr int kInfo = Page::CMD::LOGIN_SERVER_HD_GET_INFO;
constexpr int kOpen = Page::CMD::LOGIN_SERVER_HD_OPEN;
constexpr int kRank = Page::CMD::LOGIN_SERVER_RAND_INFO;
constexpr auto kInfoReply = "LoginServerActionHd.ActionGoodsResp";
constexpr auto kOpenReply = "LoginServerActionHd.OpenActionGoodsResp";
constexpr auto kRankReply = "LoginServerActionHd.GetActionRankResp";
constexpr auto kRankRequest = "LoginServerActionHd.GetActionRankReq";

// The user id follows from the rank, so entries of different rank differ: rank 7 gives userid 107.
nlohmann::json entry(const std::string& nickName, int boxes, int rank)
{
    return {{"userid", 100 + rank}, {"count", boxes}, {"nickName", nickName}, {"rank", rank}};
}

// A ranking reply of `count` whose list holds the first `rows` places and the
// player's own entry at `ownRank`.
nlohmann::json ranking(int count, int rows, int ownRank = 7)
{
    nlohmann::json list = nlohmann::json::array();
    // Place 1 holds 99 boxes, place 2 holds 98 and place 3 holds 97, so an expected row shows by
    // its count which entry it came from.
    for (int place = 1; place <= rows; ++place) list.push_back(entry("玩家" + std::to_string(place), 100 - place, place));
    // The own entry goes last whatever its rank, so the list holds `rows` + 1 entries. ranking(4,
    // 3) is consistent; another count, as in ranking(9, 1), makes the reply disagree with its own
    // list.
    list.push_back(entry("我", 5, ownRank));
    return {{"count", count}, {"rankingList", list}};
}

// The main page in a stand-in intro page, as the intro holds it.
class ShuangjiemainLayerTest : public ScreenTest {
protected:
    // newItems() reads a list held by the shared BackpackManager instance. Ids left there by one
    // test would break the exact comparisons in the next, so every test has to start from an empty
    // list.
    EmptyNewItems emptyNewItems;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // Set before the page is created: the information test expects this 10001 in Text_1.
        host->setPlayerField(2, host::Value(std::int64_t{10001}));
        intro = engine::Node::create();
        scene->addChild(intro);
        openPage();
    }

    void openPage()
    {
        // Null on the first call, from SetUp. Later calls detach the old page first, so the intro
        // holds one page, with fresh texts and its own new requests.
        if (page) page->removeFromParent();
        page = Page::create();
        intro->addChild(page);
    }
    void holding(int boxes)
    {
        // Only the box count varies; the other totals are fixed. A failed ASSERT here ends this
        // helper but not the calling test, which runs on to its own checks.
        ASSERT_TRUE(deliver(kInfo, kInfoReply, {{"goods", boxes}, {"score", 800}, {"bankscore", 0}, {"coupon", 7}}));
    }
    void ranked(const nlohmann::json& reply) { ASSERT_TRUE(deliver(kRank, kRankReply, reply)); }
    void opened(const nlohmann::json& reply) { ASSERT_TRUE(deliver(kOpen, kOpenReply, reply)); }
    void press(std::string_view button) const { tap(page->findChildByName(button)); }
    // Presses and lets the opening run until the reward list is up.
    void openWith(std::string_view button) const
    {
        press(button);
        // Both delays run one after the other: the chest opens, then the list appears. The extra
        // 0.05 s carries the clock past the second deadline, so list() is set on return if the
        // opening went ahead.
        advance(Page::kChestOpensAfter + Page::kListOpensAfter + 0.05);
    }

    std::string text(std::string_view name) const { return page->findChildByName<engine::ui::Text>(name)->getString(); }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        // Label numbers don't follow the reading order. The sequence is name and count for places
        // 1 to 3 (Text_4 with Text_7, Text_5 with Text_8, Text_6 with Text_9), then rank, name and
        // count of the own entry.
        for (const char* name : {"Text_4", "Text_7", "Text_5", "Text_8", "Text_6", "Text_9", "Text_10", "Text_11",
                                 "Text_12"}) {
            texts.push_back(text(name));
        }
        return texts;
    }
    std::shared_ptr<engine::Sprite> sprite(std::string_view name) const
    {
        return page->findChildByName<engine::Sprite>(name);
    }
    template <class T>
    std::shared_ptr<T> childOfPage() const
    {
        // Looks at direct children and returns the first of the type. A null result is how the
        // tests tell that a layer isn't open.
        for (const auto& child : page->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        }
        return nullptr;
    }
    std::shared_ptr<LingqujiangliLayer> list() const { return childOfPage<LingqujiangliLayer>(); }
    bool noticeShown() const
    {
        const auto popup = childOfPage<TipPopupLayer>();
        if (!popup) return false;
        const auto texts = labelTexts(popup);
        // The text is compared too, so a popup with another message doesn't count as the notice
        // for too few boxes.
        return std::find(texts.begin(), texts.end(), "您的宝箱数不足！") != texts.end();
    }
    std::vector<nlohmann::json> openings() const
    {
        // Gathers the bodies sent since the sent commands were last cleared, so a second opening
        // in the same test gives two entries.
        return sentBodies(kOpen, "LoginServerActionHd.OpenActionGoodsReq");
    }
    // The rows of the reward list in view: name and count of each.
    std::vector<std::string> rewardRows() const
    {
        std::vector<std::string> texts;
        // Call this only while a reward list is open, because list() is null otherwise. An empty
        // result covers both a list without a table and a table without rows.
        const auto shown = list()->findChildByName<engine::ui::TableView>("rewardList");
        if (!shown) return texts;
        for (const auto& cell : shown->liveCells()) {
            for (auto& label : labelTexts(cell)) texts.push_back(std::move(label));
        }
        return texts;
    }
    // Returns a copy, so a result taken earlier doesn't change when a later reply adds ids.
    static std::vector<std::string> newItems() { return *BackpackManager::getInstance().getNewPropList(); }

    std::shared_ptr<engine::Node> intro;
    // Held here as well as by the intro, so a test can still ask a closed page for its parent or
    // box count.
    std::shared_ptr<Page> page;
};

TEST_F(ShuangjiemainLayerTest, OpeningAsksForTheBoxesThenTheFirstThreePlaces)
{
    // The box count is requested first and the ranking second, and these two are the whole traffic
    // of a fresh page.
    ASSERT_EQ(host->loginCommands().size(), 2u);
    EXPECT_EQ(host->loginCommands()[0].command, kInfo);
    EXPECT_EQ(sentBodies(kInfo, "LoginServerActionHd.ActionGoodsReq"),
              (std::vector<nlohmann::json>{{{"actionid", 2}}}));
    EXPECT_EQ(sentBodies(kRank, kRankRequest),
              (std::vector<nlohmann::json>{{{"actionid", 2}, {"count", 3}, {"pagesize", 1}}}));
    // Sprite_3 carries the opening animation and Sprite_4 the light; both start hidden. Sprite_2
    // is the chest itself, with shuangjiebx01.png closed and shuangjiebx02.png open.
    EXPECT_FALSE(sprite("Sprite_3")->isVisible());
    EXPECT_FALSE(sprite("Sprite_4")->isVisible());
    EXPECT_EQ(sprite("Sprite_2")->getImageName(), "shuangjiebx01.png");
}

TEST_F(ShuangjiemainLayerTest, APageWithoutItsLayoutSendsNothingAndCloses)
{
    engine::Director::get().fileUtils().setSearchPaths({"/nonexistent"});
    // The page from SetUp has already sent its two requests. Without this clearing they would be
    // taken for requests of the page without a layout.
    host->clearSentCommands();
    openPage();
    EXPECT_TRUE(host->loginCommands().empty());
    holding(3);  // another page's answer, heard before the close
    // The close comes with a later step, not inside create, so a reply can still reach the page
    // while it lacks its controls.
    advance(0.1);
    EXPECT_EQ(page->getParent(), nullptr);
}

TEST_F(ShuangjiemainLayerTest, InformationReplyWritesTheTotalsMarkedAndShowsThem)
{
    ASSERT_TRUE(deliver(kInfo, kInfoReply, {{"goods", 12}, {"score", 800}, {"bankscore", 0}, {"coupon", 7}}));
    // The first number is the player field and the second its new value: score goes to 3,
    // bankscore to 4 and coupon to 6. A total of 0 is still written, as bankscore shows; only
    // values below 0 are refused.
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 3 800 1", "host_call_set_userinfo 4 0 1",
                                        "host_call_set_userinfo 6 7 1"}));
    EXPECT_EQ(page->playernowboxcount, 12);
    EXPECT_EQ(text("BitmapFontLabel_1"), "12");
    EXPECT_EQ(text("Text_1"), "10001");
    EXPECT_EQ(text("Text_2"), "800");
    EXPECT_EQ(text("Text_3"), "7");

    // Without clearing, the three calls of the first reply would be counted again in the next
    // comparison.
    host->clearCalls();
    ASSERT_TRUE(deliver(kInfo, kInfoReply, {{"goods", 3}, {"score", -5}, {"bankscore", 10}, {"coupon", 2}}));
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 4 10 1", "host_call_set_userinfo 6 2 1"}))
        << "a total below 0 is not written";
    EXPECT_TRUE(loggedContaining("\"score\" is -5"));

    host->clearCalls();
    ASSERT_TRUE(deliver(kInfo, kInfoReply, {{"goods", 3}, {"bankscore", 10}}));
    EXPECT_EQ(host->callsNamed("host_call_set_userinfo"), (std::vector<std::string>{"host_call_set_userinfo 4 10 1"}))
        << "totals left out are not written";
    // Neither -5 nor a missing score reached the host, so the label still shows the 800 of the
    // first reply.
    EXPECT_EQ(text("Text_2"), "800") << "the gold the host holds";
}

TEST_F(ShuangjiemainLayerTest, RankRowsComeFromTheEntriesTheCountAndTheListBothHold)
{
    const std::string none = "----";
    struct Case {
        const char* what;
        nlohmann::json reply;
        std::vector<std::string> rows;
    };
    // The usable length is the smaller of count and list size, and the entry at that end is taken
    // as the own one; those before it fill the places. ranking(9, 1) uses 2 entries: one place and
    // the own entry. ranking(2, 3) also uses 2, so 玩家2 lands in the own row as No.2 with 98. With
    // a length of 1 or less, every row keeps its dashes. Rank 100 is the last one shown as a
    // number; 101 reads 未上榜.
    const Case cases[] = {
        {"only the own entry", ranking(1, 0), {none, none, none, none, none, none, none, none, none}},
        {"one place", ranking(2, 1), {"玩家1", "99", none, none, none, none, "No.7", "我", "5"}},
        {"three places", ranking(4, 3), {"玩家1", "99", "玩家2", "98", "玩家3", "97", "No.7", "我", "5"}},
        {"own rank 100", ranking(4, 3, 100), {"玩家1", "99", "玩家2", "98", "玩家3", "97", "No.100", "我", "5"}},
        {"own rank 101", ranking(4, 3, 101), {"玩家1", "99", "玩家2", "98", "玩家3", "97", "未上榜", "我", "5"}},
        {"a count past the list", ranking(9, 1), {"玩家1", "99", none, none, none, none, "No.7", "我", "5"}},
        {"a count below the list", ranking(2, 3), {"玩家1", "99", none, none, none, none, "No.2", "玩家2", "98"}},
        {"a count of 0", ranking(0, 3), {none, none, none, none, none, none, none, none, none}},
        {"a count below 0", ranking(-3, 3), {none, none, none, none, none, none, none, none, none}},
    };
    for (const auto& c : cases) {
        ranked(c.reply);
        EXPECT_EQ(rows(), c.rows) << c.what;
        // A new page brings back the dashes and sends a new ranking request for the next case to
        // answer. The first case uses the page from SetUp.
        openPage();
    }
}

// A full page of the ranking page: ten rows named after the page, then the
// player's own entry.
nlohmann::json fullPage(const std::string& name)
{
    nlohmann::json list = nlohmann::json::array();
    for (int row = 1; row <= ShuangjieSport::kRowsPerPage; ++row) list.push_back(entry(name, 1, row));
    // With ten rows before it, the own entry makes eleven, and count is read from the finished
    // list, so both agree.
    list.push_back(entry("我", 5, 50));
    return {{"count", list.size()}, {"rankingList", list}};
}

TEST_F(ShuangjiemainLayerTest, RankRepliesForBothPagesOutAtOnceEachGoToTheirOwnPage)
{
    // A ranking page that asked before the main page, and one opened from
    // the main page after it asked.
    page->removeFromParent();
    // The removed page's ranking request is still waiting for an answer. This reply uses it up;
    // otherwise the next one would be matched to the removed page instead of the ranking page.
    ranked(ranking(1, 0));
    const auto earlier = ShuangjieSport::create();
    scene->addChild(earlier);
    openPage();
    // The ranking page asked before the new main page, so the first reply belongs to it and the
    // second, ranking(2, 1), to the main page.
    ranked(fullPage("早"));
    EXPECT_EQ(earlier->zongziinfootable.size(), 10u);
    EXPECT_EQ(text("Text_4"), "----") << "the ranking page's reply is not the main page's";
    ranked(ranking(2, 1));
    EXPECT_EQ(text("Text_4"), "玩家1");
    EXPECT_EQ(earlier->zongziinfootable.size(), 10u);
    earlier->removeFromParent();

    openPage();
    // This point lies inside the ranking area, so the ranking opens now and its request follows
    // the main page's. The replies therefore come in the opposite order to the first half.
    engine::Director::get().touchDispatcher().tap({900, 525});
    const auto later = childOfPage<ShuangjieSport>();
    ASSERT_NE(later, nullptr);
    ranked(ranking(4, 3));
    ranked(fullPage("晚"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"玩家1", "99", "玩家2", "98", "玩家3", "97", "No.7", "我", "5"}));
    ASSERT_EQ(later->zongziinfootable.size(), 10u) << "the main page's three places are not the ranking's page";
    EXPECT_EQ(later->zongziinfootable.front().nickName, "晚");
}

TEST_F(ShuangjiemainLayerTest, ATouchBeginningInTheRankingAreaOpensTheRanking)
{
    struct Case {
        engine::Vec2 point;
        bool opens;
    };
    // The area spans 770 to 1020 by 450 to 600 with its edges included: the four corners open the
    // ranking, and half a unit outside any side doesn't.
    const Case cases[] = {
        {{770, 450}, true},    {{1020, 600}, true},   {{770, 600}, true},   {{1020, 450}, true},
        {{895, 525}, true},    {{1020.5, 525}, false}, {{769.5, 525}, false}, {{895, 449.5}, false},
        {{895, 600.5}, false},
    };
    for (const auto& c : cases) {
        openPage();
        // The page sends a ranking request of its own on opening. It has to be cleared so that the
        // count below covers the tap alone.
        host->clearSentCommands();
        engine::Director::get().touchDispatcher().tap(c.point);
        const auto ranking = childOfPage<ShuangjieSport>();
        const std::string where = std::to_string(c.point.x) + "," + std::to_string(c.point.y);
        EXPECT_EQ(ranking != nullptr, c.opens) << where;
        EXPECT_EQ(sentBodies(kRank, kRankRequest).size(), c.opens ? 1u : 0u) << where;
        if (ranking) tap(ranking->findChildByName("closeBtn"));
    }
}

TEST_F(ShuangjiemainLayerTest, OpenButtonsOpenWhatIsHeldOrTellTooFew)
{
    struct Case {
        int held;
        const char* button;
        int opens;  // 0: the notice instead
    };
    // Button_3 opens as many as are held, Button_4 fifty, Button_5 ten and Button_6 one. Holding
    // exactly the amount is enough (50 with Button_4), one fewer is not (9 with Button_5), and
    // with 0 held all four give the notice.
    const Case cases[] = {
        {0, "Button_3", 0}, {0, "Button_4", 0},  {0, "Button_5", 0},  {0, "Button_6", 0},
        {30, "Button_3", 30}, {30, "Button_4", 0}, {30, "Button_5", 10}, {30, "Button_6", 1},
        {50, "Button_4", 50}, {1, "Button_3", 1}, {9, "Button_5", 0},
    };
    for (const auto& c : cases) {
        openPage();
        holding(c.held);
        // Drops the opening sent in an earlier round, which openings() would otherwise still
        // return.
        host->clearSentCommands();
        openWith(c.button);
        const std::string what = std::to_string(c.held) + " held, " + c.button;
        EXPECT_EQ(noticeShown(), c.opens == 0) << what;
        EXPECT_EQ(list() != nullptr, c.opens > 0) << what;
        // Too few boxes must leave no trace of an opening: nothing is sent and the chest stays in
        // view instead of giving way to the animation.
        if (c.opens == 0) {
            EXPECT_TRUE(openings().empty()) << what;
            EXPECT_TRUE(sprite("Sprite_2")->isVisible()) << what;
        } else {
            EXPECT_EQ(openings(), (std::vector<nlohmann::json>{{{"actionid", 2}, {"count", c.opens}}})) << what;
        }
    }
}

TEST_F(ShuangjiemainLayerTest, AnOpenPressBeforeTheBoxCountDoesNothing)
{
    // The page has asked for its count but has no answer. An unknown count isn't treated as 0: the
    // press gives a log line and no notice.
    openWith("Button_6");
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(sprite("Sprite_3")->isVisible());
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(openings().empty());
    EXPECT_TRUE(loggedContaining("before the box count came"));
}

TEST_F(ShuangjiemainLayerTest, TheChestAnimatesOpensWithItsLightAndThenListsTheRewards)
{
    holding(30);
    press("Button_5");
    // The clock in this test runs to 0.1, 0.95, 1.05 and 1.55 s after the press: animation begun,
    // animation still on, chest open with its light, reward list up.
    advance(0.1);
    EXPECT_TRUE(sprite("Sprite_3")->isVisible());
    EXPECT_FALSE(sprite("Sprite_2")->isVisible());
    EXPECT_EQ(sprite("Sprite_3")->getImageName(), "src/PromotionsLayer/res/baoxiangani/shuangjieanibx01-02.png");
    advance(0.85);
    EXPECT_TRUE(sprite("Sprite_3")->isVisible()) << "the animation plays for 1 s";

    advance(0.1);
    EXPECT_FALSE(sprite("Sprite_3")->isVisible());
    // Hiding a sprite doesn't stop its actions, so the action count is checked separately from the
    // visibility.
    EXPECT_EQ(sprite("Sprite_3")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite("Sprite_2")->isVisible());
    EXPECT_EQ(sprite("Sprite_2")->getImageName(), "shuangjiebx02.png");
    EXPECT_TRUE(sprite("Sprite_4")->isVisible());
    EXPECT_EQ(list(), nullptr);
    // The opening request goes out with the reward list, not with the press or the end of the
    // animation.
    EXPECT_TRUE(openings().empty());

    advance(0.5);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(openings().size(), 1u);
    // The light has been on since the chest opened, so the turn is measured from here. A quarter
    // of 5.5 s is 1.375 s and should add 90 degrees, give or take 1.
    const double before = sprite("Sprite_4")->getRotation();
    advance(Page::kLightTurnSeconds / 4);
    EXPECT_NEAR(sprite("Sprite_4")->getRotation() - before, 90, 1) << "the light turns once every 5.5 s";

    tap(list()->findChildByName("Button_2"));
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(sprite("Sprite_2")->getImageName(), "shuangjiebx01.png");
    EXPECT_FALSE(sprite("Sprite_4")->isVisible());
    EXPECT_EQ(sprite("Sprite_4")->getNumberOfRunningActions(), 0u);
}

TEST_F(ShuangjiemainLayerTest, PressesDuringAnOpeningDoNothingUntilTheChestCloses)
{
    holding(30);
    press("Button_5");
    // The three extra presses fall at 0.5 s, during the animation, at 1.2 s, with the chest open
    // but no list yet, and at 2.8 s, with the list up. Button_4 wants 50 of the 30 held, so if
    // that press counted it would raise the notice.
    advance(0.5);
    press("Button_6");
    advance(0.7);
    press("Button_3");
    advance(1.6);
    press("Button_4");
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(openings(), (std::vector<nlohmann::json>{{{"actionid", 2}, {"count", 10}}}));
    EXPECT_EQ(page->getChildrenCount(), 2u) << "the content and one reward list";

    opened({{"count", 20}});
    // Closing the list is what closes the chest and lets the next press through.
    tap(list()->findChildByName("Button_1"));
    openWith("Button_6");
    EXPECT_EQ(openings().size(), 2u) << "the closed chest opens again";
    EXPECT_EQ(openings().back()["count"], 1);
}

TEST_F(ShuangjiemainLayerTest, ClosingThePageDuringTheOpeningOpensNothing)
{
    holding(30);
    press("Button_5");
    advance(1);
    tap(page->findChildByName("Button_7"));
    EXPECT_EQ(page->getParent(), nullptr);
    // By now 2 s have passed since the press, well beyond the moment the list would have come up.
    // The fixture still holds the page, so a pending step must have been dropped by the close and
    // not merely by the page's destruction.
    advance(1);
    EXPECT_TRUE(openings().empty());
    EXPECT_TRUE(intro->getChildren().empty());
}

TEST_F(ShuangjiemainLayerTest, TheOpeningReplyCountsWhenTheListClosedBeforeIt)
{
    holding(30);
    openWith("Button_5");
    tap(list()->findChildByName("Button_1"));
    EXPECT_EQ(sprite("Sprite_2")->getImageName(), "shuangjiebx01.png");

    // Counter, new items and badge are the page's business and not the list's, so they change
    // although the list that belongs to this opening is gone.
    opened({{"count", 5}, {"actionItem", {{{"itemid", 100001}, {"count", 1}}, {{"itemid", 100002}, {"count", 2}}}}});
    EXPECT_EQ(page->playernowboxcount, 5);
    EXPECT_EQ(text("BitmapFontLabel_1"), "5");
    EXPECT_EQ(newItems(), (std::vector<std::string>{"100001", "100002"}));
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), true);
    EXPECT_EQ(list(), nullptr) << "no list comes back";
}

TEST_F(ShuangjiemainLayerTest, EachOpeningReplyGoesToItsOwnList)
{
    holding(30);
    openWith("Button_6");
    // Closes the first list while its reply is still due, so two openings are waiting when the
    // second list comes up.
    tap(list()->findChildByName("Button_2"));
    openWith("Button_5");
    // Answers the single box of Button_6: 30 less 1 is 29. Its item is recorded as new, but the
    // visible list belongs to the ten boxes still unanswered.
    opened({{"count", 29}, {"actionItem", {{{"itemid", 200001}, {"count", 1}}}}});
    EXPECT_TRUE(rewardRows().empty()) << "the first opening's items are not the second's";
    EXPECT_EQ(text("BitmapFontLabel_1"), "29");
    // Answers the ten boxes of Button_5, 29 less 10 being 19, and fills the list in view.
    opened({{"count", 19}, {"actionItem", {{{"itemid", 200002}, {"count", 4}}}}});
    EXPECT_EQ(rewardRows(), (std::vector<std::string>{"冰冻技能", "4"}));
    EXPECT_EQ(newItems(), (std::vector<std::string>{"200001", "200002"}));

    // Both openings are answered, so this reply matches nothing, and neither its count nor its
    // item may be taken over.
    opened({{"count", 1}, {"actionItem", {{{"itemid", 300001}, {"count", 1}}}}});
    EXPECT_EQ(text("BitmapFontLabel_1"), "19") << "a reply to no opening of this page changes nothing";
    EXPECT_EQ(newItems().size(), 2u);
}

TEST_F(ShuangjiemainLayerTest, RewardRowsNameTheItemsFromTheItemTable)
{
    holding(30);
    openWith("Button_5");
    EXPECT_TRUE(rewardRows().empty()) << "nothing listed before the reply";
    opened({{"count", 5},
            {"actionItem",
             {{{"itemid", 100001}, {"count", 1}}, {{"itemid", 100002}, {"count", 2}}, {{"itemid", 424242}, {"count", 3}}}}});
    EXPECT_EQ(rewardRows(),
              (std::vector<std::string>{"等级礼包(3级)", "1", "等级礼包(5级)", "2", "424242", "3"}))
        << "an item the table lacks shows its id";
    // The new items keep the ids as texts, including the one without a name in the table.
    EXPECT_EQ(newItems(), (std::vector<std::string>{"100001", "100002", "424242"}));

    list()->showwupinjiemian({{200001, 7}});
    EXPECT_EQ(rewardRows(), (std::vector<std::string>{"锁定技能", "7"}));
    std::size_t lists = 0;
    // Adds 1 for each direct child of that name. A lookup by name returns a single node and
    // couldn't reveal a leftover table.
    for (const auto& child : list()->getChildren()) lists += child->getName() == "rewardList";
    EXPECT_EQ(lists, 1u) << "a second list replaces the first";
}

TEST_F(ShuangjiemainLayerTest, AnOpeningWithNothingWonListsNothingAndLeavesTheBadge)
{
    holding(30);
    openWith("Button_3");
    opened({{"count", 0}});
    EXPECT_EQ(text("BitmapFontLabel_1"), "0");
    EXPECT_TRUE(rewardRows().empty());
    EXPECT_TRUE(newItems().empty());
    // The status has no value at all, which differs from false: an opening without items doesn't
    // touch the badge in either direction.
    EXPECT_FALSE(host->redDotStatus(RED_DOT_TYPE::DT_BB).has_value());
}

TEST_F(ShuangjiemainLayerTest, ALongRewardListOpensAtItsFirstRowAndScrollsToItsLast)
{
    holding(30);
    openWith("Button_5");
    nlohmann::json items = nlohmann::json::array();
    for (int id = 100001; id <= 100010; ++id) items.push_back({{"itemid", id}, {"count", 1}});
    opened({{"count", 20}, {"actionItem", items}});
    const auto shown = list()->findChildByName<engine::ui::TableView>("rewardList");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->liveCells().front()->getIdx(), 0u);
    // Ten rows of 60 make 600 units of content. Row 0 is at the top, so the start offset is the
    // list height less 600; at offset 0 the bottom of the content, with row 9, is in view.
    EXPECT_EQ(shown->getContentOffset().y, LingqujiangliLayer::kListHeight - 10 * 60);
    shown->setContentOffset({0, 0});
    EXPECT_EQ(shown->liveCells().back()->getIdx(), 9u);
}

TEST_F(ShuangjiemainLayerTest, ButtonsLeadToTheBackpackAndTheDiamondRecharge)
{
    press("Button_2");
    EXPECT_EQ(host->callsNamed("host_call_open_chongzhi_layer"),
              (std::vector<std::string>{"host_call_open_chongzhi_layer 2"}));
    press("Button_1");
    const auto backpack = childOfPage<BackpackLayer>();
    ASSERT_NE(backpack, nullptr);
    EXPECT_FALSE(host->loginCommands().empty());
    // The page's own opening requests are in this record too, so the latest entry is the one that
    // tells what the backpack asked for.
    EXPECT_EQ(host->loginCommands().back().command, BackpackLayer::CMD::PackItemReloadCmd);
}

}  // namespace
