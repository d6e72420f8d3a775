/*
 * Checks removal by value from a vector, and a bound method that holds its object weakly. The two
 * helpers share no state.
 */
#include "src/util/callbacks/SelfHandler.h"
#include "src/util/lists/RemoveTableByValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RemoveCase {
    std::vector<int> list;
    int value;
    bool all;
    int removed;
    std::vector<int> left;
};

TEST(RemoveTableByValueTest, RemovesFirstOrAllKeepingOrder)
{
    const RemoveCase cases[] = {
        {{7, 1, 7, 7, 2}, 7, true, 3, {1, 2}},
        {{7, 1, 7, 7, 2}, 7, false, 1, {1, 7, 7, 2}},
        {{1, 2}, 9, true, 0, {1, 2}},
        {{}, 1, true, 0, {}},
    };
    // Copied by value because the call edits the list in place. From {7, 1, 7, 7, 2}, removing all
    // 7s returns 3 and leaves {1, 2}.
    for (auto c : cases) {
        EXPECT_EQ(remove_table_by_value(c.list, c.value, c.all), c.removed);
        EXPECT_EQ(c.list, c.left);
    }
}

struct Greeter {
    std::string greet(const std::string& name) { return prefix + name; }
    std::string prefix = "hi ";
};

TEST(SelfHandlerTest, BindsWeaklyAndGivesNothingForNoMethod)
{
    auto greeter = std::make_shared<Greeter>();
    auto bound = self_handler(greeter, &Greeter::greet);
    ASSERT_TRUE(bound);
    EXPECT_EQ((*bound)("bo"), "hi bo");
    EXPECT_NE(self_handler(greeter, &Greeter::greet), bound) << "every call gives a new function";

    std::string (Greeter::*none)(const std::string&) = nullptr;
    EXPECT_EQ(self_handler(greeter, none), nullptr);

    // Drops the last owner. The function outlives the object and then returns an empty string, the
    // default of its result type.
    greeter.reset();
    EXPECT_EQ((*bound)("bo"), "") << "a gone object is not called";
}

}  // namespace
