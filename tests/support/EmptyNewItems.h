#pragma once

#include "src/backpack/BackpackManager.h"

// The registry of new items is the program's one list: a fixture holding
// this starts and ends each test with it empty.
class EmptyNewItems {
public:
    EmptyNewItems() { BackpackManager::getInstance().clearNewPropList(); }
    ~EmptyNewItems() { BackpackManager::getInstance().clearNewPropList(); }
    EmptyNewItems(const EmptyNewItems&) = delete;
    EmptyNewItems& operator=(const EmptyNewItems&) = delete;
};
