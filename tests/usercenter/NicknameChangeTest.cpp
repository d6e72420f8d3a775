#include "engine/ui/Text.h"
#include "tests/usercenter/UserCenterFixture.h"

namespace {

class NicknameChangeTest : public UserCenterFixture {
protected:
    // Opens the dialog with `changes` made so far and `diamonds` held.
    void openDialog(int changes, int diamonds)
    {
        host->setPlayerField(13, changes);
        host->setPlayerField(12, diamonds);
        open();
        tapNamed("changeNickBtn");
        dialog = find("changeNameLayer");
        ASSERT_NE(dialog, nullptr);
        // Forgets what opening the center and the dialog sent or called, so that only the dialog's
        // own traffic is counted.
        host->clearSentCommands();
        host->clearCalls();
    }
    std::shared_ptr<engine::Node> part(std::string_view name) const { return find(name, dialog); }
    // The main panel and the confirmation both have a button named okBtn, so the search starts at
    // the panel and not at the dialog.
    void tapIn(std::string_view partName, std::string_view button) { tap(find(button, part(partName))); }
    std::vector<std::string> nicknamesSent() const
    {
        std::vector<std::string> names;
        for (const auto& body : sent(CMD::USERINFO_UPDATE_COMMONINFO, UserCenterLayer::kUpdateCommonInfoReq)) {
            names.push_back(body["userNickName"].get<std::string>());
        }
        return names;
    }
    void reply(std::string_view nickname)
    {
        ASSERT_TRUE(deliver(CMD::USERINFO_UPDATE_COMMONINFO, UserCenterLayer::kUpdateCommonInfoResp,
                            {{"userNickName", nickname}}));
    }

    std::shared_ptr<engine::Node> dialog;
};

TEST_F(NicknameChangeTest, DialogOpensOnTheMainPanelWithItsBox)
{
    openDialog(0, 0);
    EXPECT_EQ(dialog->getParent(), center->layer_userlayer);
    EXPECT_EQ(dialog->getLocalZOrder(), 999);
    EXPECT_FALSE(part("payNode")->isVisible());
    EXPECT_FALSE(part("tips")->isVisible());
    auto box = find<engine::ui::EditBox>("nicknameBox", dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 12);
    EXPECT_EQ(box->getPlaceHolder(), "请输入昵称");
    EXPECT_EQ(box->getContentSize(), (engine::Size{232, 37}));
    // The box takes the place of this layout widget, so the two positions are compared instead of
    // being written as numbers.
    EXPECT_EQ(box->getPosition(), part("bangdingshurukuang")->getPosition());
    tapNamed("closeBtn", dialog);
    EXPECT_TRUE(dialog->isCleanedUp());
}

TEST_F(NicknameChangeTest, FirstChangeIsFreeAndSentAtOnce)
{
    openDialog(0, 0);
    type("nicknameBox", "新名字", dialog);
    tapIn("changename", "okBtn");
    EXPECT_EQ(nicknamesSent(), std::vector<std::string>{"新名字"});
    EXPECT_TRUE(dialog->isCleanedUp());
    const auto body = sent(CMD::USERINFO_UPDATE_COMMONINFO, UserCenterLayer::kUpdateCommonInfoReq).at(0);
    EXPECT_EQ(body["userGener"], center->profile()->xingbie);
    EXPECT_EQ(body["userFaceID"], center->profile()->tuxiangid);

    reply("新名字");
    EXPECT_EQ(center->nameText->getString(), "新名字");
    EXPECT_EQ(host->playerField(13), host::Value(1));
    EXPECT_TRUE(host->callsNamed("host_statistics_spendDiamond").empty());
}

TEST_F(NicknameChangeTest, LaterChangesAskForConfirmationAndRecordTheSpending)
{
    // One change is already made, so this one is not free, and 100 diamonds are just enough; the
    // next test holds 99 and gets the recharge offer instead.
    openDialog(1, 100);
    type("nicknameBox", "甲", dialog);
    tapIn("changename", "okBtn");
    EXPECT_TRUE(part("tips")->isVisible());
    EXPECT_TRUE(nicknamesSent().empty());
    type("nicknameBox", "乙", dialog);
    tapIn("tips", "okBtn");
    EXPECT_EQ(nicknamesSent(), std::vector<std::string>{"甲"}) << "the text taken at OK goes out";
    EXPECT_TRUE(dialog->isCleanedUp());
    reply("甲");
    EXPECT_EQ(host->callsNamed("host_statistics_spendDiamond"),
              std::vector<std::string>{"host_statistics_spendDiamond \"修改昵称消耗钻石\" 1 100"});
}

TEST_F(NicknameChangeTest, TooFewDiamondsOfferTheRechargeScreen)
{
    openDialog(1, 99);
    tapIn("changename", "okBtn");
    EXPECT_TRUE(part("payNode")->isVisible());
    tapIn("payNode", "payBtn");
    EXPECT_EQ(host->callsNamed("host_call_open_chongzhi_layer"),
              std::vector<std::string>{"host_call_open_chongzhi_layer 2"});
    EXPECT_FALSE(part("payNode")->isVisible());
    // Going to the recharge screen closes only the offer, so the player returns to the open
    // dialog; cancelling the offer, further down, closes the dialog as well.
    EXPECT_FALSE(dialog->isCleanedUp());
    host->setPlayerField(12, 500);  // recharged: the dialog still decides on what it read
    tapIn("changename", "okBtn");
    EXPECT_TRUE(part("payNode")->isVisible());
    tapIn("payNode", "cancelBtn");
    EXPECT_TRUE(dialog->isCleanedUp());
    EXPECT_TRUE(nicknamesSent().empty());
}

TEST_F(NicknameChangeTest, AnEmptyBoxSendsAnEmptyNickname)
{
    openDialog(0, 0);
    tapIn("changename", "okBtn");
    // The list holds one empty string and is not itself empty: a request did go out, and the
    // name's length was not checked.
    EXPECT_EQ(nicknamesSent(), std::vector<std::string>{""});
}

TEST_F(NicknameChangeTest, AnotherCentersProfileUpdateRecordsNoSpending)
{
    // With one change already made, a nickname change sent by this center would record spending,
    // so the missing record below means something.
    host->setPlayerField(13, 1);
    open();
    auto lower = center;
    open();
    tapNamed("quedingbtn");  // the upper center saves its profile and closes
    center = lower;
    // Cleared after the upper center's save, so that only calls caused by the reply are counted.
    host->clearCalls();
    reply("玩家10001");
    // The lower center shows the name from a reply it did not ask for, but leaves the change count
    // and the spending record alone, because it sent no nickname change itself.
    EXPECT_EQ(center->nameText->getString(), "玩家10001");
    EXPECT_TRUE(host->callsNamed("host_statistics_spendDiamond").empty());
    EXPECT_TRUE(host->callsNamed("host_call_set_userinfo").empty());
}

}  // namespace
