/*
 * Opens the backpack screen on the running scene under its run tag.
 */
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"
#include "src/ui/screen/HostEntry.h"

void runBackpackLayer()
{
    openOnRunningScene("runBackpackLayer", [] { return BackpackLayer::create(); }, {.tag = BackpackLayer::kRunTag});
}
