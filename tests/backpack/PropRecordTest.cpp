/*
 * Checks how a backpack record is read from loosely typed JSON and how catalogue texts are stored.
 * Each JSON item is turned into a FieldTable first and PropRecord reads from that, so the cases
 * cover both steps together. The text table is filled through callables that build the texts, and
 * gives back handles that are later resolved to views.
 */
#include "src/backpack/CatalogueTextTable.h"
#include "src/backpack/PropRecord.h"
#include "src/util/protobuf/FieldTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

TEST(PropRecordTest, ReadsTheListFieldsWhateverElseTheItemCarries)
{
    struct Case {
        const char* what;
        json item;
        // Filled by position: the third number is stackable, so the first case has 99 there
        // although its JSON names type before stackable.
        PropRecord expected;
    };
    // The refused kind 4294967297 is 2^32 + 1, which a plain cast to 32 bits would turn into 1;
    // the expected 0 shows the difference.
    const std::vector<Case> cases{
        {"every field",
         {{"id", 100002}, {"count", 250}, {"type", 1}, {"stackable", 99}, {"sell", 1}, {"itemlevel", 5}, {"itemtype", 2}},
         {100002, 250, 99, 1, 1, 5, 2}},
        {"fields the backpack does not read, and names that only look alike",
         {{"ids", 1}, {"id", 7}, {"types", 3}, {"counts", 9}, {"count", 4}, {"name", "x"}, {"items", json::array()}},
         {7, 4, 0, 0, 0, 0, 0}},
        {"numbers written as text", {{"id", "42"}, {"count", "3"}, {"sell", "no"}}, {42, 3, 0, 0, 0, 0, 0}},
        {"absent fields read as 0", {{"id", 5}}, {5, 0, 0, 0, 0, 0, 0}},
        {"a kind or level outside 32 bits, or a fraction, is refused, never narrowed",
         {{"id", 6}, {"type", 4294967297LL}, {"itemlevel", 1.5}, {"count", 2}},
         {6, 2, 0, 0, 0, 0, 0}},
        {"a list instead of an item", json::array({1, 2, 3}), {0, 0, 0, 0, 0, 0, 0}},
    };
    // The text goes with every check, because a failure inside the loop would not tell which case
    // it belongs to.
    for (const auto& c : cases) {
        const auto record = PropRecord::fromFields(FieldTable::fromJson(c.item));
        EXPECT_EQ(record.id, c.expected.id) << c.what;
        EXPECT_EQ(record.count, c.expected.count) << c.what;
        EXPECT_EQ(record.stackable, c.expected.stackable) << c.what;
        EXPECT_EQ(record.type, c.expected.type) << c.what;
        EXPECT_EQ(record.sell, c.expected.sell) << c.what;
        EXPECT_EQ(record.itemlevel, c.expected.itemlevel) << c.what;
        EXPECT_EQ(record.itemtype, c.expected.itemtype) << c.what;
    }
}

TEST(CatalogueTextTableTest, KeepsEachTextAsHandedOverWhileTheTableGrows)
{
    CatalogueTextTable table;
    // Long enough to live on the heap, so a move passes on the same characters. A short string may
    // sit inside the string object and change address when moved.
    std::string description(200, 'd');
    const char* handedOver = description.data();
    const auto first = table.add([&] { return CatalogueTexts{"道具1", "Picture_Gift01", std::move(description)}; });
    const auto empty = table.add([] { return CatalogueTexts{}; });
    // A host may answer a text attribute with a number.
    const auto number = table.add([] { return CatalogueTexts{std::int64_t{42}, "icon", ""}; });
    std::vector<std::uint32_t> more;
    // Enough entries to make the table grow after the first handle was given out; that handle is
    // resolved only afterwards.
    for (int i = 0; i < 5000; ++i) {
        more.push_back(
            table.add([i] { return CatalogueTexts{"name" + std::to_string(i), "icon", std::string(40, 'x')}; }));
    }

    const auto view = table.at(first);
    EXPECT_EQ(view.name, "道具1");
    EXPECT_EQ(view.displayid, "Picture_Gift01");
    EXPECT_EQ(view.discrip, std::string(200, 'd'));
    // Moved in, never copied: the host's own characters.
    EXPECT_EQ(view.discrip.data(), handedOver);
    EXPECT_TRUE(table.at(empty).name.empty() && table.at(empty).displayid.empty() && table.at(empty).discrip.empty());
    EXPECT_EQ(table.at(number).name, "42");
    EXPECT_EQ(table.at(more.back()).name, "name4999");
    EXPECT_EQ(table.at(more.back()).discrip, std::string(40, 'x'));
    EXPECT_TRUE(table.at(CatalogueTextTable::kNone).name.empty());
    // A handle from before the clear must read as empty texts, not as old ones.
    table.clear();
    EXPECT_TRUE(table.at(first).name.empty());
}

}  // namespace
