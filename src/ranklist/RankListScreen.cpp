/*
 * Ties the red dots' registration to the cleanup of the screen.
 */
#include "src/ranklist/RankListScreen.h"

#include "src/ranklist/RankListRedDots.h"

namespace ranklist {

void RankListScreen::onCleanup() { removeRankListRedDots(); }

}  // namespace ranklist
