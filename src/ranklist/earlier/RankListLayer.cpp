/*
 * Runs the earlier leaderboard screen: builds the board, menu, day buttons and pages, sends the
 * requests and routes each reply to its page. Kind and day combine into one page number, key * 2
 * for yesterday and one less for today, so odd pages are today's. A tap on a kind or day ends in
 * swithLayer, which shows a fetched page or asks for its list; recvRankData later fills that page.
 * Each command has its own queue of requests out, and a reply finds its page only through that
 * queue, so requests must go through sendRankCMD.
 */
#include "src/ranklist/earlier/RankListLayer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "src/config/FinishStus.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/earlier/ClaimTip.h"
#include "src/ranklist/earlier/PageLooks.h"
#include "src/ranklist/earlier/RankListItemLayer.h"
#include "src/ranklist/earlier/RankListMenu.h"
#include "src/ui/widgets/TwoLookButton.h"
#include "src/ui/dialogs/PromptLayer.h"
#include "src/ui/screen/RedDot.h"
#include "src/ui/screen/TouchArea.h"
#include "src/util/numbers/CreditAmount.h"
#include "src/util/callbacks/SelfHandler.h"

#include <algorithm>

namespace ranklist::earlier {
namespace {

// 153 of 255 makes the sheet behind the board 60 percent opaque.
constexpr std::uint8_t kDimAlpha = 153;
constexpr const char* kSheet = "src/ranklist/paihangbang/phbxt.plist";
constexpr engine::Vec2 kDayButtonsCorner{30, 40};
constexpr double kDayButtonGap = 10;
constexpr double kDotInset = 8;
constexpr double kCloseInset = 30;
// The menu and the day buttons stand left of the pages.
constexpr double kLeftColumnWidth = 276;
constexpr double kToastDrop = 120;
constexpr int kUnclaimedRewardsFlag = 1;
// Toasts and claim tips use this order to stay above the board, the menu and the pages, which are
// added without one.
constexpr int kTopZ = 100;

// The request the reply answers, when this screen sent it.
template <class About>
std::optional<About> answered(RequestsOut<About>& out, std::string_view what)
{
    // Empty when no request of this command is out; the callers then drop the reply, having no
    // page to apply it to.
    auto about = out.answered();
    if (!about) engine::logLine("RankListLayer: " + std::string(what) + " that this screen did not ask for; ignored");
    return about;
}

}  // namespace

std::shared_ptr<RankListLayer> RankListLayer::create() { return open<RankListLayer>(); }

ScreenReplies RankListLayer::replies()
{
    return ScreenReplies::of<RankListLayer>()
        .descriptors(kRankDescriptorFolder, {"LoginServerRankReq", "LoginServerRankResp"})
        .on(CMD::USERINFO_RANK_SHOW, kRankListMessage, &RankListLayer::recvRankData)
        .on(CMD::USERINFO_RANK_THUMB_UP, kRankThumbupMessage, &RankListLayer::recvThumbData)
        .on(CMD::USERINFO_RANK_RECV_AWARD, kRankRecvMessage, &RankListLayer::recvRewardData);
}

ScreenResources RankListLayer::resources() const
{
    return ScreenResources().sheets({kSheet});
}

void RankListLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}), -1);

    m_bg = engine::Sprite::createWithSpriteFrameName("bg-phb.png");
    m_bgSize = m_bg->getContentSize();
    m_bg->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    // The board's lower-left corner. The menu, day buttons, close button and pages are all placed
    // from it, so it must be set before they are created. A 1000 x 600 board on a 1136 x 640
    // screen gives (68, 20).
    m_bgPos = {gVisibleSize.width / 2 - m_bgSize.width / 2, gVisibleSize.height / 2 - m_bgSize.height / 2};
    addChild(m_bg);

    m_layerMenu = RankListMenu::create(m_bgPos);
    // The menu updates its m_curSel before it calls back, so selectedPage already agrees with the
    // key when swithLayer runs.
    m_layerMenu->registerCallbackFunc(self_handler(self<RankListLayer>(), &RankListLayer::menuItemCallback));
    addChild(m_layerMenu);
    createPaiHangButton();
    createCloseButton();
    m_rect1 = {m_bgPos, {kLeftColumnWidth, m_bgSize.height}};
    createPages();
}

void RankListLayer::createPaiHangButton()
{
    auto buttons = engine::Node::create();
    buttons->setName("dayButtons");
    auto today = TwoLookButton::fromFrames("btn-jrph03.png", "btn-jrph01.png");
    auto yesterday = TwoLookButton::fromFrames("btn-zrph03.png", "btn-zrph01.png");
    today->setName("todayBtn");
    yesterday->setName("yesterdayBtn");
    engine::Vec2 corner = m_bgPos + kDayButtonsCorner;
    // The order is fixed: pressDay takes the first button as day 1 and the second as day 2, which
    // must match kToday and kYesterday.
    for (const auto& button : {today, yesterday}) {
        button->setPosition(corner);
        // Read after setPosition, or the touch rectangle would not lie where the button stands.
        m_vctBtnRect.push_back(button->getBoundingBox());
        buttons->addChild(button);
        m_vctLayers.push_back(button);
        // The next button starts kDayButtonGap past this one's right edge: with a width of 120 the
        // two corners stand 30 and 160 from the board's left edge.
        corner.x += button->getContentSize().width + kDayButtonGap;
    }
    today->onpress(true);

    m_reddot = addRedDot(*yesterday, {.offset = {-kDotInset, -kDotInset}});
    const auto& bridge = HostBind();
    bridge.addRedDot(RED_DOT_TYPE::PHB_ZRPH, m_reddot);
    m_reddot->setVisible(bridge.get_reddot_data(kUnclaimedRewardsFlag).value);

    addChild(buttons);
    TouchArea(self<RankListLayer>()).overRects(buttons, m_vctBtnRect).chosen(&RankListLayer::pressDay).addTo(*buttons);
}

// Moves the pressed look to the chosen day and keeps the kind the menu has. Choosing the day
// already selected runs the same path again, events included.
void RankListLayer::pressDay(int day)
{
    for (std::size_t i = 0; i < m_vctLayers.size(); ++i) m_vctLayers[i]->onpress(static_cast<int>(i) + 1 == day);
    // swithLayer gets the day as an argument, but selectedPage reads this field when a list
    // arrives.
    m_dayCurSel = day;
    HostBind().track_event(day == kToday ? "RANK_TODAY" : "RANK_YESTERDAY", "");
    swithLayer(m_layerMenu->m_curSel, day);
}

void RankListLayer::createCloseButton()
{
    auto close = engine::ui::Button::create("btn-close.png", "btn-close01.png", "", true);
    close->setName("closeBtn");
    close->setPosition(m_bgPos.x + m_bgSize.width - kCloseInset, m_bgPos.y + m_bgSize.height - kCloseInset);
    addChild(close);
    m_rect2 = close->getBoundingBox();
    onClick(close, [](RankListLayer& screen) { screen.removeFromParent(); });
}

// Creates all the pages up front, without lists and hidden except shownPage_. A page's index in
// m_layer is its number less one.
void RankListLayer::createPages()
{
    m_layerMultiplex = engine::Node::create();
    m_layerMultiplex->setName("pages");
    const auto screen = self<RankListLayer>();
    for (int number = kFirstRankPage; number <= kLastRankPage; ++number) {
        auto page = RankListItemLayer::create(m_bgPos, number, screen);
        page->setName("page" + std::to_string(number));
        page->setVisible(number == shownPage_);
        m_layerMultiplex->addChild(page);
        // The move comes last because it leaves `page` null.
        m_layer[static_cast<std::size_t>(number - 1)] = std::move(page);
    }
    addChild(m_layerMultiplex);
}

// Goes straight to sendRankCMD, so this request tracks no page event as swithLayer would.
void RankListLayer::sendFirstRequest()
{
    sendRankCMD({DayType::TODAY, RankType::TU_HAO_BANG, CMD::USERINFO_RANK_SHOW, std::nullopt});
}

// Null outside 1 to 10. The reply handlers use the result unchecked, as their numbers came from
// pageOfRankList when the request was sent.
std::shared_ptr<RankListItemLayer> RankListLayer::page(int number) const
{
    if (number < kFirstRankPage || number > kLastRankPage) return nullptr;
    return m_layer[static_cast<std::size_t>(number - 1)];
}

bool RankListLayer::isFetched(int page) const
{
    return page >= kFirstRankPage && page <= kLastRankPage && m_isRecv[static_cast<std::size_t>(page - 1)];
}

// The page of the pressed kind and day, whether fetched or not: kind 3 gives 5 for today and 6 for
// yesterday. It differs from shownPage_ while the selected list is still on its way.
int RankListLayer::selectedPage() const { return m_layerMenu->m_curSel * 2 - (m_dayCurSel == kToday ? 1 : 0); }

void RankListLayer::showPage(int page)
{
    for (int number = kFirstRankPage; number <= kLastRankPage; ++number) {
        m_layer[static_cast<std::size_t>(number - 1)]->setVisible(number == page);
    }
    shownPage_ = page;
}

bool RankListLayer::sendRankCMD(const RankRequest& request)
{
    // Worked out before anything is sent, because the page number is what the queue remembers for
    // the reply.
    const auto page = pageOfRankList({request.rankDay, request.rankType});
    if (!page) {
        engine::logLine("RankListLayer: no page for day " + std::to_string(request.rankDay) + " and kind " +
                        std::to_string(request.rankType) + "; nothing sent");
        return false;
    }
    const auto fields = rankRequestFields(request);
    switch (request.cmd) {
    case CMD::USERINFO_RANK_SHOW: return listsOut_.send(*this, *page, kRankRequestMessage, fields);
    // A like is remembered with its player too, since refreshDianZanBtn needs to know whose entry
    // to mark. Without a userID it is kept as player 0.
    case CMD::USERINFO_RANK_THUMB_UP:
        return likesOut_.send(*this, {*page, request.userID.value_or(0)}, kRankRequestMessage, fields);
    case CMD::USERINFO_RANK_RECV_AWARD: return claimsOut_.send(*this, *page, kRankRequestMessage, fields);
    default: return false;
    }
}

// Frees the page for another tap; no like is counted or marked.
void RankListLayer::onLikeGivenUp(const LikeOut& like) { page(like.page)->likeRefused(); }

void RankListLayer::onClaimGivenUp(const int& number) { page(number)->claimRefused(); }

void RankListLayer::menuItemCallback(int key) { swithLayer(key, m_dayCurSel); }

void RankListLayer::swithLayer(int key, int day)
{
    // Keeps the page number within 1 to 10: the lowest is 1 * 2 - 1, the highest 5 * 2.
    if (key < TAG::THB || key > TAG::MRPH) return;
    const bool today = day == kToday;
    const int number = key * 2 - (today ? 1 : 0);
    const auto& look = lookOfPage(number);
    // Tracked for each choice, also when the list is already fetched or still awaited.
    HostBind().track_event(std::string(today ? look.todayEvent : look.yesterdayEvent), "");
    if (isFetched(number)) return showPage(number);
    // Already asked for: it shows when its list comes.
    if (listsOut_.isOut([number](int out) { return out == number; })) return;
    const auto list = rankListOfPage(number);
    // The page shown so far stays up until recvRankData brings this list.
    sendRankCMD({list->day, list->kind, CMD::USERINFO_RANK_SHOW, std::nullopt});
}

void RankListLayer::recvRankData(const FieldTable& reply)
{
    const auto number = answered(listsOut_, "a list");
    if (!number) return;
    page(*number)->setData(reply);
    // An absent recv compares unequal to ENABLE, so such a reply leaves no reward record.
    if (!isTodayPage(*number) && reply.read<std::int64_t>("recv") == FINISH_STUS::ENABLE) addReward(*number, reply);
    // From here on swithLayer shows this page without a request.
    m_isRecv[static_cast<std::size_t>(*number - 1)] = true;
    // A list asked for before the player moved on waits in its page.
    if (*number == selectedPage()) showPage(*number);
}

// Replaces the record of a page that already has one, so a single removal is enough to clear a
// page's reward.
void RankListLayer::addReward(int page, const FieldTable& reply)
{
    for (auto& record : m_tbRewardData) {
        if (record.index == page) {
            record.data = reply;
            return;
        }
    }
    m_tbRewardData.push_back({page, reply});
}

void RankListLayer::recvThumbData(const FieldTable& reply, int errorCode)
{
    const auto like = answered(likesOut_, "a like");
    if (!like) return;
    const auto target = page(like->page);
    if (errorCode != 0) {
        engine::logLine("RankListLayer: the like failed with error " + std::to_string(errorCode));
        return target->likeRefused();
    }
    // Must be read before writeReplyTotal handles the same field: the bonus in the toast is worked
    // out from the balance before the like and the new total.
    const auto gold = playerNumber(PlayerField::GOLD);
    target->refreshDianZanBtn(like->userID);
    const auto total = writeReplyTotal(PlayerField::GOLD, reply, "score", "RankListLayer: like");
    // The like is already marked on the page by now; without a total only the toast is left out.
    if (!total) return;
    // One toast at a time: a second like within its display time replaces it instead of stacking
    // another on top.
    removeChildByTag(kToastTag);
    const auto bonus = loweredTotal(*total, gold, "RankListLayer: like bonus").value_or(0);
    auto toast = PromptLayer::create("\"点赞\"成功,获得" + std::to_string(bonus) + "金币!", 1.0);
    toast->setPositionY(toast->getPositionY() - kToastDrop);
    addChild(toast, kTopZ, kToastTag);
}

void RankListLayer::recvRewardData(const FieldTable& reply, int errorCode)
{
    const auto number = answered(claimsOut_, "a claim");
    if (!number) return;
    const auto target = page(*number);
    if (errorCode != 0) {
        engine::logLine("RankListLayer: the claim failed with error " + std::to_string(errorCode));
        return target->claimRefused();
    }
    // Yesterday's big spenders are paid in lottery tickets, the others in gold.
    const int currency = *number == 2 ? PlayerField::LOTTERY_TICKETS : PlayerField::GOLD;
    // The result is not used: the claim is closed and the tip shown either way, and the tip's
    // amount is the page's m_recvCnt, not a figure from this reply.
    writeReplyTotal(currency, reply, "score", "RankListLayer: claim");
    target->refreshRewardBtn();
    createTip(*number, target->m_recvCnt);
}

// The place counts from 1: a myRank of 0 gives 1, while -1 (off the list) and a page without data
// both give 0.
void RankListLayer::createTip(int page, long long amount)
{
    const auto& data = this->page(page)->m_data;
    const long long place = data ? data->myRank + 1 : 0;
    addChild(createClaimTip(page, place, amount, {gVisibleSize.width / 2, gVisibleSize.height / 2}), kTopZ);
}

// Searches from the back and does nothing when the page has no record.
void RankListLayer::removeRewardDataByIndex(int page)
{
    for (auto record = m_tbRewardData.rbegin(); record != m_tbRewardData.rend(); ++record) {
        if (record->index == page) {
            // A reverse iterator's base() lies one element past the one it refers to, hence the
            // std::next. With records for pages 2, 4 and 6, the match on 4 has its base at 6, and
            // the next one's base is 4. The erase invalidates the iterators, so the loop must end
            // here.
            m_tbRewardData.erase(std::next(record).base());
            return;
        }
    }
}

// An unreadable reply still uses up its request; left in the queue, that request would be matched
// to the next reply and shift all later ones. A like or claim also frees its page. A list stays
// unfetched and no longer counts as out, so choosing it again sends a new request.
void RankListLayer::onUnreadableReply(int command)
{
    if (command == CMD::USERINFO_RANK_SHOW) {
        answered(listsOut_, "a list");
    } else if (command == CMD::USERINFO_RANK_THUMB_UP) {
        if (const auto like = answered(likesOut_, "a like")) onLikeGivenUp(*like);
    } else if (command == CMD::USERINFO_RANK_RECV_AWARD) {
        if (const auto number = answered(claimsOut_, "a claim")) onClaimGivenUp(*number);
    }
}

}  // namespace ranklist::earlier
