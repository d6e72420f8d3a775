/*
 * Checks how the opened level gift is found from what it yielded, and the two tables that hold the
 * gifts. Each gift yields the next one, so the row wanted has the id just below the last level
 * gift gained. The table tests guard what this rests on: the run of ids and the agreement of both
 * tables.
 */
#include "src/backpack/LevelGiftPanel.h"

#include "src/data/ItemTable.h"
#include "src/util/protobuf/FieldTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

// Builds the gained list in the form a server answer gives it, one unit for each id.
FieldTable gained(const std::vector<std::int64_t>& ids)
{
    auto items = nlohmann::json::array();
    for (auto id : ids) items.push_back({{"id", id}, {"count", 1}});
    return FieldTable::fromJson(items);
}

// Items that are no level gifts are skipped: {100007, 200001} still gives 100006. With no level
// gift at all the answer is the last one, 100013. For 100001 the id below is 100000, which has no
// row, so the result is empty.
TEST(LevelGiftPanel, TheLastGainedLevelGiftNamesTheOneOpened)
{
    struct Case {
        std::vector<std::int64_t> ids;
        std::optional<std::int64_t> row;
    };
    const std::vector<Case> cases{
        {{100005}, 100004},
        {{100013}, 100012},
        {{}, 100013},  // the last gift yields none
        {{200001}, 100013},
        {{100003, 100007}, 100006},
        {{100007, 200001}, 100006},
        {{100001}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto row = openedGiftRow(gained(c.ids));
        EXPECT_EQ(row ? std::optional(row->ID) : std::nullopt, c.row);
    }
    const auto row = openedGiftRow(gained({100005}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Gold, 8000);
    EXPECT_EQ(row->Diamond, 30);
    EXPECT_EQ(row->Frost, 4);
    EXPECT_EQ(row->Lock, 4);
}

TEST(LevelGiftTable, HoldsThirteenGiftsInOrder)
{
    const auto rows = Gradegiftbag::rows();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.front().Name, "新手礼包(3级)");
    EXPECT_EQ(rows.back().Gold, 1000000);
    EXPECT_FALSE(getGiftDataById(100000));
    EXPECT_TRUE(Gradegiftbag::isLevelGift(100013));
    EXPECT_FALSE(Gradegiftbag::isLevelGift(100014));
}

TEST(ItemTable, FindsRowsById)
{
    const auto gift = backpack::findRow(100006);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Name, "等级礼包(25级)");
    // Gift 100006 holds one of gift 100007, the same step of one that openedGiftRow takes
    // backwards.
    EXPECT_EQ(gift->Quantity, "100007:1");
    EXPECT_EQ(gift->Bean, 20000);
    EXPECT_EQ(gift->Describe, "礼包内包含：2万金币,50钻石,冰冻技能x6,锁定技能x6");
    EXPECT_FALSE(gift->perconsume);
    EXPECT_FALSE(backpack::findRow(999));
    // Every level gift holds the gold of its level-gift row.
    for (const auto& row : Gradegiftbag::rows()) {
        const auto item = backpack::findRow(row.ID);
        ASSERT_TRUE(item) << row.ID;
        EXPECT_EQ(item->Bean, row.Gold) << row.ID;
    }
}

}  // namespace
