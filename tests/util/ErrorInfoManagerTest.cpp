/*
 * Checks that error texts are collected only while the global switch is on and a message is given,
 * and that each collected text is also handed to the host. The list outlives a single test, so the
 * tests compare it with its size at their start.
 */
#include "src/util/error/ErrorInfoManager.h"

#include "engine/WallClock.h"
#include "tests/update/ErrorHookFixture.h"

#include <regex>

namespace {

class ErrorInfoManagerTest : public ErrorHookTest {
protected:
    void TearDown() override
    {
        // The switch is global, so leaving it on would make later tests collect errors too.
        is_print_error_info = false;
        ErrorHookTest::TearDown();
    }
};

TEST_F(ErrorInfoManagerTest, CollectsNothingWhileSwitchedOffOrWithoutAMessage)
{
    const auto before = ErrorInfoManager::errorInfoList().size();
    ErrorInfoManager::addErrorInfo("ignored");
    is_print_error_info = true;
    ErrorInfoManager::addErrorInfo(std::nullopt);
    EXPECT_EQ(ErrorInfoManager::errorInfoList().size(), before);
    EXPECT_TRUE(host->printedErrors.empty());
}

TEST_F(ErrorInfoManagerTest, CollectsAFramedDatedTextAndHandsItToTheHost)
{
    is_print_error_info = true;
    const auto before = ErrorInfoManager::errorInfoList().size();
    engine::ScopedWallClock clock(1700000000);
    // The percent signs must come out unchanged, which fails if the message is ever used as a
    // format string.
    ErrorInfoManager::addErrorInfo("50% %s gone");
    ErrorInfoManager::addErrorInfo("second");

    const auto& list = ErrorInfoManager::errorInfoList();
    ASSERT_EQ(list.size(), before + 2);
    const auto& text = list[before];
    EXPECT_EQ(list[before + 1].find("LOBBY ERROR: second\n") != std::string::npos, true) << "oldest first";
    const std::string rule(43, '=');
    const auto date = engine::WallClock::dateOf(1700000000);
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    // The day is compared exactly but the time only by its shape. At least one numbered line must
    // stand between the message and the closing rule.
    const std::regex shape(rule + "\n" + day + " \\d\\d:\\d\\d:\\d\\d\nLOBBY ERROR: 50% %s gone\n(#\\d+ [^\n]*\n)+" + rule + "\n");
    EXPECT_TRUE(std::regex_match(text, shape)) << text;
    ASSERT_EQ(host->printedErrors.size(), 2u);
    EXPECT_EQ(host->printedErrors[0], text);
}

}  // namespace
