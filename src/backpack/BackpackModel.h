#pragma once

#include "src/backpack/BackpackCells.h"
#include "src/backpack/PropRecord.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class BackpackBuyDialog;
class BackpackGiveDialog;
class FieldTable;


// Which pages an operation changed, and how.
struct PageChanges {
    bool rebuilt = false;    // every list is new: the pages are made again
    std::bitset<BackpackCells::kPages> regrid;   // the page's list lost a cell: its grid is built again
    std::bitset<BackpackCells::kPages> recount;  // `cell`'s count changed on the page
    std::shared_ptr<PropCell> cell;              // the cell acted on, when the item had one

    // Every page new.
    static PageChanges everyPage()
    {
        PageChanges changes;
        changes.rebuilt = true;
        return changes;
    }
    bool regrids(int page) const { return regrid.test(static_cast<std::size_t>(page - 1)); }
    bool recounts(int page) const { return recount.test(static_cast<std::size_t>(page - 1)); }
};

// The backpack's item state: the records, the cells of the four pages, the
// catalogue's texts and the requests out, with the operations of the item
// list and of its answers. It holds no widget: the screen shows what an
// operation says it changed.
//
// Each request keeps what it was about (the item, its cell, the units) and
// its answer acts on exactly that, oldest request first, in the cell the
// item has when the answer comes: a use rebuilds every cell, and an answer
// to an earlier buy, give or sell still finds its item.
class BackpackModel {
public:
    struct Catalogue {
        std::function<CatalogueTexts(std::int64_t id)> texts;  // attributes 1, 2 and 17, in that order
        BackpackCells::IsForSale isForSale;                    // attribute 5 not 0
    };
    struct OptRequest {
        int opt = 0;  // PROP_OPERATION::USE or SELL
        std::shared_ptr<PropCell> cell;
        std::int64_t count = 0;
        int page = 1;
    };
    struct BuyRequest {
        std::int64_t itemId = 0;
        std::int64_t count = 0;
        std::shared_ptr<PropCell> cell;
        std::weak_ptr<BackpackBuyDialog> dialog;
    };
    struct GiveRequest {
        int sign = 0;
        std::int64_t itemid = 0;
        std::int64_t count = 0;
        std::int64_t userid = 0;
        std::shared_ptr<PropCell> cell;
        std::weak_ptr<BackpackGiveDialog> dialog;
    };
    // How a buy or a give changes its cell (optitemsucc).
    static constexpr int kBought = 1;
    static constexpr int kGiven = 2;

    explicit BackpackModel(Catalogue catalogue);

    // --- the item list ---
    // The registry's list, taken when the screen is built.
    void takeNewPropList(std::shared_ptr<const std::vector<std::string>> list);
    void listSent() { m_awaitingList = true; }
    bool awaitingList() const { return m_awaitingList; }
    // Records, texts, marks and cells from the list reply's items.
    PageChanges recvPropListData(const FieldTable& items);
    // Whether the registry's list names the id; each entry is read once.
    bool findTeXiaoProp(std::int64_t id) const;
    // The first item record of that id, or nullptr.
    PropRecord* findProp(std::int64_t id);
    const PropRecord* findProp(std::int64_t id) const;
    // Removes every item record of that id.
    void removePropByData(std::int64_t id);
    CatalogueTextView textsOf(const PropRecord& record) const { return m_texts.at(record.texts); }
    const std::shared_ptr<PropCellList>& page(int number) const { return m_cells.page(number); }
    bool lists(int page, const PropCell* cell) const { return cell && m_cells.page(page)->holds(cell); }

    // --- requests out, each answered oldest first ---
    void sent(OptRequest request);
    void sent(BuyRequest request);
    void sent(GiveRequest request);
    std::optional<OptRequest> takeOpt();
    std::optional<BuyRequest> takeBuy();
    std::optional<GiveRequest> takeGive();
    // The operation of the oldest use or sell out from the page; 0 for none.
    int curOpt(int page) const;

    // --- answers that the server did ---
    // A sell: the cell loses the units and leaves both its lists when empty.
    PageChanges optPropSuccess(const OptRequest& sell);
    // A use: the item loses the units, the gains are merged and every cell is
    // made again; std::nullopt when the used cell is no longer listed.
    std::optional<PageChanges> refreshData(const OptRequest& use, const FieldTable& gainedItems);
    // A buy (kBought) or give (kGiven) of `count` units of the item.
    PageChanges optitemsucc(std::int64_t itemId, const std::shared_ptr<PropCell>& cell, std::int64_t count, int kind,
                            int page);

    std::vector<PropRecord> m_props;  // reply order; the source of every rebuild
    BackpackCells m_cells;
    int m_curLayerIdx = 1;
    std::int64_t m_curPropNum = 0;  // units of the oldest use or sell out
    std::int64_t optItemNum = 0;    // units of the oldest buy or give out
    std::shared_ptr<const std::vector<std::string>> m_newPropList;

private:
    template <class Request>
    struct Out {
        std::uint64_t seq = 0;
        Request request;
    };
    template <class Request>
    std::optional<Request> takeOldest(std::deque<Out<Request>>& out);

    void readCatalogue(PropRecord& record);
    void buildCells();
    // The cell the item has now on the page: the request's own while it is
    // listed, else the item's first.
    std::shared_ptr<PropCell> cellNow(int page, const std::shared_ptr<PropCell>& cell, std::int64_t id) const;
    // Takes the cell out of the page's list; the page's grid is built again.
    void removeProp(int page, const PropCell& cell, PageChanges& changes);
    // Brings the other list and the item record in line after the page's
    // cell changed by `delta` units (or left the page's list).
    void refreshPropByData(const PropCell& cell, int page, bool removed, std::int64_t delta, PageChanges& changes);
    void nameOldest();

    Catalogue m_catalogue;
    CatalogueTextTable m_texts;
    mutable std::unordered_set<std::int64_t> m_newPropIds;
    mutable std::size_t m_newPropsRead = 0;
    bool m_awaitingList = false;
    std::uint64_t m_sent = 0;
    std::deque<Out<OptRequest>> m_opts;
    std::deque<Out<BuyRequest>> m_buys;
    std::deque<Out<GiveRequest>> m_gives;
};
