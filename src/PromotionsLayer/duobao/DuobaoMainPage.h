#pragma once

#include "src/PromotionsLayer/duobao/DuobaoIssue.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include <memory>

namespace engine {
class Node;
}

// The ticket treasure draw's main page: one item per listed issue, whose
// button opens the issue, the panel's countdown, and the buttons to the
// rules and to the player's records.
class DuobaoMainPage {
public:
    explicit DuobaoMainPage(JiangquanduobaoLayer& panel) : panel_(panel) {}

    // Builds the page on the panel, asking for each issue's draw details;
    // null when its layout is incomplete.
    std::shared_ptr<engine::Node> createmain();
    // The page's countdown texts, once built.
    const JiangquanduobaoLayer::CountdownPage& countdown() const { return countdown_; }

private:
    std::shared_ptr<engine::Node> createduobaoitem(DuobaoIssue::State state, const DuobaoIssue& issue);

    JiangquanduobaoLayer& panel_;
    JiangquanduobaoLayer::CountdownPage countdown_;
};
