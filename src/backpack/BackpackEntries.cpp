/*
 * Opens a new, tagged backpack layer on the running scene; with no scene running it logs that and
 * creates nothing.
 */
#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"

void runBackpackLayer()
{
    engine::runGuarded([] {
        auto scene = engine::Director::get().getRunningScene();
        if (!scene) {
            engine::logLine("runBackpackLayer: no running scene to open the backpack on");
            return;
        }
        auto layer = BackpackLayer::create();
        layer->setTag(BackpackLayer::kRunTag);
        scene->addChild(layer);
    });
}
