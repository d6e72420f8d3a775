#include "host/Host.h"
#include "src/entries.h"
#include "src/ranklist/earlier/RankListLayer.h"
#include "src/ranklist/live/RankListLayer.h"
#include "src/ui/screen/HostEntry.h"

// The host chooses which of the two leaderboard screens it opens.
void runRankListLayer()
{
    openOnRunningScene("runRankListLayer", []() -> std::shared_ptr<engine::Node> {
        // The earlier screen goes without a name, as it always did.
        if (host::current().host_get_rank_list_variant() == host::RankListVariant::EARLIER) {
            return ranklist::earlier::RankListLayer::create();
        }
        auto layer = ranklist::live::RankListLayer::create();
        layer->setName(std::string(ranklist::RankListScreen::kRunName));
        return layer;
    });
}
