/*
 * Checks which entries of the activity list are let in and what their tabs are called. Admission
 * turns an entry into its code or into nothing, depending on the code, its open state and, for
 * some codes, the name or the version check.
 */
#include "src/PromotionsLayer/ActivityAdmission.h"

#include <gtest/gtest.h>

namespace {

TEST(ActivityAdmissionTest, AdmitsByCodeOpenStateNameAndVersion)
{
    struct Case {
        const char* entry;
        bool versionPasses;
        // Empty when the entry is refused.
        std::optional<int> admitted;
    };
    // Numbers may arrive as text. Code 104 goes by its name and is let in even with isopen 0, but
    // the name must be the text "10.01", not the number 10.01. Code 105 needs both an open state
    // and a passed version check. A missing, null or non-numeric code is refused.
    const Case cases[] = {
        {R"({"action":101,"isopen":1})", true, 101},
        {R"({"action":"101","isopen":"1"})", true, 101},
        {R"({"action":101,"isopen":0})", true, std::nullopt},
        {R"({"action":129,"isopen":1})", true, 129},
        {R"({"action":106,"isopen":1})", true, 106},
        {R"({"action":104,"isopen":0,"activename":"10.01"})", true, 104},
        {R"({"action":104,"isopen":1,"activename":"10.02"})", true, std::nullopt},
        {R"({"action":104,"isopen":1,"activename":10.01})", true, std::nullopt},
        {R"({"action":105,"isopen":1})", true, 105},
        {R"({"action":105,"isopen":1})", false, std::nullopt},
        {R"({"action":105,"isopen":0})", true, std::nullopt},
        {R"({"action":103,"isopen":1})", true, std::nullopt},
        {R"({"action":"abc","isopen":1})", true, std::nullopt},
        {R"({"action":null,"isopen":1})", true, std::nullopt},
        {R"({"isopen":1})", true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto entry = FieldTable::parseJson(c.entry);
        ASSERT_TRUE(entry);
        EXPECT_EQ(ActivityAdmission::admittedCode(*entry, c.versionPasses), c.admitted) << c.entry;
    }
}

TEST(ActivityAdmissionTest, BlankTabsHaveNoLabel)
{
    EXPECT_EQ(ActivityAdmission::tabLabel(101), "限时抢购");
    EXPECT_EQ(ActivityAdmission::tabLabel(120), "一元抢购");
    // An unknown code such as 999 gets an empty label too, just like the known codes with a blank
    // tab.
    for (int code : {104, 105, 106, 999}) EXPECT_EQ(ActivityAdmission::tabLabel(code), "") << code;
}

}  // namespace
