/*
 * Registers the toast as the manager's prompt maker; a maker already set stays, so calling this
 * again changes nothing.
 */
#include "src/ui/dialogs/WaitPrompts.h"

#include "src/net/alternative/NetWaittingTipsManager.h"
#include "src/ui/dialogs/PromptLayer.h"

void useToastForWaitPrompts()
{
    auto& tips = NetWaittingTipsManager::getInstanceFunc();
    if (tips.hasPromptMaker()) return;
    tips.setPromptMaker([](const std::string& text, double seconds) { return PromptLayer::create(text, seconds); });
}
