#pragma once

#include "engine/Geometry.h"
#include "src/backpack/PropRecord.h"
#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BackpackItemCell;
class BackpackLayer;
class ScreenLayout;

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

// The operation codes of the item operation request.
namespace PROP_OPERATION {
inline constexpr int DROP = 1;
inline constexpr int USE = 2;
inline constexpr int SELL = 3;
}  // namespace PROP_OPERATION

// The folder of the item icons: an icon is the folder, the icon id and ".png".
inline constexpr std::string_view PROP_ICON_PATH = "res/icon/";
// The cells a grid was once planned with; nothing reads it: the grid has
// kRows times kColumns.
inline constexpr int CELL_MAX_NUM = 35;

// One page of the backpack: the header (close, gold and diamonds, two
// recharge buttons), a grid of 7 rows of 4 cells over the page's cell list,
// and the detail panel of the selected item with its two operation buttons.
// The page shows the list the screen's model gives it; the operations go
// through the screen, which shows their answers on the pages.
class BackpackListLayer : public BaseLayer {
public:
    static constexpr int kUiTag = 5488;
    static constexpr int kUiZOrder = 999;
    static constexpr int kRows = 7;
    static constexpr int kColumns = 4;
    static constexpr int kCellGap = 3;
    static constexpr int kTeXiaoTag = 2015;

    static std::shared_ptr<BackpackListLayer> create(int idx, const std::shared_ptr<BackpackLayer>& screen);
    BackpackListLayer(int idx, std::weak_ptr<BackpackLayer> screen);

    std::string_view typeName() const override { return "BackpackListLayer"; }
    // Builds the header from the UI file; the grid stays hidden.
    void init() override;

    // Keeps the list itself (the screen's model changes it) and builds the grid.
    void setData(std::shared_ptr<PropCellList> data);
    // Shown pages give their cells touch listeners; hidden ones take them away.
    void setShow(bool shown);
    // Rebuilds the grid from the list; nothing on a page without a grid.
    void refreshPropList();
    // Fills the detail panel and binds its buttons to the record.
    void addTips(const std::shared_ptr<PropCell>& record);
    // The count of a cell an answer changed, as "x" and the number, when
    // the grid shows it.
    void showCount(const PropCell& cell) const;
    // The new-item mark: a light ring turning behind a round stencil. No cell
    // carries one; a tap removes one that sits on the tapped cell.
    std::shared_ptr<engine::Node> createTeXiao() const;

    // The header's totals, drawn smaller when longer than five characters.
    void showGold(std::int64_t total) const;
    void showDiamonds(std::int64_t total) const;
    static void showTotal(engine::ui::Text& label, std::int64_t total);

    int m_idx = 0;
    std::weak_ptr<BackpackLayer> m_parentNode;
    std::shared_ptr<engine::Node> layer_backpacklayer;
    std::shared_ptr<PropCellList> m_tbData = std::make_shared<PropCellList>();
    // The grid's scroll view; the grid is built once the page has its list.
    std::shared_ptr<engine::ui::ScrollView> m_scrollView;
    std::vector<std::shared_ptr<BackpackItemCell>> m_tbListenerLayer;
    std::shared_ptr<BackpackItemCell> m_curSelLayer;
    // The operation of the oldest use or sell out from this page
    // (PROP_OPERATION), 0 for none; the screen keeps it.
    int m_curOpt = 0;
    int m_index = 0;  // grid rows built since the grid was last emptied
    bool m_isScroll = false;
    engine::Size m_btnSize;  // the cell image's
    double m_innerHeight = 0;  // kRows cell heights

private:
    struct Modes {
        bool buy = false;   // the left button buys instead of selling
        bool give = false;  // the right button gives instead of using
    };

    bool m_gridBuilt = false;
    // Found once in the UI node.
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::ui::Text> m_goldLabel;
    std::shared_ptr<engine::ui::Text> m_diamondLabel;

    void closeScreen();
    void createScrollView();
    void buildGrid();
    void createOneRow(int row);
    std::shared_ptr<BackpackItemCell> cellShowing(const PropCell& cell) const;
    CatalogueTextView textsOf(const PropRecord& record) const;
    void listenTo(const std::shared_ptr<BackpackItemCell>& cell);
    void tapCell(const std::shared_ptr<BackpackItemCell>& cell);
    void bindButtons(ScreenLayout& panel, const std::shared_ptr<PropCell>& record, Modes modes);
    void pressLeft(const std::shared_ptr<PropCell>& record, bool buyMode);
    void pressRight(const std::shared_ptr<PropCell>& record, bool giveMode);
    // True, with its notice shown, when the item's VIP level `attribute`
    // is above the player's.
    bool refusesForVip(int attribute, std::int64_t id, std::string_view toDo);
    // True, with its notice shown, when the list is empty or nothing is selected.
    bool refusesForSelection(std::string_view emptyText, std::string_view unselectedText);
};
