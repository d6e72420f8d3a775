#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "src/entries.h"
#include "src/ranklist/earlier/RankListLayer.h"
#include "src/ranklist/live/RankListLayer.h"

// The host chooses which of the two leaderboard screens it opens.
void runRankListLayer()
{
    engine::runGuarded([] {
        auto scene = engine::Director::get().getRunningScene();
        if (!scene) {
            engine::logLine("runRankListLayer: no running scene to open the rank list on");
            return;
        }
        if (host::current().host_get_rank_list_variant() == host::RankListVariant::EARLIER) {
            // Added without a name, as the earlier screen always was.
            scene->addChild(ranklist::earlier::RankListLayer::create());
            return;
        }
        auto layer = ranklist::live::RankListLayer::create();
        layer->setName(std::string(ranklist::live::RankListLayer::kRunName));
        scene->addChild(layer);
    });
}
