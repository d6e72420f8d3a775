/*
 * Builds the login-activity window in init(): a half-transparent black layer, a background
 * picture, the web view and a close button, added in that order. The page address comes from the
 * static pString_url, which must be set before the layer is created. From then on the web view's
 * callbacks steer the window: one diverts activity links to the system browser, another reloads
 * after a failure while the shared retry count allows it.
 */
#include "src/login_activity/LoginActive_layer.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/ui/WebView.h"
#include "host/Host.h"
#include "src/login_activity/ActivityLinkPolicy.h"

std::string LoginActive_layer::pString_url;
int LoginActive_layer::retry = 0;

namespace {

constexpr std::uint8_t kDimAlpha = 153;

}  // namespace

std::shared_ptr<LoginActive_layer> LoginActive_layer::create_layer()
{
    return open<LoginActive_layer>();
}

void LoginActive_layer::init()
{
    createzhezhao();
    auto background = engine::Sprite::create("login_activity/res/LoginActivity_BackImage.png");
    background->setPosition(568, 320);
    addChild(background);
    webView_create();
    createCloseButton();
}

void LoginActive_layer::createzhezhao() { addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha})); }

void LoginActive_layer::webView_create()
{
    webView = engine::ui::WebView::create();
    webView->setContentSize({720, 350});
    webView->setPosition(568, 320);
    webView->setScalesPageToFit(true);
    // Returning true lets the web view load the address itself; false cancels that load because
    // the browser has been given it.
    webView->setOnShouldStartLoading([](const std::shared_ptr<engine::ui::WebView>&, const std::string& url) {
        const auto browserAddress = systemBrowserAddress(url);
        if (!browserAddress) return true;
        host::current().host_open_url(*browserAddress);
        return false;
    });
    webView->setOnDidFinishLoading([](const std::shared_ptr<engine::ui::WebView>&, const std::string&) {
        engine::logLine("login activity: page loaded");
    });
    webView->setOnDidFailLoading([](const std::shared_ptr<engine::ui::WebView>& view, const std::string&) {
        // The count is static, so closing and reopening the window does not restore attempts:
        // after reloads 1, 2 and 3, a fourth failure is just logged.
        if (retry >= kMaxRetries) {
            engine::logLine("login activity: no reload left");
            return;
        }
        ++retry;
        engine::logLine("login activity: reload " + std::to_string(retry) + " of " + std::to_string(kMaxRetries));
        // Uses the view handed to the callback, so the lambda captures neither the layer nor the
        // web view and keeps neither alive.
        view->loadURL(pString_url);
    });
    addChild(webView);
    webView->loadURL(pString_url);
}

void LoginActive_layer::createCloseButton()
{
    auto close = engine::MenuItemImage::create(
        "login_activity/res/LoginActivity_Close_s.png", "login_activity/res/LoginActivity_Close_n.png", "",
        bind([](LoginActive_layer& window) { window.removeFromParent(); }));
    close->setName("closeBtn");
    close->setAnchorPoint({0.5, 0.5});
    close->setPosition(950, 520);
    auto menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu, 2);
}
