/*
 * Appends newly obtained item ids in place, so holders of the current list see them, and lights
 * the badge; an empty batch does neither.
 */
#include "src/backpack/BackpackManager.h"

#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"

BackpackManager& BackpackManager::getInstance()
{
    static BackpackManager registry;
    return registry;
}

void BackpackManager::setNewPropList(const PropList& ids)
{
    if (ids.empty()) return;
    m_newPropList->insert(m_newPropList->end(), ids.begin(), ids.end());
    HostBind().setRedDotStatus(RED_DOT_TYPE::DT_BB, true);
}
