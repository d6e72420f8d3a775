#include "sim/EntryTable.h"
#include "src/entries.h"

// One line per host entry a scenario may `call`, e.g.
//     entry("runBackpackLayer", &runBackpackLayer),
// The command channel's own entries are reached as the host reaches them:
// `reply` for funcReceiveCommandFromHost, `broken` for funcConnectBroken.
const EntryTable& EntryTable::hostEntries()
{
    static const EntryTable table({
        entry("script_error_hook", &script_error_hook),
        entry("runBackpackLayer", &runBackpackLayer),
        entry("runUserCenterLayer", &runUserCenterLayer),
        entry("runUserCenterLayerBindMobile", &runUserCenterLayerBindMobile),
        entry("runLevelAndVIPInfoLayer", &runLevelAndVIPInfoLayer),
        entry("loadingiconpic", &loadingiconpic),
        entry("refreshimage", &refreshimage),
        entry("runEverydayRegisterLayer", &runEverydayRegisterLayer),
        entry("runOnlineRewardlogolLayer", &runOnlineRewardlogolLayer),
        entry("runOnlineRewardLayer", &runOnlineRewardLayer),
        entry("runLoginActiveLayer", &runLoginActiveLayer),
        entry("runSportLayer", &runSportLayer),
        entry("setmessage", &setmessage),
        entry("runPromotionsLayer", &runPromotionsLayer),
        entry("runShuangjieLayer", &runShuangjieLayer),
        entry("runShuangjieSport", &runShuangjieSport),
        entry("runRankListLayer", &runRankListLayer),
    });
    return table;
}
