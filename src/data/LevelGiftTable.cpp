/*
 * Keeps the contents of the level gifts and finds a gift's row by its id. getGiftDataById() scans
 * the span from rows() and returns a copy, or std::nullopt for an id without a row.
 */
#include "src/data/LevelGiftTable.h"

#include <algorithm>
#include <array>

namespace Gradegiftbag {
namespace {

// The size is written out: a fourteenth row needs it raised, and a size set too high would append
// default rows.
constexpr std::array<Row, 13> kRows{{
    {100001, "新手礼包(3级)", 1000, 10, 1, 1, 0, 0},
    {100002, "新手礼包(5级)", 2000, 15, 2, 2, 0, 0},
    {100003, "新手礼包(10级)", 4000, 20, 3, 3, 0, 0},
    {100004, "新手礼包(15级)", 8000, 30, 4, 4, 0, 0},
    {100005, "新手礼包(20级)", 12000, 40, 5, 5, 0, 0},
    {100006, "新手礼包(25级)", 20000, 50, 6, 6, 0, 0},
    {100007, "新手礼包(30级)", 30000, 60, 7, 7, 0, 0},
    {100008, "新手礼包(35级)", 50000, 70, 8, 8, 0, 0},
    {100009, "新手礼包(40级)", 80000, 80, 9, 9, 0, 0},
    {100010, "新手礼包(45级)", 150000, 90, 10, 10, 0, 0},
    {100011, "新手礼包(50级)", 250000, 100, 11, 11, 0, 0},
    {100012, "新手礼包(55级)", 550000, 200, 12, 12, 0, 0},
    {100013, "新手礼包(60级)", 1000000, 250, 13, 13, 0, 0},
}};

}  // namespace

std::span<const Row> rows() { return kRows; }

// Tests the id range only and does not look in kRows, so both limits have to follow the table's
// ids.
bool isLevelGift(std::int64_t itemId) { return itemId >= kFirstGiftId && itemId <= kLastGiftId; }

}  // namespace Gradegiftbag

std::optional<Gradegiftbag::Row> getGiftDataById(std::int64_t id)
{
    const auto all = Gradegiftbag::rows();
    const auto found = std::find_if(all.begin(), all.end(), [id](const auto& row) { return row.ID == id; });
    if (found == all.end()) return std::nullopt;
    return *found;
}
