#pragma once

#include "src/ui/BaseLayer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class ScrollView;
class Text;
}  // namespace engine::ui

// The modal panel with the player levels 1 to 60 (experience figure and
// title) and the VIP levels 0 to 7 (experience per minute and bonus ratio),
// on two tabs, and a button to the host's recharge screen. It shows fixed
// tables only: it sends nothing and reads nothing from the host.
class LevelAndVIPInfo : public BaseLayer {
public:
    static constexpr std::string_view kLayoutFile = "src/LevelVIPInfo/res/levelandvip.csb";
    static constexpr std::string_view kRowFile = "src/LevelVIPInfo/res/tiao.csb";
    static constexpr std::string_view kSheet = "src/LevelVIPInfo/res/LevelAndVipInfo.plist";

    // `close_callback`, when given, runs when the close button closes the
    // panel (not when the connection breaks).
    static std::shared_ptr<LevelAndVIPInfo> create_layer(std::function<void()> close_callback = {});
    explicit LevelAndVIPInfo(std::function<void()> onClose);

    std::string_view typeName() const override { return "LevelAndVIPInfo"; }
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;

    void clickLVcallBack();
    void clickVIPcallBack();
    void setUpdateView_lv();
    void setUpdateView_vip();
    // Adds level row `i` (from 1, the top row) to `list`.
    void create_label_bar(engine::ui::ScrollView& list, int i, const std::string& level, std::string_view figure,
                          std::string_view title);

    std::function<void()> close_callback;
    std::shared_ptr<engine::ui::Button> lvButton;   // the level tab
    std::shared_ptr<engine::ui::Button> vipButton;  // the VIP tab
    std::shared_ptr<engine::ui::Text> Text_1;
    std::shared_ptr<engine::ui::Text> Text_2;
    std::shared_ptr<engine::ui::Text> Text_3;
    std::shared_ptr<engine::ui::ScrollView> levelList;
    std::shared_ptr<engine::Node> vipNode;  // holds the VIP rows, inside the layout's Node_1

private:
    void close();
    // Makes `current` the disabled, dim tab and the other one pressable.
    void selectTab(const std::shared_ptr<engine::ui::Button>& current, const std::shared_ptr<engine::ui::Button>& other);
    void setHeaders(std::string_view first, std::string_view second, std::string_view third);
};
