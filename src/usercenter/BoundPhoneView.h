#pragma once

#include "src/usercenter/UserCenterPage.h"

#include <memory>
#include <string>

// The player center's bound-phone view: the bound number, masked, in place
// of the main panel, until its back button shows the main panel again.
class BoundPhoneView : public UserCenterPage {
public:
    // Builds the view on the center; null when its layout is incomplete (logged).
    static std::shared_ptr<BoundPhoneView> open(const std::shared_ptr<UserCenterLayer>& center,
                                                std::string maskedNumber);

    BoundPhoneView(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root,
                   std::string maskedNumber);

private:
    bool build(ScreenLayout& layout) override;
    void back();

    std::string maskedNumber_;
};
