#pragma once

#include "src/ui/BaseLayer.h"

#include <string_view>

namespace ranklist {

// What both leaderboard screens are: named RankListLayer, modal, and taking
// the leaderboards' red dots away with them, whichever screen registered
// them.
class RankListScreen : public BaseLayer {
public:
    static constexpr std::string_view kRunName = "RankListLayer";

    std::string_view typeName() const override { return kRunName; }
    bool isModal() const override { return true; }
    void onCleanup() override;
};

}  // namespace ranklist
