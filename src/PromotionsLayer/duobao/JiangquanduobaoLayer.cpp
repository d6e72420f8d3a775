/*
 * Runs the draw's panel: it requests the issue list, builds the main page from the reply, opens an
 * issue's page on top of it and sends joins. A list reply works in one of two modes: BUILD makes
 * the main page, while REFRESH renews the data and starts the join page's countdown. Both pages
 * share one remaining time, `endshijian`, and NowLayer names the texts it is written to. Two
 * timers serve the two pages, but just one runs at a time. The build number tells replies meant
 * for pages since removed from current ones.
 */
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/duobao/DuobaoCountdownTexts.h"
#include "src/PromotionsLayer/duobao/DuobaoDetailsPage.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoJoinPage.h"
#include "src/PromotionsLayer/duobao/DuobaoMainPage.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"

#include <algorithm>

namespace {

// Above the main page at 20 and below the popups at 100.
constexpr int kResultNoticeZ = 30;
constexpr int kJoinSuccess = 301;
constexpr double kNoticeFontSize = 24;
constexpr const char* kNoticeFont = "fonts/fangzheng.ttf";

}  // namespace

JiangquanduobaoLayer::CountdownPage JiangquanduobaoLayer::CountdownPage::of(ScreenLayout& layout)
{
    return {layout.optional<engine::ui::Text>("hourtext"), layout.optional<engine::ui::Text>("mintext"),
            layout.optional<engine::ui::Text>("sectext")};
}

void JiangquanduobaoLayer::CountdownPage::show(const DuobaoCountdownTexts& texts) const
{
    using DuobaoIssueView::setText;
    setText(hourtext, texts.hours);
    setText(mintext, texts.minutes);
    setText(sectext, texts.seconds);
}

std::string JiangquanduobaoLayer::layoutPath(std::string_view name)
{
    return std::string(kFolder) + std::string(name) + ".csb";
}

std::string JiangquanduobaoLayer::userId() { return std::to_string(playerNumber(PlayerField::USER_ID)); }

std::shared_ptr<JiangquanduobaoLayer> JiangquanduobaoLayer::create() { return open<JiangquanduobaoLayer>(); }

ScreenResources JiangquanduobaoLayer::resources() const
{
    return ScreenResources().writableFolder(kResourceFolder).sheets({kSheet});
}

void JiangquanduobaoLayer::init()
{
}

// Starts the panel over. The page pointers, countdown texts and timers are dropped along with the
// children, so that no tick writes to a removed page while the new list is awaited.
void JiangquanduobaoLayer::duobaoSuccessProcess()
{
    removeAllChildren();
    mainPage_.reset();
    g_DuobaoLayer.reset();
    mainCountdown_ = {};
    NowLayer = {};
    stopCountdowns();
    // Raised before the request, so the new request carries the new number and replies to earlier
    // ones no longer match.
    ++build_;
    getActivity_info_from_url(BUILD);
}

void JiangquanduobaoLayer::getActivity_info_from_url(ListMode mode)
{
    // `build` is copied as the request goes out; onListReply() compares it with the number current
    // when the reply comes.
    WebActivity::send(*this, WebEndpoints::jqdb, {userId()},
                      [mode, build = build_](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          panel.onListReply(reply, mode, build);
                      });
}

void JiangquanduobaoLayer::onListReply(const FieldTable& reply, ListMode mode, std::uint64_t build)
{
    // Checked before anything is cleared, so a failed reply leaves the list, the time and any
    // running countdown as they are.
    if (reply["issuccess"].asString() != "success") {
        engine::logLine("JiangquanduobaoLayer: jqdb.php gave no list; nothing changes");
        return;
    }
    // From here on, pointers and references into the old list are invalid; this is why openIssue()
    // works on a copy.
    DuobaoDataList.clear();
    // A table's members are no rows.
    if (const auto rows = reply["result"]; rows.isList()) {
        for (const auto& row : rows) DuobaoDataList.push_back(DuobaoIssue::fromReply(row));
    }
    // The last row's time counts for the whole panel. The check also keeps back() off an empty
    // list.
    if (!DuobaoDataList.empty()) {
        if (const auto time = DuobaoDataList.back().time) {
            endshijian = time;
        } else {
            engine::logLine("JiangquanduobaoLayer: the last issue gives no time; the countdown keeps its own");
        }
    }
    // A rebuild since the request has emptied the pages it was for.
    if (build != build_) return;
    // The list and the time are taken even from an outdated reply; pages and timers are touched
    // only for the current build.
    if (mode == BUILD) {
        createmain();
        startCountdown(dingshiqiflag);
    } else {
        startCountdown(dingshiqiflag2);
    }
}

void JiangquanduobaoLayer::startCountdown(RepeatingTimer& timer)
{
    // Without a time, a countdown already running is left alone, as this returns before the stop.
    if (!endshijian) return;
    // One countdown at a time, whichever it is.
    stopCountdowns();
    timer.start(*this, bind(&JiangquanduobaoLayer::updatedingshiqi), 1);
}

void JiangquanduobaoLayer::stopCountdowns()
{
    dingshiqiflag.stop();
    dingshiqiflag2.stop();
}

// One tick: show, then step. From 3, the first tick shows 3, the second shows 2, and the third
// shows 1, replaces it at once with the ended texts and stops the timers. The time then stays at
// 1, so a countdown started again ends on its first tick.
void JiangquanduobaoLayer::updatedingshiqi()
{
    if (!endshijian) return;
    NowLayer.show(DuobaoCountdownTexts::of(*endshijian));
    // Compared before it steps: a time far below 0 never passes its range.
    if (*endshijian > 1) {
        --*endshijian;
        return;
    }
    NowLayer.show(DuobaoCountdownTexts::ended());
    stopCountdowns();
}

// The page object is needed just for building; its countdown texts are copied out before it goes.
// When building fails, `mainPage_` is null and openIssue() opens nothing.
std::shared_ptr<engine::Node> JiangquanduobaoLayer::createmain()
{
    DuobaoMainPage page(*this);
    mainPage_ = page.createmain();
    if (!mainPage_) return nullptr;
    mainCountdown_ = page.countdown();
    NowLayer = mainCountdown_;
    return mainPage_;
}

void JiangquanduobaoLayer::openIssue(std::int64_t issueId, DuobaoIssue::State state)
{
    const auto busy = BusyIndicator::show();
    // A refresh may have replaced the list since the item was built.
    const DuobaoIssue* issue = issueWithId(issueId);
    // The main page is checked too, since the issue's page is centred on it and added as its
    // child.
    if (!issue || !mainPage_) {
        engine::logLine("JiangquanduobaoLayer: issue " + std::to_string(issueId) + " is no longer listed; nothing opens");
        return;
    }
    // Full and drawn issues get the details page, and the other states get the join page. The
    // state is the one the item was built with, even if the list has been refreshed since.
    const bool closed = state == DuobaoIssue::FULL || state == DuobaoIssue::DRAWN;
    // A copy: the join page's refresh replaces the list.
    const DuobaoIssue shown = *issue;
    auto page = closed ? DuobaoDetailsPage(*this, state, shown).detailsLayer() : joinDuobaoLayer(state, shown);
    if (!page) return;
    const auto size = mainPage_->getContentSize();
    page->setAnchorPoint({0.5, 0.5});
    page->setPosition(size.width / 2, size.height / 2);
    mainPage_->addChild(page);
}

const DuobaoIssue* JiangquanduobaoLayer::issueWithId(std::int64_t issueId) const
{
    const auto found = std::find_if(DuobaoDataList.begin(), DuobaoDataList.end(),
                                    [issueId](const DuobaoIssue& issue) { return issue.id == issueId; });
    return found == DuobaoDataList.end() ? nullptr : &*found;
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::joinDuobaoLayer(DuobaoIssue::State state, const DuobaoIssue& issue)
{
    // Stopped right away, so the time stands still until the refresh reply brings a new one or
    // restarts from the old.
    dingshiqiflag.stop();
    getActivity_info_from_url(REFRESH);

    DuobaoJoinPage page(*this, state, issue);
    auto root = page.joinDuobaoLayer();
    // NowLayer has not changed yet, so if the join page fails, the refresh reply's countdown runs
    // on in the main page's texts.
    if (!root) return nullptr;
    // Its countdown starts with the refresh reply.
    NowLayer = page.countdown();
    // Held weakly: the main page owns it once openIssue() adds it, and backToMain() finds it here.
    g_DuobaoLayer = root;
    return root;
}

void JiangquanduobaoLayer::backToMain()
{
    dingshiqiflag2.stop();
    if (auto page = g_DuobaoLayer.lock()) page->removeFromParent();
    g_DuobaoLayer.reset();
    // Set before the timer starts, so that its ticks write to the main page. The time is shared,
    // so the main page goes on from where the join page left off.
    NowLayer = mainCountdown_;
    startCountdown(dingshiqiflag);
}

void JiangquanduobaoLayer::joinjqdb(std::int64_t entries, std::int64_t issueId)
{
    WebActivity::send(*this, WebEndpoints::joinjqdb, {userId(), std::to_string(entries), std::to_string(issueId)},
                      &JiangquanduobaoLayer::onJoinReply, WebActivity::showingBusy());
}

void JiangquanduobaoLayer::onJoinReply(const FieldTable& reply)
{
    const auto outcome = reply["issuccess"].asString();
    // These two outcomes carry a text for the player in `result`; anything else is only logged.
    if (outcome != "success" && outcome != "error") {
        engine::logLine("JiangquanduobaoLayer: joinjqdb.php answered \"" + outcome + "\"; nothing shown");
        return;
    }
    if (outcome == "success") {
        // The new total, 0 included: the last tickets may have been spent.
        writeReplyTotal(PlayerField::LOTTERY_TICKETS, reply, "prizecount", "JiangquanduobaoLayer: prizecount");
    }
    showNotice(*this, reply["result"].asString(),
               {.font = kNoticeFont, .fontSize = kNoticeFontSize, .zOrder = kResultNoticeZ});
    // An error ends with the notice, while a success gets this dialog as well.
    if (outcome == "success") tipsDialogLayer::openOn(*this, kJoinSuccess, "夺宝成功!", true);
}
