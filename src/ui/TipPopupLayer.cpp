/*
 * Shows a modal tip over a dimmed backdrop and closes it when one of its buttons is released.
 * Creation claims touches first and then builds the content from the layout. The buttons found
 * there all lead to close, which runs the registered callbacks before removing the popup; the
 * callbacks are not told which button was pressed.
 */
#include "src/ui/TipPopupLayer.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "res/common/commonTipsLayer.csb";

}  // namespace

std::shared_ptr<TipPopupLayer> TipPopupLayer::create()
{
    auto layer = construct<TipPopupLayer>();
    layer->registerTouchEvent();
    layer->init();
    return layer;
}

void TipPopupLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));

    auto root = engine::UiLoader::createNode(kLayoutFile);
    if (!root) {
        // Modal with no button would trap the player: close as the close
        // button would, at the next frame.
        engine::logLine("TipPopupLayer: no layout " + std::string(kLayoutFile) + "; closing the popup");
        std::weak_ptr<TipPopupLayer> weak = std::static_pointer_cast<TipPopupLayer>(shared_from_this());
        scheduleOnce([weak](double) { if (auto self = weak.lock()) self->close(); }, 0);
        return;
    }
    root->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(root);

    text_tipsContent = root->findChildByName<engine::ui::Text>("tipsText");
    btn_left = root->findChildByName<engine::ui::Button>("Button_2");
    btn_right = root->findChildByName<engine::ui::Button>("Button_3");
    auto closeButton = root->findChildByName<engine::ui::Button>("Button_1");
    // Leaves one visible button of the pair: the left one moves to x 0 in its parent and the right
    // one is hidden.
    if (btn_left) btn_left->setPositionX(0);
    if (btn_right) btn_right->setVisible(false);

    std::weak_ptr<TipPopupLayer> weak = std::static_pointer_cast<TipPopupLayer>(shared_from_this());
    for (const auto& button : {btn_left, btn_right, closeButton}) {
        if (!button) {
            engine::logLine("TipPopupLayer: a button is missing from " + std::string(kLayoutFile));
            continue;
        }
        // Captured weakly, since the popup holds the buttons and a strong pointer in their
        // listeners would keep it alive in a cycle.
        button->addTouchEventListener([weak](const std::shared_ptr<engine::Node>&, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) self->close();
        });
    }
}

void TipPopupLayer::registerCallback(std::function<void()> callback)
{
    // An empty function is dropped here, because calling one throws std::bad_function_call.
    if (callback) m_listeners.push_back(std::move(callback));
}

void TipPopupLayer::notifyListeners()
{
    // A copy: a callback may register another or close the popup's screen.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) listener();
}

void TipPopupLayer::close()
{
    // Keeps the popup alive to the end of this method: a callback may release the last other
    // reference, and isCleanedUp is read afterwards.
    const auto self = shared_from_this();
    notifyListeners();
    // A callback may have closed the popup's screen, and the popup with it.
    if (!isCleanedUp()) removeFromParent();
}
