#pragma once

#include "engine/ui/TableViewCell.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRank.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One row of the double-festival ranking: its background across the row, a
// medal at its left end on the first three rows, and the rank, nickname and
// boxes opened. The list reuses rows, so every fill sets all of them.
class ShuangjieRankRow : public engine::ui::TableViewCell {
public:
    static constexpr int kMedalRows = 3;

    static std::shared_ptr<ShuangjieRankRow> create(engine::Size size);

    std::string_view typeName() const override { return "ShuangjieRankRow"; }

    // Shows `entry` as the row at `idx` (from 0, the top row).
    void fill(const ShuangjieRank::Entry& entry, std::size_t idx);

    const std::shared_ptr<engine::Sprite>& medal() const { return medal_; }

private:
    void build(engine::Size size);

    std::shared_ptr<engine::Sprite> medal_;
    std::shared_ptr<engine::Label> rank_;
    std::shared_ptr<engine::Label> name_;
    std::shared_ptr<engine::Label> count_;
};
