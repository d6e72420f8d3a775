#include "src/everyday_register/everydayRegisterLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignInDays.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kCells = 42;

// The calendar as rows of text: "(3)" a day outside the month, "[3]"
// today, "3*" a day with a check mark.
std::vector<std::string> rowsOf(const engine::Node& calendar)
{
    std::vector<std::string> rows;
    for (int cell = 0; cell < kCells; ++cell) {
        auto day = calendar.getChildByTag<engine::Sprite>(cell);
        if (!day) {
            ADD_FAILURE() << "no cell " << cell;
            return rows;
        }
        EXPECT_TRUE(day->hasImage()) << day->getImageName();
        const auto number = day->getChildByName<engine::Label>("dayNumber");
        std::string text = number ? number->getString() : "?";
        if (day->getImageName() == "qd_calendar_other.png") text = "(" + text + ")";
        if (day->getImageName() == "qd_calendar_today.png") text = "[" + text + "]";
        if (const auto mark = day->getChildByName<engine::Sprite>("signedMark")) {
            EXPECT_EQ(mark->getImageName(), "qd_calendar_check.png");
            text += "*";
        }
        if (cell % 7 == 0) {
            rows.emplace_back();
        } else {
            rows.back() += ' ';
        }
        rows.back() += text;
    }
    return rows;
}

class CalendarTest : public ScreenTest {
protected:
    std::shared_ptr<everydayRegisterLayer> open()
    {
        auto window = everydayRegisterLayer::create_layer();
        scene->addChild(window);
        return window;
    }

    void index(const engine::LocalDate& today, std::int32_t days)
    {
        const nlohmann::json fields = {{"coutinueCount", 0}, {"totalCount", 0}, {"days", days},
                                       {"now", timeOf(today) * 1000}, {"status", 0}};
        ASSERT_TRUE(deliver(819, "QianDaoProto.QianDaoIndexResp", fields));
    }

    engine::ScopedWallClock deviceClock{timeOf({2024, 2, 29})};
};

TEST_F(CalendarTest, ShowsTheMonthOfTodaySundayFirstWithTheSignedDaysOfTheRecord)
{
    struct Case {
        const char* month;
        std::optional<engine::LocalDate> replyToday;  // none: no record yet, the device's date
        std::int32_t days;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"begins on a Sunday",
         engine::LocalDate{2024, 9, 10},
         maskOf({1, 10, 30}),
         {"1* 2 3 4 5 6 7", "8 9 [10]* 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
          "29 30* (1) (2) (3) (4) (5)", "(6) (7) (8) (9) (10) (11) (12)"}},
        {"begins on a Saturday and needs the sixth row",
         engine::LocalDate{2025, 3, 31},
         maskOf({1, 30}),
         {"(23) (24) (25) (26) (27) (28) 1*", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
          "23 24 25 26 27 28 29", "30* [31] (1) (2) (3) (4) (5)"}},
        {"of 28 days, every bit set: days outside the month get no mark",
         engine::LocalDate{2026, 2, 1},
         -1,
         {"[1]* 2* 3* 4* 5* 6* 7*", "8* 9* 10* 11* 12* 13* 14*", "15* 16* 17* 18* 19* 20* 21*",
          "22* 23* 24* 25* 26* 27* 28*", "(1) (2) (3) (4) (5) (6) (7)", "(8) (9) (10) (11) (12) (13) (14)"}},
        {"of the device's date before any record, in a leap year",
         std::nullopt,
         0,
         {"(28) (29) (30) (31) 1 2 3", "4 5 6 7 8 9 10", "11 12 13 14 15 16 17", "18 19 20 21 22 23 24",
          "25 26 27 28 [29] (1) (2)", "(3) (4) (5) (6) (7) (8) (9)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        auto window = open();
        if (c.replyToday) index(*c.replyToday, c.days);
        const auto calendar = window->data_create();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->getChildrenCount(), static_cast<std::size_t>(kCells));
        EXPECT_EQ(rowsOf(*calendar), c.rows);
        window->removeFromParent();
    }
}

TEST_F(CalendarTest, LaysTheWeeksOutTopDownFromSundayOnTheLeftWithinItsSize)
{
    auto window = open();
    const auto calendar = window->data_create();
    EXPECT_EQ(calendar->getParent(), nullptr) << "the caller places it";
    const auto at = [&](int cell) { return calendar->getChildByTag(cell)->getPosition(); };
    const auto size = calendar->getContentSize();
    for (int cell = 0; cell < kCells; ++cell) {
        const auto place = at(cell);
        EXPECT_TRUE(place.x > 0 && place.x < size.width && place.y > 0 && place.y < size.height) << cell;
        if (cell % 7 != 0) {
            EXPECT_GT(place.x, at(cell - 1).x) << cell;
            EXPECT_EQ(place.y, at(cell - 1).y) << cell;
        }
        if (cell >= 7) {
            EXPECT_LT(place.y, at(cell - 7).y) << cell;
        }
    }
}

}  // namespace
