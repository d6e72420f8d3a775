/*
 * Sets the static URL before the layer is created, because the layer reads it when it starts
 * loading its web view.
 */
#include "engine/ErrorBoundary.h"
#include "src/entries.h"
#include "src/login_activity/LoginActive_layer.h"

std::shared_ptr<engine::Node> runLoginActiveLayer(const std::string& url)
{
    std::shared_ptr<engine::Node> window;
    engine::runGuarded([&] {
        LoginActive_layer::pString_url = url;
        window = LoginActive_layer::create_layer();
    });
    return window;
}
