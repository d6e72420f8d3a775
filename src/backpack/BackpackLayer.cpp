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
#include "src/backpack/BackpackMenu.h"
#include "src/backpack/BackpackNotice.h"
#include "src/backpack/LevelGiftPanel.h"
#include "src/backpack/PropCellBuilder.h"
#include "src/config/ItemAttribute.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/data/LevelGiftTable.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/net/DecodeReply.h"
#include "src/net/SendRequest.h"
#include "src/util/ui/LayerEffects.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "src/util/StringUtils.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using namespace BackpackHost;

// Each message's descriptor file is named after it: backpackpb/X.pb holds X.X.
constexpr const char* kDescriptorFolder = "src/backpack/backpackpb/";
constexpr std::array kDescriptorFiles{
    "LoginServerPackageReloadReq", "LoginServerPackageReloadResp", "LoginServerPackageReq",
    "LoginServerPackageResp",      "LoginServerGiveItemReq",       "LoginServerGiveItemResp",
    "GameServerPayBulletTrainReq", "GameServerPayBulletTrainResp",
};
constexpr std::array kSheets{"src/backpack/beibao/bbxt.plist", "res/common/common.plist", "res/Artillery/battle.plist"};

constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";
constexpr const char* kOptRequest = "LoginServerPackageReq.LoginServerPackageReq";
constexpr const char* kOptReply = "LoginServerPackageResp.LoginServerPackageResp";
constexpr const char* kBuyRequest = "GameServerPayBulletTrainReq.GameServerPayBulletTrainReq";
constexpr const char* kBuyReply = "GameServerPayBulletTrainResp.GameServerPayBulletTrainResp";
constexpr const char* kGiveRequest = "LoginServerGiveItemReq.LoginServerGiveItemReq";
constexpr const char* kGiveReply = "LoginServerGiveItemResp.LoginServerGiveItemResp";

constexpr int kRequestVersion = 9;
constexpr std::uint8_t kDimAlpha = 204;
constexpr const char* kMenuBoardFrame = "common_iconboard00.png";
constexpr const char* kShopQuery = "gametoaddr=detail&shopid=";

bool isDecimalDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class T>
std::optional<T> takeOldest(std::deque<T>& pending, int command)
{
    if (pending.empty()) {
        engine::logLine("backpack: reply " + std::to_string(command) + " answers no request of this screen; ignored");
        return std::nullopt;
    }
    T oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
}

}  // namespace

std::shared_ptr<BackpackLayer> BackpackLayer::create()
{
    auto layer = construct<BackpackLayer>();
    layer->initPBFile();
    layer->funcRegist2CommandHandler();
    layer->registerTouchEvent();
    layer->init();
    setOpenLayerAnimation(layer);
    return layer;
}

void BackpackLayer::initPBFile()
{
    auto& codec = ProtobufHelper::funcGetProtobuf();
    for (const std::string file : kDescriptorFiles) {
        // A file registered by an earlier screen is not read again.
        if (codec.messageExists(file + "." + file)) continue;
        ProtobufHelper::funcRegisterPBFile(kDescriptorFolder + file + ".pb");
    }
    auto& host = host::current();
    for (const int command : {CMD::PackItemOptCmd, CMD::PackItemReloadCmd, CMD::PackItempresentCmd,
                              CMD::packItemBuyCmd}) {
        host.registerCMDHandler(command);
    }
}

void BackpackLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    auto& frames = engine::Director::get().spriteFrames();
    for (const auto* sheet : kSheets) frames.addSpriteFramesWithFile(sheet);

    const engine::Size board = engine::Sprite::imageSize(kMenuBoardFrame).value_or(engine::Size{});
    m_layerMenu = BackpackMenu::create({gVisibleSize.width / 2 - board.width / 2 - 150,
                                        gVisibleSize.height / 2 - board.height / 2 + 130});
    addChild(m_layerMenu);
    m_layerMenu->setVisible(false);
    m_menuRect = m_layerMenu->m_rect;

    m_newPropList = BackpackManager::getInstance().getNewPropList();
    sendGetPropCMD();
}

void BackpackLayer::sendGetPropCMD()
{
    host::current().host_send_command(CMD::PackItemReloadCmd, "");
    m_awaitingList = true;
    const std::weak_ptr<BackpackLayer> weak = std::static_pointer_cast<BackpackLayer>(shared_from_this());
    scheduleOnce(
        [weak](double) {
            if (auto self = weak.lock()) self->closeWithoutList();
        },
        kListWaitSeconds);
}

void BackpackLayer::closeWithoutList()
{
    if (!m_awaitingList) return;
    engine::logLine("backpack: no item list after " + std::to_string(static_cast<int>(kListWaitSeconds)) +
                    " s; closing the backpack");
    removeFromParent();
}

bool BackpackLayer::funcReceiveServerCommand(int command, const std::string& body, int)
{
    switch (command) {
    case CMD::PackItemReloadCmd:
        // The pages are built from the first list that answers this screen's request.
        if (!m_awaitingList) return true;
        if (auto resp = decodeReply(command, kListReply, body)) recvPropListData(*resp);
        return true;
    case CMD::PackItemOptCmd:
        if (auto pending = takeOldest(m_pendingOpts, command)) {
            if (auto resp = decodeReply(command, kOptReply, body)) recvOptPropData(*resp, *pending);
        }
        return true;
    case CMD::PackItempresentCmd:
        if (auto pending = takeOldest(m_pendingGives, command)) {
            if (auto resp = decodeReply(command, kGiveReply, body)) recvPresentPropData(*resp, *pending);
        }
        return true;
    case CMD::packItemBuyCmd:
        if (auto pending = takeOldest(m_pendingBuys, command)) {
            if (auto resp = decodeReply(command, kBuyReply, body)) recvBuyPropData(*resp, *pending);
        }
        return true;
    default: return false;
    }
}

void BackpackLayer::onCleanup()
{
    HostBind().setRedDotStatus(RED_DOT_TYPE::DT_BB, false);
    BackpackManager::getInstance().clearNewPropList();
}

// --- the item list ---

void BackpackLayer::recvPropListData(const FieldTable& resp)
{
    m_awaitingList = false;
    const auto items = resp["items"];
    m_props.clear();
    m_props.reserve(items.size());
    for (const auto& item : items) {
        auto& record = m_props.emplace_back(PropRecord::fromFields(item));
        record.isShowTeXiao = findTeXiaoProp(record.id);
    }
    buildPages();
}

bool BackpackLayer::findTeXiaoProp(std::int64_t id) const
{
    if (!m_newPropList) return false;
    // An entry that is not a decimal id names no item.
    return std::any_of(m_newPropList->begin(), m_newPropList->end(),
                       [id](const std::string& entry) { return isDecimalDigits(entry) && Str2Int(entry) == id; });
}

PropRecord* BackpackLayer::findProp(std::int64_t id)
{
    const auto found = std::find_if(m_props.begin(), m_props.end(), [id](const auto& prop) { return prop.id == id; });
    return found == m_props.end() ? nullptr : &*found;
}

void BackpackLayer::removePropByData(std::int64_t id)
{
    std::erase_if(m_props, [id](const auto& prop) { return prop.id == id; });
}

void BackpackLayer::buildPages()
{
    auto cells = PropCellBuilder::build(
        m_props, [](std::int64_t id) { return itemNumber(ItemAttribute::BUY_CURRENCY, id) != ItemCurrency::NONE; });
    *m_tempProps = std::move(cells.all);
    *m_stages = std::move(cells.byType[0]);
    *m_materials = std::move(cells.byType[1]);
    *m_others = std::move(cells.byType[2]);
    createAllLayer();
    qiehuan(m_curLayerIdx);
}

void BackpackLayer::createAllLayer()
{
    m_classifyDatas = {m_tempProps, m_stages, m_materials, m_others};
    auto self = std::static_pointer_cast<BackpackLayer>(shared_from_this());
    m_pagesContainer = engine::Layer::create();
    for (int page = TAG::QuanBu; page <= TAG::QiTa; ++page) {
        auto layer = BackpackListLayer::create(page, self);
        if (page == m_curLayerIdx) layer->setData(m_classifyDatas[static_cast<std::size_t>(page - 1)]);
        m_pagesContainer->addChild(layer);
        m_layer[page] = layer;
    }
    addChild(m_pagesContainer, kPagesZOrder);
}

void BackpackLayer::qiehuan(int page)
{
    for (const auto& [number, layer] : m_layer) layer->setShow(number == page);
}

void BackpackLayer::dropPages()
{
    if (m_pagesContainer) m_pagesContainer->removeFromParent();
    m_pagesContainer.reset();
    m_layer.clear();
    // New lists: the old pages' lists stay with them.
    m_tempProps = std::make_shared<PropCellList>();
    m_stages = std::make_shared<PropCellList>();
    m_materials = std::make_shared<PropCellList>();
    m_others = std::make_shared<PropCellList>();
    m_classifyDatas = {};
}

std::shared_ptr<BackpackListLayer> BackpackLayer::pageAt(int page) const
{
    const auto found = m_layer.find(page);
    return found == m_layer.end() ? nullptr : found->second;
}

bool BackpackLayer::listsCell(int page, const std::shared_ptr<PropCell>& cell) const
{
    if (page < TAG::QuanBu || page > TAG::QiTa || !cell) return false;
    const auto& list = m_classifyDatas[static_cast<std::size_t>(page - 1)];
    return list && std::find(list->begin(), list->end(), cell) != list->end();
}

void BackpackLayer::refreshPropByData(const std::shared_ptr<PropCell>& cell, int page, bool removed,
                                      std::int64_t delta)
{
    if (removed) {
        // The other list that holds the cell: its type's, or all items'.
        const int other = page == TAG::QuanBu ? cell->type + TAG::DaoJu : TAG::QuanBu;
        if (other >= TAG::QuanBu && other <= TAG::QiTa) {
            if (const auto& list = m_classifyDatas[static_cast<std::size_t>(other - 1)]) std::erase(*list, cell);
            if (auto layer = pageAt(other)) layer->refreshPropList();
        }
    }
    if (auto* record = findProp(cell->id)) {
        record->count += delta;
        if (record->count == 0) removePropByData(cell->id);
    }
}

// --- use and sell ---

void BackpackLayer::sendOptPropCMD(const PropOptRequest& request, int page)
{
    m_curLayerIdx = page;
    const nlohmann::json fields{
        {"operation", request.opt}, {"itemid", request.cell->id}, {"count", request.count}, {"version", kRequestVersion}};
    if (sendRequest(CMD::PackItemOptCmd, kOptRequest, fields)) m_pendingOpts.push_back({request, page});
}

void BackpackLayer::recvOptPropData(const FieldTable& resp, const PendingOpt& pending)
{
    if (!resp["flag"].asBool()) return;
    if (resp["openpage"].asBool()) {
        host::current().host_open_shop(kShopQuery + std::to_string(resp["mapperid"].asInt()));
        removeFromParent();
        return;
    }
    const auto& cell = pending.request.cell;
    auto page = pageAt(pending.page);
    if (!page || !listsCell(pending.page, cell)) {
        engine::logLine("backpack: the cell of item " + std::to_string(cell->id) + " is gone; reply 830 ignored");
        return;
    }
    if (pending.request.opt == PROP_OPERATION::SELL) {
        page->optPropSuccess(resp, cell, pending.request.count);
        return;
    }
    if (pending.request.opt != PROP_OPERATION::USE) return;
    page->writeTotals(resp);
    if (Gradegiftbag::isLevelGift(cell->id)) giftopen(shared_from_this(), resp);
    refreshData(resp, pending);
}

void BackpackLayer::refreshData(const FieldTable& resp, const PendingOpt& pending)
{
    const std::int64_t usedId = pending.request.cell->id;
    dropPages();
    if (auto* used = findProp(usedId)) {
        used->count -= pending.request.count;
        if (used->count == 0) removePropByData(usedId);
    }
    for (const auto& item : resp["items"]) {
        const auto gained = PropRecord::fromFields(item);
        if (auto* record = findProp(gained.id)) {
            record->count += gained.count;
            record->isShowTeXiao = false;
            continue;
        }
        m_props.push_back(gained);
        m_props.back().isShowTeXiao = true;
    }
    buildPages();
}

// --- buy ---

void BackpackLayer::sendBuyItemCmd(std::int64_t itemId, const std::shared_ptr<PropCell>& cell)
{
    auto dialog = BackpackBuyDialog::create(std::static_pointer_cast<BackpackLayer>(shared_from_this()), itemId, cell);
    addChild(dialog, kDialogZOrder, kBuyDialogTag);
}

void BackpackLayer::sendPayItemCmd(std::int64_t itemId, std::int64_t count, const std::shared_ptr<PropCell>& cell,
                                   const std::shared_ptr<engine::Node>& dialog)
{
    if (sendRequest(CMD::packItemBuyCmd, kBuyRequest, {{"id", itemId}, {"count", count}})) {
        m_pendingBuys.push_back({itemId, count, cell, dialog});
    }
}

void BackpackLayer::recvBuyPropData(const FieldTable& resp, const PendingBuy& pending)
{
    auto page = pageAt(m_curLayerIdx);
    if (!page || !listsCell(m_curLayerIdx, pending.cell)) {
        engine::logLine("backpack: the cell of item " + std::to_string(pending.itemId) + " is gone; reply 9026 ignored");
        return;
    }
    if (auto dialog = pending.dialog.lock()) dialog->removeFromParent();
    if (!resp["issucc"].asBool()) {
        showBackpackNotice(shared_from_this(), "购买失败");
        return;
    }
    page->optitemsucc(pending.cell, pending.count, BackpackListLayer::kBought);
    const std::int64_t price = resp["count"].asInt() * itemNumber(ItemAttribute::UNIT_PRICE, pending.itemId);
    if (itemNumber(ItemAttribute::BUY_CURRENCY, pending.itemId) == ItemCurrency::GOLD) {
        const std::int64_t gold = playerNumber(PlayerField::PURCHASE_GOLD) - price;
        page->showGold(gold);
        setPlayerNumber(PlayerField::GOLD, gold);
    }
    const std::int64_t diamonds = resp["coin"].asInt();
    page->showDiamonds(diamonds);
    setPlayerNumber(PlayerField::DIAMONDS, diamonds);
    showBackpackNotice(shared_from_this(), "购买成功");
}

// --- give ---

void BackpackLayer::sendPresentCmd(PresentRequest request, int sign)
{
    if (sign == kAskGivesLeft) {
        if (auto open = getChildByTag<BackpackGiveDialog>(kGiveDialogTag)) {
            request = {open->itemId(), 0, 0, open->cell()};
        } else {
            auto dialog = BackpackGiveDialog::create(std::static_pointer_cast<BackpackLayer>(shared_from_this()),
                                                     request.itemid, request.cell);
            addChild(dialog, kDialogZOrder, kGiveDialogTag);
        }
    }
    const nlohmann::json fields{
        {"id", request.itemid}, {"count", request.count}, {"toUserId", request.userid}, {"sign", sign}};
    if (sendRequest(CMD::PackItempresentCmd, kGiveRequest, fields)) m_pendingGives.push_back({sign, request});
}

void BackpackLayer::recvPresentPropData(const FieldTable& resp, const PendingGive& pending)
{
    auto dialog = getChildByTag<BackpackGiveDialog>(kGiveDialogTag);
    if (!resp["issucc"].asBool()) {
        if (dialog) dialog->removeFromParent();
        showBackpackNotice(shared_from_this(), "赠送失败");
        return;
    }
    switch (pending.sign) {
    case kAskGivesLeft:
        if (dialog) dialog->showGivesLeft(resp["giveNum"].asInt());
        return;
    case kLookUpReceiver:
        if (dialog) dialog->showLookUp(resp["nick"].asString(), pending.request.count, pending.request.userid);
        return;
    case kGive: break;
    default: return;
    }
    auto page = pageAt(m_curLayerIdx);
    const auto& cell = pending.request.cell;
    if (!page || !listsCell(m_curLayerIdx, cell)) {
        engine::logLine("backpack: the cell of item " + std::to_string(pending.request.itemid) +
                        " is gone; reply 9035 ignored");
        return;
    }
    if (dialog) dialog->removeFromParent();
    page->optitemsucc(cell, pending.request.count, BackpackListLayer::kGiven);
    showBackpackNotice(shared_from_this(), "赠送成功");
}
