/*
 * Checks that a stack trace taken from a caught exception describes the place of the throw and not
 * that of the catch. Errors are thrown at a chosen recursion depth and caught in one common frame,
 * so their traces should differ by the depth. Traces are compared by their number of lines, one
 * line per frame.
 */
#include "src/util/error/StackTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Must stay a real recursion with one frame per level, or the line counts below would not differ.
// noinline stops the calls from being folded into the caller.
[[gnu::noinline]] void throwAtDepth(int depth)
{
    if (depth > 0) {
        throwAtDepth(depth - 1);
        asm volatile("");  // keeps the call from becoming a jump
        return;
    }
    throw std::runtime_error("deep");
}

std::exception_ptr caughtFromDepth(int depth)
{
    try {
        throwAtDepth(depth);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(StackTraceTest, StackOfAnErrorIsTheOneWhereItWasThrown)
{
    const auto shallow = caughtFromDepth(0);
    const auto deep = caughtFromDepth(30);
    const auto shallowTrace = StackTrace::atThrow(shallow);
    const auto deepTrace = StackTrace::atThrow(deep);
    ASSERT_TRUE(shallowTrace);
    ASSERT_TRUE(deepTrace);
    // Thirty more frames were on the stack at the throw, none at the catch.
    EXPECT_GE(lineCount(*deepTrace), lineCount(*shallowTrace) + 30);
    EXPECT_EQ(deepTrace->rfind("#0 ", 0), 0u);
}

TEST(StackTraceTest, EarlierErrorKeepsItsOwnStackAfterLaterThrows)
{
    const auto deep = caughtFromDepth(30);
    const auto before = StackTrace::atThrow(deep);
    // Later throws must not overwrite the trace that belongs to the earlier exception.
    for (int i = 0; i < 3; ++i) caughtFromDepth(0);
    EXPECT_EQ(StackTrace::atThrow(deep), before);
}

TEST(StackTraceTest, CurrentStackHasFramesAndNoErrorHasNone)
{
    EXPECT_GT(lineCount(StackTrace::current()), 1u);
    EXPECT_FALSE(StackTrace::atThrow(nullptr));
}

}  // namespace
