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
class Button;
class Text;
}  // namespace engine::ui

// The ticket treasure draw panel of the activity hub. The player spends
// lottery tickets on entries in issues of a fixed number of places; a full
// issue waits for its draw, a drawn one has a winning number. The main page
// shows one item per issue with the one countdown of the panel; an open
// issue's join page sends the join, a full or drawn one's details page shows
// the draw. The player's numbers of an issue, fetched page by page, and the
// records of drawn issues open as popups; a winner fills in the prize form
// in a web view. Everything comes from the web activity server.
class JiangquanduobaoLayer : public BaseLayer, public TreasureDrawPanel {
public:
    static constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res";
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/jiangquanduobao.plist";
    static constexpr std::string_view kFolder = "src/PromotionsLayer/res/jiangquanduobao/";
    // The place the hub gives it among its children.
    static constexpr int kHubZ = 121;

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

    std::string_view typeName() const override { return "JiangquanduobaoLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getActivity_info_from_url(BUILD); }

    // The rebuild after a successful join: everything removed, the list
    // asked for again.
    void duobaoSuccessProcess() override;

    void getActivity_info_from_url(ListMode mode);
    std::shared_ptr<engine::Node> createmain();
    std::shared_ptr<engine::Node> createduobaoitem(DuobaoIssue::State state, const DuobaoIssue& issue);
    std::shared_ptr<engine::Node> createRuleLayer();
    std::shared_ptr<engine::Node> joinDuobaoLayer(DuobaoIssue::State state, const DuobaoIssue& issue);
    void joinjqdb(std::int64_t entries, std::int64_t issueId);
    void updatedingshiqi();

    void getlotterydata(std::int64_t issueId);
    std::shared_ptr<engine::Node> detailsLayer(DuobaoIssue::State state, const DuobaoIssue& issue);
    // Both hold `busy` until they are done.
    void getjqdbnum(std::int64_t issueId, std::shared_ptr<BusyIndicator> busy);
    void getjqdbnumT(std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain, std::size_t page);
    void getmydatalist(std::shared_ptr<BusyIndicator> busy);
    void sendlotteryuserinfo(engine::Node& recordsPopup, std::int64_t issueId);

    std::weak_ptr<engine::Node> g_DuobaoLayer;  // the join page open
    std::vector<DuobaoIssue> DuobaoDataList;
    std::vector<std::string> DuobaonumList;  // the numbers shown last
    std::vector<DuobaoDetails> lotterydataList;
    RepeatingTimer dingshiqiflag;   // the main page's countdown
    RepeatingTimer dingshiqiflag2;  // the join page's countdown
    CountdownPage NowLayer;
    std::optional<std::int64_t> endshijian;  // none until a list with issues
    std::optional<std::vector<DuobaoRecord>> myalldatalist;  // none before the first records

private:
    // The layout file of that name in the panel's folder.
    static std::string layoutPath(std::string_view name);
    static std::string userId();
    void onListReply(const FieldTable& reply, ListMode mode, std::uint64_t build);
    // Starts `timer` as the one countdown that runs; none without a time.
    void startCountdown(RepeatingTimer& timer);
    void stopCountdowns();
    void openIssue(std::int64_t issueId, DuobaoIssue::State state);
    const DuobaoIssue* issueWithId(std::int64_t issueId) const;
    void fillJoinControls(ScreenLayout& layout, DuobaoIssue::State state, const DuobaoIssue& issue);
    void backToMain();
    void onJoinReply(const FieldTable& reply);
    // The player's entries and the button to their numbers, when joined.
    void showJoined(ScreenLayout& layout, bool joined, const DuobaoIssue& issue);
    // The numbers, records and prize form, in JiangquanduobaoResults.cpp.
    void onPageCount(const FieldTable& reply, std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain);
    void onNumbersDone(const DuobaoNumbersChain& chain, std::int64_t issueId);
    void openNumbersPopup(std::int64_t issueId);
    void openRecordsPopup(std::int64_t player);
    std::shared_ptr<engine::Node> createRecordRow(const DuobaoRecord& record,
                                                  const std::weak_ptr<engine::Node>& popup, std::int64_t player);
    // A modal popup of the layout's content over a dim, centred above the
    // pages; the layout's `closeButton` removes it.
    std::shared_ptr<engine::Node> openPopup(ScreenLayout& layout, std::string name,
                                            const std::shared_ptr<engine::ui::Button>& closeButton);

    std::shared_ptr<engine::Node> mainPage_;
    CountdownPage mainCountdown_;
    // Counts the builds, so a refresh asked for before a rebuild starts nothing.
    std::uint64_t build_ = 0;
    WebPress numbersPress_;
};
