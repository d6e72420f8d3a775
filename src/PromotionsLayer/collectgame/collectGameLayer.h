#pragma once

#include "src/ui/BaseLayer.h"
#include "src/util/protobuf/FieldTable.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The lucky collection panel of the activity hub: the player's counts of the
// characters 节, 日, 快 and 乐, the event's first and last day, and three
// exchanges of characters for gifts, carried out by the web activity server.
class collectGameLayer : public BaseLayer {
public:
    static constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res";
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/xunbaojijin/xunbaojijinpls.plist";
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/collectgame/collectNode.csb";

    static std::shared_ptr<collectGameLayer> create();

    std::string_view typeName() const override { return "collectGameLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getcollectGame_info_from_url(); }

    // The needed counts and gift amounts of `collectGame`, into their labels.
    void setinfo();
    void getcollectGame_info_from_url();
    // Exchange 1, 2 or 3.
    void collectChange_info_from_url(int exchange);

private:
    void onList(const FieldTable& reply);
    void onExchange(const FieldTable& reply, int exchange);
    void showDays(const FieldTable& date, const std::array<std::shared_ptr<engine::ui::Text>, 3>& labels);
    std::shared_ptr<engine::ui::Text> text(std::string_view name) const;

    std::shared_ptr<engine::Node> board_;
    std::array<std::shared_ptr<engine::ui::Text>, 4> counts_;
    std::array<std::shared_ptr<engine::ui::Text>, 3> beginDay_;
    std::array<std::shared_ptr<engine::ui::Text>, 3> endDay_;
    std::array<std::shared_ptr<engine::ui::Button>, 3> exchangeButtons_;
    WebPress exchangePress_;
};
