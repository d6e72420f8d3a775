#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/duobao/DuobaoCountdownTexts.h"
#include "src/PromotionsLayer/duobao/DuobaoEntryCount.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "src/ui/nodes/LayerEffects.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMainPageZ = 20;
constexpr int kResultNoticeZ = 30;
constexpr int kPopupZ = 100;
constexpr int kJoinSuccess = 301;
constexpr std::uint8_t kDimAlpha = 204;
constexpr double kFirstItemX = 165;
constexpr double kItemPitch = 270;
constexpr double kItemY = 230;
constexpr double kNoticeFontSize = 24;
constexpr const char* kNoticeFont = "fonts/fangzheng.ttf";

// The entry-count buttons of the join page and their steps.
struct EntryStep {
    const char* button;
    std::int64_t by;
};
constexpr std::array kEntrySteps{EntryStep{"addbtn", 1},     EntryStep{"fivebtn", 5},       EntryStep{"tenbtn", 10},
                                 EntryStep{"fiftybtn", 50}, EntryStep{"hundredbtn", 100}, EntryStep{"subbtn", -1}};

void setText(const std::weak_ptr<engine::ui::Text>& text, const std::string& value)
{
    if (const auto shown = text.lock()) shown->setString(value);
}

// Shown, or hidden and not touchable.
void showOrHide(const std::shared_ptr<engine::ui::Button>& button, bool shown)
{
    if (!button) return;
    button->setVisible(shown);
    button->setTouchEnabled(shown);
}

}  // namespace

JiangquanduobaoLayer::CountdownPage JiangquanduobaoLayer::CountdownPage::of(ScreenLayout& layout)
{
    return {layout.optional<engine::ui::Text>("hourtext"), layout.optional<engine::ui::Text>("mintext"),
            layout.optional<engine::ui::Text>("sectext")};
}

void JiangquanduobaoLayer::CountdownPage::show(const DuobaoCountdownTexts& texts) const
{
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

void JiangquanduobaoLayer::duobaoSuccessProcess()
{
    removeAllChildren();
    mainPage_.reset();
    g_DuobaoLayer.reset();
    mainCountdown_ = {};
    NowLayer = {};
    stopCountdowns();
    ++build_;
    getActivity_info_from_url(BUILD);
}

void JiangquanduobaoLayer::getActivity_info_from_url(ListMode mode)
{
    WebActivity::send(*this, WebEndpoints::jqdb, {userId()},
                      [mode, build = build_](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          panel.onListReply(reply, mode, build);
                      });
}

void JiangquanduobaoLayer::onListReply(const FieldTable& reply, ListMode mode, std::uint64_t build)
{
    if (reply["issuccess"].asString() != "success") {
        engine::logLine("JiangquanduobaoLayer: jqdb.php gave no list; nothing changes");
        return;
    }
    DuobaoDataList.clear();
    // A table's members are no rows.
    if (const auto rows = reply["result"]; rows.isList()) {
        for (const auto& row : rows) DuobaoDataList.push_back(DuobaoIssue::fromReply(row));
    }
    if (!DuobaoDataList.empty()) {
        if (const auto time = DuobaoDataList.back().time) {
            endshijian = time;
        } else {
            engine::logLine("JiangquanduobaoLayer: the last issue gives no time; the countdown keeps its own");
        }
    }
    // A rebuild since the request has emptied the pages it was for.
    if (build != build_) return;
    if (mode == BUILD) {
        createmain();
        startCountdown(dingshiqiflag);
    } else {
        startCountdown(dingshiqiflag2);
    }
}

void JiangquanduobaoLayer::startCountdown(RepeatingTimer& timer)
{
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

std::shared_ptr<engine::Node> JiangquanduobaoLayer::createmain()
{
    ScreenLayout layout(typeName(), layoutPath("duobao1"));
    auto rules = layout.required<engine::ui::Button>("Button_3");
    auto records = layout.required<engine::ui::Button>("Button_4");
    if (!layout.complete()) return nullptr;
    mainPage_ = layout.root();
    addChild(mainPage_, kMainPageZ);
    onClick(rules, &JiangquanduobaoLayer::createRuleLayer);
    onClick(records, [](JiangquanduobaoLayer& panel) { panel.getmydatalist(BusyIndicator::show()); });

    lotterydataList.clear();
    for (std::size_t i = 0; i < DuobaoDataList.size(); ++i) {
        const DuobaoIssue& issue = DuobaoDataList[i];
        getlotterydata(issue.id);
        auto item = createduobaoitem(issue.state(), issue);
        if (!item) continue;
        item->setPosition(kFirstItemX + kItemPitch * static_cast<double>(i), kItemY);
        mainPage_->addChild(item);
    }
    mainCountdown_ = CountdownPage::of(layout);
    NowLayer = mainCountdown_;
    return mainPage_;
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::createduobaoitem(DuobaoIssue::State state,
                                                                     const DuobaoIssue& issue)
{
    ScreenLayout layout(typeName(), layoutPath("duobao1-" + std::to_string(static_cast<int>(state))));
    auto open = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnItem(layout, issue);
    onClick(open, [id = issue.id, state](JiangquanduobaoLayer& panel) { panel.openIssue(id, state); });
    return layout.root();
}

void JiangquanduobaoLayer::openIssue(std::int64_t issueId, DuobaoIssue::State state)
{
    const auto busy = BusyIndicator::show();
    // A refresh may have replaced the list since the item was built.
    const DuobaoIssue* issue = issueWithId(issueId);
    if (!issue || !mainPage_) {
        engine::logLine("JiangquanduobaoLayer: issue " + std::to_string(issueId) + " is no longer listed; nothing opens");
        return;
    }
    const bool closed = state == DuobaoIssue::FULL || state == DuobaoIssue::DRAWN;
    // A copy: the join page's refresh replaces the list.
    const DuobaoIssue shown = *issue;
    auto page = closed ? detailsLayer(state, shown) : joinDuobaoLayer(state, shown);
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

std::shared_ptr<engine::Node> JiangquanduobaoLayer::createRuleLayer()
{
    ScreenLayout layout(typeName(), layoutPath("duobao5"));
    auto close = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    return openPopup(layout, "rulesPage", close);
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::openPopup(ScreenLayout& layout, std::string name,
                                                              const std::shared_ptr<engine::ui::Button>& closeButton)
{
    auto popup = engine::Layer::create();
    popup->setName(std::move(name));
    setLayerShield(popup);
    popup->addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    layout.root()->setAnchorPoint({0.5, 0.5});
    layout.root()->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    popup->addChild(layout.root());
    addChild(popup, kPopupZ);
    const std::weak_ptr<engine::Node> weak = popup;
    onClick(closeButton, [weak](JiangquanduobaoLayer&) {
        if (auto shown = weak.lock()) shown->removeFromParent();
    });
    return popup;
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::joinDuobaoLayer(DuobaoIssue::State state, const DuobaoIssue& issue)
{
    dingshiqiflag.stop();
    getActivity_info_from_url(REFRESH);

    ScreenLayout layout(typeName(), layoutPath("duobao2"));
    auto back = layout.required<engine::ui::Button>("backbtn");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnPage(layout, issue);
    showJoined(layout, state == DuobaoIssue::JOINED, issue);
    fillJoinControls(layout, state, issue);
    onClick(back, &JiangquanduobaoLayer::backToMain);

    // Its countdown starts with the refresh reply.
    NowLayer = CountdownPage::of(layout);
    g_DuobaoLayer = layout.root();
    return layout.root();
}

void JiangquanduobaoLayer::fillJoinControls(ScreenLayout& layout, DuobaoIssue::State state, const DuobaoIssue& issue)
{
    const std::int64_t prize = issue.prize;
    auto count = std::make_shared<DuobaoEntryCount>(issue.placesLeft());
    std::weak_ptr<engine::ui::Text> timetext = layout.optional<engine::ui::Text>("timetext");
    std::weak_ptr<engine::ui::Text> lotterytext = layout.optional<engine::ui::Text>("lotterytext");
    setText(timetext, std::to_string(count->count()));
    setText(lotterytext, std::to_string(prize));
    DuobaoIssueView::setText(layout, "lotterytips", "（每次消耗" + std::to_string(prize) + "碎片）");

    const std::string frame = "jiangquansuipian_" + std::to_string(issue.type) + ".png";
    if (auto kind = layout.optional<engine::Sprite>("suipiantype")) {
        if (engine::Director::get().spriteFrames().hasFrame(frame)) {
            kind->setSpriteFrame(frame);
        } else {
            engine::logLine("JiangquanduobaoLayer: no ticket icon \"" + frame + "\"; the page keeps its own");
        }
    }

    for (const auto& step : kEntrySteps) {
        onClick(layout.optional<engine::ui::Button>(step.button),
                [count, by = step.by, prize, timetext, lotterytext](JiangquanduobaoLayer&) {
                    if (!count->step(by)) return;
                    setText(timetext, std::to_string(count->count()));
                    setText(lotterytext, std::to_string(prize * count->count()));
                });
    }

    const bool joined = state == DuobaoIssue::JOINED;
    auto join = layout.optional<engine::ui::Button>("joinbtn");
    auto again = layout.optional<engine::ui::Button>("Appendbtn");
    showOrHide(join, !joined);
    showOrHide(again, joined);
    const auto sendJoin = [count, id = issue.id](JiangquanduobaoLayer& panel) { panel.joinjqdb(count->count(), id); };
    onClick(join, sendJoin);
    onClick(again, sendJoin);
}

void JiangquanduobaoLayer::showJoined(ScreenLayout& layout, bool joined, const DuobaoIssue& issue)
{
    if (auto notJoined = layout.optional("nojointext")) notJoined->setVisible(!joined);
    auto record = layout.optional<engine::ui::Text>("Recordtext");
    if (record) {
        record->setVisible(joined);
        if (joined) record->setString(DuobaoTexts::joinedTimes(issue.count));
    }
    auto numbers = layout.optional<engine::ui::Button>("Recordbtn");
    showOrHide(numbers, joined);
    onClick(numbers, [id = issue.id](JiangquanduobaoLayer& panel) { panel.getjqdbnum(id, BusyIndicator::show()); });
}

void JiangquanduobaoLayer::backToMain()
{
    dingshiqiflag2.stop();
    if (auto page = g_DuobaoLayer.lock()) page->removeFromParent();
    g_DuobaoLayer.reset();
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
    if (outcome == "success") tipsDialogLayer::openOn(*this, kJoinSuccess, "夺宝成功!", true);
}
