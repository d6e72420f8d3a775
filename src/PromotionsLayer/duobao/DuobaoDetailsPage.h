#pragma once

#include "src/PromotionsLayer/duobao/DuobaoIssue.h"

#include <memory>

class JiangquanduobaoLayer;
namespace engine {
class Node;
}

// The details page of a full or drawn issue: the draw's figures from its
// details (waiting for the draw, or the winning number and its winner), the
// player's entries, and the back button.
class DuobaoDetailsPage {
public:
    DuobaoDetailsPage(JiangquanduobaoLayer& panel, DuobaoIssue::State state, const DuobaoIssue& issue)
        : panel_(panel), state_(state), issue_(issue)
    {
    }

    // Builds the page; null (logged) while the issue has no details yet, or
    // when its layout is incomplete.
    std::shared_ptr<engine::Node> detailsLayer();

private:
    JiangquanduobaoLayer& panel_;
    DuobaoIssue::State state_;
    const DuobaoIssue& issue_;
};
