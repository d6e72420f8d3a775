#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"
#include "src/util/protobuf/FieldTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class ImageView;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace ranklist::live {

class RankListLayer;

// The body of the rank-list screen: the list of the listed players, best
// first, and the player's own strip beneath it, on the layout that also holds
// the screen's kind tabs, title and information text. It sends nothing and
// hears nothing: the screen hands it each list it is to show.
class RankListItemLayer : public BaseLayer {
public:
    static constexpr std::string_view kLayoutFile = "src/ranklist/paihangbang/ranklistLayer.csb";
    static constexpr std::string_view kRowFile = "src/ranklist/paihangbang/rankNode.csb";
    static constexpr int kLayoutTag = 5555;
    // Page types: how values are written. The others use thousands separators.
    static constexpr int kTimePageToday = 7;
    static constexpr int kTimePageYesterday = 8;
    static constexpr int kNukePage = 9;
    static constexpr double kRowHeight = 78;
    static constexpr double kShortListHeight = 318;
    static constexpr double kListWidth = 820;

    static std::shared_ptr<RankListItemLayer> create(engine::Vec2 origin, int pageType,
                                                     const std::shared_ptr<RankListLayer>& screen);
    RankListItemLayer(engine::Vec2 boardCorner, int pageType, const std::shared_ptr<RankListLayer>& screen);

    std::string_view typeName() const override { return "RankListItemLayer"; }
    void init() override;

    void setData(const FieldTable& reply);
    // Empties the list; the next rendering numbers its rows from 1 again.
    void sortDataByCount();
    // For the renderings that follow; nothing is redrawn.
    void setRankType(int pageType) { m_type = pageType; }
    // The VIP frame of a level: "common_vip0" + level + ".png".
    static std::string getVipPicByLv(long long level);

    std::shared_ptr<engine::Node> layer_ranklistLayer;
    std::shared_ptr<engine::ui::ScrollView> m_scrollView;
    std::shared_ptr<engine::ui::ScrollView> m_innerLayer;
    int m_type;
    FieldTable m_data;
    int m_index = 0;
    double m_innerHeight = 0;
    std::weak_ptr<RankListLayer> m_rankMainLayer;
    // Kept from the screen; everything shown is placed through the layout.
    engine::Vec2 origin;

private:
    void close();
    void setMyRank();
    void createScrollView();
    void createOneRow(const FieldTable& entry);
    std::string valueText(const FieldTable& row, std::string_view key) const;

    std::shared_ptr<engine::ui::Text> rankText_;
    std::shared_ptr<engine::ui::ImageView> vipImage_;
    std::shared_ptr<engine::ui::Text> nameText_;
    std::shared_ptr<engine::ui::Text> scoreText_;
};

}  // namespace ranklist::live
