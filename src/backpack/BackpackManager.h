#pragma once

#include <memory>
#include <string>
#include <vector>

// The registry of items the player obtained outside the backpack since it
// was last closed: item ids as decimal texts, in the order registered,
// duplicates kept. It lives in memory only.
class BackpackManager {
public:
    using PropList = std::vector<std::string>;

    // The one registry, created empty on first use.
    static BackpackManager& getInstance();

    // Appends the ids in order; a non-empty list switches the lobby's
    // backpack badge on.
    void setNewPropList(const PropList& ids);
    // The list itself: whoever holds it sees later registrations, until the
    // registry is cleared.
    const std::shared_ptr<PropList>& getNewPropList() const { return m_newPropList; }
    // Starts a new empty list; holders of the old one keep its entries. The
    // badge is left as it is.
    void clearNewPropList() { m_newPropList = std::make_shared<PropList>(); }

private:
    BackpackManager() = default;

    std::shared_ptr<PropList> m_newPropList = std::make_shared<PropList>();
};
