#pragma once

#include <array>
#include <string_view>

namespace ranklist::earlier {

// What the earlier leaderboard shows of one kind, on its today page (odd
// number) and its yesterday page (the even number after it).
struct PageLook {
    std::string_view todayEvent;
    std::string_view yesterdayEvent;
    std::string_view heading;  // over the value column
    std::string_view todayPicture;
    std::string_view yesterdayPicture;
    std::array<std::string_view, 4> rewardPieces;
    double firstLineX;              // where the first reward line starts in the box
    std::string_view tipPicture;    // in the claim tip
    int claimBadge;                 // RED_DOT_TYPE of the yesterday page's claim button
};

// The look of page 1 to 10 (numbers outside are taken as the nearest page).
const PageLook& lookOfPage(int page);

inline bool isTodayPage(int page) { return page % 2 == 1; }

}  // namespace ranklist::earlier
