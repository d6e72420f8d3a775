#pragma once

#include "engine/Geometry.h"
#include "src/backpack/BackpackManager.h"
#include "src/backpack/PropRecord.h"
#include "src/ui/BaseLayer.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

class BackpackListLayer;
class BackpackMenu;
class FieldTable;

// The backpack screen: the player's items from the login server, shown as
// grid cells by stack size on the page of all items, and the four item
// operations (use, sell, buy, give). Modal and dimmed. Closing it switches
// the lobby's backpack badge off and empties the new-item registry.
//
// Every request that changes items remembers what it was asked for (the
// cell, the item, the units, the operation); its answer acts on exactly
// that, in the order the requests went out, and changes nothing when that
// cell is no longer listed.
class BackpackLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int PackItemOptCmd = 830;      // use or sell
        static constexpr int PackItemReloadCmd = 831;   // the owned items
        static constexpr int PackItempresentCmd = 9035; // give, in three steps
        static constexpr int packItemBuyCmd = 9026;     // buy
    };
    // Page numbers.
    struct TAG {
        static constexpr int QuanBu = 1;   // all items
        static constexpr int DaoJu = 2;    // props
        static constexpr int CaiLiao = 3;  // materials
        static constexpr int QiTa = 4;     // others
    };
    static constexpr int kRunTag = 9420;
    static constexpr int kGiveDialogTag = 9527;
    static constexpr int kBuyDialogTag = 9528;
    static constexpr int kDialogZOrder = 1000;
    static constexpr int kPagesZOrder = 10;
    // Steps of a give: the request's sign.
    static constexpr int kLookUpReceiver = 0;
    static constexpr int kGive = 1;
    static constexpr int kAskGivesLeft = 2;
    // Without the item list by then the screen closes: it has no close
    // button of its own until the list arrives.
    static constexpr double kListWaitSeconds = 15;

    struct PropOptRequest {
        int opt = 0;  // PROP_OPERATION::USE or SELL
        std::shared_ptr<PropCell> cell;
        std::int64_t count = 0;
    };
    struct PresentRequest {
        std::int64_t itemid = 0;
        std::int64_t count = 0;
        std::int64_t userid = 0;
        std::shared_ptr<PropCell> cell;
    };

    static std::shared_ptr<BackpackLayer> create();

    std::string_view typeName() const override { return "BackpackLayer"; }
    void initPBFile();
    void init() override;
    void sendGetPropCMD();
    void recvPropListData(const FieldTable& resp);
    // Whether the registry's list, taken when the screen was built, names the id.
    bool findTeXiaoProp(std::int64_t id) const;
    // The first item record of that id, or nullptr.
    PropRecord* findProp(std::int64_t id);
    // Removes every item record of that id.
    void removePropByData(std::int64_t id);
    bool funcReceiveServerCommand(int command, const std::string& body, int errorCode) override;
    void onCleanup() override;

    // --- item operations, started by the page and the dialogs ---
    void sendOptPropCMD(const PropOptRequest& request, int page);
    // Opens a buy dialog for the item.
    void sendBuyItemCmd(std::int64_t itemId, const std::shared_ptr<PropCell>& cell);
    // The purchase a buy dialog confirmed.
    void sendPayItemCmd(std::int64_t itemId, std::int64_t count, const std::shared_ptr<PropCell>& cell,
                        const std::shared_ptr<engine::Node>& dialog);
    // A give step; asking for the gives left first opens the give dialog,
    // unless one is open (which then keeps its own item).
    void sendPresentCmd(PresentRequest request, int sign);
    // Brings the other lists and the item record in line after a page
    // changed a cell by `delta` units (or removed it).
    void refreshPropByData(const std::shared_ptr<PropCell>& cell, int page, bool removed, std::int64_t delta);

    std::shared_ptr<BackpackListLayer> pageAt(int page) const;

    std::vector<PropRecord> m_props;
    std::shared_ptr<PropCellList> m_tempProps = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_stages = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_materials = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_others = std::make_shared<PropCellList>();
    std::array<std::shared_ptr<PropCellList>, 4> m_classifyDatas;
    std::map<int, std::shared_ptr<BackpackListLayer>> m_layer;
    int m_curLayerIdx = TAG::QuanBu;
    std::shared_ptr<const BackpackManager::PropList> m_newPropList;
    std::shared_ptr<BackpackMenu> m_layerMenu;
    engine::Rect m_menuRect;

private:
    struct PendingOpt {
        PropOptRequest request;
        int page = 0;
    };
    struct PendingBuy {
        std::int64_t itemId = 0;
        std::int64_t count = 0;
        std::shared_ptr<PropCell> cell;
        std::weak_ptr<engine::Node> dialog;
    };
    struct PendingGive {
        int sign = 0;
        PresentRequest request;
    };

    void recvOptPropData(const FieldTable& resp, const PendingOpt& pending);
    void recvBuyPropData(const FieldTable& resp, const PendingBuy& pending);
    void recvPresentPropData(const FieldTable& resp, const PendingGive& pending);
    // The rebuild after a use.
    void refreshData(const FieldTable& resp, const PendingOpt& pending);

    // Cells, their order and numbers, and the pages, from the item records.
    void buildPages();
    void createAllLayer();
    void qiehuan(int page);
    void dropPages();
    // Whether the cell is still listed on that page.
    bool listsCell(int page, const std::shared_ptr<PropCell>& cell) const;
    void closeWithoutList();

    bool m_awaitingList = false;
    std::shared_ptr<engine::Node> m_pagesContainer;
    std::deque<PendingOpt> m_pendingOpts;
    std::deque<PendingBuy> m_pendingBuys;
    std::deque<PendingGive> m_pendingGives;
};
