/*
 * Runs the daily sign-in window from its layout to its replies. init builds the widgets and
 * buttons; send_enter_msg asks for the record, which recvIndex draws. A sign-in or box press sends
 * its own request, and the matching reply is accepted only while that request is out, then updates
 * gold, notices and marks. kBoxes is what the steps share: it links a cumulative day to its
 * button, state, mark and picture. The counters must be taken from a reply before the next box and
 * the reward text are chosen from them.
 */
#include "src/everyday_register/everydayRegisterLayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/FinishStus.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/everyday_register/SignedDaysMask.h"
#include "src/everyday_register/sign_gift_listinfo.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/nodes/CoinShower.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr std::uint8_t kDimAlpha = 204;
constexpr int kLayoutZ = 2;
constexpr int kMarkZ = 3;
constexpr int kNoticeZ = 30;
constexpr int kCoinShowerZ = 1000;
constexpr double kMarkScale = 0.6;
constexpr const char* kCheckMark = "common_choice00.png";
constexpr const char* kResourceFolder = "src/everyday_register/res";
constexpr engine::Vec2 kSevenDayMarkPlace{680, 103};

// A cumulative box: the day of the month's total that opens it, its button,
// its state and check mark in the window, where the mark goes, and the
// picture the next-box indicator shows while it is the next to earn.
struct CumulativeBox {
    int day;
    const char* button;
    // Pointers to members, so this one table serves each window instance; they are read as
    // this->*box.state.
    int everydayRegisterLayer::*state;
    std::shared_ptr<engine::Sprite> everydayRegisterLayer::*mark;
    engine::Vec2 markPlace;
    const char* picture;
};

// Kept in ascending day order, which nextBox and the uses of the last entry rely on. Go by the day
// column, not the names: sing15day and pAction_15_st belong to day 3, sing25day and pAction_25_st
// to day 6.
const CumulativeBox kBoxes[] = {
    {3, "sing15day", &everydayRegisterLayer::pAction_15_st, &everydayRegisterLayer::pTag_15, {486, 330},
     "icon/Picture_Box01.png"},
    {6, "sing25day", &everydayRegisterLayer::pAction_25_st, &everydayRegisterLayer::pTag_25, {726, 330},
     "icon/Picture_Box02.png"},
    {9, "sing9day", &everydayRegisterLayer::pAction_9_st, &everydayRegisterLayer::pTag_9, {962, 330},
     "icon/Picture_Box03.png"},
};

// The box of `day`; nullptr for another day.
const CumulativeBox* boxFor(int day)
{
    for (const auto& box : kBoxes) {
        if (box.day == day) return &box;
    }
    return nullptr;
}

// The next box to earn with `total` days signed; nullptr from the last on.
const CumulativeBox* nextBox(int total)
{
    for (const auto& box : kBoxes) {
        // The comparison is strict: with 3 days signed the box of 6 is next, and with 9 none is
        // left.
        if (total < box.day) return &box;
    }
    return nullptr;
}

// The last entry of `totalItems` for `day`; absent when there is none.
FieldTable boxEntry(const FieldTable& totalItems, int day)
{
    FieldTable found;
    for (const auto& item : totalItems) {
        if (item.read<int>("day") == day) found = item;
    }
    return found;
}

}  // namespace

std::shared_ptr<everydayRegisterLayer> everydayRegisterLayer::create_layer()
{
    return open<everydayRegisterLayer>();
}

everydayRegisterLayer::everydayRegisterLayer() : serverTime(engine::WallClock::today()) {}

ScreenReplies everydayRegisterLayer::replies()
{
    return ScreenReplies::of<everydayRegisterLayer>()
        .descriptors("src/everyday_register/pb/", {"QianDaoProto"})
        .on(CMD::LOGINSERVER_QIANDAO_INDEX, "QianDaoProto.QianDaoIndexResp", &everydayRegisterLayer::recvIndex)
        .on(CMD::LOGINSERVER_QIANDAO, "QianDaoProto.QianDaoSignResp", &everydayRegisterLayer::recvSign)
        .on(CMD::LOGINSERVER_QIANDAO_RECV_TOTAL, "QianDaoProto.QianDaoTotalRecvResp",
            &everydayRegisterLayer::recvBox);
}

ScreenResources everydayRegisterLayer::resources() const
{
    return ScreenResources()
        .writableFolder(kResourceFolder)
        .sheets({"src/everyday_register/res/everyday_rigister.plist", "res/common/common.plist"});
}

void everydayRegisterLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));

    ScreenLayout layout(typeName(), kLayoutFile);
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    everyBtn_ = layout.required<engine::ui::Button>("everyBtn");
    pContinue_reg = layout.required<engine::ui::Text>("singDay");
    pAll_reg = layout.required<engine::ui::Text>("allDay");
    loadingbar = layout.required<engine::ui::LoadingBar>("LoadingBar_1");
    needDay_ = layout.required<engine::ui::Text>("needDay");
    nextGiftImg_ = layout.required<engine::ui::ImageView>("nextGiftImg");
    rewardText_ = layout.required<engine::ui::Text>("Text_18");
    std::vector<std::shared_ptr<engine::ui::Button>> boxButtons;
    // boxButtons[i] belongs to kBoxes[i]; the click loop further down pairs them by that index.
    for (const auto& box : kBoxes) boxButtons.push_back(layout.required<engine::ui::Button>(box.button));
    if (!layout.complete()) {
        // A window without its buttons would hold the player under its dim.
        removeSelfFromCommandHandler();
        // The window leaves the command handler first, so that no reply reaches code using the
        // missing widgets. layer_reg is still null here, which keeps send_enter_msg from asking.
        return closeAtNextFrame();
    }
    layer_reg = layout.root();
    addChild(layer_reg, kLayoutZ);

    onClick(closeBtn, [](everydayRegisterLayer& window) {
        auto& host = host::current();
        host.host_play_music(HostSound::CLICK);
        host.host_call_runNextPopupLayer();
        window.removeFromParent();
    });
    onClick(everyBtn_, &everydayRegisterLayer::Btn_reigster_call_back);
    everyBtn_->setContentSize({286, 108});
    for (std::size_t i = 0; i < boxButtons.size(); ++i) {
        onClick(boxButtons[i], [day = kBoxes[i].day](everydayRegisterLayer& window) { window.Btn_box_call_back(day); });
    }

    pContinue_reg->setVisible(false);
    for (const char* hidden : {"vipBtn", "date", "BitmapFontLabel_1_Copy_3_Copy", "BitmapFontLabel_1_Copy_3_Copy_0"}) {
        if (auto node = layout.optional(hidden)) node->setVisible(false);
    }
}

// A request left marked as out would make later sign-in or box presses return early at their
// isOut() check.
void everydayRegisterLayer::onUnreadableReply(int command)
{
    // The request is over, though its reply tells nothing.
    if (command == CMD::LOGINSERVER_QIANDAO) signRequest_.answered();
    if (command == CMD::LOGINSERVER_QIANDAO_RECV_TOTAL) boxRequest_.answered();
}

// recvER_Gift_info picks the box from pAll_reg_num, which recvER_History_info sets, so the history
// must come first.
void everydayRegisterLayer::recvIndex(const FieldTable& reply)
{
    serverTime = engine::WallClock::dateOf(reply.read<std::int64_t>("now").value_or(0) / 1000);
    recvER_History_info(reply);
    recvER_Gift_info(reply);
}

void everydayRegisterLayer::recvSign(const FieldTable& reply)
{
    // Another window's sign-in: its grant was shown there.
    if (!signRequest_.answered()) return;
    recvSigned_info(reply);
}

// pSigned_Tag names a box only for this window's own claim, so a reply to another claim is dropped
// before it could mark the wrong box as claimed.
void everydayRegisterLayer::recvBox(const FieldTable& reply)
{
    if (!boxRequest_.answered()) return;
    recvAll_info(reply);
}

// Forgets the record: isDaySigned is then false for each day and the boxes cannot be claimed until
// a reply fills them in again. With pSigned_Tag at 0, boxState finds no box.
void everydayRegisterLayer::onExit()
{
    pSaveTable.clear();
    pContinue_reg_num = 0;
    pAll_reg_num = 0;
    pSigned_Tag = 0;
    for (const auto& box : kBoxes) this->*box.state = FINISH_STUS::DISABLE;
}

void everydayRegisterLayer::send_enter_msg()
{
    if (layer_reg) indexQueries_.sendEmpty(*this, {});
}

// Points into the window for days 3, 6 and 9 and is nullptr for others, so callers must test it.
// After a fourth sign-in, for instance, boxState(4) is null and no box opens.
int* everydayRegisterLayer::boxState(int day)
{
    const auto* box = boxFor(day);
    return box ? &(this->*box->state) : nullptr;
}

bool everydayRegisterLayer::isDaySigned(int day) const
{
    return day >= 1 && day <= static_cast<int>(pSaveTable.size()) && pSaveTable[day - 1] == 1;
}

void everydayRegisterLayer::recvER_History_info(const FieldTable& reply)
{
    for (const auto& item : reply["totalItems"]) {
        int* state = boxState(item.read<int>("day").value_or(0));
        const auto status = item.read<int>("status");
        // An unknown day or a missing status leaves the earlier state as it is.
        if (state && status) *state = *status;
    }
    pContinue_reg_num = reply.read<int>("coutinueCount").value_or(0);
    pAll_reg_num = reply.read<int>("totalCount").value_or(0);
    showNextBox();
    pSaveTable = signedDaysFromMask(reply.read<std::int32_t>("days").value_or(0));
    pContinue_reg->setString(std::to_string(pContinue_reg_num));
    pAll_reg->setString(std::to_string(pAll_reg_num));
    // 9 is the day of the last box. Writing 9.0 keeps the division fractional: 3 days give 33.3,
    // where integers would give 0.
    loadingbar->setPercent(pAll_reg_num / 9.0 * 100);
    drawStreakRow();
    drawBoxMarks();
    if (isTodaySigned()) {
        everyBtn_->setTitleText("已签到");
        if (pContinue_reg_num == 7) showSevenDayMark();
    }
}

// With 4 days signed it shows the box of 6 and its picture. From 9 days on no box is left: the
// number stays 9 and the picture follows the streak, so a streak of 5 asks for
// icon/Picture_Gift05.png.
void everydayRegisterLayer::showNextBox()
{
    const auto* box = nextBox(pAll_reg_num);
    std::string image;
    if (box) {
        image = box->picture;
    } else {
        image = "icon/Picture_Gift0" + std::to_string(pContinue_reg_num) + ".png";
        // Streaks without a gift picture of their own show the last box.
        if (!engine::Director::get().fileUtils().isFileExist(image)) image = std::end(kBoxes)[-1].picture;
    }
    needDay_->setString(std::to_string(box ? box->day : std::end(kBoxes)[-1].day));
    nextGiftImg_->loadTexture(image);
}

void everydayRegisterLayer::recvER_Gift_info(const FieldTable& reply)
{
    const auto* box = nextBox(pAll_reg_num);
    // While a box is ahead, its own awards are listed, at 4 days signed those of the day 6 entry;
    // afterwards countinueList is used.
    const FieldTable awards = box ? boxEntry(reply["totalItems"], box->day)["totalList"] : reply["countinueList"];
    rewardText_->setString(signAwardListText(awards));
}

void everydayRegisterLayer::drawStreakRow()
{
    for (const auto& mark : streakMarks_) mark->removeFromParent();
    streakMarks_.clear();
    // A streak of 7 fills the row; longer ones start over, so 10 shows 3 marks.
    const int shown = pContinue_reg_num > 7 ? pContinue_reg_num % 7 : pContinue_reg_num;
    for (int i = 1; i <= shown; ++i) streakMarks_.push_back(addCheckMark({243.0 + 115 * (i - 1), 200}));
}

void everydayRegisterLayer::drawBoxMarks()
{
    for (const auto& box : kBoxes) {
        auto& mark = this->*box.mark;
        if (mark) mark->removeFromParent();
        mark = this->*box.state == FINISH_STUS::DONE ? addCheckMark(box.markPlace) : nullptr;
    }
}

void everydayRegisterLayer::showSevenDayMark()
{
    // On a seventh day both recvSigned_info and recvER_History_info can ask for this mark within
    // one reply; the test keeps it to one sprite.
    if (!sevenDayMark_) sevenDayMark_ = addCheckMark(kSevenDayMarkPlace);
}

std::shared_ptr<engine::Sprite> everydayRegisterLayer::addCheckMark(engine::Vec2 place)
{
    auto mark = engine::Sprite::createWithSpriteFrameName(kCheckMark);
    mark->setScale(kMarkScale);
    mark->setPosition(place);
    // Added to the window itself, not to the layout, so places are in window coordinates and the
    // mark lies above layer_reg.
    addChild(mark, kMarkZ);
    return mark;
}

void everydayRegisterLayer::showWindowNotice(const std::string& text)
{
    showNotice(*this, text, {.wrapWidth = 520, .zOrder = kNoticeZ});
}

void everydayRegisterLayer::Btn_reigster_call_back()
{
    // Counted on every press, also one ignored while the sign-in is out.
    HostBind().track_event("DAILY_SIGN_SIGN", "");
    if (signRequest_.isOut()) return;
    if (isTodaySigned()) {
        showWindowNotice("今日已经签到");
        return;
    }
    signRequest_.sendEmpty(*this);
}

// Applies the sign-in locally, then lets the same reply overwrite it through recvER_History_info,
// which also redraws. The local step still matters: a box state that the reply does not list stays
// as set here.
void everydayRegisterLayer::recvSigned_info(const FieldTable& reply)
{
    pContinue_reg_num = reply.read<int>("coutinueCount").value_or(pContinue_reg_num);
    ++pAll_reg_num;
    if (pContinue_reg_num >= 7) showSevenDayMark();
    // A total raised from 5 to 6 opens the box of day 6; from 6 to 7 it opens none.
    if (int* state = boxState(pAll_reg_num)) *state = FINISH_STUS::ENABLE;
    writeReplyTotal(PlayerField::GOLD, reply, "nowScore", "everydayRegisterLayer: sign-in gold");
    showWindowNotice("获得每日登陆奖励：" + signAwardListText(reply["signAwardList"]));
    recvER_History_info(reply);
    playCoinShower(kCoinShowerZ);
    host::current().host_call_setqiandaohongdian();
}

void everydayRegisterLayer::Btn_box_call_back(int day)
{
    // A second claim is held back while one is out, which keeps pSigned_Tag on the box the coming
    // reply is for.
    if (boxRequest_.isOut()) return;
    const int* state = boxState(day);
    if (!state) return;
    if (*state == FINISH_STUS::DONE) {
        showWindowNotice("您已领取过奖励");
    } else if (*state == FINISH_STUS::DISABLE) {
        showWindowNotice("尚未满足领奖条件");
    } else {
        // Remembered because recvAll_info takes the claimed box from here, not from the reply.
        pSigned_Tag = day;
        send_dayCount_msg(day);
    }
}

void everydayRegisterLayer::send_dayCount_msg(int day)
{
    boxRequest_.send(*this, {}, "QianDaoProto.QianDaoTotalRecvReq", {{"day", day}});
}

void everydayRegisterLayer::recvAll_info(const FieldTable& reply)
{
    if (int* state = boxState(pSigned_Tag)) *state = FINISH_STUS::DONE;
    writeReplyTotal(PlayerField::GOLD, reply, "nowScore", "everydayRegisterLayer: box gold");
    showWindowNotice("获得累计登陆奖励：" + signAwardListText(reply["signAwardList"]));
    // A claim changes neither the counts nor the signed days here, so only the box marks are
    // redrawn.
    drawBoxMarks();
    playCoinShower(kCoinShowerZ);
}
