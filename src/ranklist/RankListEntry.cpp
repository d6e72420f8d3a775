/*
 * Opens the live rank list as a child of the running scene, within a guarded call; with no running
 * scene it logs that and opens nothing.
 */
#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "src/entries.h"
#include "src/ranklist/live/RankListLayer.h"

void runRankListLayer()
{
    engine::runGuarded([] {
        auto scene = engine::Director::get().getRunningScene();
        if (!scene) {
            engine::logLine("runRankListLayer: no running scene to open the rank list on");
            return;
        }
        auto layer = ranklist::live::RankListLayer::create();
        layer->setName(std::string(ranklist::live::RankListLayer::kRunName));
        scene->addChild(layer);
    });
}
