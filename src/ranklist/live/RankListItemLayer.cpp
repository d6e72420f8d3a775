/*
 * Shows one page of the live leaderboard from a layout file: the player's own strip and a
 * scrolling list of rows. init finds the widgets and empties the list; each setData then keeps the
 * reply, refills the strip and rebuilds the rows. The page type decides how values read: as times,
 * as grouped numbers or, on the nuke page, as three separate counts. m_index and m_innerHeight
 * carry the place and height from one row to the next, so both must be set before the first row is
 * made.
 */
#include "src/ranklist/live/RankListItemLayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/live/RankListLayer.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/util/text/StringUtils.h"

namespace ranklist::live {
namespace {

// The middle of a 1136 x 640 design area.
constexpr engine::Vec2 kDesignCentre{568, 320};
constexpr double kRowX = 410;
constexpr double kFirstRowGap = 25;
constexpr int kMedalPlaces = 3;

// Shows the frame of a VIP level when one exists; any other picture is kept.
void showVipFrame(const std::shared_ptr<engine::ui::ImageView>& image, long long level)
{
    // Levels of 0 and below have no frame to look up, so the picture from the layout stays.
    if (level <= 0) return;
    const auto frame = RankListItemLayer::getVipPicByLv(level);
    if (engine::Director::get().spriteFrames().hasFrame(frame)) image->loadTexture(frame, true);
}

}  // namespace

std::shared_ptr<RankListItemLayer> RankListItemLayer::create(engine::Vec2 origin, int pageType,
                                                             const std::shared_ptr<RankListLayer>& screen)
{
    return open<RankListItemLayer>(origin, pageType, screen);
}

RankListItemLayer::RankListItemLayer(engine::Vec2 boardCorner, int pageType,
                                     const std::shared_ptr<RankListLayer>& screen)
    : m_type(pageType), m_rankMainLayer(screen), origin(boardCorner)
{
}

// The 0 is a fixed part of the name, not padding: level 7 gives common_vip07.png and level 12
// gives common_vip012.png.
std::string RankListItemLayer::getVipPicByLv(long long level) { return "common_vip0" + std::to_string(level) + ".png"; }

void RankListItemLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    m_scrollView = layout.required<engine::ui::ScrollView>("ScrollView_1");
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    rankText_ = layout.required<engine::ui::Text>("rankFnt");
    vipImage_ = layout.required<engine::ui::ImageView>("vipImg");
    nameText_ = layout.required<engine::ui::Text>("nameTxt");
    scoreText_ = layout.required<engine::ui::Text>("scoreTxt");
    // The screen closes itself when the layout is incomplete; the page stays empty.
    if (!layout.complete()) return;
    // Set only once every widget was found, so a non-null root tells setData that the widgets can
    // be used.
    layer_ranklistLayer = layout.root();
    // The root is placed by its middle, so the anchor point must count for its position.
    layer_ranklistLayer->setIgnoreAnchorPointForPosition(false);
    layer_ranklistLayer->setAnchorPoint({0.5, 0.5});
    layer_ranklistLayer->setPosition(kDesignCentre);
    addChild(layer_ranklistLayer, 0, kLayoutTag);

    m_innerLayer = m_scrollView;
    // Removes whatever rows the layout file itself holds, before any data arrives.
    m_scrollView->getInnerContainer()->removeAllChildren();
    onClick(closeBtn, &RankListItemLayer::close);
}

void RankListItemLayer::close()
{
    host::current().host_play_music(HostSound::CLICK);
    // Its own screen: the host may have opened more than one.
    if (auto screen = m_rankMainLayer.lock(); screen && !screen->isCleanedUp()) screen->removeFromParent();
}

void RankListItemLayer::setData(const FieldTable& reply)
{
    // After an incomplete layout the widget pointers may be null, so the reply is dropped.
    if (!layer_ranklistLayer) return;
    // Kept first, since both calls below read m_data and not the reply.
    m_data = reply;
    setMyRank();
    createScrollView();
}

// Sorts nothing: it empties the list and restarts the place counter. Without the restart a second
// setData would number its first row after the last one of the old list.
void RankListItemLayer::sortDataByCount()
{
    if (m_scrollView) m_scrollView->getInnerContainer()->removeAllChildren();
    m_index = 0;
}

std::string RankListItemLayer::valueText(const FieldTable& row, std::string_view key) const
{
    const auto value = row.read<std::int64_t>(key);
    // The time pages hand the optional on as it is, so convertTime also gets an absent value; the
    // other pages show that as 0.
    if (m_type == kTimePageToday || m_type == kTimePageYesterday) return convertTime(value);
    return formatNumberThousands(value.value_or(0));
}

void RankListItemLayer::setMyRank()
{
    // Absent or -1: off the list. A place is shown from 1.
    const auto myRank = m_data.read<std::int64_t>("myRank");
    // The upper bound keeps the + 1 below from overflowing. A myRank of 0 shows as 1.
    const bool listed = myRank && *myRank >= 0 && *myRank < INT64_MAX;
    rankText_->setString(listed ? std::to_string(*myRank + 1) : std::string("未上榜"));
    showVipFrame(vipImage_, playerNumber(PlayerField::VIP_LEVEL));
    nameText_->setString(m_data.read<std::string>("myName").value_or(""));
    // The nuke list's own value has no time form: separators, as elsewhere.
    scoreText_->setString(valueText(m_data, "myCount"));
}

void RankListItemLayer::createScrollView()
{
    const auto ranks = m_data["ranks"];
    const std::size_t rows = ranks.size();
    // Fewer than four rows use a fixed height. As rows are placed down from the top edge, this
    // must be known before the first is made.
    m_innerHeight = rows < 4 ? kShortListHeight : kRowHeight * static_cast<double>(rows);
    m_scrollView->setInnerContainerSize({kListWidth, m_innerHeight});
    sortDataByCount();
    // Places follow the order of the reply; the page does not compare the counts.
    for (const auto& entry : ranks) createOneRow(entry);
}

void RankListItemLayer::createOneRow(const FieldTable& entry)
{
    ScreenLayout row(typeName(), kRowFile);
    auto rankImg = row.required<engine::ui::ImageView>("rankImg");
    auto rankFnt = row.required<engine::ui::Text>("rankFnt");
    auto vipImg = row.required<engine::ui::ImageView>("vipImg");
    auto nameTxt = row.required<engine::ui::Text>("nameTxt");
    auto otherPanel = row.required("otherPanel");
    auto coinNum = row.required<engine::ui::Text>("coinNum");
    auto dantouPanel = row.required("dantouPanel");
    auto baiyinTxt = row.required<engine::ui::Text>("baiyinTxt");
    auto haungjinTxt = row.required<engine::ui::Text>("haungjinTxt");
    auto hedanTxt = row.required<engine::ui::Text>("hedanTxt");
    auto goodBtn = row.required<engine::ui::Button>("goodBtn");
    if (!row.complete()) return;

    // Counted only after the row layout proved complete, so a skipped entry leaves no gap in
    // places or positions.
    const int place = ++m_index;
    auto node = row.root();
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint({0.5, 0.5});
    // Y grows upwards, so the first place stands kFirstRowGap below the top of the content and
    // place 3 two row heights lower.
    node->setPosition(kRowX, m_innerHeight - kRowHeight * (place - 1) - kFirstRowGap);

    // The first three places show a medal picture instead of a number, such as rank_02.png for
    // second place.
    const bool medal = place <= kMedalPlaces;
    rankImg->setVisible(medal);
    rankFnt->setVisible(!medal);
    if (medal) {
        rankImg->loadTexture("rank_0" + std::to_string(place) + ".png", true);
    } else {
        rankFnt->setString(std::to_string(place));
    }
    showVipFrame(vipImg, entry.read<std::int64_t>("vip").value_or(0));
    nameTxt->setString(entry.read<std::string>("nickName").value_or(""));

    // Hidden first and shown again on the nuke page alone, where it takes the place of otherPanel.
    dantouPanel->setVisible(false);
    if (m_type == kNukePage) {
        otherPanel->setVisible(false);
        dantouPanel->setVisible(true);
        baiyinTxt->setString(std::to_string(entry.read<std::int64_t>("baiYin").value_or(0)));
        haungjinTxt->setString(std::to_string(entry.read<std::int64_t>("huangJin").value_or(0)));
        hedanTxt->setString(std::to_string(entry.read<std::int64_t>("hedan").value_or(0)));
    } else {
        coinNum->setString(valueText(entry, "count"));
    }
    // Likes belong to the earlier page.
    goodBtn->setVisible(false);
    goodBtn->setTouchEnabled(false);
    m_scrollView->getInnerContainer()->addChild(node);
}

}  // namespace ranklist::live
