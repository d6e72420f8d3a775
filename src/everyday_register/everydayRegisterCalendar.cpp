#include "src/everyday_register/everydayRegisterLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <chrono>
#include <string>

namespace {

constexpr int kWeeks = 6;
constexpr int kWeekDays = 7;
constexpr double kCellWidth = 80;
constexpr double kCellHeight = 56;
constexpr const char* kMonthDayFrame = "qd_calendar_day.png";
constexpr const char* kOtherMonthDayFrame = "qd_calendar_other.png";
constexpr const char* kTodayFrame = "qd_calendar_today.png";
constexpr const char* kSignedMarkFrame = "qd_calendar_check.png";
constexpr const char* kDayNumberFont = "src/everyday_register/res/qd_number.fnt";

// What a 6 x 7 Sunday-first grid needs to know of a month.
struct MonthShape {
    int daysBeforeFirst = 0;  // cells of the previous month in the first row
    int days = 0;
    int previousMonthDays = 0;
};

MonthShape shapeOf(engine::LocalDate date)
{
    using namespace std::chrono;
    const year_month shown{year{date.year}, month{static_cast<unsigned>(date.month)}};
    return {static_cast<int>(weekday{sys_days{shown / 1}}.c_encoding()),
            static_cast<int>(static_cast<unsigned>((shown / last).day())),
            static_cast<int>(static_cast<unsigned>(((shown - months{1}) / last).day()))};
}

}  // namespace

// The month of `serverTime` as a calendar of 42 day cells, tagged 0 to 41
// from the top row's Sunday; the caller places it. Cells before the first and
// after the last show the neighbouring months' days on a background of their
// own, so every row is full.
std::shared_ptr<engine::Node> everydayRegisterLayer::data_create() const
{
    const MonthShape month = shapeOf(serverTime);
    auto calendar = engine::Node::create();
    calendar->setName("calendar");
    calendar->setAnchorPoint({0.5, 0.5});
    calendar->setContentSize({kCellWidth * kWeekDays, kCellHeight * kWeeks});

    for (int cell = 0; cell < kWeeks * kWeekDays; ++cell) {
        const int day = cell - month.daysBeforeFirst + 1;
        const bool inMonth = day >= 1 && day <= month.days;
        const int shownDay = day < 1 ? day + month.previousMonthDays : inMonth ? day : day - month.days;
        const char* frame = !inMonth ? kOtherMonthDayFrame : day == serverTime.day ? kTodayFrame : kMonthDayFrame;

        auto background = engine::Sprite::createWithSpriteFrameName(frame);
        background->setName("calendarDay");
        const int row = cell / kWeekDays;
        const int column = cell % kWeekDays;
        background->setPosition(kCellWidth * (column + 0.5), kCellHeight * (kWeeks - row - 0.5));

        auto number =
            engine::Label::createWithBMFont(kDayNumberFont, std::to_string(shownDay), engine::TextHAlignment::CENTER);
        number->setName("dayNumber");
        number->setPosition(kCellWidth / 2, kCellHeight / 2);
        background->addChild(number);

        // The record only speaks of this month's days.
        if (inMonth && isDaySigned(day)) {
            auto mark = engine::Sprite::createWithSpriteFrameName(kSignedMarkFrame);
            mark->setName("signedMark");
            mark->setPosition(kCellWidth - 18, 15);
            background->addChild(mark, 1);
        }
        calendar->addChild(background, 0, cell);
    }
    return calendar;
}
