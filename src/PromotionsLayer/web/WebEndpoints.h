/*
 * Table of the web scripts the promotions call, each with its path and its query keys. A request
 * supplies only values, which are matched to an entry's keys by position, so the order of the keys
 * is part of each entry's contract with its callers. The entries are compile-time constants shared
 * by every file that includes them.
 */
#pragma once

#include "src/ui/web/WebEndpoint.h"

// Every request of the promotions.
namespace WebEndpoints {

inline constexpr WebEndpoint getConfig{"/www/index.php/Web/Actinfo/getConfig.php",
                                       {"channelid", "flag", "userid", "version"}};
inline constexpr WebEndpoint oneshop{"/www/index.php/Web/Actinfo/oneshop.php", {"userid"}};
inline constexpr WebEndpoint getdata{"/www/index.php/Web/Actinfo/getdata.php", {"userid", "spread_id"}};
inline constexpr WebEndpoint rushshop{"/www/index.php/Web/Actinfo/rushshop.php",
                                      {"userid", "typeid", "shopid", "spread_id"}};
inline constexpr WebEndpoint jqdb{"/www/index.php/Web/Actinfo/jqdb.php", {"userid"}};
inline constexpr WebEndpoint joinjqdb{"/www/index.php/Web/Actinfo/joinjqdb.php", {"userid", "num", "act_id"}};
inline constexpr WebEndpoint jqdbstatus{"/www/index.php/Web/Actinfo/jqdbstatus.php", {"act_id"}};
// Same script as the next entry but without "page". A request must supply the values its entry's
// keys call for, so two values go with this entry and three with the next.
inline constexpr WebEndpoint userRecordPages{"/www/index.php/Web/Actinfo/userRecord.php", {"userid", "act_id"}};
inline constexpr WebEndpoint userRecordPage{"/www/index.php/Web/Actinfo/userRecord.php", {"userid", "act_id", "page"}};
inline constexpr WebEndpoint getAllrecord{"/www/index.php/Web/Actinfo/getAllrecord.php", {"userid"}};
inline constexpr WebEndpoint jqdbgoodDetail{"/www/index.php/Web/jqdbgood/detail.php", {"userid", "act_id"}};
inline constexpr WebEndpoint turntable{"/www/index.php/Web/Actinfo/turntable.php", {"userid"}, true};
inline constexpr WebEndpoint crazyLottery{"/www/index.php/Web/Actinfo/crazyLottery.php", {"userid"}, true};
inline constexpr WebEndpoint fund{"/www/index.php/Web/Actinfo/fund.php", {"userid"}};
inline constexpr WebEndpoint investinfo{"/www/index.php/Web/Actinfo/investinfo.php", {"userid"}, true};
inline constexpr WebEndpoint invest{"/www/index.php/Web/Actinfo/invest.php", {"userid", "type", "id"}, true};
inline constexpr WebEndpoint jrkllist{"/www/index.php/Web/Actinfo/jrkllist.php", {"userid"}};
inline constexpr WebEndpoint exchange{"/www/index.php/Web/Actinfo/exchange.php", {"userid", "type"}};
// Shares the script name of getdata but has another path and no "spread_id", so the two cannot be
// swapped.
inline constexpr WebEndpoint olderGetdata{"/index.php/Actinfo/getdata.php", {"userid"}};

}  // namespace WebEndpoints
