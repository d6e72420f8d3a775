/*
 * Follows selling and using an item from the button tap through the request on command 830 to the
 * reply, then checks cells, records, header totals and host calls. The replies here do not name
 * the item they answer, so the backpack pairs them with its requests in the order sent. That is
 * why the tests give their answers in the order of their taps. A use rebuilds the pages, so cells
 * are looked up again afterwards.
 */
#include "src/config/RedDot.h"
#include "tests/backpack/BackpackTest.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

constexpr const char* kOptRequest = "LoginServerPackageReq.LoginServerPackageReq";

class ItemOperationsTest : public BackpackTest {
protected:
    // The record's own sell flag is what lets the sale go through; type 1 lists the item among the
    // materials.
    static json sellable(std::int64_t id, std::int64_t count)
    {
        auto record = item(id, count, 1);
        record["sell"] = 1;
        return record;
    }

    void sell() { tap(button("chushouBtn")); }
    void use() { tap(button("shiyongBtn")); }
    bool answer(const json& fields) { return deliver(830, kOptReply, fields); }

    // Looked up anew on each call, because an answer can remove or replace the record.
    const PropRecord* record(std::int64_t id) const { return screen->model().findProp(id); }
};

TEST_F(ItemOperationsTest, SellingOneOfThreeKeepsTheCellWithTwo)
{
    open({sellable(300001, 3)});
    EXPECT_EQ(cell(1)->labNum->getString(), "3");
    sell();
    EXPECT_EQ(sent(830, kOptRequest),
              (std::vector<json>{{{"operation", 3}, {"itemid", 300001}, {"count", 1}, {"version", 9}}}));
    ASSERT_TRUE(answer({{"flag", true}, {"score", 52500}}));
    // A cell starts with the bare count as its label and gets the "x" once an answer has recounted
    // it.
    EXPECT_EQ(cell(1)->labNum->getString(), "x2");
    EXPECT_EQ(record(300001)->count, 2);
    // The score in the reply is the new gold total, not an amount to add. It is written to player
    // field 3, and the header then shows it.
    EXPECT_EQ(calls("host_call_set_userinfo"), (std::vector<std::string>{"host_call_set_userinfo 3 52500"}));
    // The header shows the total the host now holds.
    EXPECT_EQ(text("goldFnt"), "52500");
    EXPECT_EQ(text("dimondFnt"), "200");
}

TEST_F(ItemOperationsTest, SellingTheLastUnitRemovesTheCellEverywhere)
{
    // 100 units fill a cell of 99 and a cell of 1, so item 300002 sits in cell 3. Once it is sold,
    // two cells must remain in the page and in both of the model's lists.
    open({sellable(300001, 100), sellable(300002, 1)});
    tap(cell(3));
    sell();
    ASSERT_TRUE(answer({{"flag", true}, {"score", 100}}));
    EXPECT_EQ(page()->m_tbListenerLayer.size(), 2u);
    EXPECT_EQ(screen->model().m_cells.m_tempProps->size(), 2u);
    EXPECT_EQ(screen->model().m_cells.m_materials->size(), 2u);
    EXPECT_EQ(record(300002), nullptr);
    EXPECT_EQ(page()->m_curSelLayer, cell(1));  // rebuilt, the first cell selected
    EXPECT_EQ(record(300001)->count, 100);
}

TEST_F(ItemOperationsTest, ARefusedOperationChangesNothing)
{
    open({sellable(300001, 3)});
    sell();
    // With the flag false, the totals must be ignored even though the reply carries them.
    ASSERT_TRUE(answer({{"flag", false}, {"score", 9}, {"prize", 9}}));
    EXPECT_EQ(cell(1)->labNum->getString(), "3");
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
    EXPECT_TRUE(notices().empty());
}

TEST_F(ItemOperationsTest, AUseForRealGoodsOpensTheShopAndCloses)
{
    open({item(400001, 1, 2, 1)});
    use();
    // With openpage set, the reply leads to the shop page for mapperid 77 and the backpack closes.
    // The totals it carries are not written.
    ASSERT_TRUE(answer({{"flag", true}, {"openpage", true}, {"mapperid", 77}, {"score", 5}, {"prize", 5}}));
    EXPECT_EQ(calls("host_open_shop"), (std::vector<std::string>{R"(host_open_shop "gametoaddr=detail&shopid=77")"}));
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
    EXPECT_EQ(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
}

TEST_F(ItemOperationsTest, AUseWritesTheTotalsItCarriesZeroIncludedAndNoneBelowZero)
{
    open({item(200001, 5)});
    use();
    // A score of 0 is a real total and is written to field 3, while the prize goes to field 12.
    // The second reply has no score and a prize of -5, so it writes neither.
    ASSERT_TRUE(answer({{"flag", true}, {"score", 0}, {"prize", 120}}));
    EXPECT_EQ(calls("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 3 0", "host_call_set_userinfo 12 120"}));
    host->clearCalls();
    use();
    ASSERT_TRUE(answer({{"flag", true}, {"prize", -5}}));
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
}

TEST_F(ItemOperationsTest, UsingALevelGiftShowsItsRewardsAndRebuilds)
{
    host->setItemAttribute(1, 100003, "等级礼包(10级)");
    open({item(100002, 1, 0, 1), item(200001, 5)});
    const auto oldPage = page();
    use();
    // The only unit of 100002 is used up, so its record goes, and the gained 100003 becomes a new,
    // marked record in cell 1.
    ASSERT_TRUE(answer({{"flag", true}, {"score", 52000}, {"items", json::array({item(100003, 1, 0, 1)})}}));
    EXPECT_EQ(calls("host_play_music"), (std::vector<std::string>{"host_play_music 2", "host_play_music 4"}));
    auto panel = find("GetDailyGiftLayer");
    ASSERT_NE(panel, nullptr);
    // Four rewards are listed although the reply carries a single item, so the panel does not take
    // its rows from the reply's items.
    EXPECT_EQ(labelTexts(panel), (std::vector<std::string>{"x2K", "x15", "x2", "x2"}));
    // The panel must be drawn above the node that holds the page, or the page would cover it.
    EXPECT_GT(panel->getLocalZOrder(), page()->getParent()->getLocalZOrder());

    EXPECT_NE(page(), oldPage);
    EXPECT_EQ(record(100002), nullptr);
    ASSERT_NE(record(100003), nullptr);
    EXPECT_TRUE(record(100003)->isShowTeXiao);
    EXPECT_EQ(screen->model().textsOf(*record(100003)).name, "等级礼包(10级)");
    EXPECT_EQ(cell(1)->data->id, 100003);
    EXPECT_EQ(text("goldFnt"), "52000");
}

TEST_F(ItemOperationsTest, UsingAnItemThatIsNoLevelGiftShowsNoPanel)
{
    open({item(200001, 5)});
    use();
    ASSERT_TRUE(answer({{"flag", true}}));
    EXPECT_EQ(find("GetDailyGiftLayer"), nullptr);
    EXPECT_EQ(record(200001)->count, 4);
}

TEST_F(ItemOperationsTest, AGainedItemAlreadyOwnedAddsUpAndLosesItsMark)
{
    // Registered before opening, so the record starts out marked. Gaining 2 more of an owned item
    // gives 5 + 2 = 7 and takes the mark away.
    BackpackManager::getInstance().setNewPropList({"300001"});
    open({item(200001, 5), sellable(300001, 5)});
    ASSERT_TRUE(record(300001)->isShowTeXiao);
    use();
    ASSERT_TRUE(answer({{"flag", true}, {"items", json::array({item(300001, 2, 1)})}}));
    EXPECT_EQ(record(300001)->count, 7);
    EXPECT_FALSE(record(300001)->isShowTeXiao);
}

TEST_F(ItemOperationsTest, AnAnswerActsOnTheCellItWasAskedFor)
{
    host->setItemAttribute(1, 300002, "海螺");
    open({sellable(300001, 3), sellable(300002, 3)});
    sell();  // cell 1, the first selected
    // The selection moves before the answer comes. The answer must still lower cell 1, and must
    // leave both the selection and the detail panel on cell 2.
    tap(cell(2));
    ASSERT_TRUE(answer({{"flag", true}, {"score", 10}}));
    EXPECT_EQ(cell(1)->labNum->getString(), "x2");
    EXPECT_EQ(cell(2)->labNum->getString(), "3");
    EXPECT_EQ(record(300001)->count, 2);
    EXPECT_EQ(record(300002)->count, 3);
    EXPECT_EQ(page()->m_curSelLayer, cell(2));
    EXPECT_EQ(text("Text_4"), "海螺");
}

TEST_F(ItemOperationsTest, AnswersMatchTheirRequestsInOrder)
{
    // Cells are ordered by type, so 200001 is cell 1 although it is listed second here.
    open({sellable(300001, 3), item(200001, 5)});
    tap(cell(2));
    sell();  // 300001
    tap(cell(1));
    use();  // 200001
    // The first answer belongs to the sale, the older request, even though the use was tapped last
    // and its cell is the selected one.
    ASSERT_TRUE(answer({{"flag", true}, {"score", 10}}));
    EXPECT_EQ(record(300001)->count, 2);
    EXPECT_EQ(record(200001)->count, 5);
    ASSERT_TRUE(answer({{"flag", true}}));
    EXPECT_EQ(record(200001)->count, 4);
}

TEST_F(ItemOperationsTest, AnAnswerWhoseCellIsGoneChangesNothing)
{
    open({item(200001, 5)});
    use();
    // Both uses hold the same cell. The first answer makes the cells again, so the second finds
    // its cell gone: its score and its gained item are dropped, and the count stays at 4 instead
    // of falling to 3.
    use();
    ASSERT_TRUE(answer({{"flag", true}}));  // rebuilds the pages
    host->clearCalls();
    ASSERT_TRUE(answer({{"flag", true}, {"score", 999}, {"items", json::array({item(200002, 1)})}}));
    EXPECT_EQ(record(200001)->count, 4);
    EXPECT_EQ(record(200002), nullptr);
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
    EXPECT_TRUE(loggedContaining("gone"));
}

TEST_F(ItemOperationsTest, ASellAnsweredAfterAUseRebuiltThePagesActsInItsItemsNewCell)
{
    open({item(200001, 5), sellable(300001, 3)});
    use();  // 200001, the first selected
    tap(cell(2));
    sell();  // 300001
    ASSERT_TRUE(answer({{"flag", true}}));  // the use: the pages are made again
    host->clearCalls();
    // Unlike a use, a sale whose cell was replaced is carried out in the cell its item has now, so
    // the count falls from 3 to 2 and the total is written.
    ASSERT_TRUE(answer({{"flag", true}, {"score", 10}}));
    EXPECT_EQ(cell(2)->data->id, 300001);
    EXPECT_EQ(cell(2)->labNum->getString(), "x2");
    EXPECT_EQ(record(300001)->count, 2);
    EXPECT_EQ(calls("host_call_set_userinfo"), (std::vector<std::string>{"host_call_set_userinfo 3 10"}));
}

TEST_F(ItemOperationsTest, ThePageNamesTheOldestOperationOut)
{
    open({sellable(300001, 3), item(200001, 5)});
    EXPECT_EQ(page()->m_curOpt, 0);
    tap(cell(2));
    sell();
    tap(cell(1));
    use();
    // The sale stays the named operation until it is answered, although the use was started later.
    // Then the use takes its place, and 0 means that nothing is waiting.
    EXPECT_EQ(page()->m_curOpt, PROP_OPERATION::SELL);
    EXPECT_EQ(screen->model().m_curPropNum, 1);
    ASSERT_TRUE(answer({{"flag", true}}));
    EXPECT_EQ(page()->m_curOpt, PROP_OPERATION::USE);
    ASSERT_TRUE(answer({{"flag", true}}));
    EXPECT_EQ(page()->m_curOpt, 0);
    EXPECT_EQ(screen->model().m_curPropNum, 0);
}

TEST_F(ItemOperationsTest, AnAnswerToNoRequestIsIgnored)
{
    open({sellable(300001, 3)});
    // The reply is taken in, but with no request to pair it with, neither the cell nor the total
    // changes.
    ASSERT_TRUE(answer({{"flag", true}, {"score", 999}}));
    EXPECT_EQ(cell(1)->labNum->getString(), "3");
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
}

TEST_F(ItemOperationsTest, AnAnswerThatDoesNotDecodeStillAnswersItsRequest)
{
    open({sellable(300001, 3), sellable(300002, 3)});
    sell();
    tap(cell(2));
    sell();
    // The unreadable reply uses up the first sale without carrying it out. If that request stayed
    // in the queue, the next answer would lower 300001 instead of 300002, and later answers would
    // be one request behind.
    EXPECT_TRUE(host->deliverReply(830, "\xff\xff"));
    ASSERT_TRUE(answer({{"flag", true}, {"score", 10}}));
    EXPECT_EQ(record(300001)->count, 3);
    EXPECT_EQ(record(300002)->count, 2);
}

}  // namespace
