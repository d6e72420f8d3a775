/*
 * Turns a row of the issue list into a value and derives the state, the whole percent and the
 * picture path from it. These are worked out from the fields on each call, so nothing derived can
 * go stale.
 */
#include "src/PromotionsLayer/duobao/DuobaoIssue.h"

#include "engine/Log.h"
#include "src/util/PictureName.h"

namespace {

constexpr const char* kPictureFolder = "src/PromotionsLayer/res/jiangquanduobao/allpic/";

}  // namespace

DuobaoIssue DuobaoIssue::fromReply(const FieldTable& row)
{
    DuobaoIssue issue;
    issue.id = row["id"].asInt();
    issue.name = row["act_name"].asString();
    issue.status = row["status"].asInt();
    issue.status1 = row["status1"].asInt();
    issue.prize = row["prize"].asInt();
    issue.type = row["prize_type"].asInt();
    issue.allnum = row["play_num"].asInt();
    issue.nownum = row["playing_num"].asInt();
    issue.picpth = row["pic_path"].asString();
    issue.time = row["time"].optInt();
    issue.count = row["count"].asInt();
    return issue;
}

// The order matters: a full issue the player has joined reads FULL, not JOINED. A row without
// either place count compares 0 with 0 and reads FULL too, unless it is drawn.
DuobaoIssue::State DuobaoIssue::state() const
{
    if (status == 1) return DRAWN;
    // Only equality: an issue over its places is still open to the server.
    if (nownum == allnum) return FULL;
    if (status1 == 1) return JOINED;
    return NOT_JOINED;
}

std::int64_t DuobaoIssue::progress() const
{
    if (allnum <= 0) return 0;
    // 1 of 300 is 0.33 and shows as 1; 199 of 200 is 99.5 and is cut to 99. There is no upper cap:
    // 12 of 10 gives 120.
    const double percent = static_cast<double>(nownum) / static_cast<double>(allnum) * 100;
    if (percent > 0 && percent < 1) return 1;
    return static_cast<std::int64_t>(percent);
}

std::optional<std::string> DuobaoIssue::picturePath(std::string_view screen) const
{
    if (isSafePictureName(picpth)) return kPictureFolder + picpth + ".png";
    engine::logLine(std::string(screen) + ": issue " + std::to_string(id) + " names the picture \"" + picpth +
                    "\", which is no picture name; the placeholder shows");
    return std::nullopt;
}
