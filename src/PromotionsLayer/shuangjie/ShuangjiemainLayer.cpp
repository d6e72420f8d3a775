/*
 * Drives a box-opening event page: server replies fill the labels, and button presses run a timed
 * chest sequence that ends in a request. The information reply supplies playernowboxcount, without
 * which pressOpen refuses to start; opening replies later refresh it. An opening passes from
 * pressOpen through openboxandtexiao, showOpenChest and showRewardList to openboxgetlipincmd, and
 * its rewards come back through recvOpen. opening_ is set on the way in and cleared in huifubox,
 * the callback handed to the reward list. openings_ and rankRequests_ remember what was sent, so
 * replies this page did not ask for are dropped.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjiemainLayer.h"

#include "engine/Action.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "host/Host.h"
#include "src/util/numbers/CreditAmount.h"
#include "src/PromotionsLayer/shuangjie/LingqujiangliLayer.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRank.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSheet.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/BackpackManager.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/screen/TouchArea.h"

#include <vector>

namespace {

constexpr int kActionId = ShuangjieRank::kActionId;
constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res/";
constexpr std::string_view kNoEntry = "----";
constexpr std::string_view kTooFewBoxes = "您的宝箱数不足！";
// The host takes the three totals of an information reply with this mark.
constexpr int kInfoWriteMark = 1;

// The chest's opening frames, image files of their own folder.
std::shared_ptr<engine::Animation> chestAnimation()
{
    // The zero is part of the fixed text: frame 1 gives shuangjieanibx01-01.png and frame 4 gives
    // shuangjieanibx01-04.png, while a tenth frame would come out as -010.
    std::vector<std::string> files;
    for (int frame = 1; frame <= 4; ++frame) {
        files.push_back(std::string(kResourceFolder) + "baoxiangani/shuangjieanibx01-0" + std::to_string(frame) +
                        ".png");
    }
    return engine::Animation::createWithImageFiles(files, ShuangjiemainLayer::kFrameSeconds);
}

}  // namespace

std::shared_ptr<ShuangjiemainLayer> ShuangjiemainLayer::create() { return open<ShuangjiemainLayer>(); }

ScreenReplies ShuangjiemainLayer::replies()
{
    return ScreenReplies::of<ShuangjiemainLayer>()
        .descriptors(ShuangjieRank::kDescriptorFolder, {"LoginZZRankInfo", "LoginServerActionHd"})
        .on(CMD::LOGIN_SERVER_RAND_INFO, ShuangjieRank::kReply, &ShuangjiemainLayer::recvRank)
        .on(CMD::LOGIN_SERVER_HD_GET_INFO, ShuangjieBoxes::kInfoReply, &ShuangjiemainLayer::recvInfo)
        .on(CMD::LOGIN_SERVER_HD_OPEN, ShuangjieBoxes::kOpenReply, &ShuangjiemainLayer::recvOpen);
}

ScreenResources ShuangjiemainLayer::resources() const
{
    return ScreenResources().writableFolder(kResourceFolder).sheets({ShuangjieSheet::kSheet});
}

void ShuangjiemainLayer::init()
{
    // All widgets are looked up before anything is wired. shuangjielayer is set only when the
    // layout is complete, so a null shuangjielayer marks a page that is about to close;
    // sendFirstRequest and recvInfo rely on that.
    ScreenLayout layout(typeName(), kLayoutFile);
    auto backpack = layout.required<engine::ui::Button>("Button_1");
    auto recharge = layout.required<engine::ui::Button>("Button_2");
    auto openAll = layout.required<engine::ui::Button>("Button_3");
    auto open50 = layout.required<engine::ui::Button>("Button_4");
    auto open10 = layout.required<engine::ui::Button>("Button_5");
    auto open1 = layout.required<engine::ui::Button>("Button_6");
    auto back = layout.required<engine::ui::Button>("Button_7");
    baoxiangimage = layout.required<engine::Sprite>("Sprite_2");
    baoxiangimage2 = layout.required<engine::Sprite>("Sprite_3");
    lightspr = layout.required<engine::Sprite>("Sprite_4");
    userId_ = layout.required<engine::ui::Text>("Text_1");
    gold_ = layout.required<engine::ui::Text>("Text_2");
    tickets_ = layout.required<engine::ui::Text>("Text_3");
    boxCount_ = layout.required<engine::ui::TextBMFont>("BitmapFontLabel_1");
    // Names and box counts sit in two runs of three: place 0 takes Text_4 and Text_7, place 2
    // takes Text_6 and Text_9. The own row starts at Text_10, so a larger kRankRows would make the
    // runs overlap.
    for (int place = 0; place < kRankRows; ++place) {
        places_[place] = {layout.required<engine::ui::Text>("Text_" + std::to_string(4 + place)),
                          layout.required<engine::ui::Text>("Text_" + std::to_string(7 + place))};
    }
    ownRank_ = layout.required<engine::ui::Text>("Text_10");
    own_ = {layout.required<engine::ui::Text>("Text_11"), layout.required<engine::ui::Text>("Text_12")};
    if (!layout.complete()) return closeAtNextFrame();
    shuangjielayer = layout.root();
    addChild(shuangjielayer);

    onClick(backpack, &ShuangjiemainLayer::openBackpack);
    onClick(recharge, [](ShuangjiemainLayer&) { host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS); });
    onClick(openAll, [](ShuangjiemainLayer& page) { page.pressOpen(std::nullopt); });
    onClick(open50, [](ShuangjiemainLayer& page) { page.pressOpen(50); });
    onClick(open10, [](ShuangjiemainLayer& page) { page.pressOpen(10); });
    onClick(open1, [](ShuangjiemainLayer& page) { page.pressOpen(1); });
    onClick(back, [](ShuangjiemainLayer& page) { page.removeFromParent(); });
    baoxiangimage2->setVisible(false);
    lightspr->setVisible(false);
    listenToTouches();
}

void ShuangjiemainLayer::sendFirstRequest()
{
    if (!shuangjielayer) return;
    infoQueries_.send(*this, {}, ShuangjieBoxes::kInfoRequest, {{"actionid", kActionId}});
    // The 1 kept with the ranking request is only a marker: recvRank asks whether a request was
    // waiting and never reads the value.
    rankRequests_.send(*this, 1, ShuangjieRank::kRequest, ShuangjieRank::request(kRankRows, 1));
}

// Takes the request off its queue, so that the next good reply is not paired with an earlier
// request. opening_ is left alone here; huifubox clears it when the reward list closes.
void ShuangjiemainLayer::onUnreadableReply(int command)
{
    // The request it answers is over all the same.
    if (command == CMD::LOGIN_SERVER_HD_OPEN) openings_.answered();
    if (command == CMD::LOGIN_SERVER_RAND_INFO) rankRequests_.answered();
}

void ShuangjiemainLayer::listenToTouches()
{
    TouchArea(self<ShuangjiemainLayer>()).began(&ShuangjiemainLayer::touchBegan).swallowing().addTo(*this);
}

// The area spans x 770 to 1020 and y 450 to 600: a touch at (800, 500) opens the ranking, one at
// (760, 500) is only taken.
bool ShuangjiemainLayer::touchBegan(const engine::Touch& touch)
{
    // Every touch that nothing above took stops here.
    if (kRankingArea.containsPoint(touch.location)) addChild(ShuangjieSport::create(), kOverContentZ);
    return true;
}

void ShuangjiemainLayer::openBackpack() { addChild(BackpackLayer::create(), kOverContentZ); }

void ShuangjiemainLayer::recvInfo(const FieldTable& reply)
{
    // Another page's request may be answered while this one, incomplete,
    // waits to close.
    if (!shuangjielayer) return;
    writeReplyTotal(PlayerField::GOLD, reply, "score", "ShuangjiemainLayer: gold", kInfoWriteMark);
    writeReplyTotal(PlayerField::BANK_GOLD, reply, "bankscore", "ShuangjiemainLayer: bank gold", kInfoWriteMark);
    writeReplyTotal(PlayerField::LOTTERY_TICKETS, reply, "coupon", "ShuangjiemainLayer: lottery tickets",
                    kInfoWriteMark);
    // What the host holds now: the reply's totals where it carried them.
    setusriinfoown(std::to_string(playerNumber(PlayerField::USER_ID)),
                   std::to_string(playerNumber(PlayerField::GOLD)),
                   std::to_string(playerNumber(PlayerField::LOTTERY_TICKETS)));
    showBoxesHeld(reply, "goods");
}

void ShuangjiemainLayer::setcurrentboxsum(const std::string& text) { boxCount_->setString(text); }

// Sets the number pressOpen checks and the label together, so that the two agree. When
// creditAmount yields nothing, both stay as they were.
void ShuangjiemainLayer::showBoxesHeld(const FieldTable& reply, std::string_view key)
{
    const auto boxes = creditAmount(reply, key, "ShuangjiemainLayer: boxes held");
    if (!boxes) return;
    playernowboxcount = boxes;
    setcurrentboxsum(std::to_string(*boxes));
}

void ShuangjiemainLayer::setusriinfoown(const std::string& userId, const std::string& gold, const std::string& tickets)
{
    userId_->setString(userId);
    gold_->setString(gold);
    tickets_->setString(tickets);
}

// With 7 boxes held, the 10 button brings up the notice, the 1 button opens one and the all button
// opens 7. With 0 held, the all button gets the notice too, because an absent number is checked as
// 1. The held count is not lowered here; it changes when a reply brings a new one.
void ShuangjiemainLayer::pressOpen(std::optional<std::int64_t> boxes)
{
    if (opening_) return;
    if (!playernowboxcount) {
        engine::logLine("ShuangjiemainLayer: an open press before the box count came; nothing opened");
        return;
    }
    const std::int64_t held = *playernowboxcount;
    if (held < boxes.value_or(1)) return tanchutipskuang();
    openboxandtexiao(boxes.value_or(held));
}

void ShuangjiemainLayer::tanchutipskuang()
{
    showNotice(*this, std::string(kTooFewBoxes),
               {.font = "微软雅黑", .systemFont = true, .color = {0, 0, 0}, .zOrder = kOverContentZ});
}

void ShuangjiemainLayer::openboxandtexiao(std::int64_t boxes)
{
    opening_ = true;
    ShuangjieSheet::load();
    baoxiangimage2->setVisible(true);
    // Hidden but not removed, because this sprite carries the sequence started below.
    baoxiangimage->setVisible(false);
    // Four frames of 0.08 seconds last 0.32 seconds, so the animation has to repeat to fill the
    // second until showOpenChest stops it.
    baoxiangimage2->runAction(engine::RepeatForever::create(engine::Animate::create(chestAnimation())));
    // The sequence stops with the page: closed within it, no list opens
    // and nothing is sent.
    baoxiangimage->runAction(engine::Sequence::create({
        engine::DelayTime::create(kChestOpensAfter),
        engine::CallFunc::create(bind(&ShuangjiemainLayer::showOpenChest)),
        engine::DelayTime::create(kListOpensAfter),
        engine::CallFunc::create(bind([boxes](ShuangjiemainLayer& page) { page.showRewardList(boxes); })),
    }));
}

void ShuangjiemainLayer::showOpenChest()
{
    baoxiangimage->setVisible(true);
    // Only the moving chest's actions are stopped. The same call on baoxiangimage would end the
    // sequence this method runs in, and the reward list would not open.
    baoxiangimage2->stopAllActions();
    baoxiangimage2->setVisible(false);
    baoxiangimage->setSpriteFrame(kOpenChest);
    lightspr->setVisible(true);
    lightspr->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}

// The list is added before the request goes out, and it travels with the request so that recvOpen
// fills the very list that belongs to the opening.
void ShuangjiemainLayer::showRewardList(std::int64_t boxes)
{
    auto list = LingqujiangliLayer::create(bind(&ShuangjiemainLayer::huifubox));
    addChild(list, kListZ);
    openboxgetlipincmd(boxes, list);
}

// The queue holds the list weakly, so a pending request does not keep a closed list alive.
void ShuangjiemainLayer::openboxgetlipincmd(std::int64_t boxes, const std::shared_ptr<LingqujiangliLayer>& list)
{
    openings_.send(*this, list, ShuangjieBoxes::kOpenRequest, {{"actionid", kActionId}, {"count", boxes}});
}

// Undoes showOpenChest. The light's endless turn is stopped as well as hidden; otherwise each
// further opening would add another rotation on top of it.
void ShuangjiemainLayer::huifubox()
{
    baoxiangimage->setSpriteFrame(kClosedChest);
    lightspr->stopAllActions();
    lightspr->setVisible(false);
    opening_ = false;
}

void ShuangjiemainLayer::recvOpen(const FieldTable& reply)
{
    const auto list = openings_.answered();
    if (!list) {
        engine::logLine("ShuangjiemainLayer: an opening reply to no opening of this page; ignored");
        return;
    }
    // The server has opened the boxes, whether or not the list still shows.
    showBoxesHeld(reply, "count");
    // The ids have to be taken while items is still filled, since it is moved into the list
    // afterwards.
    auto items = ShuangjieBoxes::itemsWon(reply);
    BackpackManager::getInstance().setNewPropList(ShuangjieBoxes::itemIds(items));
    // Being alive is not enough: a list that something still references may already be cleaned up,
    // so both are checked.
    if (const auto shown = list->lock(); shown && !shown->isCleanedUp()) shown->showwupinjiemian(std::move(items));
}

// The last entry is the player's own row, and those before it are the places from the first down.
// Four entries fill all three places; three fill places 1 and 2 and put dashes in place 3; fewer
// than two leave dashes everywhere, the own row included.
void ShuangjiemainLayer::recvRank(const FieldTable& reply)
{
    if (!rankRequests_.answered()) return;
    const auto entries = ShuangjieRank::entries(reply);
    if (entries.size() < 2) return showNoRanking();
    const auto& own = entries.back();
    setPlayerMyNoInfo(ShuangjieRank::placeText(own.rank, "No."), own.nickName, std::to_string(own.count));
    const std::string none(kNoEntry);
    // A place is filled only by an entry before the player's own.
    for (std::size_t index = 0; index < kPlaceSetters.size(); ++index) {
        const auto set = kPlaceSetters[index];
        if (index + 1 < entries.size()) {
            (this->*set)(entries[index].nickName, std::to_string(entries[index].count));
        } else {
            (this->*set)(none, none);
        }
    }
}

void ShuangjiemainLayer::showNoRanking()
{
    const std::string none(kNoEntry);
    for (const auto set : kPlaceSetters) (this->*set)(none, none);
    setPlayerMyNoInfo(none, none, none);
}

// Places count from 1 and the array from 0, so place 3 writes places_[2]; a number outside 1 to 3
// changes nothing.
void ShuangjiemainLayer::setPlayerNoInfo(int place, const std::string& nickName, const std::string& boxes)
{
    if (place < 1 || place > kRankRows) return;
    places_[place - 1].nickName->setString(nickName);
    places_[place - 1].boxes->setString(boxes);
}

void ShuangjiemainLayer::setPlayerNo1Info(const std::string& nickName, const std::string& boxes)
{
    setPlayerNoInfo(1, nickName, boxes);
}

void ShuangjiemainLayer::setPlayerNo2Info(const std::string& nickName, const std::string& boxes)
{
    setPlayerNoInfo(2, nickName, boxes);
}

void ShuangjiemainLayer::setPlayerNo3Info(const std::string& nickName, const std::string& boxes)
{
    setPlayerNoInfo(3, nickName, boxes);
}

void ShuangjiemainLayer::setPlayerMyNoInfo(const std::string& rank, const std::string& nickName,
                                           const std::string& boxes)
{
    ownRank_->setString(rank);
    own_.nickName->setString(nickName);
    own_.boxes->setString(boxes);
}
