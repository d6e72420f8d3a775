#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <string>

namespace engine::ui {
class WebView;
}

// The login-activity page: a web page of the host's choosing in a web view
// over a dimmed screen. Links to the activity host go to the system browser;
// a page that fails to load is loaded again, three times at most in the
// whole run of the app.
class LoginActive_layer : public BaseLayer {
public:
    static constexpr int kMaxRetries = 3;

    static std::shared_ptr<LoginActive_layer> create_layer();
    bool isModal() const override { return true; }
    void init() override;

    std::string_view typeName() const override { return "LoginActive_layer"; }

    // The URL of the last opening; every load and reload uses it.
    static std::string pString_url;
    // Reloads made after failed loads, over the whole run of the app.
    static int retry;

    std::shared_ptr<engine::ui::WebView> webView;

private:
    void createzhezhao();
    void webView_create();
    void createCloseButton();
};
