/*
 * Drives the buy and give dialogs from the page's buttons through their requests to the server's
 * answers. Buying is checked locally and then sent with OK; giving takes three exchanges on one
 * command, told apart by sign: 2 asks for the gives left, 0 looks up the receiver and 1 gives. In
 * both, OK sends what was confirmed, not what the fields hold by then. The later tests in each
 * group answer after the dialog was closed or the pages were rebuilt, when the result must still
 * reach the right item.
 */
#include "src/backpack/BackpackBuyDialog.h"
#include "src/backpack/BackpackGiveDialog.h"
#include "tests/backpack/BackpackTest.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

constexpr const char* kBuyRequest = "GameServerPayBulletTrainReq.GameServerPayBulletTrainReq";
constexpr const char* kGiveRequest = "LoginServerGiveItemReq.LoginServerGiveItemReq";
constexpr std::int64_t kItem = 200001;

// Opens the buy dialog on the first cell, which is selected when the page opens. Attributes and
// player fields are set before open(), so the screen is built from them.
class BuyDialogTest : public BackpackTest {
protected:
    // A gold item at 100 a unit, VIP 2 to buy; the player has VIP 3, 300
    // gold for purchases and 50 diamonds.
    void SetUp() override
    {
        BackpackTest::SetUp();
        host->setItemAttribute(1, kItem, "锁定技能");
        host->setItemAttribute(2, kItem, "Picture_Skill01");
        // Attribute 5 is the currency, 1 for gold and 2 for diamonds; 6 is the price of one unit
        // and 7 the VIP level needed. Player field 5 is the gold for purchases, 7 the VIP level
        // and 12 the diamonds.
        host->setItemAttribute(5, kItem, 1);
        host->setItemAttribute(6, kItem, 100);
        host->setItemAttribute(7, kItem, 2);
        host->setPlayerField(5, 300);
        host->setPlayerField(7, 3);
        host->setPlayerField(12, 50);
        open({item(kItem, 3), item(kItem + 1, 1)});
        tap(button("chushouBtn"));
        dialog = screen->getChildByTag<BackpackBuyDialog>(BackpackLayer::kBuyDialogTag);
        ASSERT_NE(dialog, nullptr);
    }

    // The message panel covers the buy button: closed first, as a player would.
    void check(const std::string& count)
    {
        if (find("tipsLayer")->isVisible()) tap(button("tipscloseBtn"));
        type("buyNum", count);
        tap(button("buyBtn"));
    }

    bool answer(const json& fields) { return deliver(9026, kBuyReply, fields); }

    std::shared_ptr<BackpackBuyDialog> dialog;
};

TEST_F(BuyDialogTest, ShowsTheItem)
{
    EXPECT_EQ(text("itemName"), "锁定技能");
    EXPECT_EQ(find<engine::ui::ImageView>("itemImg")->getImageName(), "icon/Picture_Skill01.png");
    EXPECT_EQ(text("priceText"), "100");
    EXPECT_EQ(find<engine::ui::ImageView>("coinImg")->getImageName(), "common_coin.png");
    EXPECT_FALSE(find("tipsLayer")->isVisible());
    // Three characters cap a typed count at 999.
    EXPECT_EQ(find<engine::ui::TextField>("buyNum")->getMaxLength(), 3);
}

// The checks run in order: count, VIP level, money. The attributes change while the dialog is
// open, so each press must read them afresh.
TEST_F(BuyDialogTest, ChecksTheCountTheLevelAndTheMoney)
{
    struct Case {
        std::string count;
        int currency;
        int vipNeeded;
        std::string shown;
        int passed;
    };
    const std::vector<Case> cases{
        {"", 1, 2, "请输入正确的购买数量！", 0},
        {"0", 1, 9, "请输入正确的购买数量！", 0},  // the count is checked first
        {"1.5", 1, 2, "请输入正确的购买数量！", 0},
        {"x", 1, 2, "请输入正确的购买数量！", 0},
        {"1", 1, 4, "需要贵族4才可以购买！", 0},
        {"3", 1, 2, "本次购买需要300金币！", 1},
        {"4", 1, 2, "你的金币不够哦！", 0},
        {"1", 2, 2, "你的钻石不够哦！", 0},
        {"999", 2, 2, "你的钻石不够哦！", 0},
    };
    for (const auto& c : cases) {
        host->setItemAttribute(5, kItem, c.currency);
        host->setItemAttribute(7, kItem, c.vipNeeded);
        check(c.count);
        EXPECT_TRUE(find("tipsLayer")->isVisible());
        EXPECT_EQ(text("tipsText"), c.shown) << "count " << c.count;
        // buyTag is 1 after a passed check and back to 0 after a failed one, so an earlier pass
        // can't carry over to a later refusal.
        EXPECT_EQ(dialog->buyTag, c.passed) << "count " << c.count;
    }
    // The currency is still 2 from the last case, so 5 x 10 = 50 diamonds, again exactly what the
    // player has.
    host->setItemAttribute(6, kItem, 10);
    check("5");
    EXPECT_EQ(text("tipsText"), "本次购买需要50钻石！");
}

// The same OK button serves both outcomes; after a refusal it must send nothing.
TEST_F(BuyDialogTest, OkAfterAFailedCheckOnlyHidesThePanel)
{
    check("0");
    tap(button("okBtn"));
    EXPECT_FALSE(find("tipsLayer")->isVisible());
    EXPECT_TRUE(sent(9026, kBuyRequest).empty());
}

// The second OK must not send the purchase again. The request carries 3, the count that was
// checked, though the field says 9 by then.
TEST_F(BuyDialogTest, OkBuysTheCheckedCountOnce)
{
    check("3");
    type("buyNum", "9");  // typed after the check: not what was confirmed
    tap(button("okBtn"));
    tap(button("okBtn"));
    EXPECT_EQ(sent(9026, kBuyRequest), (std::vector<json>{{{"id", kItem}, {"count", 3}}}));
}

// The answer's coin is the new diamond total, not a difference, and goes to field 12. The gold is
// worked out here: 300 for purchases less 3 x 100 leaves 0, written to field 3.
TEST_F(BuyDialogTest, ABoughtGoldItemGrowsTheCellAndSetsBothTotals)
{
    check("3");
    tap(button("okBtn"));
    ASSERT_TRUE(answer({{"issucc", true}, {"count", 3}, {"id", kItem}, {"coin", 40}}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kBuyDialogTag), nullptr);
    // A changed cell label gets an "x" before its number, so 3 + 3 reads "x6"; an untouched label
    // stays a plain "3".
    EXPECT_EQ(cell(1)->labNum->getString(), "x6");
    EXPECT_EQ(screen->model().findProp(kItem)->count, 6);
    EXPECT_EQ(text("goldFnt"), "0");
    EXPECT_EQ(text("dimondFnt"), "40");
    EXPECT_EQ(calls("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 3 0", "host_call_set_userinfo 12 40"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"购买成功"}));
}

// Paid in diamonds, so field 12 is the one total written. The header's gold keeps the 100000 it
// had from the start.
TEST_F(BuyDialogTest, ADiamondItemLeavesTheGoldAsItWas)
{
    host->setItemAttribute(5, kItem, 2);
    host->setItemAttribute(6, kItem, 10);
    check("2");
    tap(button("okBtn"));
    ASSERT_TRUE(answer({{"issucc", true}, {"count", 2}, {"id", kItem}, {"coin", 30}}));
    EXPECT_EQ(calls("host_call_set_userinfo"), (std::vector<std::string>{"host_call_set_userinfo 12 30"}));
    EXPECT_EQ(text("goldFnt"), "100000");
}

// The refusal carries the same count and coin as a success would; issucc alone decides, and the
// other fields must be ignored.
TEST_F(BuyDialogTest, ARefusedPurchaseClosesTheDialogAndChangesNothing)
{
    check("3");
    tap(button("okBtn"));
    ASSERT_TRUE(answer({{"issucc", false}, {"count", 3}, {"id", kItem}, {"coin", 40}}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kBuyDialogTag), nullptr);
    EXPECT_EQ(cell(1)->labNum->getString(), "3");
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{"购买失败"}));
}

// Closing the dialog doesn't cancel a purchase already sent. Another cell is selected before the
// answer comes, so the units must go by the item bought, not by the current selection.
TEST_F(BuyDialogTest, APurchaseAnsweredAfterClosingCountsWithoutANotice)
{
    check("3");
    tap(button("okBtn"));
    tap(find("buyNode")->getChildByName("closeBtn"));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kBuyDialogTag), nullptr);
    tap(cell(2));
    ASSERT_TRUE(answer({{"issucc", true}, {"count", 3}, {"id", kItem}, {"coin", 40}}));
    EXPECT_EQ(cell(1)->labNum->getString(), "x6");  // the cell it was bought for
    EXPECT_EQ(cell(2)->labNum->getString(), "1");
    EXPECT_EQ(calls("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 3 0", "host_call_set_userinfo 12 40"}));
    EXPECT_TRUE(notices().empty());
}

// The answered use replaces the cells while the purchase is out, so the cell it began from no
// longer exists. The units must land in the new cell of the same item, and the dialog, still open,
// closes with its notice.
TEST_F(BuyDialogTest, APurchaseAnsweredAfterAUseRebuiltThePagesStillCounts)
{
    check("3");
    tap(button("okBtn"));
    tap(cell(2));
    tap(button("shiyongBtn"));  // item 200002: not a level gift
    ASSERT_TRUE(deliver(830, kOptReply, {{"flag", true}}));  // the pages are made again
    ASSERT_TRUE(answer({{"issucc", true}, {"count", 3}, {"id", kItem}, {"coin", 40}}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kBuyDialogTag), nullptr);
    EXPECT_EQ(cell(1)->data->id, kItem);
    EXPECT_EQ(cell(1)->labNum->getString(), "x6");
    EXPECT_EQ(screen->model().findProp(kItem)->count, 6);
    EXPECT_EQ(text("dimondFnt"), "40");
    EXPECT_EQ(calls("host_call_set_userinfo"),
              (std::vector<std::string>{"host_call_set_userinfo 3 0", "host_call_set_userinfo 12 40"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"购买成功"}));
}

// Opens the give dialog with the use button: attribute 3 at 0 makes the item unusable and
// attribute 12 at 1 makes it giftable. Opening already sends one request, so the request counts in
// these tests start at 1.
class GiveDialogTest : public BackpackTest {
protected:
    // A giftable item that cannot be used; the player is 10001 with VIP 1.
    void SetUp() override
    {
        BackpackTest::SetUp();
        host->setItemAttribute(1, kItem, "海螺");
        host->setItemAttribute(3, kItem, 0);
        host->setItemAttribute(12, kItem, 1);
        open({item(kItem, 2), item(kItem + 1, 5)});
        tap(button("shiyongBtn"));
        dialog = screen->getChildByTag<BackpackGiveDialog>(BackpackLayer::kGiveDialogTag);
        ASSERT_NE(dialog, nullptr);
    }

    bool answer(const json& fields) { return deliver(9035, kGiveReply, fields); }

    void enter(const std::string& count, const std::string& receiver)
    {
        type("TextField_1", count);
        type("TextField_2", receiver);
        tap(button("giveBtn"));
    }

    // Gives "<hidden>" for a closed panel, since its label may still hold the last message.
    std::string panelText() const { return find("tipslayer")->isVisible() ? text("Text_21") : "<hidden>"; }

    std::shared_ptr<BackpackGiveDialog> dialog;
};

// Until the gives left are known, a press on the give button sends nothing, so the count stays at
// 1. A giveNum of -1 means no limit and is shown as such.
TEST_F(GiveDialogTest, AsksForTheGivesLeftAndWaitsForThem)
{
    EXPECT_EQ(text("nameText"), "海螺");
    EXPECT_EQ(find("nameText")->getTag(), kItem);
    EXPECT_EQ(sent(9035, kGiveRequest), (std::vector<json>{{{"id", kItem}, {"count", 0}, {"toUserId", 0}, {"sign", 2}}}));
    enter("1", "20002");  // not ready yet
    EXPECT_EQ(sent(9035, kGiveRequest).size(), 1u);
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", -1}}));
    EXPECT_EQ(text("residueNumFnt"), "不限");
    EXPECT_EQ(find<engine::ui::TextField>("TextField_2")->getMaxLength(), 8);
}

// The first case breaks two rules at once, no gives left and the player's own id 10001, and shows
// that the own id is tested before the gives left.
TEST_F(GiveDialogTest, TheGiveTestRefusesInItsOrder)
{
    struct Case {
        std::int64_t givesLeft;
        std::string count;
        std::string receiver;
        std::string shown;
    };
    const std::vector<Case> cases{
        {0, "1", "10001", "不能送给自己哦！"},
        {0, "1", "20002", "剩余可赠送次数不足！"},
        {3, "1", "2000a", "请输入正确的赠送ID和数量！"},
        {3, "", "20002", "请输入正确的赠送ID和数量！"},
        {3, "0", "20002", "请输入正确的赠送ID和数量！"},
        {3, "2", "-5", "请输入正确的赠送ID和数量！"},
    };
    for (const auto& c : cases) {
        // Sets the gives left directly, without a server answer, so each case can have its own
        // number.
        dialog->showGivesLeft(c.givesLeft);
        enter(c.count, c.receiver);
        EXPECT_EQ(panelText(), c.shown) << c.count << " to " << c.receiver;
    }
    // The one request is the question sent on opening; no refused press reached the look-up.
    EXPECT_EQ(sent(9035, kGiveRequest).size(), 1u);
}

// A nick of "0" is how the server says that no such player exists. OK must then hide the panel
// without giving, so the requests stay at two: the gives left and the look-up.
TEST_F(GiveDialogTest, AnUnknownReceiverIsShownAndOkOnlyHides)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    enter("2", "99999");
    EXPECT_EQ(sent(9035, kGiveRequest).back(), (json{{"id", kItem}, {"count", 2}, {"toUserId", 99999}, {"sign", 0}}));
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "0"}}));
    EXPECT_EQ(panelText(), "你输入的ID不存在哦！");
    tap(button("okBtn"));
    EXPECT_EQ(panelText(), "<hidden>");
    EXPECT_EQ(sent(9035, kGiveRequest).size(), 2u);
}

// Runs all three steps. The fields are changed after the look-up, yet the gift goes out with 2
// units to 20002, and the second OK adds no request: one question, one look-up and one give make
// three.
TEST_F(GiveDialogTest, OkGivesWhatTheLookUpConfirmed)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    enter("2", "20002");
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
    EXPECT_EQ(panelText(), "是否赠送给小鱼  \n2个海螺！");
    type("TextField_1", "9");
    type("TextField_2", "30003");
    tap(button("okBtn"));
    tap(button("okBtn"));
    EXPECT_EQ(sent(9035, kGiveRequest).back(), (json{{"id", kItem}, {"count", 2}, {"toUserId", 20002}, {"sign", 1}}));
    EXPECT_EQ(sent(9035, kGiveRequest).size(), 3u);

    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 1}}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kGiveDialogTag), nullptr);
    // The cell isn't removed here: 2 - 2 leaves it showing "x0", while the item's record is
    // already gone from the model.
    EXPECT_EQ(cell(1)->labNum->getString(), "x0");
    EXPECT_EQ(screen->model().findProp(kItem), nullptr);  // its record reached 0
    EXPECT_TRUE(calls("host_call_set_userinfo").empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{"赠送成功"}));
}

// An earlier confirmation must not serve a new press. presentTag is 0 again until the second
// look-up is answered, and the panel then names the new count of 1.
TEST_F(GiveDialogTest, ANewPressAfterAConfirmationLooksUpAgain)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    enter("2", "20002");
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
    tap(find("tipslayer")->getChildByName("closeBtn"));
    enter("1", "20002");
    EXPECT_EQ(dialog->presentTag, 0);
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
    EXPECT_EQ(panelText(), "是否赠送给小鱼  \n1个海螺！");
}

// Fails each of the three steps in turn. Every failure closes the dialog, so the next round opens
// it again and first answers the steps before its own with success.
TEST_F(GiveDialogTest, AFailedStepClosesTheDialog)
{
    for (int sign : {2, 0, 1}) {
        if (!screen->getChildByTag(BackpackLayer::kGiveDialogTag)) tap(button("shiyongBtn"));
        if (sign != 2) {
            ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
            enter("1", "20002");
        }
        if (sign == 1) {
            ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
            tap(button("okBtn"));
        }
        ASSERT_TRUE(answer({{"issucc", false}, {"sign", sign}}));
        EXPECT_EQ(screen->getChildByTag(BackpackLayer::kGiveDialogTag), nullptr) << sign;
        // Earlier rounds may have left their notices open, so the last one is read.
        EXPECT_EQ(notices().back(), "赠送失败") << sign;
    }
    // None of the three failures took any units, not even the refused give itself.
    EXPECT_EQ(cell(1)->labNum->getString(), "2");
}

// As with a purchase, a give already sent still counts once its dialog is closed: the 2 units
// leave the cell and the record goes, but no notice appears.
TEST_F(GiveDialogTest, AGiveAnsweredAfterClosingCountsWithoutANotice)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    enter("2", "20002");
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
    tap(button("okBtn"));
    tap(find("giveNode")->getChildByName("closeBtn"));
    ASSERT_EQ(screen->getChildByTag(BackpackLayer::kGiveDialogTag), nullptr);
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 1}}));
    EXPECT_EQ(cell(1)->labNum->getString(), "x0");
    EXPECT_EQ(screen->model().findProp(kItem), nullptr);
    EXPECT_TRUE(notices().empty());
}

// The use replaces the cells between the give and its answer. One of two units is given, so the
// item's new cell must show "x1" and the record must hold 1.
TEST_F(GiveDialogTest, AGiveAnsweredAfterAUseRebuiltThePagesClosesItsDialogAndCounts)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    enter("1", "20002");
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 0}, {"nick", "小鱼"}}));
    tap(button("okBtn"));
    // The dialog covers the page: the use goes out as the page sends it.
    screen->sendOptPropCMD({PROP_OPERATION::USE, cell(2)->data, 1}, BackpackLayer::TAG::QuanBu);
    ASSERT_TRUE(deliver(830, kOptReply, {{"flag", true}}));
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 1}}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kGiveDialogTag), nullptr);
    EXPECT_EQ(cell(1)->data->id, kItem);
    EXPECT_EQ(cell(1)->labNum->getString(), "x1");
    EXPECT_EQ(screen->model().findProp(kItem)->count, 1);
    EXPECT_EQ(notices(), (std::vector<std::string>{"赠送成功"}));
}

// A second opening for another item while the dialog is up must not replace it or switch its item,
// as the confirmed count and receiver belong to the first. The last request is still the one for
// the first item.
TEST_F(GiveDialogTest, OpeningAgainKeepsTheDialogAndItsItem)
{
    ASSERT_TRUE(answer({{"issucc", true}, {"sign", 2}, {"giveNum", 3}}));
    screen->sendPresentCmd({kItem + 1, 0, 0, cell(2)->data}, BackpackLayer::kAskGivesLeft);
    EXPECT_EQ(screen->getChildByTag<BackpackGiveDialog>(BackpackLayer::kGiveDialogTag), dialog);
    EXPECT_EQ(dialog->itemId(), kItem);
    EXPECT_EQ(sent(9035, kGiveRequest).back(), (json{{"id", kItem}, {"count", 0}, {"toUserId", 0}, {"sign", 2}}));
}

}  // namespace
