/*
 * Drives the backpack screen between the server's replies and the page layers. The item list comes
 * first: no page exists until it arrives, and a timer closes the screen if it does not. After that
 * each operation is sent through a queue that remembers what was asked; its reply takes the oldest
 * entry out, updates m_model, and showChanges() carries the result to the pages. The page index in
 * m_model decides which page receives new totals, and the dialogs are held weakly by the requests,
 * so a reply can arrive after its dialog has closed.
 */
#include "src/backpack/BackpackLayer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "host/Host.h"
#include "src/backpack/BackpackBuyDialog.h"
#include "src/backpack/BackpackGiveDialog.h"
#include "src/backpack/BackpackHostData.h"
#include "src/backpack/BackpackListLayer.h"
#include "src/backpack/BackpackManager.h"
#include "src/backpack/BackpackMenu.h"
#include "src/backpack/LevelGiftPanel.h"
#include "src/config/ItemAttribute.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/data/LevelGiftTable.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/screen/Notice.h"
#include "src/util/numbers/CreditAmount.h"

#include <array>

namespace {

using namespace BackpackHost;


constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";
constexpr const char* kOptRequest = "LoginServerPackageReq.LoginServerPackageReq";
constexpr const char* kOptReply = "LoginServerPackageResp.LoginServerPackageResp";
constexpr const char* kBuyRequest = "GameServerPayBulletTrainReq.GameServerPayBulletTrainReq";
constexpr const char* kBuyReply = "GameServerPayBulletTrainResp.GameServerPayBulletTrainResp";
constexpr const char* kGiveRequest = "LoginServerGiveItemReq.LoginServerGiveItemReq";
constexpr const char* kGiveReply = "LoginServerGiveItemResp.LoginServerGiveItemResp";

constexpr int kRequestVersion = 9;
// 204 of 255 leaves the scene behind the backpack covered at 80 percent.
constexpr std::uint8_t kDimAlpha = 204;
constexpr const char* kMenuBoardFrame = "common_iconboard00.png";
constexpr const char* kShopQuery = "gametoaddr=detail&shopid=";

// Pairs a reply with its request by order alone: the oldest request out is taken from the queue.
// The result is empty when nothing was waiting, and the callers then drop the reply, so a stray
// message cannot be booked as the answer to an operation.
template <class Request>
std::optional<Request> answered(RequestsOut<Request>& out, int command)
{
    auto request = out.answered();
    if (!request) {
        engine::logLine("backpack: reply " + std::to_string(command) + " answers no request of this screen; ignored");
    }
    return request;
}

// The dialog a request went out from, while it is still open.
template <class Dialog>
std::shared_ptr<Dialog> stillOpen(const std::weak_ptr<Dialog>& dialog)
{
    auto open = dialog.lock();
    // Another shared pointer can keep a dialog alive after it was removed from the screen, so a
    // successful lock is not enough; having a parent shows that it is still open.
    return open && open->getParent() ? open : nullptr;
}

}  // namespace

BackpackLayer::BackpackLayer() : m_model({&BackpackHost::catalogueTexts, &BackpackHost::isForSale}) {}

std::shared_ptr<BackpackLayer> BackpackLayer::create()
{
    auto layer = open<BackpackLayer>();
    setOpenLayerAnimation(layer);
    return layer;
}

ScreenReplies BackpackLayer::replies()
{
    // Each message's descriptor file is named after it: backpackpb/X.pb holds X.X.
    return ScreenReplies::of<BackpackLayer>()
        .descriptors("src/backpack/backpackpb/",
                     {"LoginServerPackageReloadReq", "LoginServerPackageReloadResp", "LoginServerPackageReq",
                      "LoginServerPackageResp", "LoginServerGiveItemReq", "LoginServerGiveItemResp",
                      "GameServerPayBulletTrainReq", "GameServerPayBulletTrainResp"})
        .on(CMD::PackItemOptCmd, kOptReply, &BackpackLayer::recvOptPropData)
        .on(CMD::PackItemReloadCmd, kListReply, &BackpackLayer::recvPropListData)
        .on(CMD::PackItempresentCmd, kGiveReply, &BackpackLayer::recvPresentPropData)
        .on(CMD::packItemBuyCmd, kBuyReply, &BackpackLayer::recvBuyPropData);
}

void BackpackLayer::onUnreadableReply(int command)
{
    // The request is answered, though nothing can be read from the answer.
    switch (command) {
    case CMD::PackItemOptCmd:
        // The entry has to leave the queue even though the answer is unreadable. If it stayed, the
        // next reply would be matched to this request and each later reply to the one before its
        // own.
        if (const auto request = answered(m_opts, command)) onOptGivenUp(*request);
        return;
    case CMD::PackItempresentCmd:
        if (const auto request = answered(m_gives, command)) onGiveGivenUp(*request);
        return;
    case CMD::packItemBuyCmd:
        if (const auto request = answered(m_buys, command)) onBuyGivenUp(*request);
        return;
    // Nothing here ends the wait for the item list, so the timer set in sendGetPropCMD() still
    // decides when the screen closes.
    default: return;
    }
}

ScreenResources BackpackLayer::resources() const
{
    return ScreenResources().sheets(
        {"src/backpack/beibao/bbxt.plist", "res/common/common.plist", "res/Artillery/battle.plist"});
}

void BackpackLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));

    const engine::Size board = engine::Sprite::imageSize(kMenuBoardFrame).value_or(engine::Size{});
    // With a visible size of 1280 by 720 and a frame of 100 by 100 the menu lands at (440, 440). A
    // frame that cannot be measured counts as size zero, which gives (490, 490).
    m_layerMenu = BackpackMenu::create({gVisibleSize.width / 2 - board.width / 2 - 150,
                                        gVisibleSize.height / 2 - board.height / 2 + 130});
    addChild(m_layerMenu);
    m_layerMenu->setVisible(false);
    m_menuRect = m_layerMenu->m_rect;

    m_model.takeNewPropList(BackpackManager::getInstance().getNewPropList());
}

void BackpackLayer::sendGetPropCMD()
{
    listQueries_.sendEmpty(*this, {});
    m_model.listSent();
    // The timer is not cancelled when the list arrives; closeWithoutList() asks the model at that
    // moment and does nothing if the list is there.
    scheduleOnce(bind(&BackpackLayer::closeWithoutList), kListWaitSeconds);
}

void BackpackLayer::closeWithoutList()
{
    if (!m_model.awaitingList()) return;
    engine::logLine("backpack: no item list after " + std::to_string(static_cast<int>(kListWaitSeconds)) +
                    " s; closing the backpack");
    removeFromParent();
}

void BackpackLayer::onCleanup()
{
    // A list that never came showed the player none of the marks: they stay.
    if (m_model.awaitingList()) return;
    HostBind().setRedDotStatus(RED_DOT_TYPE::DT_BB, false);
    BackpackManager::getInstance().clearNewPropList();
}

// --- the item list and the pages ---

void BackpackLayer::recvPropListData(const FieldTable& resp)
{
    // The pages are built from the first list that answers this screen's request.
    if (m_model.awaitingList()) showChanges(m_model.recvPropListData(resp["items"]));
}

// Applies the widest change that is reported: a rebuild replaces all page layers, a regrid builds
// one page's cells again, and a recount rewrites the label of a single cell.
void BackpackLayer::showChanges(const PageChanges& changes)
{
    if (changes.rebuilt) {
        // createAllLayer() only overwrites the pointers, so without this call the old container
        // would stay a child of the screen beside the new one.
        dropPages();
        createAllLayer();
        // The new pages are siblings in the same place. This leaves the current one visible and
        // takes the touch listeners off the cells of the others.
        qiehuan(m_model.m_curLayerIdx);
        return;
    }
    for (const auto& [number, page] : m_layer) {
        // Regridding wins over recounting because the new cells are made from the current list
        // anyway. A page whose grid was never built ignores the call.
        if (changes.regrids(number)) {
            page->refreshPropList();
        } else if (changes.recounts(number) && changes.cell) {
            page->showCount(*changes.cell);
        }
    }
}

void BackpackLayer::createAllLayer()
{
    const auto self = this->self<BackpackLayer>();
    m_pagesContainer = engine::Layer::create();
    for (int page = TAG::QuanBu; page <= TAG::QiTa; ++page) {
        auto layer = BackpackListLayer::create(page, self);
        // Only the current page gets data and builds a grid. The others stay without one, and
        // refreshPropList() passes them by until they receive data.
        if (page == m_model.m_curLayerIdx) layer->setData(m_model.page(page));
        m_pagesContainer->addChild(layer);
        m_layer[page] = layer;
    }
    addChild(m_pagesContainer, kPagesZOrder);
    // The new page objects do not carry the m_curOpt of the dropped ones, so requests still out
    // from before a rebuild are named on them again.
    showRequestsOut();
}

void BackpackLayer::qiehuan(int page)
{
    for (const auto& [number, layer] : m_layer) layer->setShow(number == page);
}

// Clears m_layer together with the nodes, so pageAt() returns null until the pages are built again
// and its callers have to check for that.
void BackpackLayer::dropPages()
{
    if (m_pagesContainer) m_pagesContainer->removeFromParent();
    m_pagesContainer.reset();
    m_layer.clear();
}

void BackpackLayer::showRequestsOut()
{
    for (const auto& [number, page] : m_layer) {
        const int pageNumber = number;
        const auto* oldest = m_opts.oldestOut([pageNumber](const auto& request) { return request.page == pageNumber; });
        // Worked out from the queue each time instead of being set and cleared by hand. With a use
        // and then a sell out from page 1, the page names the use, after the first answer the
        // sell, and after the second 0.
        page->m_curOpt = oldest ? oldest->opt : 0;
    }
    const auto any = [](const auto&) { return true; };
    m_model.nameOldest(m_opts.oldestOut(any), m_buys.oldestOut(any), m_gives.oldestOut(any));
}

void BackpackLayer::onOptGivenUp(const BackpackModel::OptRequest&) { showRequestsOut(); }

void BackpackLayer::onBuyGivenUp(const BackpackModel::BuyRequest& request)
{
    // Unlike a refused purchase, which closes the dialog, a request given up leaves it open and
    // tells it that its confirmation is over.
    if (auto dialog = stillOpen<BackpackBuyDialog>(request.dialog)) dialog->confirmationEnded();
    showRequestsOut();
}

void BackpackLayer::onGiveGivenUp(const BackpackModel::GiveRequest& request)
{
    if (auto dialog = stillOpen<BackpackGiveDialog>(request.dialog)) dialog->confirmationEnded();
    showRequestsOut();
}

std::shared_ptr<BackpackListLayer> BackpackLayer::pageAt(int page) const
{
    const auto found = m_layer.find(page);
    return found == m_layer.end() ? nullptr : found->second;
}

// --- use and sell ---

void BackpackLayer::sendOptPropCMD(const PropOptRequest& request, int page)
{
    const nlohmann::json fields{
        {"operation", request.opt}, {"itemid", request.cell->id}, {"count", request.count}, {"version", kRequestVersion}};
    // When send() reports failure, neither the current page nor the marks change.
    if (!m_opts.send(*this, {request.opt, request.cell, request.count, page}, kOptRequest, fields)) return;
    // writeTotals() and the buy and give answers read this index later, so the page that last sent
    // a use or sell is the one that shows their totals.
    m_model.m_curLayerIdx = page;
    showRequestsOut();
}

void BackpackLayer::writeTotals(const FieldTable& resp) const
{
    auto page = pageAt(m_model.m_curLayerIdx);
    // The player field is written in the condition's first part, before the page is tested. A
    // missing page therefore costs only the label, not the stored total.
    if (const auto gold = writeReplyTotal(PlayerField::GOLD, resp, "score", "backpack: gold"); gold && page) {
        page->showGold(*gold);
    }
    if (const auto diamonds = writeReplyTotal(PlayerField::DIAMONDS, resp, "prize", "backpack: diamonds");
        diamonds && page) {
        page->showDiamonds(*diamonds);
    }
}

void BackpackLayer::recvOptPropData(const FieldTable& resp)
{
    const auto request = answered(m_opts, CMD::PackItemOptCmd);
    // Has to follow answered(): the entry is out of the queue by now, so the marks name the next
    // request. Running it before answerOpt() keeps them right on each of that method's early
    // returns.
    showRequestsOut();
    if (request) answerOpt(resp, *request);
}

void BackpackLayer::answerOpt(const FieldTable& resp, const BackpackModel::OptRequest& request)
{
    // A missing flag counts as a refusal: no total is written and the stack keeps its count.
    if (!resp.read<bool>("flag").value_or(false)) return;
    if (resp.read<bool>("openpage").value_or(false)) {
        // The shop takes the place of the backpack, so the model is not updated. A mapperid of 12
        // makes the query end in shopid=12, a missing one in shopid=0.
        host::current().host_open_shop(kShopQuery + std::to_string(resp.read<std::int64_t>("mapperid").value_or(0)));
        removeFromParent();
        return;
    }
    if (request.opt == PROP_OPERATION::SELL) {
        writeTotals(resp);
        // The model takes the sold count from the request; the reply supplies only the totals.
        showChanges(m_model.optPropSuccess(request));
        return;
    }
    if (request.opt != PROP_OPERATION::USE) return;
    // A use sent before an earlier use rebuilt the pages finds no started
    // operation on the new pages: it changes nothing.
    if (!m_model.lists(request.page, request.cell.get())) {
        engine::logLine("backpack: the cell of item " + std::to_string(request.cell->id) +
                        " is gone; reply 830 ignored");
        return;
    }
    writeTotals(resp);
    if (Gradegiftbag::isLevelGift(request.cell->id)) giftopen(*this, resp);
    // A use also hands the reply's items to the model. When no value comes back, the pages stay as
    // they are.
    if (auto changes = m_model.refreshData(request, resp["items"])) showChanges(*changes);
}

// --- buy ---

void BackpackLayer::sendBuyItemCmd(std::int64_t itemId, const std::shared_ptr<PropCell>& cell)
{
    auto dialog = open<BackpackBuyDialog>(self<BackpackLayer>(), itemId, cell);
    addChild(dialog, kDialogZOrder, kBuyDialogTag);
}

void BackpackLayer::sendPayItemCmd(std::int64_t itemId, std::int64_t count, const std::shared_ptr<PropCell>& cell,
                                   const std::shared_ptr<BackpackBuyDialog>& dialog)
{
    // Buys and gives draw from the same counter, so their requests can be put in order although
    // they wait in separate queues. A send that fails leaves a gap in the numbers, which does not
    // disturb that order.
    if (m_buys.send(*this, {++m_itemRequestsSent, itemId, count, cell, dialog}, kBuyRequest,
                    {{"id", itemId}, {"count", count}})) {
        showRequestsOut();
    }
}

void BackpackLayer::recvBuyPropData(const FieldTable& resp)
{
    const auto request = answered(m_buys, CMD::packItemBuyCmd);
    showRequestsOut();
    if (request) answerBuy(resp, *request);
}

void BackpackLayer::answerBuy(const FieldTable& resp, const BackpackModel::BuyRequest& request)
{
    // A dialog the player closed learns nothing more: no notice.
    auto dialog = stillOpen(request.dialog);
    // The pointer is kept after the removal: from here on it only tells whether the player was
    // still waiting and should get a notice.
    if (dialog) dialog->removeFromParent();
    if (!resp.read<bool>("issucc").value_or(false)) {
        if (dialog) showConfirmNotice(*this, "购买失败");
        return;
    }
    // The stack changes by the count that was asked for, while the price below is worked out from
    // the count in the reply.
    showChanges(
        m_model.optitemsucc(request.itemId, request.cell, request.count, BackpackModel::kBought, m_model.m_curLayerIdx));
    // Looked up after showChanges(), which may have replaced the page objects; a pointer taken
    // earlier could belong to a dropped page.
    auto page = pageAt(m_model.m_curLayerIdx);
    // For a gold purchase the total is worked out here: 3 units at 200 make a price of 600, which
    // is taken off the PURCHASE_GOLD total.
    if (itemNumber(ItemAttribute::BUY_CURRENCY, request.itemId) == ItemCurrency::GOLD) {
        const auto count = creditAmount(resp, "count", "backpack: units bought");
        const auto price = count ? totalPrice(*count, itemNumber(ItemAttribute::UNIT_PRICE, request.itemId),
                                              "backpack: purchase price")
                                 : std::nullopt;
        // Each step runs only if the one before gave a value, so a single unusable number leaves
        // both the label and the stored gold alone.
        const auto gold = price ? loweredTotal(playerNumber(PlayerField::PURCHASE_GOLD), *price, "backpack: purchase")
                                : std::nullopt;
        if (gold) {
            if (page) page->showGold(*gold);
            setPlayerNumber(PlayerField::GOLD, *gold);
        }
    }
    // Stands outside the gold branch because the reply carries diamonds as a finished total, which
    // needs no price and is read whatever currency the item was sold for.
    if (const auto diamonds = writeReplyTotal(PlayerField::DIAMONDS, resp, "coin", "backpack: diamonds");
        diamonds && page) {
        page->showDiamonds(*diamonds);
    }
    if (dialog) showConfirmNotice(*this, "购买成功");
}

// --- give ---

void BackpackLayer::sendPresentCmd(PresentRequest request, int sign)
{
    if (sign == kAskGivesLeft) {
        // An open dialog wins over the item just pressed: its own item replaces the request, since
        // the answer will be shown there. Otherwise the new dialog must be added before the
        // request is built, because the request finds its dialog by tag.
        if (auto shown = getChildByTag<BackpackGiveDialog>(kGiveDialogTag)) {
            request = {shown->itemId(), 0, 0, shown->cell()};
        } else {
            auto dialog = open<BackpackGiveDialog>(self<BackpackLayer>(), request.itemid, request.cell);
            addChild(dialog, kDialogZOrder, kGiveDialogTag);
        }
    }
    const nlohmann::json fields{
        {"id", request.itemid}, {"count", request.count}, {"toUserId", request.userid}, {"sign", sign}};
    const BackpackModel::GiveRequest out{++m_itemRequestsSent, sign,        request.itemid, request.count,
                                         request.userid,       request.cell, getChildByTag<BackpackGiveDialog>(kGiveDialogTag)};
    if (m_gives.send(*this, out, kGiveRequest, fields)) showRequestsOut();
}

void BackpackLayer::recvPresentPropData(const FieldTable& resp)
{
    const auto request = answered(m_gives, CMD::PackItempresentCmd);
    showRequestsOut();
    if (request) answerGive(resp, *request);
}

void BackpackLayer::answerGive(const FieldTable& resp, const BackpackModel::GiveRequest& request)
{
    // A dialog the player closed learns nothing more: no notice.
    auto dialog = stillOpen(request.dialog);
    // A refusal at any of the three steps closes the dialog, so the player starts again from the
    // page. A missing field counts as a refusal.
    if (!resp.read<bool>("issucc").value_or(false)) {
        if (!dialog) return;
        dialog->removeFromParent();
        showConfirmNotice(*this, "赠送失败");
        return;
    }
    // The first two cases only feed the open dialog and change no items; kGive alone goes on to
    // the model.
    switch (request.sign) {
    case kAskGivesLeft:
        if (dialog) dialog->showGivesLeft(resp.read<std::int64_t>("giveNum").value_or(0));
        return;
    case kLookUpReceiver:
        // Count and receiver come from the request, so the panel names what was looked up even if
        // the input fields were edited while the answer was out.
        if (dialog) dialog->showLookUp(resp.read<std::string>("nick").value_or(""), request.count, request.userid);
        return;
    case kGive: break;
    default: return;
    }
    if (dialog) dialog->removeFromParent();
    // The items are given away whether or not the dialog is still open, so the model is updated in
    // both cases and only the notice depends on the dialog.
    showChanges(
        m_model.optitemsucc(request.itemid, request.cell, request.count, BackpackModel::kGiven, m_model.m_curLayerIdx));
    if (dialog) showConfirmNotice(*this, "赠送成功");
}
