#pragma once

#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The investment plan panel of the activity hub: numbered stages that the
// web activity server keeps for the player, each with a stake in the plan's
// currency. The button invests the current stake; the server answers with
// the next stage and the profit of the stake just invested, which the panel
// credits and shows. One request at a time; a countdown shows when the plan
// closes.
class investmentPlanLayer : public BaseLayer {
public:
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/investmentPlan/investmentPlanLayer.csb";
    static constexpr int kTag = 20000;
    static constexpr std::int64_t kGoldPlan = 1;
    static constexpr std::int64_t kNoProfit = -1;

    // What the panel knows of the plan.
    struct FlushData {
        std::optional<std::int64_t> type;  // 1 gold; anything else, none included, diamonds
        std::int64_t time = 0;             // seconds until the plan closes
        std::int64_t curScore = 0;
        std::optional<std::int64_t> score;
        std::optional<std::int64_t> id;
        std::optional<std::int64_t> invest;
        // A creditable profit, or none (-1 and anything unreadable).
        std::optional<std::int64_t> profit;

        bool isGold() const { return type == kGoldPlan; }
    };

    static std::shared_ptr<investmentPlanLayer> create();

    std::string_view typeName() const override { return "investmentPlanLayer"; }
    void init() override;
    void sendFirstRequest() override { flushLocalData(true); }

    void flushLocalData(bool isInit);
    // -1 reads the host's gold and shows that.
    void setCurCoinOrDiamond(std::int64_t count);
    void successTodo();
    void updateCountdown() { flushResidualTime(); }
    void updateFlushCoin() { setCurCoinOrDiamond(-1); }
    void flushResidualTime();

    FlushData t_flushData;
    // The request gate: out from a request's sending until it completes.
    WebPress g_isClick;
    RepeatingTimer schedule_countdown;
    RepeatingTimer schedule_flushCoin;

private:
    void onInvestPress();
    void onReply(const FieldTable& reply, bool isInit);
    void applySuccess(const FieldTable& reply, bool isInit);
    void applyFailure(const FieldTable& reply);
    // The profit and principal of a reply, for settling.
    void takeProfit(const FieldTable& reply);
    void readCurScore();
    void showOver(bool shown);

    std::shared_ptr<engine::ui::Text> dayLabel_;
    std::shared_ptr<engine::ui::Text> hourLabel_;
    std::shared_ptr<engine::ui::Text> minuteLabel_;
    std::shared_ptr<engine::ui::Text> thisCoin_;
    std::shared_ptr<engine::ui::Text> estimateMin_;
    std::shared_ptr<engine::ui::Text> estimateMax_;
    std::array<std::shared_ptr<engine::Sprite>, 3> coinIcons_;
    std::shared_ptr<engine::ui::Text> curCoinOrDiamond_;
    std::shared_ptr<engine::Node> planOver_;
    std::shared_ptr<engine::ui::Button> investButton_;
};
