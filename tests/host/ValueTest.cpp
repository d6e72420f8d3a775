/*
 * Checks that toString() gives the same text from a value being given up as from one that is kept,
 * for texts, numbers and the empty string.
 */
#include "host/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(ValueTest, ATextReadsTheSameWhetherCopiedOrHandedOver)
{
    const std::string description = "礼包内包含：1000金币,10钻石,冰冻技能x1,锁定技能x1";
    for (const host::Value& value : {host::Value(description), host::Value(1234567), host::Value("")}) {
        const std::string copied = value.toString();
        // The loop's values are const, so a copy is moved from.
        host::Value handedOver = value;
        EXPECT_EQ(std::move(handedOver).toString(), copied);
    }
    EXPECT_EQ(host::Value(description).toString(), description);
    EXPECT_EQ(host::Value(-42).toString(), "-42");
}

}  // namespace
