#pragma once

#include "src/ranklist/earlier/RankListMenu.h"

namespace ranklist::live {

// The kind menu as it stands beside the live leaderboard screen: every frame,
// and the rectangles' size, the common sheet's coin ("res/common/common.plist",
// which the live screen does not load); each button 6 left of and 10 below
// its rectangle's lower-left corner. No screen creates this menu: the live
// screen has none.
const earlier::RankListMenuLook& menuLook();

}  // namespace ranklist::live
