#include "engine/ErrorBoundary.h"
#include "sim/EntryTable.h"
#include "src/PromotionsLayer/duidou/Jiangquanduidou.h"
#include "src/PromotionsLayer/jieri/JieriLayer.h"

namespace {

// Made as a host entry would make them: an exception goes to the error hook.
template <class Make>
std::shared_ptr<engine::Node> guarded(Make make)
{
    std::shared_ptr<engine::Node> panel;
    engine::runGuarded([&] { panel = make(); });
    return panel;
}

// STATE: the festival's state as the activity list carries it.
std::shared_ptr<engine::Node> openJieriLayer(int state)
{
    return guarded([state] { return JieriLayer::create(state); });
}

std::shared_ptr<engine::Node> openJiangquanduidou()
{
    return guarded([] { return Jiangquanduidou::create(); });
}

}  // namespace

// One line per panel a scenario may `open`, by its class name.
const EntryTable& EntryTable::panels()
{
    static const EntryTable table({
        entry("JieriLayer", &openJieriLayer, {"STATE"}),
        entry("Jiangquanduidou", &openJiangquanduidou, {}),
    });
    return table;
}
