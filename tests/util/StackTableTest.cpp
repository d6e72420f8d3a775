#include "src/util/lists/StackTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Table = StackTable<std::string>;

// Reads from wherever the cursor stands, not from the front, and leaves it at the end. Callers
// that want the whole list must reset it first.
std::vector<std::string> readAll(Table& table)
{
    std::vector<std::string> read;
    while (auto element = table.getNextElement()) read.push_back(*element);
    return read;
}

TEST(StackTableTest, NewTableHasNothingToRead)
{
    auto table = Table::create();
    EXPECT_FALSE(table.isHaveNext());
    EXPECT_EQ(table.getNextElement(), std::nullopt);
    EXPECT_EQ(table.getIdx(), 0u);
    EXPECT_EQ(table.getElementAtIdx(1), std::nullopt);
}

TEST(StackTableTest, CursorWalksFromTheFrontAndResets)
{
    auto table = Table::create();
    table.pushElements(std::vector<std::string>{"a", "b"});
    table.pushElement("c");
    EXPECT_EQ(readAll(table), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.getNextElement(), std::nullopt) << "a fourth read gives nothing";
    EXPECT_EQ(table.getIdx(), 3u) << "and leaves the cursor";

    table.resetIdx();
    EXPECT_EQ(table.getNextElement(), "a");
    table.setIdx(7);
    EXPECT_FALSE(table.isHaveNext()) << "a cursor past the end has no next element";
    EXPECT_EQ(table.getElementAtIdx(2), "b");
}

TEST(StackTableTest, InsertingBeforeTheCursorRereadsTheElementThere)
{
    auto table = Table::create();
    table.pushElements(std::vector<std::string>{"a", "b"});
    ASSERT_EQ(table.getNextElement(), "a");
    // The list becomes z, a, b while the cursor stays at 1, so the next read returns a for the
    // second time.
    table.insert(1, "z");
    EXPECT_EQ(table.getIdx(), 1u) << "the cursor does not move";
    EXPECT_EQ(readAll(table), (std::vector<std::string>{"a", "b"})) << "z lies behind the cursor";
    table.resetIdx();
    EXPECT_EQ(readAll(table), (std::vector<std::string>{"z", "a", "b"}));

    // Position 4 is one past the three elements and appends. Positions 0 and 9 lie outside 1 to
    // size + 1 and are ignored.
    table.insert(4, "end");
    table.insert(0, "never");
    table.insert(9, "never");
    EXPECT_EQ(table.getAllElement(), (std::vector<std::string>{"z", "a", "b", "end"}));
}

TEST(StackTableTest, TheListGivenOutIsTheTableItself)
{
    auto table = Table::create();
    table.getAllElement().push_back("x");
    EXPECT_EQ(table.getNextElement(), "x");

    table.removeAllElement();
    EXPECT_TRUE(table.getAllElement().empty());
    EXPECT_EQ(table.getIdx(), 0u);
}

}  // namespace
