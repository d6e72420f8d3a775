#!/usr/bin/env bash
# Writes the reply target's seeds, fuzz/corpus/reply/MESSAGE, from the sample
# replies below: one line each, "PROTO MESSAGE TEXT" with TEXT in protobuf
# text format. Run again after a sample or a message changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/fuzz/corpus/reply"
mkdir -p "$out"
while read -r proto message text; do
  [ -z "$proto" ] && continue
  printf '%s\n' "$text" |
    protoc -I"$root/$(dirname "$proto")" --encode="$message" "$root/$proto" >"$out/${message#*.}"
done <<'SAMPLES'
src/everyday_register/pb/QianDaoProto.proto QianDaoProto.QianDaoIndexResp coutinueCount: 3 totalCount: 6 days: 3 countinueList { type: 1 count: 200 } now: 1710936000000 status: 0 totalItems { day: 3 status: -1 totalList { type: 2 count: 1 } } totalItems { day: 6 status: 0 totalList { type: 1 count: 500 } totalList { type: 10 count: 2 } }
src/everyday_register/pb/QianDaoProto.proto QianDaoProto.QianDaoSignResp coutinueCount: 4 totalCount: 7 days: 4 totalItems { day: 7 status: 0 } nowScore: 123456 signAwardList { type: 1 count: 1000 }
src/everyday_register/pb/QianDaoProto.proto QianDaoProto.QianDaoTotalRecvResp nowScore: 9876543210 signAwardList { type: 1 count: 1000 } signAwardList { type: 2 count: -1 }
src/OnlineReward/pb/GameServerOnlieRewardResp.proto GameServerOnlieRewardResp.GameServerOnlieRewardResp onlieRewars { time: 300 score: 500 scoretype: "金币" isUse: true } onlieRewars { time: 900 score: 2 scoretype: "贝壳" isUse: false } surplusTime: 120
src/OnlineReward/pb/GameServerReceiveOnLineRewrdResp.proto GameServerReceiveOnLineRewrdResp.GameServerReceiveOnLineRewrdResp nextTime: 600 fishScore: 4294967296 coupon: -5
src/backpack/backpackpb/LoginServerPackageResp.proto LoginServerPackageResp.LoginServerPackageResp flag: true score: 100000 prize: 20 openpage: true mapperid: 7 items { id: 1001 count: 5 type: 1 stackable: 99 sell: 10 itemlevel: 2 itemtype: 3 } items { id: 2002 count: 1 }
src/backpack/backpackpb/LoginServerPackageReloadResp.proto LoginServerPackageReloadResp.LoginServerPackageReloadResp items { id: 1001 count: 4 type: 1 } items { }
src/backpack/backpackpb/LoginServerGiveItemResp.proto LoginServerGiveItemResp.LoginServerGiveItemResp issucc: true sign: 2 giveNum: 3 nick: "渔夫"
src/backpack/backpackpb/GameServerPayBulletTrainResp.proto GameServerPayBulletTrainResp.GameServerPayBulletTrainResp issucc: true count: 2 id: 1001 coin: 9223372036854775807
src/usercenter/usercenterpb/LoginServerPlayInfoResp.proto LoginServerPlayInfoResp.LoginServerPlayInfoResp mobilephone: "13800000000" exp: 1500 nextexp: 3000 level: 12 title: "渔夫"
src/usercenter/usercenterpb/LoginServerAccountsBindResp.proto LoginServerAccountsBindResp.LoginServerAccountsBindResp flag: "SUCCESS" score: 2000
src/usercenter/usercenterpb/LoginServerFetchVerifyCodeResp.proto LoginServerFetchVerifyCodeResp.LoginServerFetchVerifyCodeResp respcode: "INFO_REGISTED"
src/usercenter/usercenterpb/LoginServerAccountsDebindResp.proto LoginServerAccountsDebindResp.LoginServerAccountsDebindResp flag: true
src/usercenter/usercenterpb/UpdateUserCommonInfoResp.proto UpdateUserCommonInfoResp.UpdateUserCommonInfoResp userNickName: "新的名字"
SAMPLES
