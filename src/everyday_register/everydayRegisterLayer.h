#pragma once

#include "engine/WallClock.h"
#include "src/net/RequestInFlight.h"
#include "src/ui/BaseLayer.h"

#include <memory>
#include <string>
#include <vector>

class FieldTable;

namespace engine {
class Sprite;
namespace ui {
class Button;
class ImageView;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// The daily sign-in window: today's sign-in, the streak, the days signed
// this month and the three cumulative boxes at 3, 6 and 9 days. The login
// server keeps the record; the window redraws itself from every reply.
class everydayRegisterLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int LOGINSERVER_QIANDAO_INDEX = 819;
        static constexpr int LOGINSERVER_QIANDAO = 820;
        static constexpr int LOGINSERVER_QIANDAO_RECV_TOTAL = 821;
    };
    static constexpr const char* kLayoutFile = "everyday_register/res/everyday_rigister.csb";

    // Builds the window and asks for the sign-in record.
    static std::shared_ptr<everydayRegisterLayer> create_layer();
    // Today is the device's date until the first record.
    everydayRegisterLayer();

    std::string_view typeName() const override { return "everydayRegisterLayer"; }
    ScreenReplies replies() override;
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { send_enter_msg(); }
    void onUnreadableReply(int command) override;
    void onExit() override;

    void send_enter_msg();
    // Redraws the window from an index or sign reply.
    void recvER_History_info(const FieldTable& reply);
    // The reward text of the next box, or the daily reward from 9 days on.
    void recvER_Gift_info(const FieldTable& reply);
    void Btn_reigster_call_back();
    // The press of the box for `day` (3, 6 or 9).
    void Btn_box_call_back(int day);
    void send_dayCount_msg(int day);
    void recvSigned_info(const FieldTable& reply);
    void recvAll_info(const FieldTable& reply);

    // Whether the record marks the day of `serverTime` as signed.
    bool isDaySigned(int day) const;
    bool isTodaySigned() const { return isDaySigned(serverTime.day); }
    // The state of the box for `day`; nullptr for another day.
    int* boxState(int day);
    std::shared_ptr<engine::Node> data_create() const;

    engine::LocalDate serverTime;
    std::vector<int> pSaveTable;  // entry d - 1: day d, 1 signed; empty before the first record
    int pContinue_reg_num = 0;
    int pAll_reg_num = 0;
    int pAction_15_st = 0;  // the 3-day box
    int pAction_25_st = 0;  // the 6-day box
    int pAction_9_st = 0;   // the 9-day box
    int pSigned_Tag = 0;

    std::shared_ptr<engine::Node> layer_reg;
    std::shared_ptr<engine::ui::Text> pContinue_reg;
    std::shared_ptr<engine::ui::Text> pAll_reg;
    std::shared_ptr<engine::ui::LoadingBar> loadingbar;
    std::shared_ptr<engine::Sprite> pTag_15;
    std::shared_ptr<engine::Sprite> pTag_25;
    std::shared_ptr<engine::Sprite> pTag_9;

private:
    void recvIndex(const FieldTable& reply);
    void recvSign(const FieldTable& reply);
    void recvBox(const FieldTable& reply);
    void showNextBox();
    void drawStreakRow();
    void drawBoxMarks();
    void showSevenDayMark();
    void showWindowNotice(const std::string& text);
    std::shared_ptr<engine::Sprite> addCheckMark(engine::Vec2 place);

    std::shared_ptr<engine::ui::Button> everyBtn_;
    std::shared_ptr<engine::ui::Text> needDay_;
    std::shared_ptr<engine::ui::ImageView> nextGiftImg_;
    std::shared_ptr<engine::ui::Text> rewardText_;
    std::vector<std::shared_ptr<engine::Sprite>> streakMarks_;
    std::shared_ptr<engine::Sprite> sevenDayMark_;
    // A press whose request is still out is ignored.
    RequestInFlight signRequest_{"everydayRegisterLayer: sign-in"};
    RequestInFlight boxRequest_{"everydayRegisterLayer: box claim"};
};
