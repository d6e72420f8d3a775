#pragma once

#include "engine/Geometry.h"
#include "src/ranklist/RankMessages.h"
#include "src/ranklist/RankListScreen.h"
#include "src/util/protobuf/FieldTable.h"

#include <array>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
class TwoLookButton;

namespace ranklist::earlier {

class RankListItemLayer;
class RankListMenu;

// The earlier leaderboard screen: five kinds for today and yesterday, ten
// lists in pages of their own, each fetched at most once while the screen is
// open. The kind comes from the side menu, the day from two day buttons.
// Today's lists take likes (815), yesterday's reward claims (816).
//
// Replies carry neither page nor player, and come back in request order: the
// screen keeps what each request was about when it goes out and applies each
// reply to the oldest of its command still out.
class RankListLayer : public RankListScreen {
public:
    using CMD = RankCMD;
    static constexpr int kPages = 10;
    static constexpr int kToastTag = 1000;

    // The keys of the kind menu.
    struct TAG {
        static constexpr int THB = 1;
        static constexpr int JQDR = 2;
        static constexpr int BYDR = 3;
        static constexpr int ZXSCDR = 4;
        static constexpr int MRPH = 5;
    };
    static constexpr int kToday = 1;
    static constexpr int kYesterday = 2;

    // A yesterday list with a reward still to claim.
    struct RewardRecord {
        int index;  // its page
        FieldTable data;
    };

    static std::shared_ptr<RankListLayer> create();

    ScreenReplies replies() override;
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override;
    void onUnreadableReply(int command) override;

    // Sends a list request, a like or a claim, and remembers what it was
    // about; false when it did not go out.
    bool sendRankCMD(const RankRequest& request);
    // Shows the list of that menu key and day button, or asks for it.
    void swithLayer(int key, int day);
    void menuItemCallback(int key);

    void recvRankData(const FieldTable& reply);
    void recvThumbData(const FieldTable& reply, int errorCode);
    void recvRewardData(const FieldTable& reply, int errorCode);

    void removeRewardDataByIndex(int page);
    bool checkIsGetAllReward() const { return m_tbRewardData.empty(); }

    // Page 1 to 10.
    std::shared_ptr<RankListItemLayer> page(int number) const;
    // The page the switcher shows.
    int shownPage() const { return shownPage_; }
    bool isFetched(int page) const;

    std::shared_ptr<engine::Sprite> m_bg;
    engine::Size m_bgSize;
    engine::Vec2 m_bgPos;
    std::shared_ptr<RankListMenu> m_layerMenu;
    std::vector<std::shared_ptr<TwoLookButton>> m_vctLayers;
    std::vector<engine::Rect> m_vctBtnRect;
    int m_dayCurSel = kToday;
    std::shared_ptr<engine::Sprite> m_reddot;
    std::array<std::shared_ptr<RankListItemLayer>, kPages> m_layer;
    std::shared_ptr<engine::Node> m_layerMultiplex;
    // One per page: fetched, never asked for again while the screen is open.
    std::array<bool, kPages> m_isRecv{};
    std::vector<RewardRecord> m_tbRewardData;
    // Touches here pass a today page's shield: the menu with the day
    // buttons, and the close button.
    engine::Rect m_rect1;
    engine::Rect m_rect2;

private:
    struct LikeOut {
        int page;
        long long userID;
    };

    void createPaiHangButton();
    void pressDay(int day);
    void createCloseButton();
    void createPages();
    void showPage(int page);
    void createTip(int page, long long amount);
    void addReward(int page, const FieldTable& reply);
    int selectedPage() const;

    int shownPage_ = 1;
    std::deque<int> listsOut_;
    std::deque<LikeOut> likesOut_;
    std::deque<int> claimsOut_;
};

}  // namespace ranklist::earlier
