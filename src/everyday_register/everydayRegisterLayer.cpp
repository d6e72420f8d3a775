#include "src/everyday_register/everydayRegisterLayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/FinishStus.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/WritablePath.h"
#include "src/everyday_register/SignedDaysMask.h"
#include "src/everyday_register/sign_gift_listinfo.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/net/DecodeReply.h"
#include "src/net/SendRequest.h"
#include "src/ui/CoinShower.h"
#include "src/ui/TipPopupLayer.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <functional>

namespace {

constexpr std::uint8_t kDimAlpha = 204;
constexpr int kLayoutZ = 2;
constexpr int kMarkZ = 3;
constexpr int kNoticeZ = 30;
constexpr int kCoinShowerZ = 1000;
constexpr double kMarkScale = 0.6;
constexpr const char* kCheckMark = "common_choice00.png";
constexpr const char* kResourceFolder = "src/everyday_register/res";
constexpr int kBoxDays[] = {3, 6, 9};

// Where the check mark of each box goes, by day.
engine::Vec2 boxMarkPlace(int day)
{
    switch (day) {
    case 3: return {486, 330};
    case 6: return {726, 330};
    default: return {962, 330};
    }
}

// The last entry of `totalItems` for `day`; absent when there is none.
FieldTable boxEntry(const FieldTable& totalItems, int day)
{
    FieldTable found;
    for (const auto& item : totalItems) {
        if (item["day"].asInt() == day) found = item;
    }
    return found;
}

// The day of the next box to earn with `total` days signed; 0 from 9 on.
int nextBoxDay(int total)
{
    for (int day : kBoxDays) {
        if (total < day) return day;
    }
    return 0;
}

template <class T>
std::shared_ptr<T> findWidget(const std::shared_ptr<engine::Node>& root, std::string_view name)
{
    auto widget = root->findChildByName<T>(name);
    if (!widget) engine::logLine("everydayRegisterLayer: no " + std::string(name) + " in the layout");
    return widget;
}

template <class T>
void hide(const std::shared_ptr<T>& node)
{
    if (node) node->setVisible(false);
}

}  // namespace

std::shared_ptr<everydayRegisterLayer> everydayRegisterLayer::create_layer()
{
    // The hot update may bring newer resources of the window.
    if (const std::string writable = WRITEABLEPATH(); !writable.empty()) {
        engine::Director::get().fileUtils().addSearchPath(writable + kResourceFolder);
    }
    auto& host = host::current();
    ProtobufHelper::funcRegisterPBFile(kDescriptorFile);
    host.registerCMDHandler(CMD::LOGINSERVER_QIANDAO_INDEX);
    host.registerCMDHandler(CMD::LOGINSERVER_QIANDAO);
    host.registerCMDHandler(CMD::LOGINSERVER_QIANDAO_RECV_TOTAL);

    auto layer = construct<everydayRegisterLayer>();
    layer->serverTime = engine::WallClock::today();
    layer->init();
    layer->registerTouchEvent();
    layer->funcRegist2CommandHandler();
    layer->send_enter_msg();
    return layer;
}

void everydayRegisterLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    auto& frames = engine::Director::get().spriteFrames();
    frames.addSpriteFramesWithFile("src/everyday_register/res/everyday_rigister.plist");
    frames.addSpriteFramesWithFile("res/common/common.plist");

    layer_reg = engine::UiLoader::createNode(kLayoutFile);
    if (!layer_reg) {
        engine::logLine("everydayRegisterLayer: the window has no layout; only its dim shows");
        return;
    }
    addChild(layer_reg, kLayoutZ);
    wireButtons();

    hide(findWidget<engine::ui::Button>(layer_reg, "vipBtn"));
    pContinue_reg = findWidget<engine::ui::Text>(layer_reg, "singDay");
    hide(pContinue_reg);
    pAll_reg = findWidget<engine::ui::Text>(layer_reg, "allDay");
    loadingbar = findWidget<engine::ui::LoadingBar>(layer_reg, "LoadingBar_1");
    hide(findWidget<engine::ui::Text>(layer_reg, "date"));
    hide(findWidget<engine::ui::Text>(layer_reg, "BitmapFontLabel_1_Copy_3_Copy"));
    hide(findWidget<engine::ui::Text>(layer_reg, "BitmapFontLabel_1_Copy_3_Copy_0"));
    needDay_ = findWidget<engine::ui::Text>(layer_reg, "needDay");
    nextGiftImg_ = findWidget<engine::ui::ImageView>(layer_reg, "nextGiftImg");
    rewardText_ = findWidget<engine::ui::Text>(layer_reg, "Text_18");
}

void everydayRegisterLayer::wireButtons()
{
    const std::weak_ptr<everydayRegisterLayer> weak =
        std::static_pointer_cast<everydayRegisterLayer>(shared_from_this());
    auto onRelease = [&](std::string_view name, std::function<void(everydayRegisterLayer&)> action) {
        auto button = findWidget<engine::ui::Button>(layer_reg, name);
        if (!button) return button;
        button->addClickEventListener([weak, action = std::move(action)](const std::shared_ptr<engine::Node>&) {
            if (auto self = weak.lock()) action(*self);
        });
        return button;
    };
    onRelease("closeBtn", [](everydayRegisterLayer& self) {
        auto& host = host::current();
        host.host_play_music(HostSound::CLICK);
        host.host_call_runNextPopupLayer();
        self.removeFromParent();
    });
    everyBtn_ = onRelease("everyBtn", [](everydayRegisterLayer& self) { self.Btn_reigster_call_back(); });
    if (everyBtn_) everyBtn_->setContentSize({286, 108});
    onRelease("sing15day", [](everydayRegisterLayer& self) { self.Btn_box_call_back(3); });
    onRelease("sing25day", [](everydayRegisterLayer& self) { self.Btn_box_call_back(6); });
    onRelease("sing9day", [](everydayRegisterLayer& self) { self.Btn_box_call_back(9); });
}

bool everydayRegisterLayer::funcReceiveServerCommand(int command, const std::string& body, int)
{
    switch (command) {
    case CMD::LOGINSERVER_QIANDAO_INDEX:
        if (auto reply = decodeReply(command, "QianDaoProto.QianDaoIndexResp", body)) {
            serverTime = engine::WallClock::dateOf((*reply)["now"].asInt() / 1000);
            recvER_History_info(*reply);
            recvER_Gift_info(*reply);
        }
        return true;
    case CMD::LOGINSERVER_QIANDAO:
        signRequest_.finish(*this);
        if (auto reply = decodeReply(command, "QianDaoProto.QianDaoSignResp", body)) recvSigned_info(*reply);
        return true;
    case CMD::LOGINSERVER_QIANDAO_RECV_TOTAL:
        boxRequest_.finish(*this);
        if (auto reply = decodeReply(command, "QianDaoProto.QianDaoTotalRecvResp", body)) recvAll_info(*reply);
        return true;
    default: return false;
    }
}

void everydayRegisterLayer::onExit()
{
    pSaveTable.clear();
    pContinue_reg_num = 0;
    pAll_reg_num = 0;
    pSigned_Tag = 0;
    pAction_15_st = pAction_25_st = pAction_9_st = FINISH_STUS::DISABLE;
    signRequest_.finish(*this);
    boxRequest_.finish(*this);
}

void everydayRegisterLayer::send_enter_msg() { host::current().host_send_command(CMD::LOGINSERVER_QIANDAO_INDEX, ""); }

int* everydayRegisterLayer::boxState(int day)
{
    switch (day) {
    case 3: return &pAction_15_st;
    case 6: return &pAction_25_st;
    case 9: return &pAction_9_st;
    default: return nullptr;
    }
}

bool everydayRegisterLayer::isDaySigned(int day) const
{
    return day >= 1 && day <= static_cast<int>(pSaveTable.size()) && pSaveTable[day - 1] == 1;
}

void everydayRegisterLayer::recvER_History_info(const FieldTable& reply)
{
    for (const auto& item : reply["totalItems"]) {
        if (int* state = boxState(static_cast<int>(item["day"].asInt())))
            *state = static_cast<int>(item["status"].asInt());
    }
    pContinue_reg_num = static_cast<int>(reply["coutinueCount"].asInt());
    pAll_reg_num = static_cast<int>(reply["totalCount"].asInt());
    showNextBox();
    pSaveTable = signedDaysFromMask(static_cast<std::int32_t>(reply["days"].asInt()));
    if (pContinue_reg) pContinue_reg->setString(std::to_string(pContinue_reg_num));
    if (pAll_reg) pAll_reg->setString(std::to_string(pAll_reg_num));
    if (loadingbar) loadingbar->setPercent(pAll_reg_num / 9.0 * 100);
    drawStreakRow();
    drawBoxMarks();
    if (isTodaySigned()) {
        if (everyBtn_) everyBtn_->setTitleText("已签到");
        if (pContinue_reg_num == 7) showSevenDayMark();
    }
}

void everydayRegisterLayer::showNextBox()
{
    const int day = nextBoxDay(pAll_reg_num);
    std::string image;
    if (day != 0) {
        image = "icon/Picture_Box0" + std::to_string(day / 3) + ".png";
    } else {
        image = "icon/Picture_Gift0" + std::to_string(pContinue_reg_num) + ".png";
        // Streaks without a gift picture of their own show the last box.
        if (!engine::Director::get().fileUtils().isFileExist(image)) image = "icon/Picture_Box03.png";
    }
    if (needDay_) needDay_->setString(std::to_string(day == 0 ? 9 : day));
    if (nextGiftImg_) nextGiftImg_->loadTexture(image);
}

void everydayRegisterLayer::recvER_Gift_info(const FieldTable& reply)
{
    const int day = nextBoxDay(pAll_reg_num);
    const FieldTable awards = day == 0 ? reply["countinueList"] : boxEntry(reply["totalItems"], day)["totalList"];
    if (rewardText_) rewardText_->setString(signAwardListText(awards));
}

void everydayRegisterLayer::drawStreakRow()
{
    for (const auto& mark : streakMarks_) mark->removeFromParent();
    streakMarks_.clear();
    const int shown = pContinue_reg_num > 7 ? pContinue_reg_num % 7 : pContinue_reg_num;
    for (int i = 1; i <= shown; ++i) streakMarks_.push_back(addCheckMark(243 + 115 * (i - 1), 200));
}

void everydayRegisterLayer::drawBoxMarks()
{
    for (auto* mark : {&pTag_15, &pTag_25, &pTag_9}) {
        if (*mark) (*mark)->removeFromParent();
        mark->reset();
    }
    const std::pair<int, std::shared_ptr<engine::Sprite>*> boxes[] = {{3, &pTag_15}, {6, &pTag_25}, {9, &pTag_9}};
    for (const auto& [day, mark] : boxes) {
        if (*boxState(day) != FINISH_STUS::DONE) continue;
        const auto place = boxMarkPlace(day);
        *mark = addCheckMark(place.x, place.y);
    }
}

void everydayRegisterLayer::showSevenDayMark()
{
    if (!sevenDayMark_) sevenDayMark_ = addCheckMark(680, 103);
}

std::shared_ptr<engine::Sprite> everydayRegisterLayer::addCheckMark(double x, double y)
{
    auto mark = engine::Sprite::createWithSpriteFrameName(kCheckMark);
    mark->setScale(kMarkScale);
    mark->setPosition(x, y);
    addChild(mark, kMarkZ);
    return mark;
}

void everydayRegisterLayer::showNotice(const std::string& text)
{
    auto notice = TipPopupLayer::create();
    auto label =
        engine::Label::createWithTTF(text, "fonts/fangzheng.ttf", 24, {520, 0}, engine::TextHAlignment::CENTER);
    label->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    notice->addChild(label, 10);
    addChild(notice, kNoticeZ);
}

void everydayRegisterLayer::Btn_reigster_call_back()
{
    // Counted on every press, also one ignored while the sign-in is out.
    HostBind().track_event("DAILY_SIGN_SIGN", "");
    if (signRequest_.isOut()) return;
    if (isTodaySigned()) {
        showNotice("今日已经签到");
        return;
    }
    signRequest_.start(*this);
    host::current().host_send_command(CMD::LOGINSERVER_QIANDAO, "");
}

void everydayRegisterLayer::recvSigned_info(const FieldTable& reply)
{
    pContinue_reg_num = static_cast<int>(reply["coutinueCount"].asInt());
    ++pAll_reg_num;
    if (pContinue_reg_num >= 7) showSevenDayMark();
    if (int* state = boxState(pAll_reg_num)) *state = FINISH_STUS::ENABLE;
    setPlayerNumber(PlayerField::GOLD, reply["nowScore"].asInt());
    showNotice("获得每日登陆奖励：" + signAwardListText(reply["signAwardList"]));
    recvER_History_info(reply);
    playCoinShower(kCoinShowerZ);
    host::current().host_call_setqiandaohongdian();
}

void everydayRegisterLayer::Btn_box_call_back(int day)
{
    if (boxRequest_.isOut()) return;
    const int* state = boxState(day);
    if (!state) return;
    if (*state == FINISH_STUS::DONE) {
        showNotice("您已领取过奖励");
    } else if (*state == FINISH_STUS::DISABLE) {
        showNotice("尚未满足领奖条件");
    } else {
        pSigned_Tag = day;
        send_dayCount_msg(day);
    }
}

void everydayRegisterLayer::send_dayCount_msg(int day)
{
    if (sendRequest(CMD::LOGINSERVER_QIANDAO_RECV_TOTAL, "QianDaoProto.QianDaoTotalRecvReq", {{"day", day}})) {
        boxRequest_.start(*this);
    }
}

void everydayRegisterLayer::recvAll_info(const FieldTable& reply)
{
    if (int* state = boxState(pSigned_Tag)) *state = FINISH_STUS::DONE;
    setPlayerNumber(PlayerField::GOLD, reply["nowScore"].asInt());
    showNotice("获得累计登陆奖励：" + signAwardListText(reply["signAwardList"]));
    drawBoxMarks();
    playCoinShower(kCoinShowerZ);
}
