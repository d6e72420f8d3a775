#pragma once

#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The confirm dialog: a framed message with a confirm, a cancel and a close
// button. Not modal. The opener adds it to its own panel (z-order 1000),
// which becomes the parent that types 101, 102, 301 and 302 act on, then
// sets it up: the type first, setOnlyConfirmButton where wanted, then the
// text; for type 201 the parameter and the text first and the type last.
//
// Confirm button by type: 0 and 201 close; 1 opens the host's recharge
// screen (page 0) and closes; 101 records the three-diamond spending, starts
// the parent wheel's draw and closes; 102 gives the parent wheel its start
// button back and closes; 301 has the parent treasure draw rebuild itself
// (which removes the dialog); 302 closes the parent's parent (the activity
// hub) with everything in it; any other type does nothing. The close button
// acts as confirm for 102, 301 and 302 and closes otherwise; cancel always
// only closes. Without a parent (or, for 302, a parent's parent) a button
// does nothing.
class tipsDialogLayer : public BaseLayer {
public:
    static std::shared_ptr<tipsDialogLayer> create();
    // A dialog of `type` with `text`, added to `panel` above its content,
    // with the confirm button alone when `onlyConfirm`.
    static std::shared_ptr<tipsDialogLayer> openOn(engine::Node& panel, int type, std::string text, bool onlyConfirm);

    std::string_view typeName() const override { return "tipsDialogLayer"; }
    ScreenResources resources() const override;
    void init() override;

    // For type 201 also lays the dialog out as the investment result.
    void setClickConfirmType(int type);
    // Hides cancel and moves confirm to the middle of the panel's foot.
    void setOnlyConfirmButton();
    void setTipsContent(std::string text);
    void setTipsContent(std::int64_t number);
    // Type 201's currency: 1 gold, 2 diamonds.
    void setCustomParameterForNum(std::int64_t value);
    // A numeric text is taken as its number; any other is logged and gives 0.
    void setCustomParameterForNum(std::string_view value);
    void setTipFontSize(double size);

    int g_clickConfirmType = 0;
    std::int64_t g_customParameterForNum = 0;
    std::string g_investmentGetCoin;  // the last content text
    std::shared_ptr<engine::ui::Text> text_tipsContent;
    std::shared_ptr<engine::ui::Button> btn_confirm;
    std::shared_ptr<engine::ui::Button> btn_cancel;

private:
    void onConfirm();
    void onClose();
    // Removes the dialog from its parent, if it has one.
    void closeDialog();
    void closeActivityHub();
    void layOutInvestmentResult();

    std::shared_ptr<engine::Node> panel_;  // "Image_bg"
};
