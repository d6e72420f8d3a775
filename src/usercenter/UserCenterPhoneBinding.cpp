// The player center's side of the phone binding: opening the phone page,
// the replies 825 and 826, and the bound-phone view.

#include "src/usercenter/UserCenterLayer.h"

#include "engine/Log.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/usercenter/BindingPanel.h"
#include "src/usercenter/BoundPhoneView.h"
#include "src/usercenter/PhoneBindingPage.h"
#include "src/usercenter/PhoneNumberMask.h"
#include "src/util/numbers/CreditAmount.h"
#include "src/util/protobuf/FieldTable.h"

void UserCenterLayer::showBangDingShouJiUI(std::string_view sheet, bool direct)
{
    if (!isBuilt()) return;
    // One phone page at a time: the old one goes first, and its countdown with it, before the new
    // page takes its place in phonePage_.
    closePhonePage();
    phonePage_ = PhoneBindingPage::open(self<UserCenterLayer>(), sheet, direct);
}

void UserCenterLayer::closePhonePage()
{
    if (phonePage_) phonePage_->close();
    phonePage_.reset();
}

PhoneBindingPage* UserCenterLayer::phonePage() const
{
    // The page object can outlast its layout, which may be removed without closePhonePage, so
    // holding a pointer is not enough. The result is still owned by phonePage_; callers use it at
    // once and do not keep it.
    return phonePage_ && phonePage_->isOpen() ? phonePage_.get() : nullptr;
}

engine::TimerId UserCenterLayer::yanzhenmashu() const
{
    const auto* page = phonePage();
    return page ? page->yanzhenmashu.id() : 0;
}

int UserCenterLayer::baseyanzhenmashu() const
{
    const auto* page = phonePage();
    return page ? page->baseyanzhenmashu : PhoneBindingPage::kCountdownSeconds;
}

void UserCenterLayer::sendCodeFetch(const std::string& number)
{
    codeFetches_.send(*this, {}, kFetchVerifyCodeReq, {{"status", 0}, {"info", number}});
}

void UserCenterLayer::sendPhoneBinding(const std::string& code, const std::string& number)
{
    phoneBindings_.send(*this, {}, kAccountsBindReq, {{"status", 0}, {"verifycode", code}, {"info", number}});
}

void UserCenterLayer::recvVerifyCode(const FieldTable& resp)
{
    // Another center's request: its countdown is not this one's.
    if (!codeFetches_.answered()) return;
    if (auto* page = phonePage()) {
        page->recvVerifyCode(resp);
    } else {
        engine::logLine("player center: verification-code reply ignored, its page has closed");
    }
}

void UserCenterLayer::recvPhoneBinding(const FieldTable& resp)
{
    if (!phoneBindings_.answered()) return;
    auto& host = host::current();
    auto* page = phonePage();
    const std::string flag = resp["flag"].asString();
    if (flag == "VERIFYCODEERROR") {
        host.host_refresh_bondbtn_visible(1);
        if (page) page->showTip(2);
        return;
    }
    if (flag != "SUCCESS") return;

    // The number is bound on the server whether or not its page is still
    // open: the lobby, the badge, the panel and the gold follow.
    host.host_refresh_bondbtn_visible(0);
    if (page) page->tips1show->setVisible(false);
    binding_->showBound(userphonehao);
    HostBind().setRedDotStatus(RED_DOT_TYPE::DT_TX, false);
    // A binding may grant no bonus: an absent score is no fault.
    if (resp["score"].exists()) {
        if (const auto bonus = creditAmount(resp, "score", "UserCenterPhoneBinding: bonus gold")) {
            raisePlayerNumber(PlayerField::GOLD, *bonus, "UserCenterPhoneBinding: bonus gold");
        }
    }
    if (page) page->stopCountdown();
    auto popup = showCenterNotice("恭喜您！绑定手机成功！");
    if (!page) return;
    popup->registerCallback(bind([](UserCenterLayer& center) {
        center.closePhonePage();
        center.showChaKanBindInfoUI();
    }));
}

void UserCenterLayer::showChaKanBindInfoUI()
{
    if (boundView_) boundView_->close();
    boundView_ = BoundPhoneView::open(self<UserCenterLayer>(), maskedPhoneNumber(userphonehao.reveal()));
}
