#pragma once

#include "engine/ErrorBoundary.h"
#include "engine/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The host entries' two shapes, each under the error boundary, so no entry
// writes its own guard:
//
//   std::shared_ptr<engine::Node> runSportLayer(...) { return makeForHost([] { return SportLayer::create(); }); }
//   void runBackpackLayer()
//   {
//       openOnRunningScene("runBackpackLayer", [] { return BackpackLayer::create(); },
//                          {.tag = BackpackLayer::kRunTag});
//   }

// Makes a layer for the host to place; null when making it failed.
template <class Make>
std::shared_ptr<engine::Node> makeForHost(Make make)
{
    std::shared_ptr<engine::Node> made;
    engine::runGuarded([&] { made = make(); });
    return made;
}

// How an opened screen is added to the running scene.
struct ScenePlace {
    int zOrder = 0;
    int tag = -1;
};

// Where no scene runs, logged under `entry`'s name: nothing is made.
std::shared_ptr<engine::Node> runningSceneFor(std::string_view entry);

// Makes a screen and adds it to the running scene, then hands it to
// `opened` (the entry's own next step), all under the error boundary.
template <class Make, class Opened>
void openOnRunningScene(std::string_view entry, Make make, const ScenePlace& place, Opened opened)
{
    engine::runGuarded([&] {
        const auto scene = runningSceneFor(entry);
        if (!scene) return;
        auto screen = make();
        if (!screen) return;
        scene->addChild(screen, place.zOrder, place.tag);
        opened(screen);
    });
}

template <class Make>
void openOnRunningScene(std::string_view entry, Make make, const ScenePlace& place = {})
{
    openOnRunningScene(entry, std::move(make), place, [](const auto&) {});
}
