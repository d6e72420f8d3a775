/*
 * Opens the login-activity page at the given URL.
 */
#include "src/entries.h"
#include "src/login_activity/LoginActive_layer.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runLoginActiveLayer(const std::string& url)
{
    return makeForHost([&] {
        // Stored before creation, because the layer's loads take their address from this static.
        LoginActive_layer::pString_url = url;
        return LoginActive_layer::create_layer();
    });
}
