#include "sim/EntryTable.h"
#include "src/entries.h"

// One line per host entry a scenario may `call`, e.g.
//     entry("runBackpackLayer", &runBackpackLayer, {}),
// The command channel's own entries are reached as the host reaches them:
// `reply` for funcReceiveCommandFromHost, `broken` for funcConnectBroken.
const EntryTable& EntryTable::hostEntries()
{
    static const EntryTable table({
        entry("script_error_hook", &script_error_hook, {"MESSAGE"}),
        entry("runBackpackLayer", &runBackpackLayer, {}),
        entry("runUserCenterLayer", &runUserCenterLayer, {}),
        entry("runUserCenterLayerBindMobile", &runUserCenterLayerBindMobile, {}),
        entry("runLevelAndVIPInfoLayer", &runLevelAndVIPInfoLayer, {"PARAMETERS"}),
        entry("loadingiconpic", &loadingiconpic, {}),
        entry("refreshimage", &refreshimage, {"FILE_NAME", "URL"}),
        entry("runEverydayRegisterLayer", &runEverydayRegisterLayer, {"PARAMETERS"}),
        entry("runOnlineRewardlogolLayer", &runOnlineRewardlogolLayer, {"PARAMETERS"}),
        entry("runOnlineRewardLayer", &runOnlineRewardLayer, {"PARAMETERS"}),
        entry("runLoginActiveLayer", &runLoginActiveLayer, {"URL"}),
        entry("runSportLayer", &runSportLayer, {"CHANNEL_NAME", "SPREAD_ID", "CONTROL_VERSION"}),
        entry("setmessage", &setmessage, {"MESSAGE"}),
        entry("runPromotionsLayer", &runPromotionsLayer, {"CHANNEL_NAME", "SPREAD_ID", "CONTROL_VERSION"}),
        entry("runShuangjieLayer", &runShuangjieLayer, {}),
        entry("runShuangjieSport", &runShuangjieSport, {}),
        entry("runRankListLayer", &runRankListLayer, {}),
    });
    return table;
}
