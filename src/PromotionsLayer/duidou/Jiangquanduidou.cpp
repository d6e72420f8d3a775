/*
 * Lays seven rows of controls over one list picture and runs their exchanges through a query
 * command and an execute command. Each row has three looks stacked at one place, and showRow
 * decides which of them is seen. A query reply fills duihuanstagetable, which duihuanbtnstage then
 * applies row by row. A press records its row in exchangesOut_ and sends it; the handlers of the
 * execute reply get the row back through takeAnsweredExchange. The three widget vectors and the
 * stage table share one index, the row less 1.
 */
#include "src/PromotionsLayer/duidou/Jiangquanduidou.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "src/PromotionsLayer/NewsprotResources.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"

#include <algorithm>

namespace {

constexpr const char* kQueryRequest = "LoginServerActivity.LoginServerQueryDaliyActivityReq";
constexpr const char* kQueryReply = "LoginServerActivity.LoginServerQueryDaliyActivityResp";
constexpr const char* kExchangeRequest = "LoginServerActivity.LoginServerExecuteActivityReq";
constexpr const char* kExchangeReply = "LoginServerActivity.LoginServerExecuteActivityResp";

constexpr engine::Vec2 kBackgroundCentre{675, 287};
// The list's place on the background.
constexpr engine::Vec2 kListOrigin{109, 90};
constexpr engine::Size kListView{482, 197};
constexpr engine::Vec2 kListImageOrigin{10, 0};
constexpr double kRowX = 415;
constexpr double kTopRowY = 277;
constexpr double kRowPitch = 43;

constexpr const char* kExchangedText = "兑换成功，请进入银行查询！";
constexpr const char* kRefusedText = "兑换失败，请稍后再试！";

std::shared_ptr<engine::Sprite> picture(std::string_view name)
{
    return engine::Sprite::create(NewsprotResources::image(name));
}

}  // namespace

std::shared_ptr<Jiangquanduidou> Jiangquanduidou::create() { return open<Jiangquanduidou>(); }

ScreenReplies Jiangquanduidou::replies()
{
    // A refusal of the execute command can arrive by its own route or as an error code passed to
    // recvExchange; both end in refuseExchange.
    return ScreenReplies::of<Jiangquanduidou>()
        .descriptors("src/PromotionsLayer/sportpb/", {"LoginServerActivity"})
        .on(CMD::LOGIN_SERVER_ACTIVITY_QUERY, kQueryReply, &Jiangquanduidou::recvStages)
        .on(CMD::LOGIN_SERVER_ACTIVITY_EXECUTE, kExchangeReply, &Jiangquanduidou::recvExchange)
        .onRefusal(CMD::LOGIN_SERVER_ACTIVITY_EXECUTE, &Jiangquanduidou::refuseExchange);
}

ScreenResources Jiangquanduidou::resources() const
{
    return ScreenResources().writableFolder(NewsprotResources::kFolder);
}

void Jiangquanduidou::init()
{
    auto background = picture("roomsportduiprizebg.png");
    background->setName("exchangeBg");
    background->setPosition(kBackgroundCentre);
    addChild(background);

    auto list = engine::ui::ScrollView::create();
    list->setName("exchangeList");
    list->setDirection(engine::ui::ScrollDirection::VERTICAL);
    list->setContentSize(kListView);
    // The content is 310 high in a view of 197, which leaves 113 to scroll. The position set next
    // is 197 - 310 = -113, which lifts the content's upper edge to that of the view.
    list->setInnerContainerSize({kListView.width, m_innerHeight});
    // The top of the content in view.
    list->setInnerContainerPosition({0, kListView.height - m_innerHeight});
    list->setPosition(kListOrigin);
    background->addChild(list);
    m_innerLayer = list->getInnerContainer();

    auto stages = picture("roomsportduiprizescroll.png");
    stages->setAnchorPoint({0, 0});
    stages->setPosition(kListImageOrigin);
    m_innerLayer->addChild(stages);
    // Ascending order matters: addRow appends to the vectors, and a row's place in them is taken
    // to be its number less 1.
    for (int row = 1; row <= static_cast<int>(kRows); ++row) addRow(*stages, row);
}

void Jiangquanduidou::addRow(engine::Node& list, int row)
{
    // Rows run downward inside the list picture: row 1 lies at y 277, row 2 at 234 and row 7 at
    // 277 - 43 * 6 = 19.
    const engine::Vec2 place{kRowX, kTopRowY - kRowPitch * (row - 1)};
    const auto image = NewsprotResources::image("roomsportduiprizebtn-dh.png");
    auto button = engine::ui::Button::create(image, image);
    button->setName("exchange" + std::to_string(row));
    button->setPosition(place);
    // Of the three looks, "unavailable" alone starts visible, so a row cannot be pressed until a
    // query reply reports it open.
    button->setVisible(false);
    button->setEnabled(false);
    onClick(button, [row](Jiangquanduidou& panel) { panel.exchange(row); });
    list.addChild(button);

    auto unavailable = picture("roomsportduiprizebtn-dh01.png");
    unavailable->setName("unavailable" + std::to_string(row));
    unavailable->setPosition(place);
    list.addChild(unavailable);

    auto exchanged = picture("roomsportduiprizebtn-ydh.png");
    exchanged->setName("exchanged" + std::to_string(row));
    exchanged->setPosition(place);
    exchanged->setVisible(false);
    list.addChild(exchanged);

    // The three pushes belong together, as they keep the vectors aligned. They come last because
    // the moves leave the local pointers empty.
    duihuanbuttontable.push_back(std::move(button));
    duihuanjinyongtable.push_back(std::move(unavailable));
    yiduihuanimagetable.push_back(std::move(exchanged));
}

void Jiangquanduidou::sendFirstRequest()
{
    stageQueries_.send(*this, {}, kQueryRequest, {{"activeid", kActiveId}});
}

void Jiangquanduidou::recvStages(const FieldTable& reply)
{
    // The latest answer stands: a later query (another panel's) replaces
    // what an earlier one said.
    duihuanstagetable.clear();
    // An entry whose allow is absent or unreadable reads as 0, which is kNotAvailable, so in doubt
    // the row stays closed. The entry is still added, so the ones after it keep their positions.
    for (const auto& entry : reply["award"]) {
        duihuanstagetable.push_back(
            {entry.read<std::int64_t>("stage").value_or(0), entry.read<std::int64_t>("allow").value_or(0)});
    }
    duihuanbtnstage();
}

void Jiangquanduidou::duihuanbtnstage()
{
    // A short reply of five entries sets rows 1 to 5 and leaves rows 6 and 7 as they were; entries
    // past the seventh are ignored.
    const auto rows = std::min(kRows, duihuanstagetable.size());
    for (std::size_t index = 0; index < rows; ++index) showRow(index, duihuanstagetable[index].btnzhuangtai);
}

void Jiangquanduidou::showRow(std::size_t index, std::int64_t allow)
{
    // Checked before any widget is touched: with an unknown value the three comparisons below
    // would all be false and the row would show nothing.
    if (allow != kOpen && allow != kExchanged && allow != kNotAvailable) {
        engine::logLine("Jiangquanduidou: row " + std::to_string(index + 1) + " has allow " + std::to_string(allow) +
                        "; it keeps its state");
        return;
    }
    const auto& button = duihuanbuttontable[index];
    // Visible and enabled change together, so a hidden button does not stay enabled under one of
    // the pictures.
    button->setVisible(allow == kOpen);
    button->setEnabled(allow == kOpen);
    yiduihuanimagetable[index]->setVisible(allow == kExchanged);
    duihuanjinyongtable[index]->setVisible(allow == kNotAvailable);
}

void Jiangquanduidou::exchange(int row)
{
    // One exchange of a row at a time: the reply names no stage.
    if (exchangesOut_.isOut([row](int out) { return out == row; })) return;
    // The row serves both as the key kept in exchangesOut_ and as the stage sent, which is how an
    // answer without a stage can be matched to its row.
    exchangesOut_.send(*this, row, kExchangeRequest, {{"activeid", kActiveId}, {"stage", row}});
}

// Finds the row from what this panel has sent, not from the reply. An empty result means the panel
// has no exchange out, and the handlers then show no notice and change nothing.
std::optional<int> Jiangquanduidou::takeAnsweredExchange()
{
    const auto row = exchangesOut_.answered();
    if (!row) engine::logLine("Jiangquanduidou: an exchange reply with no exchange out; ignored");
    return row;
}

void Jiangquanduidou::refuseExchange(int errorCode)
{
    const auto row = takeAnsweredExchange();
    if (!row) return;
    engine::logLine("Jiangquanduidou: the exchange of row " + std::to_string(*row) + " was refused with error code " +
                    std::to_string(errorCode));
    showNotice(*this, kRefusedText, NewsprotResources::noticeLook());
}

void Jiangquanduidou::onUnreadableReply(int command)
{
    // A reply that cannot be read still ends its exchange. If its row were not taken, exchange
    // would go on finding it out and ignore further presses.
    if (command == CMD::LOGIN_SERVER_ACTIVITY_EXECUTE) takeAnsweredExchange();
}

void Jiangquanduidou::recvExchange(const FieldTable& reply, int errorCode)
{
    // Refused: the body says nothing to act on.
    if (errorCode != 0) return refuseExchange(errorCode);
    // Taken after the refusal branch because refuseExchange takes the row itself; one reply must
    // account for one row.
    const auto row = takeAnsweredExchange();
    if (!row) return;
    showNotice(*this, kExchangedText, NewsprotResources::noticeLook());
    writeReplyTotal(PlayerField::GOLD, reply, "score", "Jiangquanduidou: gold");
    writeReplyTotal(PlayerField::LOTTERY_TICKETS, reply, "prize", "Jiangquanduidou: lottery tickets");
    // The row changes at once, without a new query. Row 3 is index 2, and its button gives way to
    // the exchanged picture.
    showRow(static_cast<std::size_t>(*row - 1), kExchanged);
}


