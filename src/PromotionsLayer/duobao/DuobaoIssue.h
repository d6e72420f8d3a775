#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string>

// One issue of the ticket treasure draw as the issue list gives it. Numbers
// may come as digit texts; an absent or unreadable one reads as 0.
struct DuobaoIssue {
    // What the player can do with the issue, decided by the first that holds.
    enum State : int { NOT_JOINED = 0, JOINED = 1, FULL = 2, DRAWN = 3 };

    std::int64_t id = 0;
    std::string name;
    std::int64_t status = 0;   // 1 drawn
    std::int64_t status1 = 0;  // 1 the player has joined
    std::int64_t prize = 0;    // tickets one entry costs
    std::int64_t type = 0;     // ticket kind, 1 to 3
    std::int64_t allnum = 0;   // places in all
    std::int64_t nownum = 0;   // places taken
    std::string picpth;
    std::optional<std::int64_t> time;  // seconds until the issue ends
    std::int64_t count = 0;    // the player's entries

    static DuobaoIssue fromReply(const FieldTable& row);

    State state() const;
    // Whole percent of the places taken; 1 for any share below one percent
    // but above none; 0 for an issue without places.
    std::int64_t progress() const;
    std::int64_t placesLeft() const;
    // The issue's picture file, when its name is a picture name; none
    // (logged, naming `screen`) otherwise.
    std::optional<std::string> picturePath(std::string_view screen) const;
};
