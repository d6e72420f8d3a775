/*
 * Turns one row of the issue list into a DuobaoIssue and derives from its raw fields the state,
 * the places left, the percentage and the picture file. The derivations change nothing in the
 * issue, so they may be called in any order.
 */
#include "src/PromotionsLayer/duobao/DuobaoIssue.h"

#include "engine/Log.h"
#include "src/util/text/PictureName.h"

#include <algorithm>

namespace {

constexpr const char* kPictureFolder = "src/PromotionsLayer/res/jiangquanduobao/allpic/";

}  // namespace

DuobaoIssue DuobaoIssue::fromReply(const FieldTable& row)
{
    DuobaoIssue issue;
    issue.id = row.read<std::int64_t>("id").value_or(0);
    issue.name = row.read<std::string>("act_name").value_or("");
    issue.status = row.read<std::int64_t>("status").value_or(0);
    issue.status1 = row.read<std::int64_t>("status1").value_or(0);
    issue.prize = row.read<std::int64_t>("prize").value_or(0);
    issue.type = row.read<std::int64_t>("prize_type").value_or(0);
    issue.allnum = row.read<std::int64_t>("play_num").value_or(0);
    issue.nownum = row.read<std::int64_t>("playing_num").value_or(0);
    issue.picpth = row.read<std::string>("pic_path").value_or("");
    // Kept optional, unlike the other numbers, so that a missing time can be told from 0 seconds.
    issue.time = row.read<std::int64_t>("time");
    issue.count = row.read<std::int64_t>("count").value_or(0);
    return issue;
}

DuobaoIssue::State DuobaoIssue::state() const
{
    // The order decides: an issue the player has joined with 100 of 100 places taken is FULL, and
    // once status is 1 it is DRAWN.
    if (status == 1) return DRAWN;
    // Only equality: an issue over its places is still open to the server.
    if (nownum == allnum) return FULL;
    if (status1 == 1) return JOINED;
    return NOT_JOINED;
}

std::int64_t DuobaoIssue::placesLeft() const
{
    // Counts far apart or below 0 leave no place rather than wrap.
    std::int64_t left = 0;
    if (nownum < 0 || __builtin_sub_overflow(allnum, nownum, &left)) return 0;
    // With 120 taken of 100 the difference is -20, which becomes 0.
    return std::max<std::int64_t>(left, 0);
}

std::int64_t DuobaoIssue::progress() const
{
    if (allnum <= 0) return 0;
    const double percent = static_cast<double>(nownum) / static_cast<double>(allnum) * 100;
    // The cast below cuts off the fraction, so 1 of 300 (0.33) would show as 0 without this line;
    // 2 of 3 gives 66.
    if (percent > 0 && percent < 1) return 1;
    return static_cast<std::int64_t>(percent);
}

std::optional<std::string> DuobaoIssue::picturePath(std::string_view screen) const
{
    // The name comes from the reply and becomes part of a file path, so it is checked before it is
    // joined to the folder.
    if (isSafePictureName(picpth)) return kPictureFolder + picpth + ".png";
    engine::logLine(std::string(screen) + ": issue " + std::to_string(id) + " names the picture \"" + picpth +
                    "\", which is no picture name; the placeholder shows");
    return std::nullopt;
}
