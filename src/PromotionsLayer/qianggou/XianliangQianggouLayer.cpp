/*
 * Runs the rush rounds as a loop: ask the web server, build the list and the countdown from its
 * reply, and start over when the count runs out. QianggouListData links the steps: the reply fills
 * it before the table is made, and the table then takes its row count and rows from it. A click on
 * a row sends a purchase request, whose reply either credits free goods here or hands paid ones to
 * the host.
 */
#include "src/PromotionsLayer/qianggou/XianliangQianggouLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/screen/TableSource.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"

namespace {

constexpr const char* kFont = "fonts/fangzheng.ttf";
constexpr int kRushPurchaseResult = 302;
constexpr engine::Vec2 kCountdownPosition{700, 540};
constexpr engine::Vec2 kComingSoonPosition{700, 300};
constexpr engine::Vec2 kListOrigin{390, 130};
constexpr engine::Vec2 kNotePosition{700, 105};
constexpr double kNoteFontSize = 20;
constexpr const char* kNote = "（抢购活动每天0点、12点开启，同一商品每轮限购一次）";

// The text of a double has six decimals, so the zeros at the end go first and then a bare point: 6
// passes through "6.000000" and "6." to "6元", and 0.5 ends as "0.5元".
std::string priceText(double price)
{
    auto text = std::to_string(price);
    // The search stops at the point at the latest, so zeros of the whole part stay: 100 gives
    // "100." here, not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + "元";
}

}  // namespace

std::shared_ptr<XianliangQianggouLayer> XianliangQianggouLayer::create() { return open<XianliangQianggouLayer>(); }

ScreenResources XianliangQianggouLayer::resources() const
{
    return ScreenResources().writableFolder(kResourceFolder).sheets({kSheet, kVipSheet});
}

void XianliangQianggouLayer::init()
{
    auto& director = engine::Director::get();
    // A missing frame gives a zero size; the list is then 0 wide and each row only kRowGap high.
    m_btnSize = director.spriteFrames().frameSize(kRowFrame).value_or(engine::Size{});
}

void XianliangQianggouLayer::getActivity_info_from_url()
{
    ScreenLayout countdown(typeName(), kCountdownFile);
    // These texts are optional, so each use checks the pointer first, and the count runs on even
    // without them.
    hourlabel = countdown.optional<engine::ui::Text>("Text_1");
    minutelabel = countdown.optional<engine::ui::Text>("Text_2");
    caption_ = countdown.optional<engine::ui::Text>("Text_4");
    if (countdown.loaded()) {
        countdown.root()->setPosition(kCountdownPosition);
        addChild(countdown.root());
    }
    // A count from an earlier round must not tick while the new reply is awaited, or it could run
    // out and send a second request.
    dingshiqiflag.stop();
    WebActivity::send(*this, WebEndpoints::getdata,
                      {std::to_string(playerNumber(PlayerField::USER_ID)), host::current().host_get_game_channelName()},
                      &XianliangQianggouLayer::onListReply);
}

void XianliangQianggouLayer::onListReply(const FieldTable& reply)
{
    // "success" shows goods and a countdown, "error" a countdown with the coming-soon picture,
    // "danger" the picture alone. An unknown answer is only logged. The note is added in every
    // case.
    const auto isopen = reply["isopen"].asString();
    if (isopen == "success") {
        if (caption_) caption_->setString("距离本轮结束：");
        // Cleared first, so that a reload replaces the goods of the last round instead of adding
        // to them.
        QianggouListData.clear();
        for (const auto& entry : reply["data"]) QianggouListData.push_back(RushGoods::fromReply(entry));
        startCountdown(reply);
        showqianggoujiemian();
    } else if (isopen == "error") {
        startCountdown(reply);
        addComingSoon();
    } else if (isopen == "danger") {
        addComingSoon();
    } else {
        engine::logLine("XianliangQianggouLayer: getdata.php answered isopen \"" + isopen + "\"; no round shown");
    }
    addNote();
}

void XianliangQianggouLayer::startCountdown(const FieldTable& reply)
{
    // The value is used as seconds left, not as a clock time: it is stored as it comes and lowered
    // by one on each tick.
    const auto seconds = reply.read<std::int64_t>("endtime");
    if (!seconds) {
        engine::logLine("XianliangQianggouLayer: the reply has no end time; no countdown");
        return;
    }
    endshijian = *seconds;
    dingshiqiflag.start(*this, bind(&XianliangQianggouLayer::updatedingshiqi), 1);
}

void XianliangQianggouLayer::updatedingshiqi()
{
    const auto texts = RushCountdownTexts::of(endshijian);
    if (hourlabel) hourlabel->setString(texts.hours);
    if (minutelabel) minutelabel->setString(texts.minutes);
    // At most 0, not only exactly 0: a round that already ended reloads too,
    // and a time far below 0 is never stepped past its range.
    if (endshijian > 1) {
        // Starting from 3, the ticks see 3, 2 and 1, and the third one reloads.
        --endshijian;
        return;
    }
    // The order matters. The request adds the new countdown node at once, so clearing the children
    // after it would remove that node too. Resetting m_innerLayer lets go of the old list, which
    // the panel would otherwise keep until the next round with goods.
    dingshiqiflag.stop();
    removeAllChildren();
    m_innerLayer.reset();
    getActivity_info_from_url();
}

void XianliangQianggouLayer::addComingSoon()
{
    ScreenLayout comingSoon(typeName(), kComingSoonFile);
    if (!comingSoon.loaded()) return;
    comingSoon.root()->setPosition(kComingSoonPosition);
    addChild(comingSoon.root());
}

void XianliangQianggouLayer::addNote()
{
    auto note = engine::Label::createWithTTF(kNote, kFont, kNoteFontSize);
    note->setName("note");
    note->setPosition(kNotePosition);
    addChild(note);
}

void XianliangQianggouLayer::showqianggoujiemian()
{
    // The pitch includes the gap, and createOneitem shifts its row by the same kRowGap, so the two
    // must change together. With a frame 100 high and 3 goods, the pitch is 110 and m_innerHeight
    // 330.
    const double pitch = m_btnSize.height + kRowGap;
    m_innerHeight = pitch * static_cast<double>(QianggouListData.size());
    m_innerLayer = engine::ui::TableView::create({m_btnSize.width, kListHeight}, {m_btnSize.width, pitch});
    m_innerLayer->setName("goodsList");
    m_innerLayer->setPosition(kListOrigin);
    m_innerLayer->setDataSource(tableSource(self<XianliangQianggouLayer>(), &XianliangQianggouLayer::goodsCount,
                                            &XianliangQianggouLayer::goodsRowAt));
    addChild(m_innerLayer);
    m_innerLayer->reloadData();
}

std::shared_ptr<engine::ui::TableViewCell> XianliangQianggouLayer::goodsRowAt(std::size_t row)
{
    auto cell = engine::ui::TableViewCell::create();
    // The table counts rows from 0, createOneitem counts goods from 1.
    createOneitem(row + 1, *cell);
    return cell;
}

void XianliangQianggouLayer::createOneitem(std::size_t i, engine::ui::TableViewCell& cell)
{
    // Guards the i - 1 below: 0 would wrap around and a number past the end would read outside the
    // vector. The cell then stays empty.
    if (i == 0 || i > QianggouListData.size()) return;
    const RushGoods goods = QianggouListData[i - 1];
    ScreenLayout row(typeName(), kRowFile);
    auto giftImg = row.required<engine::Sprite>("giftImg");
    auto price = row.required<engine::ui::Text>("price");
    auto coinNuma = row.required<engine::ui::Text>("coinNuma");
    auto coinNumb = row.required<engine::ui::Text>("coinNumb");
    auto line = row.required("line");
    auto giftNum = row.required<engine::ui::Text>("giftNum");
    auto button = row.required<engine::ui::Button>("Button_1");
    auto selloff = row.required("selloff");
    // The nodes are used without further checks from here on, so a row that lacks one is not shown
    // and its cell stays empty.
    if (!row.complete()) return;
    row.root()->setPosition(0, kRowGap);
    cell.addChild(row.root());

    // A picture named by the server is a frame of the loaded sheets, never a file.
    const std::string frame = goods.giftpic + ".png";
    // An empty giftpic makes the name ".png"; as with any name that no loaded sheet has, the row
    // then keeps the picture from its file.
    if (engine::Director::get().spriteFrames().hasFrame(frame)) {
        giftImg->setSpriteFrame(frame);
    } else {
        engine::logLine("XianliangQianggouLayer: no picture frame \"" + frame + "\"; the row keeps its own");
    }
    // A missing price does not count as free: it takes the other branch, where the price text
    // stays as the row file has it.
    if (goods.isFree()) {
        coinNuma->setVisible(false);
        line->setVisible(false);
        // With coinNuma hidden, the one amount left moves to half the row's height.
        coinNumb->setPositionY(m_btnSize.height / 2);
    } else {
        if (goods.shopvalue) price->setString(priceText(*goods.shopvalue));
        coinNuma->setString(goods.sourcegetscore ? std::to_string(*goods.sourcegetscore) : "");
    }
    coinNumb->setString(goods.lastgetscore ? std::to_string(*goods.lastgetscore) : "");
    // Missing numbers count as 0, so a surplus of 5 without a total reads "(5/0)".
    giftNum->setString("(" + std::to_string(goods.surpluschange.value_or(0)) + "/" +
                       std::to_string(goods.totalchange.value_or(0)) + ")");

    // A missing status becomes 0, which matches none of the three states and ends in the default
    // case.
    switch (goods.othershopstatus.value_or(0)) {
    case RushGoods::kSoldOut:
        // The selloff node is left as it is here, while the open and done states hide it.
        button->setVisible(false);
        break;
    case RushGoods::kOpen: {
        selloff->setVisible(false);
        // The click handler reads these four optionals without checking, so it is bound only when
        // each holds a value. The two comparisons also turn away negative numbers.
        const bool buyable = goods.typeId && goods.id && goods.shopvalue && *goods.shopvalue >= 0 &&
                             goods.lastgetscore && *goods.lastgetscore >= 0;
        if (!buyable) {
            engine::logLine("XianliangQianggouLayer: goods " + std::to_string(i) +
                            " lack a 32-bit type or a whole id, price or amount; its button does nothing");
            break;
        }
        button->setTitleText(std::string(RushGoodsType::openTitle(*goods.typeId)));
        // The goods are captured by value, so a click sends what the row shows even if
        // QianggouListData has been cleared or refilled since.
        onClick(button, [goods](XianliangQianggouLayer& panel) {
            panel.sprotqianggoureq(playerNumber(PlayerField::USER_ID), *goods.typeId, *goods.id, *goods.shopvalue,
                                   *goods.lastgetscore);
        });
        break;
    }
    case RushGoods::kDone:
        selloff->setVisible(false);
        if (goods.typeId) button->setTitleText(std::string(RushGoodsType::doneTitle(*goods.typeId)));
        button->setEnabled(false);
        button->setBright(false);
        break;
    default:
        // Left as the row node has it; the button does nothing.
        break;
    }
}

void XianliangQianggouLayer::sprotqianggoureq(std::int64_t userId, int type, std::int64_t goodsId, double price,
                                              std::int64_t amount)
{
    // Price and amount are not sent to the server. They travel in the callback instead, because
    // onPurchaseReply needs them and reads only the outcome from the reply.
    WebActivity::send(*this, WebEndpoints::rushshop,
                      {std::to_string(userId), std::to_string(type), std::to_string(goodsId),
                       host::current().host_get_game_channelName()},
                      [type, price, amount, userId](XianliangQianggouLayer& panel, const FieldTable& reply) {
                          panel.onPurchaseReply(reply, type, price, amount, userId);
                      });
}

void XianliangQianggouLayer::onPurchaseReply(const FieldTable& reply, int type, double price, std::int64_t amount,
                                             std::int64_t userId)
{
    const std::string label = std::to_string(amount) + std::string(RushGoodsType::currencyWord(type));
    const auto outcome = reply["issuccess"].asString();
    // Free and paid goods both answer "success", so the price, compared with exactly 0 as in
    // isFree, decides who completes the deal: this panel raises the player's number itself, or the
    // host takes over.
    if (outcome == "success" && price == 0) {
        openResultDialog("成功获得" + label + "!");
        const int field = RushGoodsType::isDiamonds(type) ? PlayerField::DIAMONDS : PlayerField::GOLD;
        raisePlayerNumber(field, amount, "XianliangQianggouLayer: free goods");
    } else if (outcome == "success") {
        // An amount of 500 of type 2 is passed as "500钻石" with kind 9, while type 3 gives the same
        // text with kind 10. The call comes before the hub is removed, since that may release this
        // panel.
        host::current().host_call_promotions_purchase(label, price, userId, "1,2,3,4",
                                                      RushGoodsType::purchaseKind(type), "");
        // Closes the hub, and this panel with it.
        if (auto hub = getParent()) hub->removeFromParent();
    } else if (outcome == "error") {
        // An outcome other than "success" or "error" opens no dialog.
        openResultDialog("该商品已经被抢购完毕");
    }
}

void XianliangQianggouLayer::openResultDialog(const std::string& text)
{
    tipsDialogLayer::openOn(*this, kRushPurchaseResult, text, true);
}
