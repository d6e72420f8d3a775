/*
 * Shows one page of the earlier leaderboard. init builds the fixed parts; setData then takes a
 * reply and builds the player's strip, the list and, on a yesterday page, the claim area,
 * replacing those of the reply before. A tap on a like or claim button sends a request through the
 * screen, which is held weakly, and the result is kept in a flag that blocks a second request.
 * refreshDianZanBtn and refreshRewardBtn clear that flag and bring the stored reply or the button
 * up to date.
 */
#include "src/ranklist/earlier/RankListItemLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "src/config/FinishStus.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ranklist/earlier/PageLooks.h"
#include "src/ranklist/earlier/RankListLayer.h"
#include "src/ui/dialogs/PromptLayer.h"
#include "src/ui/screen/RedDot.h"
#include "src/ui/screen/TableSource.h"
#include "src/ui/screen/TouchArea.h"
#include "src/util/text/StringUtils.h"

#include <algorithm>

namespace ranklist::earlier {
namespace {

// The corners of the background, the introduction box, the claim button and the shield's open area
// are offsets from the page's origin; the heading, the strip and the list are placed inside the
// background.
constexpr engine::Vec2 kBackgroundCorner{276, 180};
constexpr engine::Vec2 kHeadingCorner{399, 299};
constexpr engine::Vec2 kIntroCorner{276, 26};
constexpr engine::Size kIntroCap{531, 136};
constexpr engine::Size kTodayIntroSize{671, 136};
constexpr engine::Vec2 kIntroPictureCorner{15, 35};
constexpr double kFirstLineY = 35;
constexpr engine::Vec2 kSecondLineCorner{14, 11};
constexpr double kListY = 50;
constexpr double kStripY = 25;
// The strip and the list rows share these column positions; both start at the background's left
// edge, so their columns line up.
constexpr double kPlaceX = 52;
constexpr double kVipX = 157;
constexpr double kNameX = 285;
constexpr double kValueX = 448;
constexpr double kLikesX = 586;
constexpr engine::Vec2 kClaimCorner{846, 44};
constexpr double kAmountBelowTop = 83;
constexpr engine::Vec2 kShieldPassCorner{256, 214};
constexpr double kRowInset = 2;
constexpr double kFontSize = 22;
constexpr double kRewardFontSize = 18;
constexpr double kNoLikesLeftSeconds = 0.5;
constexpr int kShieldZ = 100;
constexpr int kUnclaimedRewardsFlag = 1;
// Star of the day is fifth in the kind menu, so its today page is 2 * 5 - 1 = 9.
constexpr int kStarPage = 9;

std::shared_ptr<engine::Label> textAt(const std::string& text, engine::Vec2 position, double fontSize,
                                      engine::Vec2 anchor = {0.5, 0.5})
{
    auto label = engine::Label::createWithSystemFont(text, "Arial", fontSize);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

std::shared_ptr<engine::Sprite> frameAt(std::string_view frame, engine::Vec2 corner)
{
    auto sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

// A VIP picture from the frame cache only; a level without a frame shows none.
void addVipPicture(engine::Node& parent, long long level, engine::Vec2 position)
{
    if (level <= 0) return;
    const auto frame = RankListItemLayer::getVipPicByLv(level);
    if (!engine::Director::get().spriteFrames().hasFrame(frame)) return;
    auto picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(position);
    parent.addChild(picture);
}

}  // namespace

std::shared_ptr<RankListItemLayer> RankListItemLayer::create(engine::Vec2 origin, int page,
                                                             const std::shared_ptr<RankListLayer>& screen)
{
    return open<RankListItemLayer>(origin, page, screen);
}

RankListItemLayer::RankListItemLayer(engine::Vec2 origin, int page, const std::shared_ptr<RankListLayer>& screen)
    : m_pos(origin), m_type(page), m_isJinRi(isTodayPage(page)), m_rankMainLayer(screen)
{
}

std::string RankListItemLayer::getVipPicByLv(long long level) { return "vip" + std::to_string(level) + ".png"; }

// Page 2 counts tickets and the others gold: (2, 5) gives "(可领5奖券)" and (4, 5) gives "(可领5万金币)".
std::string RankListItemLayer::claimAmountText(int page, long long tenThousands)
{
    return "(可领" + std::to_string(tenThousands) + (page == 2 ? "奖券)" : "万金币)");
}

// Page 3 gives today's lottery-ticket list, {1, 1}. A page outside 1 to 10 falls back to {0, 0},
// which is yesterday's fishing list.
RankList RankListItemLayer::getRankDataByType() const { return rankListOfPage(m_type).value_or(RankList{}); }

// The background comes first: the heading is added to it, and the shield takes its width from
// m_bgSize.
void RankListItemLayer::init()
{
    m_bg = frameAt("bg01.png", m_pos + kBackgroundCorner);
    m_bgSize = m_bg->getContentSize();
    addChild(m_bg);
    createPicByCurType();
    createIntroduce();
    if (m_isJinRi) createShield();
}

void RankListItemLayer::createPicByCurType() { m_bg->addChild(frameAt(lookOfPage(m_type).heading, kHeadingCorner)); }

void RankListItemLayer::createIntroduce()
{
    const auto& look = lookOfPage(m_type);
    auto box = engine::ui::Scale9Sprite::createWithSpriteFrameName("bg02.png");
    box->setCapInsets({{0, 0}, kIntroCap});
    if (m_isJinRi) box->setPreferredSize(kTodayIntroSize);
    box->setAnchorPoint({0, 0});
    box->setPosition(m_pos + kIntroCorner);
    addChild(box);
    box->addChild(frameAt(m_isJinRi ? look.todayPicture : look.yesterdayPicture, kIntroPictureCorner));

    // The same four pieces break differently over the two lines: two and two on a today page, one
    // and three on a yesterday page.
    const auto& pieces = look.rewardPieces;
    const std::string first = m_isJinRi ? std::string(pieces[0]) + std::string(pieces[1]) : std::string(pieces[0]);
    const std::string second = m_isJinRi ? std::string(pieces[2]) + std::string(pieces[3])
                                         : std::string(pieces[1]) + std::string(pieces[2]) + std::string(pieces[3]);
    box->addChild(textAt(first, {look.firstLineX, kFirstLineY}, kRewardFontSize, {0, 0}));
    box->addChild(textAt(second, kSecondLineCorner, kRewardFontSize, {0, 0}));
}

// Lies above the page's other parts and swallows touches, except those inside the screen's two
// rectangles or this page's own list area. Answering false from began lets a touch go on to the
// nodes below; that is also the answer once the screen is gone.
void RankListItemLayer::createShield()
{
    m_rect = {m_pos + kShieldPassCorner, {m_bgSize.width, kListHeight}};
    auto shield = engine::Layer::create();
    shield->setName("shield");
    addChild(shield, kShieldZ);
    TouchArea(self<RankListItemLayer>())
        .began([](RankListItemLayer& page, const engine::Touch& touch) {
            const auto screen = page.m_rankMainLayer.lock();
            if (!screen) return false;
            // The rectangles are compared in this page's coordinates, so the touch is converted
            // first.
            const auto point = page.convertToNodeSpace(touch.location);
            const bool passes = screen->m_rect1.containsPoint(point) || screen->m_rect2.containsPoint(point) ||
                                page.m_rect.containsPoint(point);
            return !passes;
        })
        .swallowing()
        .addTo(*shield);
}

void RankListItemLayer::setData(const FieldTable& reply)
{
    // The steps below read m_data, so the reply has to be stored before them.
    m_data = RankReply::from(reply);
    if (!m_isJinRi) createClaimArea();
    setMyRank();
    createScrollView();
}

// Ends in one of three states: a plain picture when the reward is already claimed, a disabled
// button without amount or red dot when there is nothing to claim, or a live button with both. The
// pointers are cleared first, so that refreshRewardBtn cannot reach parts of the area just
// removed.
void RankListItemLayer::createClaimArea()
{
    if (claimArea_) claimArea_->removeFromParent();
    claimArea_ = engine::Node::create();
    addChild(claimArea_);
    m_itemGetReward = nullptr;
    m_recvLabel = nullptr;
    m_reddot_node = nullptr;
    claimOut_ = false;
    const auto corner = m_pos + kClaimCorner;
    if (m_data->recv == FINISH_STUS::DONE) {
        auto claimed = frameAt("btn-lqjl-ylq.png", corner);
        claimed->setName("claimedPic");
        claimArea_->addChild(claimed);
        return;
    }
    const bool claimable = m_data->recv != FINISH_STUS::DISABLE;
    // The third picture is the disabled look. For a claimable button it is the "claimed" picture,
    // so refreshRewardBtn only has to disable the button to show it as claimed.
    auto button = engine::ui::Button::create("btn-lqjl01.png", "btn-lqjl02.png",
                                             claimable ? "btn-lqjl-ylq.png" : "btn-lqjl03.png", true);
    button->setName("claimBtn");
    button->setAnchorPoint({0, 0});
    button->setPosition(corner);
    claimArea_->addChild(button);
    m_itemGetReward = button;
    if (!claimable) return button->setEnabled(false);

    const auto size = button->getContentSize();
    // Whole ten thousands, rounded down: 125,999 shows 12 and 9,999 shows 0. A negative count is
    // taken as 0.
    m_recvCnt = std::max<long long>(m_data->recvCount, 0) / 10'000;
    m_recvLabel = textAt(claimAmountText(m_type, m_recvCnt), {size.width / 2, size.height - kAmountBelowTop}, kFontSize);
    m_recvLabel->setName("claimAmount");
    button->addChild(m_recvLabel);
    m_reddot_node = addRedDot(*button);
    // The host's answer to the registration decides whether the dot shows at once.
    m_reddot_node->setVisible(HostBind().addRedDot(lookOfPage(m_type).claimBadge, m_reddot_node));
    onClick(button, &RankListItemLayer::claim);
}

// claimOut_ takes the result of the send, so a request that was refused leaves the button ready
// for another tap.
void RankListItemLayer::claim()
{
    const auto screen = m_rankMainLayer.lock();
    if (claimOut_ || !screen || !m_itemGetReward || !m_itemGetReward->isEnabled()) return;
    const auto list = getRankDataByType();
    claimOut_ = screen->sendRankCMD({list.day, list.kind, RankCMD::USERINFO_RANK_RECV_AWARD, std::nullopt});
}

// Marks this page's reward as claimed and then settles the dots that stand for all pages. Without
// a live button or a screen, only the flag is cleared.
void RankListItemLayer::refreshRewardBtn()
{
    claimOut_ = false;
    const auto screen = m_rankMainLayer.lock();
    if (!m_itemGetReward || !screen) return;
    m_itemGetReward->setEnabled(false);
    if (m_recvLabel) m_recvLabel->setVisible(false);
    // This page's reward is taken out before checkIsGetAllReward asks about the rest. While others
    // remain, the screen's dot is left alone and the host's flag is set to true.
    screen->removeRewardDataByIndex(m_type);
    if (m_reddot_node) m_reddot_node->setVisible(false);
    const auto& bridge = HostBind();
    if (screen->checkIsGetAllReward()) {
        if (screen->m_reddot) screen->m_reddot->setVisible(false);
        bridge.setRedDotStatus(RED_DOT_TYPE::DT_PHB, false);
        bridge.set_reddot_data(kUnclaimedRewardsFlag, false);
    } else {
        bridge.set_reddot_data(kUnclaimedRewardsFlag, true);
    }
}

// Pages 7 and 8 are the online-time lists, whose values are milliseconds: 125,000 shows "2分5秒".
// Other values get thousands formatting.
std::string RankListItemLayer::valueText(long long value) const
{
    if (m_type == 7 || m_type == 8) return convertTime(value);
    return formatNumberThousands(value);
}

std::string RankListItemLayer::likesText(long long likes) const
{
    return likes != 0 ? "被赞" + std::to_string(likes) + "次" : std::string("-");
}

void RankListItemLayer::addColumnText(engine::Node& parent, double x, double y, const std::string& text)
{
    parent.addChild(textAt(text, {x, y}, kFontSize));
}

// The strip is rebuilt from the reply, except for the VIP level, which comes from the host's
// player fields. myRank counts from 0 and is negative when the player is not on the list, so 0
// shows "1" and -1 shows "未上榜".
void RankListItemLayer::setMyRank()
{
    if (strip_) strip_->removeFromParent();
    strip_ = engine::Node::create();
    strip_->setName("strip");
    m_bg->addChild(strip_);
    addColumnText(*strip_, kPlaceX, kStripY, m_data->myRank < 0 ? std::string("未上榜") : std::to_string(m_data->myRank + 1));
    addVipPicture(*strip_, playerNumber(PlayerField::VIP_LEVEL), {kVipX, kStripY});
    addColumnText(*strip_, kNameX, kStripY, m_data->myName);
    addColumnText(*strip_, kValueX, kStripY, valueText(m_data->myCount));
    // thumbUpCount has two meanings: likes the player can still give on a today page, likes
    // received on a yesterday page. The label is kept because refreshDianZanBtn rewrites it.
    m_labZan = textAt(m_isJinRi ? "还可赞" + std::to_string(m_data->thumbUpCount) + "次" : likesText(m_data->thumbUpCount),
                      {kLikesX, kStripY}, kFontSize);
    strip_->addChild(m_labZan);
}

void RankListItemLayer::createScrollView()
{
    if (m_scrollView) m_scrollView->removeFromParent();
    // The row picture sets the row height, and a height of 1 is used when its size cannot be read.
    // It must be known before the table is made and before fillRow centres its texts by it.
    m_btnSize = engine::Sprite::imageSize("tiao.png").value_or(engine::Size{m_bgSize.width, 1});
    m_innerHeight = m_btnSize.height * static_cast<double>(m_data->ranks.size());
    m_scrollView = engine::ui::TableView::create({m_bgSize.width, kListHeight}, {m_bgSize.width, m_btnSize.height});
    m_scrollView->setName("list");
    m_scrollView->setAnchorPoint({0, 0});
    m_scrollView->setPosition(0, kListY);
    m_scrollView->setBounceEnabled(true);
    m_scrollView->addEventListener(
        bind([](RankListItemLayer& page, const std::shared_ptr<engine::Node>&, engine::ui::ScrollViewEventType type) {
            // ButtonTouchEvent reads this flag to tell a tap from a drag.
            if (type == engine::ui::ScrollViewEventType::SCROLLING_BEGAN) page.scrolledSinceTouch_ = true;
            if (type == engine::ui::ScrollViewEventType::SCROLL_TO_BOTTOM && !page.endLogged_) {
                page.endLogged_ = true;
                engine::logLine("RankListItemLayer: the end of list " + std::to_string(page.m_type) + " is in view");
            }
        }));
    m_scrollView->setDataSource(
        tableSource(self<RankListItemLayer>(), &RankListItemLayer::rowCount, &RankListItemLayer::createOneRow));
    m_bg->addChild(m_scrollView);
    // Comes last, since loading the rows calls rowCount and createOneRow through the data source.
    m_scrollView->reloadData();
}

std::size_t RankListItemLayer::rowCount() const { return m_data ? m_data->ranks.size() : 0; }

std::shared_ptr<engine::ui::TableViewCell> RankListItemLayer::createOneRow(std::size_t index)
{
    auto cell = m_scrollView->dequeueCell();
    if (!cell) cell = engine::ui::TableViewCell::create();
    fillRow(*cell, index);
    return cell;
}

// Cells are reused for other rows, so the old contents go first. refreshDianZanBtn also calls this
// to redraw a single row in place. An index past the end leaves the cell empty.
void RankListItemLayer::fillRow(engine::ui::TableViewCell& cell, std::size_t index)
{
    cell.removeAllChildren();
    if (!m_data || index >= m_data->ranks.size()) return;
    const auto& entry = m_data->ranks[index];
    const auto place = static_cast<long long>(index) + 1;
    const double middle = m_btnSize.height / 2;
    cell.addChild(frameAt(place % 2 == 1 ? "tiao.png" : "tiao01.png", {kRowInset, 0}));
    addColumnText(cell, kPlaceX, middle, std::to_string(place));
    addVipPicture(cell, entry.vip, {kVipX, middle});
    addColumnText(cell, kNameX, middle, entry.nickName);
    addColumnText(cell, kValueX, middle, valueText(entry.count));
    if (!m_isJinRi) return addColumnText(cell, kLikesX, middle, likesText(entry.thumbUp));
    // A player who was already liked gets a text in place of the button, so no second like can be
    // started from this row.
    if (entry.thumbUp == FINISH_STUS::DONE) return addColumnText(cell, kLikesX, middle, "已赞");

    auto like = engine::ui::Button::create("btn-dz.png", "btn-dz01.png", "", true);
    like->setName("likeBtn");
    like->setPosition(kLikesX, middle);
    // A drag that starts on the button still scrolls the list.
    like->setSwallowTouches(false);
    like->addTouchEventListener(
        bind([userid = entry.userid](RankListItemLayer& page, const std::shared_ptr<engine::Node>&,
                                     engine::ui::TouchEventType type) { page.ButtonTouchEvent(userid, static_cast<int>(type)); }));
    cell.addChild(like);
}

// A like counts on release only, and only if the list has not begun to scroll since the touch
// began: BEGAN clears the flag, the table's scroll event sets it, ENDED checks it.
void RankListItemLayer::ButtonTouchEvent(long long userid, int type)
{
    using engine::ui::TouchEventType;
    if (type == static_cast<int>(TouchEventType::BEGAN)) scrolledSinceTouch_ = false;
    if (type != static_cast<int>(TouchEventType::ENDED) || scrolledSinceTouch_) return;
    // Tracked ahead of the checks, so taps that send nothing are reported too.
    HostBind().track_event("RANK_TODAY_LIKE", "");
    const auto screen = m_rankMainLayer.lock();
    if (likeOut_ || !m_data || !screen) return;
    // At 0 the player is told that today's likes are used up, one level above the shield; a
    // negative count ends the tap silently.
    if (m_data->thumbUpCount == 0) {
        addChild(PromptLayer::create("今日点赞次数已达上限", kNoLikesLeftSeconds), kShieldZ + 1);
        return;
    }
    if (m_data->thumbUpCount < 0) return;
    const auto list = getRankDataByType();
    likeOut_ = screen->sendRankCMD({list.day, list.kind, RankCMD::USERINFO_RANK_THUMB_UP, userid});
}

// Applies a like to the stored reply without asking for a new list. The remaining count drops even
// when the liked player is not in the list, and the next tap is checked against it.
void RankListItemLayer::refreshDianZanBtn(long long userid)
{
    likeOut_ = false;
    if (!m_data || !m_scrollView) return;
    auto& ranks = m_data->ranks;
    const auto liked = std::find_if(ranks.begin(), ranks.end(), [userid](const RankEntry& entry) {
        return entry.userid == userid;
    });
    if (liked != ranks.end()) {
        liked->thumbUp = FINISH_STUS::DONE;
        // On the star page the value is the number of likes, so the like raises it and can change
        // the order. On other pages the row is merely redrawn, and only if it has a cell now;
        // otherwise fillRow picks up the change when the row scrolls into view.
        if (m_type == kStarPage) {
            ++liked->count;
            sortDataByCount();
        } else if (auto cell = m_scrollView->cellAtIndex(static_cast<std::size_t>(liked - ranks.begin()))) {
            fillRow(*cell, cell->getIdx());
        }
    }
    --m_data->thumbUpCount;
    m_labZan->setString("还可赞" + std::to_string(m_data->thumbUpCount) + "次");
}

// The sort is stable, so equal counts keep their order: with A 10, B 9 and C 9, a like for C gives
// A, C, B. The reload is needed because the place numbers come from the row index.
void RankListItemLayer::sortDataByCount()
{
    std::stable_sort(m_data->ranks.begin(), m_data->ranks.end(),
                     [](const RankEntry& a, const RankEntry& b) { return a.count > b.count; });
    m_scrollView->reloadData();
}

}  // namespace ranklist::earlier
