#pragma once

#include "engine/Geometry.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieBoxes.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRank.h"
#include "src/net/OrderedRequests.h"
#include "src/ui/BaseLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine
namespace engine::ui {
class Text;
}
class LingqujiangliLayer;

// The double-festival main page: the boxes (chests) the player holds, the
// player's id, gold and lottery tickets, the first three places of the
// event's ranking and the player's own, and the opening of boxes: the chest
// plays its opening, stands open and then lists the rewards. It also leads
// to the backpack, the host's diamond recharge and the full ranking.
//
// One opening at a time: from an open press until the reward list closes
// the chest again, the open buttons do nothing. The page sends each opening
// (846) and takes its answer, also when the list was closed before it came:
// the server has opened the boxes by then. The ranking's first three places
// (847) share their command with the ranking page; the channel pairs each
// reply with its request, so the page shows only its own.
class ShuangjiemainLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int LOGIN_SERVER_HD_GET_INFO = ShuangjieBoxes::kInfoCommand;
        static constexpr int LOGIN_SERVER_HD_OPEN = ShuangjieBoxes::kOpenCommand;
        static constexpr int LOGIN_SERVER_RAND_INFO = ShuangjieRank::kCommand;
    };
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/ShuangjiemainLayer.csb";
    static constexpr std::string_view kClosedChest = "shuangjiebx01.png";
    static constexpr std::string_view kOpenChest = "shuangjiebx02.png";
    // A touch that begins here, in window coordinates, edges included,
    // opens the full ranking.
    static constexpr engine::Rect kRankingArea{{770, 450}, {250, 150}};
    static constexpr int kRankRows = 3;
    // The opening: the chest animation, then the open chest with its light,
    // then the reward list.
    static constexpr double kChestOpensAfter = 1;
    static constexpr double kListOpensAfter = 0.5;
    static constexpr double kFrameSeconds = 0.08;
    static constexpr double kLightTurnSeconds = 5.5;
    static constexpr int kOverContentZ = 10;
    static constexpr int kListZ = 20;

    static std::shared_ptr<ShuangjiemainLayer> create();

    std::string_view typeName() const override { return "ShuangjiemainLayer"; }
    ScreenReplies replies() override;
    void init() override;
    // The player's boxes and totals (845), then the first three places (847).
    void sendFirstRequest() override;
    void onUnreadableReply(int command) override;

    // The opening sequence for `boxes` boxes.
    void openboxandtexiao(std::int64_t boxes);
    // The notice for too few boxes.
    void tanchutipskuang();
    // Closes the chest again; the open buttons act again.
    void huifubox();
    void setcurrentboxsum(const std::string& text);
    // The boxes the reply says are held, when it says so with a count of at least 0.
    void showBoxesHeld(const FieldTable& reply, std::string_view key);
    void setusriinfoown(const std::string& userId, const std::string& gold, const std::string& tickets);
    void setPlayerNo1Info(const std::string& nickName, const std::string& boxes);
    void setPlayerNo2Info(const std::string& nickName, const std::string& boxes);
    void setPlayerNo3Info(const std::string& nickName, const std::string& boxes);
    void setPlayerMyNoInfo(const std::string& rank, const std::string& nickName, const std::string& boxes);

    // Absent until the first 845 reply.
    std::optional<std::int64_t> playernowboxcount;
    std::shared_ptr<engine::Node> shuangjielayer;
    std::shared_ptr<engine::Sprite> baoxiangimage;
    std::shared_ptr<engine::Sprite> baoxiangimage2;
    std::shared_ptr<engine::Sprite> lightspr;

private:
    struct RankRow {
        std::shared_ptr<engine::ui::Text> nickName;
        std::shared_ptr<engine::ui::Text> boxes;
    };

    void recvInfo(const FieldTable& reply);
    void recvOpen(const FieldTable& reply);
    void recvRank(const FieldTable& reply);
    void showNoRanking();
    // Place 1, 2 or 3 of the ranking.
    void setPlayerNoInfo(int place, const std::string& nickName, const std::string& boxes);
    using PlaceSetter = void (ShuangjiemainLayer::*)(const std::string&, const std::string&);
    static constexpr std::array<PlaceSetter, kRankRows> kPlaceSetters{
        &ShuangjiemainLayer::setPlayerNo1Info, &ShuangjiemainLayer::setPlayerNo2Info,
        &ShuangjiemainLayer::setPlayerNo3Info};
    // An open button: `boxes` of them, or every box held when absent.
    void pressOpen(std::optional<std::int64_t> boxes);
    void showOpenChest();
    void showRewardList(std::int64_t boxes);
    void openboxgetlipincmd(std::int64_t boxes, const std::shared_ptr<LingqujiangliLayer>& list);
    void openBackpack();
    void listenToTouches();
    bool touchBegan(const engine::Touch& touch);

    std::shared_ptr<engine::ui::Text> userId_;
    std::shared_ptr<engine::ui::Text> gold_;
    std::shared_ptr<engine::ui::Text> tickets_;
    std::shared_ptr<engine::ui::Text> boxCount_;
    std::array<RankRow, kRankRows> places_;
    std::shared_ptr<engine::ui::Text> ownRank_;
    RankRow own_;
    // From an open press until huifubox.
    bool opening_ = false;
    OrderedRequests<std::weak_ptr<LingqujiangliLayer>> openings_{CMD::LOGIN_SERVER_HD_OPEN};
    OrderedRequests<int> rankRequests_{CMD::LOGIN_SERVER_RAND_INFO};
};
