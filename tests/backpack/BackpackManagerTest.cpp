/*
 * Checks the registry of new items and its link to the badge: registering items appends them and
 * switches the badge on, while clearing touches the list alone. The tests read the list through
 * getNewPropList and the badge through the calls the host recorded.
 */
#include "src/backpack/BackpackManager.h"

#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "tests/support/EmptyNewItems.h"
#include "tests/support/SystemTest.h"

#include <gtest/gtest.h>

namespace {

class BackpackManagerTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        rebuildHostBind();
    }

    // Counts switches in either direction, so it also reveals a call that turns the badge off.
    std::size_t badgeSwitches() const { return host->callsNamed("host_setRedDotStatus").size(); }

    EmptyNewItems emptyNewItems;
    BackpackManager& registry = BackpackManager::getInstance();
};

TEST_F(BackpackManagerTest, IsOneRegistry) { EXPECT_EQ(&BackpackManager::getInstance(), &registry); }

TEST_F(BackpackManagerTest, AnEmptyRegistrationAddsNothingAndLeavesTheBadge)
{
    registry.setNewPropList({});
    EXPECT_TRUE(registry.getNewPropList()->empty());
    EXPECT_EQ(badgeSwitches(), 0u);
}

TEST_F(BackpackManagerTest, EveryRegistrationAppendsAndSwitchesTheBadgeOn)
{
    registry.setNewPropList({"100002"});
    registry.setNewPropList({"100002", "100005"});
    // A repeated id is kept twice, since registering appends without looking for duplicates.
    EXPECT_EQ(*registry.getNewPropList(), (BackpackManager::PropList{"100002", "100002", "100005"}));
    EXPECT_EQ(host->callsNamed("host_setRedDotStatus"),
              (std::vector<std::string>{"host_setRedDotStatus 5 true", "host_setRedDotStatus 5 true"}));
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), true);
}

TEST_F(BackpackManagerTest, ClearingStartsANewListAndLeavesTheOldOneToItsHolders)
{
    registry.setNewPropList({"100002"});
    // The held pointer keeps the old list alive. Clearing must put a new list in its place,
    // because emptying the shared one would change it for this holder too.
    const auto held = registry.getNewPropList();
    registry.clearNewPropList();
    EXPECT_TRUE(registry.getNewPropList()->empty());
    EXPECT_EQ(*held, (BackpackManager::PropList{"100002"}));
    EXPECT_EQ(badgeSwitches(), 1u);  // clearing leaves the badge alone
}

}  // namespace
