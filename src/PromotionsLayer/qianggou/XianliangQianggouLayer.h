#pragma once

#include "engine/Geometry.h"
#include "src/PromotionsLayer/qianggou/RushGoods.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::ui {
class TableView;
class TableViewCell;
class Text;
}  // namespace engine::ui

// The limited-time rush purchase panel of the activity hub: the goods of
// the running round with a countdown in hours and minutes, asked of the
// web activity server again when the count runs out. Free goods are
// claimed with one request; paid goods go to the host's purchase and close
// the hub. It stays a direct child of the hub and holds its own dialogs, so
// a confirm of type 302 closes the hub.
class XianliangQianggouLayer : public BaseLayer {
public:
    static constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res";
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/roomsportdong.plist";
    static constexpr std::string_view kVipSheet = "vipandchongzhi/vipandchongzhipls.plist";
    static constexpr std::string_view kCountdownFile = "src/PromotionsLayer/res/Qianggoudaojishi.csb";
    static constexpr std::string_view kComingSoonFile = "src/PromotionsLayer/res/JingqingqidaiLayer.csb";
    static constexpr std::string_view kRowFile = "src/PromotionsLayer/res/itemNode.csb";
    static constexpr std::string_view kRowFrame = "roomsportdongbg02.png";
    static constexpr double kListHeight = 320;
    static constexpr double kRowGap = 10;

    static std::shared_ptr<XianliangQianggouLayer> create();

    std::string_view typeName() const override { return "XianliangQianggouLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getActivity_info_from_url(); }

    void getActivity_info_from_url();
    void showqianggoujiemian();
    // The row of goods entry `i` (from 1), into `cell`.
    void createOneitem(std::size_t i, engine::ui::TableViewCell& cell);
    void sprotqianggoureq(std::int64_t userId, int type, std::int64_t goodsId, double price, std::int64_t amount);
    void updatedingshiqi();

    std::shared_ptr<engine::ui::Text> hourlabel;
    std::shared_ptr<engine::ui::Text> minutelabel;
    RepeatingTimer dingshiqiflag;
    std::int64_t endshijian = 0;
    std::vector<RushGoods> QianggouListData;
    engine::Size m_btnSize;
    double m_innerHeight = 0;
    std::shared_ptr<engine::ui::TableView> m_innerLayer;

private:
    void onListReply(const FieldTable& reply);
    void onPurchaseReply(const FieldTable& reply, int type, double price, std::int64_t amount, std::int64_t userId);
    // Starts the one-second countdown from the reply's end time; none when
    // the time is missing or no number.
    void startCountdown(const FieldTable& reply);
    std::size_t goodsCount() const { return QianggouListData.size(); }
    std::shared_ptr<engine::ui::TableViewCell> goodsRowAt(std::size_t row);
    void addComingSoon();
    void addNote();
    void openResultDialog(const std::string& text);

    std::shared_ptr<engine::ui::Text> caption_;
};
