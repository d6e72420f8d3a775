#include "src/usercenter/BindingPanel.h"

#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/RedDot.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/usercenter/UserCenterLayer.h"
#include "src/util/text/SecretText.h"

namespace {

constexpr int kRedDotZOrder = 20;

bool hasRegisteredAccount() { return playerNumber(PlayerField::REGISTERED) != 0; }

}  // namespace

bool BindingPanel::build(ScreenLayout& layout)
{
    Uc = layout.required("Uc");
    Text_7 = layout.required<engine::ui::Text>("Text_7");
    nobangdingbtn = layout.required<engine::ui::Button>("nobangdingbtn");
    bangdingbtn = layout.required<engine::ui::Button>("bangdingbtn");
    songdouimage = layout.required("songdouimage");
    shoujihaotext = layout.required<engine::ui::Text>("shoujihaotext");
    if (!layout.complete()) return false;

    if (host::current().host_call_get_PlatFormType() == 0) Uc->setVisible(false);

    m_reddot = addRedDot(*nobangdingbtn, {.offset = {5, 5}, .point = RedDotPoint::TOP_RIGHT, .zOrder = kRedDotZOrder});
    m_reddot->setVisible(false);
    HostBind().addRedDot(RED_DOT_TYPE::BIND_PHONE, m_reddot);
    onClick(nobangdingbtn, &BindingPanel::openBinding);
    onClick(bangdingbtn, [](BindingPanel& panel) {
        if (auto center = panel.center()) center->showChaKanBindInfoUI();
    });

    nobangdingbtn->setVisible(true);
    songdouimage->setVisible(true);
    bangdingbtn->setVisible(false);
    shoujihaotext->setVisible(false);
    if (!hasRegisteredAccount()) {
        Text_7->setString("账号绑定：");
        songdouimage->setVisible(false);
    }
    return true;
}

void BindingPanel::openBinding()
{
    auto owner = center();
    if (!owner) return;
    // Read at each press: a registration in this center turns it to the phone page.
    if (hasRegisteredAccount()) {
        owner->showBangDingShouJiUI(UserCenterLayer::kPhoneSheet, false);
    } else {
        owner->boundAccount();
    }
}

void BindingPanel::isorbangding(bool bound)
{
    nobangdingbtn->setVisible(!bound);
    songdouimage->setVisible(!bound && hasRegisteredAccount());
    bangdingbtn->setVisible(bound);
    shoujihaotext->setVisible(bound);
    m_reddot->setVisible(!bound);
}

void BindingPanel::showBound(const SecretText& number)
{
    isorbangding(true);
    shoujihaotext->setString(maskedPhoneNumber(number.reveal()));
}

void BindingPanel::showRegistered()
{
    songdouimage->setVisible(true);
    Text_7->setString("手机绑定：");
}

void BindingPanel::forgetRedDot() { HostBind().removeRedDot(RED_DOT_TYPE::BIND_PHONE); }
