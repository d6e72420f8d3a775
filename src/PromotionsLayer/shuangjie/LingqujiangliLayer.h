#pragma once

#include "engine/Geometry.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieBoxes.h"
#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {
class TableView;
class TableViewCell;
}  // namespace engine::ui

// The double-festival chest rewards: the modal list of the items that one
// opening of boxes gave, each with its name from the item table and its
// count. The main page sends the opening and hands the list its items when
// the server answers, so the answer still counts when the list was closed
// before it came. Either button closes the list and the chest.
class LingqujiangliLayer : public BaseLayer {
public:
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/LingqujiangliLayer.csb";
    static constexpr std::string_view kRowFrame = "lingjiangbgbg01.png";
    static constexpr double kRowGap = 10;
    static constexpr double kListHeight = 180;
    static constexpr double kFontSize = 25;
    // The list's lower-left corner, under the panel's title.
    static constexpr engine::Vec2 kListOrigin{358, 250};

    // `closed` runs when a button closes the list (the main page's chest).
    static std::shared_ptr<LingqujiangliLayer> create(std::function<void()> closed);

    explicit LingqujiangliLayer(std::function<void()> closed) : closed_(std::move(closed)) {}
    std::string_view typeName() const override { return "LingqujiangliLayer"; }
    bool isModal() const override { return true; }
    void init() override;

    // Lists `items`, in place of any list shown before.
    void showwupinjiemian(std::vector<ShuangjieBoxes::Item> items);

    std::vector<ShuangjieBoxes::Item> wupintable;
    engine::Size m_btnSize;
    std::shared_ptr<engine::ui::TableView> m_innerLayer;

private:
    void close();
    std::size_t itemCount() const { return wupintable.size(); }
    std::shared_ptr<engine::ui::TableViewCell> createOneitem(std::size_t idx);

    std::function<void()> closed_;
};
