/*
 * Fills the panel from a loaded layout and runs two web requests, one for the list and one for an
 * exchange. The amounts in the collectGame table are written as soon as the layout is up; the
 * counts and dates wait for the list reply, which also gives the exchange buttons their presses. A
 * press sends one exchange, and a successful answer announces the gift and asks for the list
 * again, so the counts shown come from the server and not from local arithmetic. board_ tells the
 * other methods whether the layout was complete.
 */
#include "src/PromotionsLayer/collectgame/collectGameLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/PromotionsLayer/collectgame/CollectGame.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/util/text/StringUtils.h"

namespace {

// In the order of the labels allText_1 to allText_4: onList pairs keys and labels by index, so the
// two lists must change together.
constexpr const char* kCountKeys[] = {"jie", "ri", "kuai", "le"};
// The index of "le" above. onList stores a player total for this entry alone, so the number has to
// follow the key if the list is reordered.
constexpr std::size_t kLeIndex = 3;
// The bank withdrawal that hands the player exchange 1's gold.
constexpr int kExchangeBankReason = 20;

std::string userId() { return std::to_string(playerNumber(PlayerField::USER_ID)); }

}  // namespace

std::shared_ptr<collectGameLayer> collectGameLayer::create() { return open<collectGameLayer>(); }

ScreenResources collectGameLayer::resources() const
{
    return ScreenResources().writableFolder(kResourceFolder).sheets({kSheet});
}

void collectGameLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    board_ = layout.required("xingyun_bg00");
    const char* countNames[] = {"allText_1", "allText_2", "allText_3", "allText_4"};
    for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] = layout.required<engine::ui::Text>(countNames[i]);
    const char* dayNames[] = {"Year", "Month", "Day"};
    for (std::size_t i = 0; i < beginDay_.size(); ++i) {
        beginDay_[i] = layout.required<engine::ui::Text>(std::string("begin") + dayNames[i]);
        endDay_[i] = layout.required<engine::ui::Text>(std::string("end") + dayNames[i]);
    }
    for (std::size_t i = 0; i < exchangeButtons_.size(); ++i) {
        exchangeButtons_[i] = layout.required<engine::ui::Button>("Button_" + std::to_string(i + 1));
    }
    // One missing required widget gives up the whole panel: nothing is added, and the null board_
    // makes setinfo and onList return before they touch a label that was not found.
    if (!layout.complete()) {
        // The hub goes on without this panel.
        board_.reset();
        return;
    }
    addChild(layout.root());
    setinfo();
}

// Searches below board_ at each call, so the labels setinfo fills need no members; a label that is
// not found is skipped there.
std::shared_ptr<engine::ui::Text> collectGameLayer::text(std::string_view name) const
{
    return ScreenLayout(typeName(), kLayoutFile, board_).optional<engine::ui::Text>(name);
}

void collectGameLayer::setinfo()
{
    if (!board_) return;
    const auto show = [this](std::string_view name, int value) {
        if (auto label = text(name)) label->setString(std::to_string(value));
    };
    // The binding needs collectGame to have exactly three entries. They stand for exchanges 1 to 3
    // in order, the same order onExchange relies on.
    const auto& [first, second, third] = collectGame;
    show("Text1_1", first.le);
    show("goldFnt", first.gift);
    show("Text2_1", second.kuai);
    show("Text2_2", second.le);
    show("diamondFnt", second.gift);
    show("Text3_1", third.jie);
    show("Text3_2", third.ri);
    show("Text3_3", third.kuai);
    show("Text3_4", third.le);
    show("suipianFnt", third.gift);
}

void collectGameLayer::getcollectGame_info_from_url()
{
    WebActivity::send(*this, WebEndpoints::jrkllist, {userId()}, &collectGameLayer::onList);
}

void collectGameLayer::collectChange_info_from_url(int exchange)
{
    // One exchange at a time: its answer decides the next.
    if (!exchangePress_.take()) return;
    // The press was taken above, so the answer's callback and the empty one both go through
    // freeing. The exchange number travels in the capture because onExchange reads none from the
    // reply.
    WebActivity::send(*this, WebEndpoints::exchange, {userId(), std::to_string(exchange)},
                      exchangePress_.freeing([exchange](collectGameLayer& panel, const FieldTable& reply) {
                          panel.onExchange(reply, exchange);
                      }),
                      {}, exchangePress_.freeing([] {}));
}

void collectGameLayer::onList(const FieldTable& reply)
{
    if (!board_ || reply["issuccess"].asString() != "success") return;
    const auto result = reply["result"];
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const auto count = result[kCountKeys[i]];
        // false: the server has no count to give; the label keeps its own.
        if (!count.exists() || count.isBool()) continue;
        counts_[i]->setString(count.asString());
        if (i != kLeIndex) continue;
        writeReplyTotal(PlayerField::COLLECTED, result, kCountKeys[i], "collectGameLayer: count of 乐");
    }
    showDays(reply["starttime"], beginDay_);
    showDays(reply["endtime"], endDay_);
    // Attached here and not in init, so a button has no press until a list reply has reported
    // success. Index 0 sends exchange 1, index 2 sends exchange 3.
    for (std::size_t i = 0; i < exchangeButtons_.size(); ++i) {
        const int exchange = static_cast<int>(i) + 1;
        onClick(exchangeButtons_[i],
                [exchange](collectGameLayer& panel) { panel.collectChange_info_from_url(exchange); });
    }
}

void collectGameLayer::showDays(const FieldTable& date, const std::array<std::shared_ptr<engine::ui::Text>, 3>& labels)
{
    // As received, leading zeros included; a date of fewer pieces shows what it has.
    const auto pieces = Str2Num(date.asString(), "-");
    // With two pieces the loop ends after index 1 and the third label keeps its text.
    for (std::size_t i = 0; i < labels.size() && i < pieces.size(); ++i) labels[i]->setString(pieces[i]);
}

void collectGameLayer::onExchange(const FieldTable& reply, int exchange)
{
    const auto outcome = reply["issuccess"].asString();
    if (outcome == "error") {
        showNotice(*this, "兑换条件不满足，请前往渔场获取！");
        return;
    }
    // An outcome other than "error" and "success" ends here without a notice or any change.
    if (outcome != "success") return;
    auto& host = host::current();
    host.host_play_music(HostSound::DIAMOND_REWARD);
    // Exchanges count from 1 and the table from 0, so exchange 3 reads entry 2.
    const auto& row = collectGame[static_cast<std::size_t>(exchange - 1)];
    showNotice(*this, "恭喜你成功兑换了" + std::to_string(row.gift) + std::string(row.giftname) + (exchange == 1 ? "" : "。"));
    // Exchange 1 is paid out through the host's bank call and exchange 2 raises the stored
    // diamonds by the gift; exchange 3 changes no stored number here.
    if (exchange == 1) {
        host.host_call_out_bank(kExchangeBankReason, row.gift);
    } else if (exchange == 2) {
        raisePlayerNumber(PlayerField::DIAMONDS, row.gift, "collectGameLayer: exchange 2");
    }
    getcollectGame_info_from_url();
}
