// Layout files built into node trees with the resources the screens ship,
// so that a layout may name their frame sheets and images, then shown for a
// frame as a screen shows them.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/UiLoader.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fresh director each time: a sheet one layout loaded must not change how the next one builds.
    engine::Director::reset();
    auto& director = engine::Director::get();
    director.fileUtils().setSearchPaths({LOBBY_RESOURCE_DIR, LOBBY_RESOURCE_DIR "/res", LOBBY_RESOURCE_DIR "/src"});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto root = engine::UiLoader::createNodeFromString(text, "fuzz.layout.json");
    if (!root) return 0;
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    scene->addChild(root);
    director.step(1.0 / 60);
    return 0;
}
