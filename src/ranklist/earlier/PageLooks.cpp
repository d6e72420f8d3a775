/*
 * Keeps the texts, pictures and badge of the five kinds as one table row per kind, shared by its
 * today and yesterday pages. The row is found by arithmetic on the page number, so the rows must
 * stay in the order of the kind menu in RankKinds.cpp.
 */
#include "src/ranklist/earlier/PageLooks.h"

#include "src/config/RedDot.h"
#include "src/ranklist/RankKinds.h"

#include <algorithm>

namespace ranklist::earlier {
namespace {

// Shared by the online time and star of the day rows, whose rewards are the same.
constexpr std::array<std::string_view, 4> kOnlineRewards = {"第1名：30万金币；第2名：10万金币；", "第3名：5万金币；",
                                                            "第4-10名：2万金币；", "第11-20名：1万金币。"};

const PageLook kLooks[] = {
    {"RANK_TODAY_PURCHASE", "RANK_YESTERDAY_PURCHASE", "label-czje.png", "jr-thb.png", "zr-thb.png",
     {"第1名：200万奖券；第2名：50万奖券；", "第3名：20万奖券；", "第4-10名：5万奖券；", "第11-20名：2万奖券。"}, 210,
     "tip-thb.png", RED_DOT_TYPE::PHB_LQJL_TH},
    {"RANK_TODAY_LOTTERY", "RANK_YESTERDAY_LOTTERY", "label-hdjq.png", "jr-jqdr.png", "zi-jqdr.png",
     {"第1名：100万金币；第2名：30万金币；", "第3名：10万金币；", "第4-10名：5万金币；", "第11-20名：2万金币。"}, 245,
     "tip-jqdr.png", RED_DOT_TYPE::PHB_LQJL_JQ},
    {"RANK_TODAY_FISHING", "RANK_YESTERDAY_FISHING", "label-hdyf.png", "jr-bydr.png", "zr-bydr.png",
     {"第1名：50万金币；第2名：20万金币；", "第3名：10万金币；", "第4-10名：5万金币；", "第11-20名：2万金币。"}, 245,
     "tip-bydr.png", RED_DOT_TYPE::PHB_LQJL_BY},
    {"RANK_TODAY_ONLINE", "RANK_YESTERDAY_ONLINE", "label-zxsc.png", "jr-zxsc.png", "zr-zxsc.png", kOnlineRewards, 265,
     "tip-zxsc.png", RED_DOT_TYPE::PHB_LQJL_ZX},
    {"RANK_TODAY_LIKE_LIST", "RANK_YESTERDAY_LIKE_LIST", "label-hzcs.png", "jr-mrzx.png", "zr-mrzx.png", kOnlineRewards,
     245, "tip-mrph.png", RED_DOT_TYPE::PHB_LQJL_MR},
};

}  // namespace

const PageLook& lookOfPage(int page)
{
    const int clamped = std::clamp(page, kFirstRankPage, kLastRankPage);
    // Pages 3 and 4 both give row 1; page 0 is first raised to 1 and gives row 0, and page 12 is
    // lowered to 10 and gives row 4.
    return kLooks[(clamped - 1) / 2];
}

}  // namespace ranklist::earlier
