#pragma once

#include "engine/Geometry.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/earlier/RankReply.h"
#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FieldTable;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class TableView;
class TableViewCell;
}  // namespace ui
}  // namespace engine

namespace ranklist::earlier {

class RankListLayer;

// One page of the earlier leaderboard: one kind of list of one day. It draws
// the heading, the reward texts, the player's strip and the rows itself; a
// today page lets the player like listed players, a yesterday page claim the
// list's reward. Requests go out through the screen, which hands the page
// the replies.
class RankListItemLayer : public BaseLayer {
public:
    static constexpr double kListHeight = 237;

    static std::shared_ptr<RankListItemLayer> create(engine::Vec2 origin, int page,
                                                     const std::shared_ptr<RankListLayer>& screen);
    RankListItemLayer(engine::Vec2 origin, int page, const std::shared_ptr<RankListLayer>& screen);

    std::string_view typeName() const override { return "RankListItemLayer"; }
    void init() override;

    // Keeps the list and builds the claim area (yesterday), the strip and the
    // rows, replacing what an earlier list built.
    void setData(const FieldTable& reply);
    // The like of `userid` went through: marks the entry and counts one like less.
    void refreshDianZanBtn(long long userid);
    // The claim went through: closes the claim and updates the badges.
    void refreshRewardBtn();
    // A like or claim that got no effect: the page takes the next tap again.
    void likeRefused() { likeOut_ = false; }
    void claimRefused() { claimOut_ = false; }

    // The (rankDay, rankType) of this page's requests.
    RankList getRankDataByType() const;
    // The VIP frame of a level: "vip" + level + ".png".
    static std::string getVipPicByLv(long long level);
    // The claim amount text of a yesterday page, N in ten thousands.
    static std::string claimAmountText(int page, long long tenThousands);

    engine::Vec2 m_pos;
    int m_type;
    bool m_isJinRi;
    std::weak_ptr<RankListLayer> m_rankMainLayer;
    std::shared_ptr<engine::Sprite> m_bg;
    engine::Size m_bgSize;
    std::optional<RankReply> m_data;
    std::shared_ptr<engine::ui::TableView> m_scrollView;
    engine::Size m_btnSize;
    double m_innerHeight = 0;
    std::shared_ptr<engine::Label> m_labZan;
    std::shared_ptr<engine::ui::Button> m_itemGetReward;
    std::shared_ptr<engine::Label> m_recvLabel;
    long long m_recvCnt = 0;
    std::shared_ptr<engine::Sprite> m_reddot_node;
    engine::Rect m_rect;

private:
    void createPicByCurType();
    void createIntroduce();
    void createShield();
    void createClaimArea();
    void setMyRank();
    void createScrollView();
    std::size_t rowCount() const;
    std::shared_ptr<engine::ui::TableViewCell> createOneRow(std::size_t index);
    void fillRow(engine::ui::TableViewCell& cell, std::size_t index);
    void ButtonTouchEvent(long long userid, int type);
    void claim();
    void sortDataByCount();
    std::string valueText(long long value) const;
    std::string likesText(long long likes) const;
    void addColumnText(engine::Node& parent, double x, double y, const std::string& text);

    std::shared_ptr<engine::Node> claimArea_;
    std::shared_ptr<engine::Node> strip_;
    bool likeOut_ = false;
    bool claimOut_ = false;
    // The list moved under the finger since the last like button touch began.
    bool scrolledSinceTouch_ = false;
    bool endLogged_ = false;
};

}  // namespace ranklist::earlier
