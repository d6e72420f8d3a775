#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
}

// The treasure fund panel of the activity hub: two funds sold for money,
// of which a player may hold one. The web activity server says which fund,
// if any, the player holds; that fund is marked, and while none is held each
// button hands its fund to the host's purchase.
class xunbaojijinLayer : public BaseLayer {
public:
    static constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res";
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/xunbaojijin/xunbaojijinpls.plist";
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/xunbaojijin/xunbaojijin.csb";
    static constexpr std::string_view kBoughtMark = "xbjj_tips.png";

    static std::shared_ptr<xunbaojijinLayer> create();

    std::string_view typeName() const override { return "xunbaojijinLayer"; }
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override { getxunbaojijin_info_from_url(); }

    void getxunbaojijin_info_from_url();

    std::shared_ptr<engine::Node> xunbaojijincsb;
    // The fund the player holds as the server names it ("6", "7" or any
    // other text); none while nothing is held.
    std::optional<std::string> m_boughtFund;

private:
    struct Fund {
        std::string_view label;
        double price;  // yuan
        int kind;      // the purchase kind, also the server's number for the fund
    };
    static constexpr Fund kCaptain{"船长基金", 198, 6};
    static constexpr Fund kNoble{"贵族基金", 388, 7};

    void onFundReply(const FieldTable& reply);
    // Marks `held` as bought and dims `other`.
    static void markHeld(engine::ui::Button& held, engine::ui::Button& other);
    void buy(const Fund& fund) const;

    std::shared_ptr<engine::ui::Button> captain_;
    std::shared_ptr<engine::ui::Button> noble_;
};
