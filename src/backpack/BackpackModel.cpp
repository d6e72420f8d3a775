/*
 * Applies the item list and the server's answers to the item records and to the page cells made
 * from them, and returns a PageChanges telling which pages to show anew. A list reply or a use
 * rewrites the records and rebuilds the cells; a sell, buy or give edits one cell in place, then
 * its item record through refreshPropByData. Records and cells hold their counts separately, so
 * both must change by the same units. Pages are numbered from 1, their bits in PageChanges from 0.
 */
#include "src/backpack/BackpackModel.h"

#include "engine/Log.h"
#include "src/util/numbers/CreditAmount.h"
#include "src/util/protobuf/FieldTable.h"
#include "src/util/text/StringUtils.h"

#include <algorithm>
#include <utility>

namespace {

// Refuses empty text and signs: "-5" fails, "007" passes.
bool isDecimalDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void logNoCell(std::int64_t id)
{
    engine::logLine("backpack: item " + std::to_string(id) + " has no cell now; its cells stay as they are");
}

}  // namespace

BackpackModel::BackpackModel(Catalogue catalogue) : m_catalogue(std::move(catalogue)) {}

void BackpackModel::takeNewPropList(std::shared_ptr<const std::vector<std::string>> list)
{
    m_newPropList = std::move(list);
    // The set and the read position belong to one list, so both start over with a new one; a
    // position kept from the old list would skip the new one's first entries.
    m_newPropIds.clear();
    m_newPropsRead = 0;
}

PageChanges BackpackModel::recvPropListData(const FieldTable& items)
{
    m_awaitingList = false;
    m_props.clear();
    m_props.reserve(items.size());
    // Records refer to their texts through a handle into this table, so the two are emptied
    // together.
    m_texts.clear();
    m_texts.reserve(items.size());
    for (const auto& item : items) {
        auto& record = m_props.emplace_back(PropRecord::fromFields(item));
        readCatalogue(record);
        record.isShowTeXiao = findTeXiaoProp(record.id);
    }
    buildCells();
    return PageChanges::everyPage();
}

void BackpackModel::readCatalogue(PropRecord& record)
{
    record.texts = m_texts.add([&] { return m_catalogue.texts(record.id); });
}

void BackpackModel::buildCells() { m_cells.classify(m_props, m_catalogue.isForSale); }

// A const lookup that fills a mutable cache: with 3 entries read and 2 appended since, only those
// 2 are parsed.
bool BackpackModel::findTeXiaoProp(std::int64_t id) const
{
    if (!m_newPropList) return false;
    // Entries registered since the last look are read now; one that is not
    // a decimal id names no item.
    for (; m_newPropsRead < m_newPropList->size(); ++m_newPropsRead) {
        const auto& entry = (*m_newPropList)[m_newPropsRead];
        if (isDecimalDigits(entry)) m_newPropIds.insert(Str2Int(entry));
    }
    return m_newPropIds.contains(id);
}

const PropRecord* BackpackModel::findProp(std::int64_t id) const
{
    const auto found = std::find_if(m_props.begin(), m_props.end(), [id](const auto& prop) { return prop.id == id; });
    return found == m_props.end() ? nullptr : &*found;
}

PropRecord* BackpackModel::findProp(std::int64_t id)
{
    return const_cast<PropRecord*>(std::as_const(*this).findProp(id));
}

void BackpackModel::removePropByData(std::int64_t id)
{
    std::erase_if(m_props, [id](const auto& prop) { return prop.id == id; });
}

// --- requests out ---

void BackpackModel::nameOldest(const OptRequest* opt, const BuyRequest* buy, const GiveRequest* give)
{
    m_curPropNum = opt ? opt->count : 0;
    if (buy && (!give || buy->sentAt < give->sentAt)) {
        optItemNum = buy->count;
    } else {
        optItemNum = give ? give->count : 0;
    }
}

// --- answers ---

std::shared_ptr<PropCell> BackpackModel::cellNow(int page, const std::shared_ptr<PropCell>& cell,
                                                 std::int64_t id) const
{
    // A rebuild makes new cells, so the request's own may no longer be listed; the item's first
    // cell on that page then stands in. Callers must expect null.
    return lists(page, cell.get()) ? cell : m_cells.page(page)->firstOf(id);
}

PageChanges BackpackModel::optPropSuccess(const OptRequest& sell)
{
    PageChanges changes;
    const std::int64_t id = sell.cell->id;
    changes.cell = cellNow(sell.page, sell.cell, id);
    if (!changes.cell) {
        logNoCell(id);
        return changes;
    }
    auto& cell = *changes.cell;
    // Selling 3 of 10 leaves 7 and marks a recount; selling all 10 takes the cell off the page and
    // marks a regrid.
    cell.count -= sell.count;
    const bool emptied = cell.count <= 0;
    if (emptied) {
        removeProp(sell.page, cell, changes);
    } else {
        changes.recount.set(static_cast<std::size_t>(sell.page - 1));
    }
    refreshPropByData(cell, sell.page, emptied, -sell.count, changes);
    return changes;
}

std::optional<PageChanges> BackpackModel::refreshData(const OptRequest& use, const FieldTable& gainedItems)
{
    // Checked before anything changes, so a nullopt leaves records and cells as they were.
    if (!lists(use.page, use.cell.get())) return std::nullopt;
    const std::int64_t usedId = use.cell->id;
    // The used units go before the gains are merged: using the last unit of an item that yields 2
    // of itself removes the record, then appends a new one with count 2, marked as new.
    if (auto* used = findProp(usedId)) {
        used->count -= use.count;
        if (used->count == 0) removePropByData(usedId);
    }
    for (const auto& item : gainedItems) {
        const auto gained = PropRecord::fromFields(item);
        if (gained.count < 0) {
            engine::logLine("backpack: a use gains " + std::to_string(gained.count) + " of item " +
                            std::to_string(gained.id) + ", below 0; not counted");
            continue;
        }
        if (auto* record = findProp(gained.id)) {
            // Without a total the record keeps both its count and its mark.
            if (const auto total = raisedTotal(record->count, gained.count, "backpack: use gain")) {
                record->count = *total;
                record->isShowTeXiao = false;
            }
            continue;
        }
        auto& added = m_props.emplace_back(gained);
        readCatalogue(added);
        added.isShowTeXiao = true;
    }
    buildCells();
    return PageChanges::everyPage();
}

PageChanges BackpackModel::optitemsucc(std::int64_t itemId, const std::shared_ptr<PropCell>& cell, std::int64_t count,
                                       int kind, int page)
{
    PageChanges changes;
    changes.cell = cellNow(page, cell, itemId);
    if (!changes.cell) {
        logNoCell(itemId);
        return changes;
    }
    // Any kind other than kBought subtracts.
    const std::int64_t change = kind == kBought ? count : -count;
    changes.cell->count += change;
    changes.recount.set(static_cast<std::size_t>(page - 1));
    refreshPropByData(*changes.cell, page, false, change, changes);
    return changes;
}

void BackpackModel::removeProp(int page, const PropCell& cell, PageChanges& changes)
{
    const std::int32_t dataIndex = cell.dataIndex;
    std::erase_if(m_cells.page(page)->cells, [dataIndex](const PropCell* listed) { return listed->dataIndex == dataIndex; });
    changes.regrid.set(static_cast<std::size_t>(page - 1));
}

void BackpackModel::refreshPropByData(const PropCell& cell, int page, bool removed, std::int64_t delta,
                                      PageChanges& changes)
{
    const int other = BackpackCells::otherPage(page, cell);
    if (other >= 1 && other <= BackpackCells::kPages) {
        const auto bit = static_cast<std::size_t>(other - 1);
        if (removed) {
            std::erase(m_cells.page(other)->cells, &cell);
            changes.regrid.set(bit);
        } else {
            // The count needs no second edit, because both lists point to the same cell; the other
            // page only has to show it again.
            changes.recount.set(bit);
        }
    }
    // The record takes the signed change even when the cell has left its lists, and stays while
    // its own count is not 0.
    if (auto* record = findProp(cell.id)) {
        record->count += delta;
        if (record->count == 0) removePropByData(cell.id);
    }
}
