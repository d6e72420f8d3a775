/*
 * Builds the sign-in window inside the error boundary; if building throws, the pointer handed to
 * the host stays null.
 */
#include "engine/ErrorBoundary.h"
#include "src/entries.h"
#include "src/everyday_register/everydayRegisterLayer.h"

std::shared_ptr<engine::Node> runEverydayRegisterLayer(const std::string&)
{
    std::shared_ptr<engine::Node> layer;
    engine::runGuarded([&] { layer = everydayRegisterLayer::create_layer(); });
    return layer;
}
