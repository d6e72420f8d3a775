#pragma once

#include <cstdint>
#include <memory>

class JiangquanduobaoLayer;
struct DuobaoRecord;
namespace engine {
class Node;
}

// The popup of the player's records of drawn issues, one row each: a row's
// button opens the issue's numbers, or, for a prize the player won and has
// not claimed, the prize form in a web view on the popup.
class DuobaoRecordsPopup {
public:
    // `player`: the player as the records request went out.
    DuobaoRecordsPopup(JiangquanduobaoLayer& panel, std::int64_t player) : panel_(panel), player_(player) {}

    void openRecordsPopup();

private:
    static std::shared_ptr<engine::Node> createRecordRow(JiangquanduobaoLayer& panel, const DuobaoRecord& record,
                                                         const std::weak_ptr<engine::Node>& popup,
                                                         std::int64_t player);
    static void sendlotteryuserinfo(engine::Node& recordsPopup, std::int64_t issueId);

    JiangquanduobaoLayer& panel_;
    std::int64_t player_;
};
