#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"
#include "src/ui/tipsDialog/PromotionPanelCallbacks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BusyIndicator;
class tipsDialogLayer;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The lucky wheel panel of the activity hub: ten prizes on a ring of cells
// and a highlight that runs round it onto the prize the server drew. A spin
// costs a free spin or, after a confirmation, 3 diamonds; the prize is
// credited locally when the highlight stops. One draw at a time: the start
// button acts again only once the draw has failed or its dialog is gone.
class crazyTurntableLayer : public BaseLayer, public WheelDrawPanel {
public:
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/crazyTurntable/crazydialpls.plist";
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/crazyTurntable/crazyTurntableLayer.csb";
    static constexpr int kCells = 10;
    static constexpr std::int64_t kSpinDiamonds = 3;

    // The last draw reply.
    struct DrawReply {
        std::string issuccess;
        std::optional<std::int64_t> drillcoin;  // -1: the spin was free
        std::optional<std::int64_t> num;
        std::int64_t index = 0;                 // prize number, 1 to 10
        std::int64_t type = 0;
        std::optional<std::int64_t> amount;     // a creditable amount, or none
        std::string name;
        std::string errStr;
    };

    static std::shared_ptr<crazyTurntableLayer> create();

    std::string_view typeName() const override { return "crazyTurntableLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { initAllReward(); }

    void initAllReward();
    void setSurplusCount(std::int64_t count);
    std::shared_ptr<engine::Node> createOneReward(const FieldTable& prize);
    void clickBeginProcess();
    // Sends the draw, unless a draw is already under way.
    void onRespFinallyData() override;
    void resetTurntable();
    void randomOrderOfAllReward();
    void startTurntable();
    void runActionForOneTurntable();
    void updateTurnForever();
    void stopTurntable();
    void setIsClickBegin(bool isClickBegin) override { g_isClickBegin = isClickBegin; }

    // The cell the highlight stands on for a counter value.
    static int cellOf(std::int64_t counter);

    std::int64_t g_curStopNumber = 1;
    double g_dTime = 0.02;
    RepeatingTimer schedule_TurnForever;
    bool g_onOffSchedule = false;
    std::int64_t g_surplusCount = 1;
    bool g_isClickBegin = true;
    std::shared_ptr<engine::Node> panel_turntable;
    std::shared_ptr<engine::Node> img_point;
    std::shared_ptr<engine::Node> img_surplusCount1;
    std::shared_ptr<engine::Node> img_surplusCount2;
    std::shared_ptr<engine::ui::Text> Bitmap_surplusCount;
    static const std::array<engine::Vec2, kCells> t_rewardPoint;
    std::vector<std::shared_ptr<engine::Node>> t_allRewardSpr;  // by prize number - 1
    std::array<int, kCells> t_localIndexMapping{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // by prize number - 1
    DrawReply t_respRewardData;

private:
    void onPress();
    void onPrizeList(const FieldTable& reply);
    void onDrawReply(const FieldTable& reply);
    // Ten steps, each followed by a wait of g_dTime times 11 down to 2
    // (when not speeding up: 2 up to 11), then `then`.
    void runStepsWithWaits(bool speedingUp, void (crazyTurntableLayer::*then)());
    void switchTickOn() { g_onOffSchedule = true; }
    void endOfSpin();
    void openDialog(int type, const std::string& text, bool confirmOnly);
    // The drawn prize's cell in this spin.
    int prizeCell() const { return t_localIndexMapping[static_cast<std::size_t>(t_respRewardData.index - 1)]; }

    std::shared_ptr<engine::ui::Button> beginButton_;
    bool prizesKnown_ = false;
    // Held from a press until a free draw completes.
    std::shared_ptr<BusyIndicator> pressBusy_;
    std::weak_ptr<tipsDialogLayer> spendQuestion_;
};
