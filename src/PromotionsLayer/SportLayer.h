#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class SportTabButton;
namespace engine::ui {
class TableView;
class TableViewCell;
}  // namespace engine::ui

// The activity hub: asks the web activity server which activities run,
// shows a tab for each in a scrolling list on the left and the panel of the
// selected tab on the right, hands the host the badges of four tabs, and
// switches the lobby's activity badge when it closes. Modal.
class SportLayer : public BaseLayer {
public:
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/SportLayer.csb";
    static constexpr std::string_view kCommonSheet = "res/common/common.plist";
    // Tells the web activity server which kind of client asks.
    static constexpr std::string_view kClientFlag = "lobby";
    static constexpr engine::Size kTabListSize{250, 430};
    static constexpr engine::Size kTabSize{242, 88};
    static constexpr engine::Vec2 kTabListOrigin{96, 70};

    struct ActivityEntry {
        int code = 0;
        FieldTable entry;  // id, ispass, action, activename, isopen as they came
    };
    struct Panel {
        int code = 0;
        std::shared_ptr<BaseLayer> layer;
    };
    struct TypeNode {
        int type = 0;  // the activity code
        std::weak_ptr<engine::Node> node;
    };

    static std::shared_ptr<SportLayer> create();

    std::string_view typeName() const override { return "SportLayer"; }
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getsportlistinfofromurl(); }
    void onCleanup() override;

    void getsportlistinfofromurl();
    // The panel of `code`, if the hub has one.
    std::shared_ptr<BaseLayer> panelFor(int code) const;

    std::vector<ActivityEntry> SportListData;
    std::vector<Panel> panels;
    // The live tab buttons by row: a row built again replaces its entry and
    // a row that leaves the view takes its entry with it.
    std::map<std::size_t, std::shared_ptr<SportTabButton>> m_btns;
    std::vector<TypeNode> m_type_node;
    std::size_t curSelIndex = 0;
    int currentclick = 0;
    bool scrolltag = false;
    int morentag = 0;
    std::shared_ptr<engine::ui::TableView> tabList;

private:
    void close();
    void onActivityList(const FieldTable& reply);
    void createPanels();
    void buildTabList();
    std::size_t tabCount() const { return SportListData.size(); }
    std::shared_ptr<engine::ui::TableViewCell> tableCellAtIndex(std::size_t row);
    void addBadge(SportTabButton& tab);
    void onTabListScrolled();
    void onTabTouchEnded(SportTabButton& tab);
    // Shows the panel of `code` and hides the others (all, for a code
    // without a panel).
    void showPanelOf(int code);
    void checkIsShowDaTingRedDot();
};
