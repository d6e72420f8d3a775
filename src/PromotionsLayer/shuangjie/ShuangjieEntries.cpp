#include "engine/ErrorBoundary.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieLayer.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSheet.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/entries.h"

std::shared_ptr<engine::Node> runShuangjieLayer()
{
    std::shared_ptr<engine::Node> page;
    engine::runGuarded([&] { page = ShuangjieLayer::create(); });
    return page;
}

std::shared_ptr<engine::Node> runShuangjieSport()
{
    std::shared_ptr<engine::Node> page;
    engine::runGuarded([&] {
        // Opened alone, the page finds no sheet loaded by the event's other pages.
        ShuangjieSheet::load();
        page = ShuangjieSport::create();
    });
    return page;
}
