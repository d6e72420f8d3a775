#pragma once

#include "src/PromotionsLayer/duobao/DuobaoDetails.h"
#include "src/PromotionsLayer/duobao/DuobaoIssue.h"
#include "src/PromotionsLayer/duobao/DuobaoRecord.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"
#include "src/ui/tipsDialog/PromotionPanelCallbacks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BusyIndicator;
struct DuobaoCountdownTexts;
class DuobaoNumbersChain;
class ScreenLayout;
namespace engine::ui {
class Text;
}

// The ticket treasure draw panel of the activity hub. The player spends
// lottery tickets on entries in issues of a fixed number of places; a full
// issue waits for its draw, a drawn one has a winning number. The main page
// shows one item per issue with the one countdown of the panel; an open
// issue's join page sends the join, a full or drawn one's details page shows
// the draw. The player's numbers of an issue, fetched page by page, and the
// records of drawn issues open as popups; a winner fills in the prize form
// in a web view. Everything comes from the web activity server.
//
// The panel holds the lists, the countdown and the requests; each page and
// popup is built and wired by its own class (DuobaoMainPage, DuobaoJoinPage,
// DuobaoDetailsPage, DuobaoNumbersPopup, DuobaoRecordsPopup, DuobaoPopup).
class JiangquanduobaoLayer : public BaseLayer, public TreasureDrawPanel {
public:
    static constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res";
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/jiangquanduobao.plist";
    static constexpr std::string_view kFolder = "src/PromotionsLayer/res/jiangquanduobao/";
    // The place the hub gives it among its children.
    static constexpr int kHubZ = 121;
    // The font of the texts the panel writes itself.
    static constexpr const char* kSystemFont = "Arial";

    // The issue-list request's modes.
    enum ListMode : int { REFRESH = 0, BUILD = 1 };

    // The page whose hour, minute and second texts the countdown writes.
    struct CountdownPage {
        std::weak_ptr<engine::ui::Text> hourtext;
        std::weak_ptr<engine::ui::Text> mintext;
        std::weak_ptr<engine::ui::Text> sectext;

        static CountdownPage of(ScreenLayout& layout);
        void show(const DuobaoCountdownTexts& texts) const;
    };

    static std::shared_ptr<JiangquanduobaoLayer> create();
    // The layout file of that name in the panel's folder.
    static std::string layoutPath(std::string_view name);
    static std::string userId();

    std::string_view typeName() const override { return "JiangquanduobaoLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getActivity_info_from_url(BUILD); }

    // The rebuild after a successful join: everything removed, the list
    // asked for again.
    void duobaoSuccessProcess() override;

    void getActivity_info_from_url(ListMode mode);
    // The main page (DuobaoMainPage), its countdown the one shown.
    std::shared_ptr<engine::Node> createmain();
    // Opens issue `issueId` on the main page: its join page when open, its
    // details page when full or drawn.
    void openIssue(std::int64_t issueId, DuobaoIssue::State state);
    // The join page (DuobaoJoinPage), with a refresh of the list whose
    // reply starts its countdown.
    std::shared_ptr<engine::Node> joinDuobaoLayer(DuobaoIssue::State state, const DuobaoIssue& issue);
    void backToMain();
    void joinjqdb(std::int64_t entries, std::int64_t issueId);
    void updatedingshiqi();

    // The requests of the pages and popups, in JiangquanduobaoResults.cpp.
    void getlotterydata(std::int64_t issueId);
    // Both hold `busy` until they are done.
    void getjqdbnum(std::int64_t issueId, std::shared_ptr<BusyIndicator> busy);
    void getjqdbnumT(std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain, std::size_t page);
    void getmydatalist(std::shared_ptr<BusyIndicator> busy);

    std::weak_ptr<engine::Node> g_DuobaoLayer;  // the join page open
    std::vector<DuobaoIssue> DuobaoDataList;
    std::vector<std::string> DuobaonumList;  // the numbers shown last
    std::vector<DuobaoDetails> lotterydataList;
    RepeatingTimer dingshiqiflag;   // the main page's countdown
    RepeatingTimer dingshiqiflag2;  // the join page's countdown
    CountdownPage NowLayer;
    std::optional<std::int64_t> endshijian;  // none until a list with issues
    std::optional<std::vector<DuobaoRecord>> myalldatalist;  // none before the first records
    // Out while an issue's numbers are being fetched: one issue's at a time.
    WebPress numbersPress_;

private:
    void onListReply(const FieldTable& reply, ListMode mode, std::uint64_t build);
    // Starts `timer` as the one countdown that runs; none without a time.
    void startCountdown(RepeatingTimer& timer);
    void stopCountdowns();
    const DuobaoIssue* issueWithId(std::int64_t issueId) const;
    void onJoinReply(const FieldTable& reply);
    void onPageCount(const FieldTable& reply, std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain);
    void onNumbersDone(const DuobaoNumbersChain& chain, std::int64_t issueId);

    std::shared_ptr<engine::Node> mainPage_;
    CountdownPage mainCountdown_;
    // Counts the builds, so a refresh asked for before a rebuild starts nothing.
    std::uint64_t build_ = 0;
};
