/*
 * Shows what a level gift contained: openedGiftRow works out the gift from the gained items, and
 * giftopen loads the layout, centres it on the screen and passes its boards to fillBoard. Board
 * names, pictures and amounts are matched by index alone, so kBoards and the list of amounts must
 * keep the same order. Without a matching row nothing happens; with one, the sound plays before
 * the layout is loaded.
 */
#include "src/backpack/LevelGiftPanel.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backpack/BackpackHostData.h"
#include "src/config/HostSound.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/util/protobuf/FieldTable.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kLayoutFile = "res/dailyGift/GetDailyGiftLayer.csb";
constexpr int kPanelZOrder = 1000;
constexpr engine::Vec2 kPanelCentre{568, 320};
constexpr const char* kAmountFont = "fonts/fangzheng.ttf";
constexpr double kAmountFontSize = 16;
constexpr int kAmountOutline = 3;
constexpr double kAmountInset = 5;

struct Board {
    const char* name;
    const char* image;
    // True for a frame of a loaded sprite sheet, false for an image file of its own.
    bool isFrame;
};

constexpr std::array<Board, 4> kBoards{{
    {"card_board01", "common_coin.png", true},
    {"card_board02", "common_diamond.png", true},
    {"card_board03", "icon/Picture_Skill02.png", false},  // freezing skill
    {"card_board04", "icon/Picture_Skill01.png", false},  // target-lock skill
}};

std::string amount(const char* format, std::int64_t value)
{
    // The longest text is x, a 20-character number, K and the terminator, 23 bytes in all.
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

void fillBoard(const std::shared_ptr<engine::Node>& board, const Board& look, const std::string& text)
{
    const engine::Size size = board->getContentSize();
    auto image = look.isFrame ? engine::Sprite::createWithSpriteFrameName(look.image) : engine::Sprite::create(look.image);
    image->setPosition(size.width / 2, size.height / 2);
    board->addChild(image);

    auto label = engine::Label::createWithTTF(text, kAmountFont, kAmountFontSize);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({0, 0, 0, 255}, kAmountOutline);
    // Anchored at its bottom right corner, so a longer amount grows to the left and keeps the
    // inset.
    label->setAnchorPoint({1, 0});
    label->setPosition(size.width - kAmountInset, kAmountInset);
    board->addChild(label);
}

}  // namespace

std::optional<Gradegiftbag::Row> openedGiftRow(const FieldTable& gainedItems)
{
    std::int64_t opened = Gradegiftbag::kLastGiftId;
    for (const auto& item : gainedItems) {
        const auto id = item.read<std::int64_t>("id");
        // Gaining 100005 means 100004 was opened. The loop has no break, so the last match counts.
        if (id && Gradegiftbag::isLevelGift(*id)) opened = *id - 1;
    }
    return getGiftDataById(opened);
}

void giftopen(BaseLayer& screen, const FieldTable& resp)
{
    const auto row = openedGiftRow(resp["items"]);
    if (!row) return;
    BackpackHost::playSound(HostSound::GIFT_PANEL);
    ScreenLayout layout("LevelGiftPanel", kLayoutFile);
    if (!layout.loaded()) return;
    auto close = layout.optional<engine::ui::Button>("Button_1");
    auto title = layout.optional<engine::ui::Text>("Text_1");
    std::array<std::shared_ptr<engine::Node>, kBoards.size()> boards;
    for (std::size_t i = 0; i < kBoards.size(); ++i) boards[i] = layout.optional(kBoards[i].name);

    const auto& panel = layout.root();
    panel->setAnchorPoint({0.5, 0.5});
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setPosition(kPanelCentre);
    screen.addChild(panel, kPanelZOrder);

    // Held weakly, so the click handler does not keep the panel alive; once the panel is gone,
    // lock() gives null and a click does nothing.
    const std::weak_ptr<engine::Node> shown = panel;
    screen.onClick(close, [shown](BaseLayer&) {
        if (auto opened = shown.lock()) opened->removeFromParent();
    });
    if (title) title->setString("恭喜你获得等级礼包奖励！");

    // Gold is shown in whole thousands, rounded down: 25500 reads x25K.
    const std::array<std::string, 4> amounts{amount("x%lldK", row->Gold / 1000), amount("x%lld", row->Diamond),
                                             amount("x%lld", row->Frost), amount("x%lld", row->Lock)};
    for (std::size_t i = 0; i < kBoards.size(); ++i) {
        if (boards[i]) fillBoard(boards[i], kBoards[i], amounts[i]);
    }
}
