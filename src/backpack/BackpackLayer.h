#pragma once

#include "engine/Geometry.h"
#include "src/backpack/BackpackModel.h"
#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BackpackBuyDialog;
class BackpackListLayer;
class BackpackMenu;
class FieldTable;

// The backpack screen: the player's items from the login server, shown as
// grid cells by stack size on the page of all items, and the four item
// operations (use, sell, buy, give). Modal and dimmed. Closing it switches
// the lobby's backpack badge off and empties the new-item registry.
//
// The item state and the requests out are the model's; the screen sends,
// hands each answer to the model and shows on the pages what the model
// says changed, with the totals, dialogs and notices the answer brings.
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

    BackpackLayer();
    static std::shared_ptr<BackpackLayer> create();

    std::string_view typeName() const override { return "BackpackLayer"; }
    // The eight descriptor files, and the four commands in the order 830,
    // 831, 9035, 9026.
    ScreenReplies replies() override;
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { sendGetPropCMD(); }
    void onUnreadableReply(int command) override;
    void sendGetPropCMD();
    void onCleanup() override;

    // --- answers, each to the oldest request of its kind ---
    void recvPropListData(const FieldTable& resp);
    void recvOptPropData(const FieldTable& resp);
    void recvBuyPropData(const FieldTable& resp);
    void recvPresentPropData(const FieldTable& resp);

    // --- item operations, started by the page and the dialogs ---
    void sendOptPropCMD(const PropOptRequest& request, int page);
    // Opens a buy dialog for the item.
    void sendBuyItemCmd(std::int64_t itemId, const std::shared_ptr<PropCell>& cell);
    // The purchase a buy dialog confirmed.
    void sendPayItemCmd(std::int64_t itemId, std::int64_t count, const std::shared_ptr<PropCell>& cell,
                        const std::shared_ptr<BackpackBuyDialog>& dialog);
    // A give step; asking for the gives left first opens the give dialog,
    // unless one is open (which then keeps its own item).
    void sendPresentCmd(PresentRequest request, int sign);

    std::shared_ptr<BackpackListLayer> pageAt(int page) const;
    const BackpackModel& model() const { return m_model; }

    std::map<int, std::shared_ptr<BackpackListLayer>> m_layer;
    std::shared_ptr<BackpackMenu> m_layerMenu;
    engine::Rect m_menuRect;

private:
    void answerOpt(const FieldTable& resp, const BackpackModel::OptRequest& request);
    void answerBuy(const FieldTable& resp, const BackpackModel::BuyRequest& request);
    void answerGive(const FieldTable& resp, const BackpackModel::GiveRequest& request);

    // The pages as the model says they changed.
    void showChanges(const PageChanges& changes);
    void createAllLayer();
    void qiehuan(int page);
    void dropPages();
    // Each page's m_curOpt names the oldest use or sell out from it.
    void showRequestsOut();
    // The gold and diamond totals of a use or sell answer, each when above 0.
    void writeTotals(const FieldTable& resp) const;
    void closeWithoutList();

    BackpackModel m_model;
    std::shared_ptr<engine::Node> m_pagesContainer;
};
