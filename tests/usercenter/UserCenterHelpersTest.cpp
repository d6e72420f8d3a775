/*
 * Checks the small pure functions behind the player center, for the experience bar, head pictures,
 * photo state and phone mask, mostly with tables of inputs and results that need no scene or host.
 */
#include "src/usercenter/ExperiencePercent.h"
#include "src/usercenter/HeadPicture.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/usercenter/ProfileFaceIcon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ExperiencePercentTest, RoundsTheShareToTwoDecimalsAsFixedPointFormattingDoes)
{
    struct Case {
        std::int64_t exp, nextexp;
        int percent;
    };
    // Exact ties go to the even digit: 0.125 becomes 0.12, but 0.375 becomes 0.38. 1 of 200 is no
    // tie, as the double for 0.005 lies slightly above it, and gives 1. The last row shows the
    // limits: 150 of 100 stays at 100, and negative values give 0.
    const Case cases[] = {
        {41, 100, 41},   {1, 3, 33},    {2, 3, 67},  {1, 8, 12},  // 0.125 is written 0.12
        {3, 8, 38},      {1, 200, 1},   {1, 201, 0}, {999, 1000, 100},
        {29, 100, 29},  // 0.29 * 100 is 28.999... in binary: rounded, not cut
        {0, 100, 0},     {0, 0, 0},     {5, 0, 0},  // no next level: empty, not a division by zero
        {150, 100, 100}, {-5, 100, 0},  {5, -100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(experiencePercent(c.exp, c.nextexp), c.percent) << c.exp << " of " << c.nextexp;
    }
}

TEST(HeadPictureTest, BoxesGiveOddHeadsForMenAndEvenHeadsForWomen)
{
    // Box 3, for example, gives head 5 for men and 6 for women.
    for (int box = 1; box <= 6; ++box) {
        EXPECT_EQ(HeadPicture::idForBox(box, HeadPicture::kMale), box * 2 - 1);
        EXPECT_EQ(HeadPicture::idForBox(box, HeadPicture::kFemale), box * 2);
    }
    EXPECT_EQ(HeadPicture::imageFor(8), "icon/touxiang_8.png");
    EXPECT_EQ(HeadPicture::normalisedSex(0), 0);
    EXPECT_EQ(HeadPicture::normalisedSex(1), 1);
    EXPECT_EQ(HeadPicture::normalisedSex(7), 1);
    // Head 12 is the last valid one. An id outside the range falls back to the first head of the
    // given sex: 13 with sex 0 gives 2, and 0 with sex 1 gives 1.
    EXPECT_EQ(HeadPicture::normalisedId(12, 1), 12);
    EXPECT_EQ(HeadPicture::normalisedId(13, 0), 2);
    EXPECT_EQ(HeadPicture::normalisedId(0, 1), 1);
}

TEST(ProfileFaceIconTest, FollowsThePhotoStateTable)
{
    struct Case {
        const char* state;
        const char* currentUrl;
        const char* delivered;
        std::optional<std::string> icon;
    };
    // An empty icon and no icon are different results: state "1" passes on the delivered address
    // even when it is empty, while nullopt gives no icon at all. State "2" yields NOCUSTOM only if
    // there is a current address.
    const Case cases[] = {
        {"1", "http://x/a.png", "http://x/b.png", "http://x/b.png"},
        {"1", "", "", ""},  // uploaded, but nothing delivered to this center
        {"2", "http://x/a.png", "", "NOCUSTOM"},
        {"2", "", "http://x/b.png", std::nullopt},
        {"0", "http://x/a.png", "http://x/b.png", std::nullopt},
        {"", "http://x/a.png", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profileFaceIcon(c.state, c.currentUrl, c.delivered), c.icon) << c.state << " " << c.currentUrl;
    }
}

TEST(PhoneNumberMaskTest, ShowsOnlyTheEndsOfALongEnoughNumber)
{
    // Three characters stay at the front and four at the end, so eight leave a single star. Seven
    // or fewer would be shown whole by that rule and are starred throughout.
    EXPECT_EQ(maskedPhoneNumber("13812345678"), "138****5678");
    EXPECT_EQ(maskedPhoneNumber("12345678"), "123*5678");
    EXPECT_EQ(maskedPhoneNumber("1234567"), "*******");
    EXPECT_EQ(maskedPhoneNumber(""), "");
    EXPECT_EQ(maskedPhoneNumber("一二三四五六七八"), "一二三*五六七八") << "counted in characters, not bytes";
}

}  // namespace
