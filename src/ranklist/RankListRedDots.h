#pragma once

// Unregisters the leaderboards' red dots (the yesterday button and the five
// claim buttons) with the host, whichever rank-list screen registered them.
void removeRankListRedDots();
