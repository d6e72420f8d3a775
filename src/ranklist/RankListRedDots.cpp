/*
 * Walks a fixed list of six red dot types through the host bridge, so it needs no screen or page
 * object to work.
 */
#include "src/ranklist/RankListRedDots.h"

#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"

void removeRankListRedDots()
{
    constexpr int kRankListDots[] = {RED_DOT_TYPE::PHB_ZRPH,    RED_DOT_TYPE::PHB_LQJL_TH, RED_DOT_TYPE::PHB_LQJL_JQ,
                                     RED_DOT_TYPE::PHB_LQJL_BY, RED_DOT_TYPE::PHB_LQJL_ZX, RED_DOT_TYPE::PHB_LQJL_MR};
    const auto& bridge = HostBind();
    for (const int dot : kRankListDots) bridge.removeRedDot(dot);
}
