/*
 * Tests the reward message box: which texts and badge it builds from its type, amounts and the
 * player's VIP level, and what its button closes. The first test inspects boxes without adding
 * them to a scene; the second needs a window around the box, because the button acts on that
 * parent.
 */
#include "src/OnlineReward/MessageBox_layer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseDialog.h"
#include "tests/support/ScreenTest.h"

#include <string>

namespace {

class MessageBoxTest : public ScreenTest {};

// Type 1 shows one amount, the gold or, with none, the coupons; type 2 shows both. An unknown type
// leaves all four texts empty. The badge is made in the cases with a VIP level above 0, but only
// type 2 makes it visible.
TEST_F(MessageBoxTest, TextsAndBadgeByTypeAndAmounts)
{
    struct Case {
        int type;
        std::int64_t gold, coupon;
        int vip;
        std::string title, caption, first, second;
        bool badgeMade, badgeShown;
    };
    const Case cases[] = {
        {1, 500, 0, 0, "恭喜你，成功领取在线时长奖励！", "获得奖励：", "500金币", "", false, false},
        {1, 0, 20, 3, "恭喜你，成功领取在线时长奖励！", "获得奖励：", "20奖券", "", true, false},
        {2, 300, 50, 5, "恭喜你，成功领取签到奖励！", "每日签到奖励：\n\n连续签到奖励：", "300金币", "50金币", true,
         true},
        {9, 1, 1, 0, "", "", "", "", false, false},
    };
    for (const auto& c : cases) {
        // Set before the box is created, since the badge is checked straight after creation.
        host->setPlayerField(7, c.vip);
        auto box = MessageBox_layer::create_layer(c.gold, c.coupon, c.type);
        EXPECT_EQ(box->title->getString(), c.title) << c.type;
        EXPECT_EQ(box->title->getFontSize(), 24);
        EXPECT_EQ(box->caption->getString(), c.caption) << c.type;
        EXPECT_EQ(box->firstAmount->getString(), c.first) << c.type;
        EXPECT_EQ(box->secondAmount->getString(), c.second) << c.type;
        ASSERT_EQ(box->vipBadge != nullptr, c.badgeMade) << c.type;
        if (box->vipBadge) {
            EXPECT_EQ(box->vipBadge->getImageName(), "Log_reward_vip" + std::to_string(c.vip) + ".png");
            EXPECT_TRUE(box->vipBadge->hasImage());
            EXPECT_EQ(box->vipBadge->isVisible(), c.badgeShown) << c.type;
        }
    }
}

// Removing the window cleans up the box too, as the box is its child.
TEST_F(MessageBoxTest, ItsButtonClosesTheWindowBeneathWithIt)
{
    auto window = BaseDialog::create();
    scene->addChild(window);
    auto box = MessageBox_layer::create_layer(500, 0, 1);
    window->addChild(box, 20);
    EXPECT_EQ(box->confirmButton->getNormalImage(), "common_buttonyellow00.png");
    tap(box->confirmButton);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(box->isCleanedUp());
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
