#pragma once

#include "src/PromotionsLayer/duobao/DuobaoIssue.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include <memory>

class ScreenLayout;
namespace engine {
class Node;
}

// The join page of an open issue: the issue, the entries to send (stepped
// by its buttons within the places left), their price in tickets, the join
// (or join again) button, the player's entries so far, the back button and
// the countdown texts.
class DuobaoJoinPage {
public:
    DuobaoJoinPage(JiangquanduobaoLayer& panel, DuobaoIssue::State state, const DuobaoIssue& issue)
        : panel_(panel), state_(state), issue_(issue)
    {
    }

    // Builds the page; null when its layout is incomplete.
    std::shared_ptr<engine::Node> joinDuobaoLayer();
    // The page's countdown texts, once built.
    const JiangquanduobaoLayer::CountdownPage& countdown() const { return countdown_; }

    // The player's entries in `issue` and the button to their numbers, on
    // a join or details page: shown when `joined`.
    static void showJoined(JiangquanduobaoLayer& panel, ScreenLayout& layout, bool joined, const DuobaoIssue& issue);

private:
    void fillJoinControls(ScreenLayout& layout);

    JiangquanduobaoLayer& panel_;
    DuobaoIssue::State state_;
    const DuobaoIssue& issue_;
    JiangquanduobaoLayer::CountdownPage countdown_;
};
