// The player center's side of the nickname change: opening the dialog, its
// request, and the reply that shows the nickname in force.

#include "src/usercenter/UserCenterLayer.h"

#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/usercenter/NicknameDialog.h"
#include "src/util/protobuf/FieldTable.h"

void UserCenterLayer::setNickname() { nicknameDialog_ = NicknameDialog::open(self<UserCenterLayer>()); }

void UserCenterLayer::sendNicknameChange(const std::string& nickname)
{
    sendProfileUpdate(nickname, std::nullopt, true);
}

void UserCenterLayer::recvNickname(const FieldTable& resp)
{
    nameText->setString(resp["userNickName"].asString());
    // A profile update that another center sent: its nickname is the
    // player's too, but neither the change count nor a spending is ours.
    const auto changedNickname = profileUpdates_.answered();
    if (!changedNickname || !*changedNickname) return;
    const std::int64_t changesBefore = playerNumber(PlayerField::NICKNAME_CHANGES);
    setPlayerNumber(PlayerField::NICKNAME_CHANGES, 1);
    if (changesBefore > 0) {
        host::current().host_statistics_spendDiamond("修改昵称消耗钻石", 1, NicknameDialog::kChangePrice);
    }
}
