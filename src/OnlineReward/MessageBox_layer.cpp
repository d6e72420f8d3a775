/*
 * Builds the reward notice: a dim, a board, a title and caption chosen by type, up to two amounts
 * and one button. The constructor only keeps the amounts and the type, and init lays everything
 * out from them, so they cannot change the notice afterwards. The button's handler decides from
 * the parent chain how much to close.
 */
#include "src/OnlineReward/MessageBox_layer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scale9Sprite.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"

namespace {

// 204 of 255, so the dim is 80 percent opaque.
constexpr std::uint8_t kDimAlpha = 204;
constexpr const char* kFont = "fonts/fangzheng.ttf";
constexpr engine::Size kBoardSize{580, 370};

// `anchor` is the point of the text that lands on `at`: {0, 1} pins the top left corner, so longer
// or multi-line text grows right and down, while {0.5, 0.5} centres it.
std::shared_ptr<engine::Label> addLabel(engine::Node& parent, const std::string& text, double size, engine::Vec2 at,
                                        engine::Vec2 anchor)
{
    auto label = engine::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent.addChild(label, 2);
    return label;
}

}  // namespace

std::shared_ptr<MessageBox_layer> MessageBox_layer::create_layer(std::int64_t fishScore, std::int64_t coupon, int type)
{
    return open<MessageBox_layer>(fishScore, coupon, type);
}

MessageBox_layer::MessageBox_layer(std::int64_t fishScore, std::int64_t coupon, int type)
    : fishScore_(fishScore), coupon_(coupon), type_(type)
{
}

ScreenResources MessageBox_layer::resources() const
{
    return ScreenResources().sheets({"res/common/common.plist", "src/OnlineReward/res/VIPLevelRewardInfo.plist"});
}

void MessageBox_layer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    const engine::Vec2 centre{gWinSize.width / 2, gWinSize.height / 2};
    auto board = engine::ui::Scale9Sprite::create("res/common/common_board00.png");
    // Leaves a border of 40 on each side unstretched: the inset starts at 40 and is 80 smaller
    // than the image, so only the middle grows to the board's size.
    board->setCapInsets({{40, 40}, {board->getOriginalSize().width - 80, board->getOriginalSize().height - 80}});
    board->setPreferredSize(kBoardSize);
    board->setAnchorPoint({0.5, 0.5});
    board->setPosition(centre);
    addChild(board, 1);

    const double top = centre.y + kBoardSize.height / 2;
    const double bottom = centre.y - kBoardSize.height / 2;
    const double left = centre.x - kBoardSize.width / 2;
    const engine::Vec2 captionAt{left + 70, centre.y + 40};
    const std::string titleText = type_ == kOnlineReward ? "恭喜你，成功领取在线时长奖励！"
                                  : type_ == kSignIn     ? "恭喜你，成功领取签到奖励！"
                                                        : "";
    const std::string captionText = type_ == kOnlineReward ? "获得奖励："
                                    : type_ == kSignIn     ? "每日签到奖励：\n\n连续签到奖励："
                                                          : "";
    // An unknown type is logged but still gets a board and a working button, so the player can
    // close it.
    if (titleText.empty()) engine::logLine("MessageBox_layer: no texts for type " + std::to_string(type_));
    title = addLabel(*this, titleText, 24, {centre.x, top - 50}, {0.5, 0.5});
    caption = addLabel(*this, captionText, 20, captionAt, {0, 1});

    confirmButton = engine::ui::Button::create("common_buttonyellow00.png", "common_buttonyellow01.png", "", true);
    confirmButton->setName("confirmBtn");
    confirmButton->setPosition(centre.x, bottom + 60);
    onClick(confirmButton, &MessageBox_layer::closeWithWindow);
    addChild(confirmButton, 2);
    addLabel(*this, "确定", 36, confirmButton->getPosition(), {0.5, 0.5});

    // Right of the caption, the first level with its first line, the second
    // with its last.
    const double amountX = captionAt.x + engine::TextMetrics::lineWidth("每日签到奖励：", 20) + 10;
    firstAmount = addLabel(*this, "", 20, {amountX, captionAt.y}, {0, 1});
    // The caption's top is at centre.y + 40, so this amount's top is at centre.y - 20, beside the
    // part after the blank line.
    secondAmount = addLabel(*this, "", 20, {amountX, captionAt.y - 3 * 20}, {0, 1});

    const auto vipLevel = playerNumber(PlayerField::VIP_LEVEL);
    if (vipLevel != 0) {
        // Level 3 asks for Log_reward_vip3.png. At level 0 vipBadge stays null, hence the test
        // before it is used below.
        vipBadge = engine::Sprite::createWithSpriteFrameName("Log_reward_vip" + std::to_string(vipLevel) + ".png");
        vipBadge->setPosition(left + kBoardSize.width - 90, centre.y + 30);
        addChild(vipBadge, 2);
    }

    if (type_ == kOnlineReward) {
        // A lottery-ticket step shows its own amount, as gold does.
        firstAmount->setString(coupon_ == 0 ? std::to_string(fishScore_) + "金币" : std::to_string(coupon_) + "奖券");
    } else if (type_ == kSignIn) {
        // For a sign-in both amounts read as gold: 100 and 50 show 100金币 for the daily part and
        // 50金币 for the consecutive one.
        firstAmount->setString(std::to_string(fishScore_) + "金币");
        secondAmount->setString(std::to_string(coupon_) + "金币");
    }
    if (vipBadge) vipBadge->setVisible(type_ == kSignIn);
}

void MessageBox_layer::closeWithWindow()
{
    // A parent that has a parent itself is taken for the window and removed with the notice in it.
    // A parent at the root of the tree, such as a scene, stays, and only the notice goes.
    if (auto window = getParent(); window && window->getParent()) {
        window->removeFromParent();
    } else {
        removeFromParent();
    }
}
