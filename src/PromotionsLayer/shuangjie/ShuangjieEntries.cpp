#include "src/PromotionsLayer/shuangjie/ShuangjieLayer.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSheet.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/entries.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runShuangjieLayer()
{
    return makeForHost([] { return ShuangjieLayer::create(); });
}

std::shared_ptr<engine::Node> runShuangjieSport()
{
    return makeForHost([] {
        // Opened alone, the page finds no sheet loaded by the event's other pages.
        ShuangjieSheet::load();
        return ShuangjieSport::create();
    });
}
