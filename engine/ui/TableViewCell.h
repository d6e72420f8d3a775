#pragma once

#include "engine/Node.h"

#include <cstddef>
#include <memory>

namespace engine::ui {

// One row of a table view: the view places it and keeps its index; the
// row's content goes below it.
class TableViewCell : public Node {
public:
    static std::shared_ptr<TableViewCell> create() { return std::make_shared<TableViewCell>(); }

    std::string_view typeName() const override { return "TableViewCell"; }

    std::size_t getIdx() const { return idx_; }
    void setIdx(std::size_t idx) { idx_ = idx; }

private:
    std::size_t idx_ = 0;
};

}  // namespace engine::ui
