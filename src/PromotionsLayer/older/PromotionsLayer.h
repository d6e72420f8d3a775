#pragma once

#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TwoLookButton;
namespace engine {
class LayerColor;
struct Touch;
}  // namespace engine
namespace engine::ui {
class TableView;
class TableViewCell;
}  // namespace engine::ui

// The older promotions page: a framed page with a list of three selectable
// entries. It asks the web activity server whether its activity is open and
// says so when it is not, or when its goods are not ready.
class PromotionsLayer : public BaseLayer {
public:
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/roomsportdong.plist";
    static constexpr std::string_view kNormalImage = "res/roomsportbtn1-xlqg-01.jpd";
    static constexpr std::string_view kHighlightedImage = "res/roomsportbtn1-xlqg-03.jpd";
    static constexpr std::size_t kEntries = 3;
    static constexpr double kEntryWidth = 200;
    static constexpr double kEntryHeight = 80;

    static std::shared_ptr<PromotionsLayer> create();

    std::string_view typeName() const override { return "PromotionsLayer"; }
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getActivity_info_from_url(); }

    void getActivity_info_from_url();
    std::shared_ptr<TwoLookButton> createItem(std::string_view normal, std::string_view highlighted);
    void addCusTouchEventListener(const std::shared_ptr<TwoLookButton>& button);
    static std::shared_ptr<engine::LayerColor> createzhezhao();

    // The list's data source.
    std::size_t numberOfCells() const { return kEntries; }
    std::shared_ptr<engine::ui::TableViewCell> tableCellAtIndex(std::size_t idx);

    std::vector<std::shared_ptr<TwoLookButton>> m_btns;

private:
    void onListReply(const FieldTable& reply);
    void addNotOpenLabel(std::string_view text);
    // One entry at most is highlighted: the one a touch last began on.
    void select(const TwoLookButton& chosen);

    std::shared_ptr<engine::ui::TableView> list_;
};
