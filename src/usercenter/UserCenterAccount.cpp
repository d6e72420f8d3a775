// The player center's side of the account registration: opening the page,
// the request 9025 with the busy indicator, and its reply.

#include "src/usercenter/UserCenterLayer.h"

#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/usercenter/AccountRegistrationPage.h"
#include "src/usercenter/BindingPanel.h"
#include "src/util/protobuf/FieldTable.h"

void UserCenterLayer::boundAccount()
{
    if (!isBuilt()) return;
    closeAccountPage();
    accountPage_ = AccountRegistrationPage::open(self<UserCenterLayer>());
}

void UserCenterLayer::closeAccountPage()
{
    if (accountPage_) accountPage_->close();
    // Drops the boxes, and with them the typed passwords.
    accountPage_.reset();
}

void UserCenterLayer::sendRegistration(const std::string& accountName, SecretText password)
{
    // One registration at a time: its reply names no account.
    if (registration_.isOut()) return;
    auto& host = host::current();
    host.host_set_wait_state(1);
    account = accountName;
    passWord = std::move(password);
    if (!registration_.send(*this, {}, kAccountBindReq, {{"szAccounts", account}, {"szPassword", passWord.reveal()}})) {
        host.host_set_wait_state(0);
        forgetRegistration();
    }
}

void UserCenterLayer::onUnreadableReply(int command)
{
    // Whatever it said, the request it answers is over.
    switch (command) {
    case CMD::USERINFO_UPDATE_COMMONINFO: profileUpdates_.answered(); return;
    case CMD::LOGINSERVER_FETCH_VERYCODE: codeFetches_.answered(); return;
    case CMD::LOGINSERVER_BIND_ACCOUNT: phoneBindings_.answered(); return;
    case CMD::LOGIN_SERVER_ACCOUNT_BIND:
        host::current().host_set_wait_state(0);
        if (registration_.answered()) forgetRegistration();
        return;
    default: return;
    }
}

void UserCenterLayer::recvRegistration(const FieldTable& resp)
{
    auto& host = host::current();
    host.host_set_wait_state(0);
    // Only the center that sent the request acts on its answer.
    if (!registration_.answered()) return;
    if (resp["flag"].asString() != "SUCCESS") {
        forgetRegistration();
        showCenterNotice("账号注册超时，请重新发送！");
        return;
    }
    closeAccountPage();
    host.host_call_set_userinfo(PlayerField::ACCOUNT, host::Value(account), std::nullopt);
    host.host_call_set_userinfo(PlayerField::PASSWORD, host::Value(passWord.reveal()), std::nullopt);
    forgetRegistration();
    showCenterNotice("恭喜您！绑定账号成功！");
    binding_->showRegistered();
    host.host_refresh_bondbtn_visible(1);
    setPlayerNumber(PlayerField::REGISTERED, 1);
}

void UserCenterLayer::onRegistrationGivenUp(const std::monostate&)
{
    host::current().host_set_wait_state(0);
    forgetRegistration();
}

void UserCenterLayer::forgetRegistration()
{
    account.clear();
    passWord = SecretText();
}
