/*
 * Shows a confirm dialog whose type number decides what its buttons do to the nodes above it. init
 * binds the layout's widgets; the setters then store type, parameter and text in members that the
 * button handlers and the investment layout read later. The handlers look up their target through
 * getParent at press time, so the dialog keeps no pointer to its opener and has to be a direct
 * child of the panel it acts on. Widgets the layout lacks stay null, which the setters check for.
 */
#include "src/ui/tipsDialog/tipsDialogLayer.h"

#include "src/ui/screen/ScreenLayout.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/HostSound.h"
#include "src/config/RechargePage.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/tipsDialog/PromotionPanelCallbacks.h"

#include <charconv>

namespace {

constexpr const char* kLayoutFile = "src/ui/tipsDialog/res/tipsDialogLayer.csb";
constexpr const char* kInvestmentSheet = "src/PromotionsLayer/res/investmentPlan/touzijihuapls.plist";
constexpr const char* kCommonSheet = "res/common/common.plist";

constexpr int kTypeNotice = 0;
constexpr int kTypeRecharge = 1;
constexpr int kTypeWheelSpend = 101;
constexpr int kTypeWheelResult = 102;
constexpr int kTypeInvestmentResult = 201;
constexpr int kTypeTreasureSuccess = 301;
constexpr int kTypeRushPurchaseResult = 302;

constexpr int kOpenerZ = 1000;
constexpr engine::Vec2 kSingleConfirmPosition{290, 70};
constexpr double kInvestmentLineY = 170;
constexpr engine::Vec2 kInvestmentImagePosition{290, 250};

// Casts sideways from the node to an interface its class also inherits, so the panel has to derive
// from both. A mismatch is logged and gives null, and each caller decides how to go on.
template <class Panel>
std::shared_ptr<Panel> panelOf(const std::shared_ptr<engine::Node>& parent, int type)
{
    auto panel = std::dynamic_pointer_cast<Panel>(parent);
    if (!panel) engine::logLine("tipsDialogLayer: type " + std::to_string(type) + " opened by a panel that cannot take it");
    return panel;
}

}  // namespace

std::shared_ptr<tipsDialogLayer> tipsDialogLayer::create()
{
    auto layer = open<tipsDialogLayer>();
    setOpenLayerAnimation(layer);
    return layer;
}

std::shared_ptr<tipsDialogLayer> tipsDialogLayer::openOn(engine::Node& panel, int type, std::string text,
                                                         bool onlyConfirm)
{
    auto dialog = create();
    panel.addChild(dialog, kOpenerZ);
    dialog->setClickConfirmType(type);
    if (onlyConfirm) dialog->setOnlyConfirmButton();
    dialog->setTipsContent(std::move(text));
    return dialog;
}

ScreenResources tipsDialogLayer::resources() const
{
    return ScreenResources().sheets({kInvestmentSheet, kCommonSheet});
}

void tipsDialogLayer::init()
{

    // Not modal: a dialog left empty or without a button blocks nothing.
    ScreenLayout layout(typeName(), kLayoutFile);
    // Leaving early here or below keeps the widget members null; the dialog still exists, and its
    // setters pass over what is absent.
    if (!layout.loaded()) return;
    layout.root()->setPosition(0, 0);
    addChild(layout.root());

    panel_ = layout.required("Image_bg");
    if (!panel_) return;
    text_tipsContent = layout.optional<engine::ui::Text>("Text_tipsContent");
    btn_confirm = layout.optional<engine::ui::Button>("Button_confirm");
    btn_cancel = layout.optional<engine::ui::Button>("Button_cancel");
    onClick(btn_confirm, &tipsDialogLayer::onConfirm);
    onClick(btn_cancel, &tipsDialogLayer::closeDialog);
    onClick(layout.optional<engine::ui::Button>("Button_close"), &tipsDialogLayer::onClose);
}

void tipsDialogLayer::setClickConfirmType(int type)
{
    g_clickConfirmType = type;
    // The layout is built at once from the parameter and text stored so far, so values set later
    // do not reach its labels. Each call with 201 adds another image and pair of labels.
    if (type == kTypeInvestmentResult) layOutInvestmentResult();
}

void tipsDialogLayer::setOnlyConfirmButton()
{
    if (btn_cancel) btn_cancel->setVisible(false);
    if (btn_confirm) btn_confirm->setPosition(kSingleConfirmPosition);
}

void tipsDialogLayer::setTipsContent(std::string text)
{
    engine::logLine("tipsDialogLayer: type " + std::to_string(g_clickConfirmType) + " text " + text);
    if (text_tipsContent) text_tipsContent->setString(text);
    // The move comes last because the log line and the widget still read the text above. The copy
    // is kept even without a text widget, as the investment layout draws its amount from it.
    g_investmentGetCoin = std::move(text);
}

void tipsDialogLayer::setTipsContent(std::int64_t number) { setTipsContent(std::to_string(number)); }

void tipsDialogLayer::setCustomParameterForNum(std::int64_t value)
{
    engine::logLine("tipsDialogLayer: parameter " + std::to_string(value));
    g_customParameterForNum = value;
}

void tipsDialogLayer::setCustomParameterForNum(std::string_view value)
{
    std::int64_t number = 0;
    const auto* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, number);
    // The whole text has to be a number: "12" gives 12, while "12a" stops before its end and gives
    // 0. Empty text, a leading plus sign and a value too large for 64 bits give 0 as well.
    if (error != std::errc() || ptr != end) {
        engine::logLine("tipsDialogLayer: parameter \"" + std::string(value) + "\" is not a number; taken as 0");
        number = 0;
    }
    setCustomParameterForNum(number);
}

void tipsDialogLayer::setTipFontSize(double size)
{
    if (text_tipsContent) text_tipsContent->setFontSize(size);
}

void tipsDialogLayer::onConfirm()
{
    // The local pointer holds the parent for the length of the handler, even if a call below
    // detaches it.
    auto parent = getParent();
    switch (g_clickConfirmType) {
    case kTypeNotice:
    case kTypeInvestmentResult:
        closeDialog();
        break;
    case kTypeRecharge:
        host::current().host_call_open_chongzhi_layer(RechargePage::GENERAL);
        closeDialog();
        break;
    case kTypeWheelSpend:
        if (!parent) return;
        // The spending is recorded only once the wheel is found, and before its draw starts. With
        // the wrong kind of parent neither happens, yet the dialog still closes.
        if (auto wheel = panelOf<WheelDrawPanel>(parent, g_clickConfirmType)) {
            host::current().host_statistics_spendDiamond("疯狂大转盘消耗钻石抽奖", 1, 3);
            wheel->onRespFinallyData();
        }
        closeDialog();
        break;
    case kTypeWheelResult:
        if (!parent) return;
        if (auto wheel = panelOf<WheelDrawPanel>(parent, g_clickConfirmType)) wheel->setIsClickBegin(true);
        closeDialog();
        break;
    case kTypeTreasureSuccess:
        if (!parent) return;
        // The panel's rebuild removes the dialog with its other children.
        if (auto treasure = panelOf<TreasureDrawPanel>(parent, g_clickConfirmType)) {
            // No member is read after this call, since the removal may drop the last hold on the
            // dialog.
            treasure->duobaoSuccessProcess();
        } else {
            closeDialog();
        }
        break;
    case kTypeRushPurchaseResult:
        closeActivityHub();
        break;
    default:
        break;
    }
}

void tipsDialogLayer::onClose()
{
    switch (g_clickConfirmType) {
    case kTypeWheelResult:
    case kTypeTreasureSuccess:
    case kTypeRushPurchaseResult:
        // These types owe the panel or hub an action on dismissal. If 102 merely closed,
        // setIsClickBegin(true) would never reach the wheel.
        onConfirm();
        break;
    default:
        closeDialog();
        break;
    }
}

void tipsDialogLayer::closeDialog()
{
    // The check lets this run after the dialog has already been detached, for instance by a panel
    // it has just called.
    if (getParent()) removeFromParent();
}

void tipsDialogLayer::closeActivityHub()
{
    auto parent = getParent();
    // The dialog's parent is the panel and the panel's parent is the hub, so a panel nested one
    // level deeper would have the wrong node removed.
    auto hub = parent ? parent->getParent() : nullptr;
    if (!hub) {
        engine::logLine("tipsDialogLayer: type 302 without the activity hub above its panel; nothing closed");
        return;
    }
    hub->removeFromParent();
}

void tipsDialogLayer::layOutInvestmentResult()
{
    if (!panel_) return;
    // The plain text is only hidden, as the amount label below takes its place.
    if (text_tipsContent) text_tipsContent->setVisible(false);

    auto image = engine::Sprite::createWithSpriteFrameName("touzi_tip.png");
    // The image sits at a fixed x of 290 while the line below centres on the panel's measured
    // width, so the two line up when the panel is 580 wide.
    image->setPosition(kInvestmentImagePosition);
    panel_->addChild(image);

    std::string caption;
    if (g_customParameterForNum == 1) {
        caption = "共获得金币:";
    } else if (g_customParameterForNum == 2) {
        caption = "共获得钻石:";
        host::current().host_play_music(HostSound::DIAMOND_REWARD);
    } else {
        // Any other value, the default 0 included, leaves the caption empty and plays no sound.
        engine::logLine("tipsDialogLayer: investment result of currency " + std::to_string(g_customParameterForNum) +
                        " shows its amount alone");
    }

    auto amount = engine::Label::createWithBMFont("res/fonts/touzijihua.fnt", g_investmentGetCoin);
    auto captionLabel = engine::Label::createWithTTF(caption, "res/fonts/fangzheng.ttf", 26);
    // The caption and the amount stand on one line, centred together.
    const double width = captionLabel->getContentSize().width + amount->getContentSize().width;
    // The joint is the x where the caption ends and the amount begins. With a panel 580 wide, a
    // caption of 140 and an amount of 60, it is 290 - 100 + 140 = 330: the caption spans 190 to
    // 330 and the amount 330 to 390, centred on 290. The anchors below, right edge for the caption
    // and left edge for the amount, make both meet there.
    const double joint = panel_->getContentSize().width / 2 - width / 2 + captionLabel->getContentSize().width;
    captionLabel->setAnchorPoint({1, 0.5});
    captionLabel->setPosition(joint, kInvestmentLineY);
    amount->setAnchorPoint({0, 0.5});
    amount->setPosition(joint, kInvestmentLineY);
    panel_->addChild(captionLabel);
    panel_->addChild(amount, 1000);
}
