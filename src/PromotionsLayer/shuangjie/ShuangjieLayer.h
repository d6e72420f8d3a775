#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"

#include <memory>
#include <string_view>

// The double-festival intro page, which the host opens and removes: it
// presents the event and leads on to the main page (joining), the host's
// diamond recharge, the event's prize page (shown in place of the intro)
// and the ranking. It hears no replies and is not modal.
class ShuangjieLayer : public BaseLayer {
public:
    static constexpr std::string_view kIntroFile = "src/PromotionsLayer/res/ShuangjieLayer.csb";
    static constexpr std::string_view kPrizeFile = "src/PromotionsLayer/res/ShuangjiejieshaoLayer.csb";
    // Where both the intro and the prize page stand.
    static constexpr engine::Vec2 kContentPosition{413, 115};
    static constexpr int kOverContentZ = 10;

    static std::shared_ptr<ShuangjieLayer> create();

    std::string_view typeName() const override { return "ShuangjieLayer"; }
    ScreenResources resources() const override;
    void init() override;

private:
    void join();
    void showPrizes();
    void hidePrizes();

    std::shared_ptr<engine::Node> intro_;
    std::shared_ptr<engine::Node> prizes_;
};
