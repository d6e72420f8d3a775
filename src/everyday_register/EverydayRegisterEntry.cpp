/*
 * Hands the host a newly created sign-in window, made inside makeForHost.
 */
#include "src/entries.h"
#include "src/everyday_register/everydayRegisterLayer.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runEverydayRegisterLayer(const std::string&)
{
    return makeForHost([] { return everydayRegisterLayer::create_layer(); });
}
