/*
 * Builds the tour's list of stops, each with a title, a function that opens its screen and the
 * scenario script to play on it. The opening functions add their screen straight to the session's
 * running scene; a stop whose script opens its own screen with `call` leaves the function empty,
 * as does the lobby. The function has to run before the script, since the first lines of scripts
 * such as the popup's already print and picture the open screen.
 */
#include "sim/Tour.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "sim/Session.h"
#include "sim/WebActivityServer.h"
#include "src/entries.h"
#include "src/ui/PromptLayer.h"
#include "src/ui/TipPopupLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "src/update/UpdateScene.h"

namespace {

// As the start module shows it while the update step runs.
void openUpdateScreen(Session& session) { session.runningScene()->addChild(UpdateScene::create()); }

// The text says today's limit of likes is reached. The stop's script ticks 2.1 seconds, just past
// the two for which the toast stays up, so its second `tree` shows the scene after the toast has
// closed.
void openToast(Session& session) { session.runningScene()->addChild(PromptLayer::create("今日点赞次数已达上限")); }

// As the phone binding shows its success: the caller's own label over the panel.
void openPopup(Session& session)
{
    auto popup = TipPopupLayer::create();
    // The text reports that the phone was bound. The label is made here and not by the popup,
    // which gets it as an ordinary child.
    auto text = engine::Label::createWithTTF("恭喜您！绑定手机成功！", "fonts/fangzheng.ttf", 24);
    // 568 is half the 1136-wide design area; 340 is 20 above the middle of its 640 height.
    text->setPosition(568, 340);
    popup->addChild(text, 10);
    // The 10 above ranks the label among the popup's own children, while 30 ranks the popup among
    // the scene's; the two numbers are not compared with each other.
    session.runningScene()->addChild(popup, 30);
}

// Type 1: the confirm button opens the host's recharge screen.
void openDialog(Session& session)
{
    auto dialog = tipsDialogLayer::create();
    // Added first and set up afterwards through the pointer still held here; the script starts
    // once this function has returned, so it meets the finished dialog.
    session.runningScene()->addChild(dialog, 1000);
    // The stop's script taps `Button_confirm` and then expects `host_call_open_chongzhi_layer 0`,
    // so another type here needs another `expect` line there.
    dialog->setClickConfirmType(1);
    dialog->setOnlyConfirmButton();
    // The text says there are not enough diamonds, which fits a confirm button that leads to
    // recharging.
    dialog->setTipsContent("钻石不足");
}

// The host opens the login-activity page on a page of the web server.
void openLoginActivity(Session& session)
{
    // Both pages are registered before the layer is made, so that they are there when it loads its
    // address. The page holds two kinds of link: an absolute one to an outside site, which the
    // script's opening note expects in the system browser, and a relative one that stays on this
    // server.
    session.webServer().setAnswer("/www/login_activity.html", 200,
                                  R"(<html><body><h1>登录有礼</h1><a href="https://act.morveltide.com/gift">活动详情</a> )"
                                  R"(<a href="rules.html">活动规则</a></body></html>)");
    // `rules.html` on a page at `/www/login_activity.html` resolves to `/www/rules.html`, so the
    // path here has to follow both the link and the folder of the page.
    session.webServer().setAnswer("/www/rules.html", 200, "<p>每日登录即可领取</p>");
    // The address is put together at run time from the session's own server, and its path must
    // equal the one given to `setAnswer`.
    session.runningScene()->addChild(runLoginActiveLayer(session.webServer().baseUrl() + "/www/login_activity.html"));
}

}  // namespace

// One stop per screen, in the order a player would meet them.
const std::vector<TourStop>& Tour::stops()
{
    // The backpack's item names contain `)"`, as in `(5级)"`, which would end a plain raw string,
    // hence the `stop` delimiter. Numbers inside a script depend on each other: the level gift
    // promises 2000 coins and 15 diamonds, so the reply raises 50000 to 52000 and 100 to 115; the
    // online reward starts with 5 seconds left, so it is still counting after `tick 1` and ready
    // after the `tick 5` that follows. Snapshot names differ throughout, as one repeated in a
    // shared output folder would name the same file.
    static const std::vector<TourStop> stops = {
        {"update screen", openUpdateScreen, R"(# Empty at first; two seconds on, the bar fills within a third of a second.
tree
snapshot update-screen.svg
tick 2.4
tree UpdateScene
tap captionLabel
expect host: switchScene
)"},
        {"lobby", {}, R"(# The host's lobby before any screen opens.
tree
snapshot lobby.svg
)"},
        {"toast", openToast, R"(# Shown for two seconds, then it closes itself.
tree
snapshot toast.svg
tick 2.1
tree
)"},
        {"popup", openPopup, R"(tree
snapshot popup.svg
tap Button_2
tree
)"},
        {"confirm dialog", openDialog, R"(tree
snapshot confirm-dialog.svg
tick 0.5
tap Button_confirm
expect host: host_call_open_chongzhi_layer 0
tree
)"},
        {"backpack", {}, R"stop(# The backpack: the item list served, a use, a sell, a buy and a give.
field 2 10001
field 3 50000
field 5 50000
field 7 3
field 12 100
item 100002 1 "等级礼包(5级)"
item 100002 2 Picture_Gift01
item 100002 17 "礼包内包含：2000金币,15钻石,冰冻技能x2,锁定技能x2"
item 100003 1 "等级礼包(10级)"
item 100003 2 Picture_Gift01
item 200001 1 锁定技能
item 200001 2 Picture_Skill01
item 200001 5 2
item 200001 6 5
item 300001 1 珍珠
item 300001 2 Picture_Pearl
item 300001 3 1
item 300001 10 1
item 300002 1 海螺
item 300002 2 Picture_Conch
item 300002 3 0
item 300002 12 1
request 830 LoginServerPackageReq.LoginServerPackageReq
request 9026 GameServerPayBulletTrainReq.GameServerPayBulletTrainReq
request 9035 LoginServerGiveItemReq.LoginServerGiveItemReq
serve 831 LoginServerPackageReloadResp.LoginServerPackageReloadResp {"items": [{"id": 300001, "count": 5, "type": 1, "stackable": 99, "sell": 1}, {"id": 100002, "count": 1, "type": 0, "stackable": 1, "itemlevel": 5}, {"id": 200001, "count": 0, "type": 0, "stackable": 99, "itemlevel": 1}, {"id": 300002, "count": 2, "type": 1, "stackable": 99}]}
call runBackpackLayer
tick 0.5
snapshot backpack-grid.svg
# Use the level gift: its rewards show over the rebuilt pages.
tap shiyongBtn
reply 830 LoginServerPackageResp.LoginServerPackageResp {"flag": true, "score": 52000, "prize": 115, "items": [{"id": 100003, "count": 1, "type": 0, "stackable": 1}]}
tick 0.1
tree GetDailyGiftLayer
snapshot backpack-level-gift.svg
tap Button_1
# Sell a pearl.
tap cell_3
tap chushouBtn
reply 830 LoginServerPackageResp.LoginServerPackageResp {"flag": true, "score": 52500}
tick 0.1
# Buy three lock skills for diamonds.
tap cell_2
tap chushouBtn
type buyNum 3
tap buyBtn
tap okBtn
reply 9026 GameServerPayBulletTrainResp.GameServerPayBulletTrainResp {"issucc": true, "count": 3, "id": 200001, "coin": 85}
tick 0.5
tap Button_confirm
# Give both conches to player 20002.
tap cell_4
tap shiyongBtn
reply 9035 LoginServerGiveItemResp.LoginServerGiveItemResp {"issucc": true, "sign": 2, "giveNum": -1}
type TextField_1 2
type TextField_2 20002
tap giveBtn
reply 9035 LoginServerGiveItemResp.LoginServerGiveItemResp {"issucc": true, "sign": 0, "nick": "小鱼"}
tick 0.1
snapshot backpack-give.svg
tap okBtn
reply 9035 LoginServerGiveItemResp.LoginServerGiveItemResp {"issucc": true, "sign": 1}
tick 0.5
tap Button_confirm
tree ScrollView_1
tap Button_1
expect host: host_setRedDotStatus 5 false
tree
)stop"},
        {"player center", {}, R"stop(# The player center: the profile served, the level and VIP tables, an
# account registration, a phone binding with its countdown, a nickname
# change and a head picture saved.
field 9 "3"
serve 828 LoginServerPlayInfoResp.LoginServerPlayInfoResp {"exp": 41, "nextexp": 100, "level": 7, "title": "新人渔民", "mobilephone": ""}
call runUserCenterLayer
tick 0.5
tree UserCenterLayer
snapshot usercenter-main.svg
tap wenhaobtn
snapshot usercenter-levels.svg
tap Button_2
snapshot usercenter-vip.svg
tap closeBtn
# The guest registers an account.
tap nobangdingbtn
type accountBox fisher01
type passwordBox Tide-2024
type confirmBox Tide-2024
tap OkBtn
tap tipsOkBtn
reply 9025 LoginServerAccountsBindResp.LoginServerAccountsBindResp {"flag": "SUCCESS"}
tick 0.1
snapshot usercenter-registered.svg
tap Button_2
# Registered now, the button opens the phone page: a code and its countdown.
tap nobangdingbtn
type phoneBox 13812345678
serve 825 LoginServerFetchVerifyCodeResp.LoginServerFetchVerifyCodeResp {"respcode": "OK"}
tap zhengchanggetbtn
tick 3
tree BangDinginfoLayer
snapshot usercenter-countdown.svg
type codeBox 4321
tap quedingbindbtn
reply 826 LoginServerAccountsBindResp.LoginServerAccountsBindResp {"flag": "SUCCESS", "score": 50}
tick 0.1
tap Button_2
snapshot usercenter-bound.svg
tap fanhuibtn
# The first nickname change is free.
tap changeNickBtn
type nicknameBox 海上老王
tap okBtn
reply 804 UpdateUserCommonInfoResp.UpdateUserCommonInfoResp {"userNickName": "海上老王"}
tick 0.1
# A female head in the fourth box, saved.
tap CheckBox_1
tap touxiangXuanzhe4
snapshot usercenter-head.svg
tap quedingbtn
tree
)stop"},
        {"daily sign-in", {}, R"stop(# The sign-in on the 3rd: today's reward, then the 3-day box.
serve 819 QianDaoProto.QianDaoIndexResp {"coutinueCount": 2, "totalCount": 2, "days": 1610612736, "now": 1709467200000, "status": 0, "totalItems": [{"day": 3, "status": 0, "totalList": [{"type": 1, "count": 1000}, {"type": 2, "count": 5}]}, {"day": 6, "status": 0, "totalList": [{"type": 10, "count": 2}]}, {"day": 9, "status": 0, "totalList": [{"type": 14, "count": 1}]}], "countinueList": [{"type": 1, "count": 500}]}
serve 820 QianDaoProto.QianDaoSignResp {"coutinueCount": 3, "totalCount": 3, "days": 1879048192, "nowScore": 100500, "signAwardList": [{"type": 1, "count": 500}], "totalItems": [{"day": 3, "status": 1}]}
serve 821 QianDaoProto.QianDaoTotalRecvResp {"nowScore": 101500, "signAwardList": [{"type": 1, "count": 1000}, {"type": 2, "count": 5}]}
call runEverydayRegisterLayer ""
tick 0.1
snapshot daily-sign-in.svg
tap everyBtn
tick 0.1
tree everydayRegisterLayer
snapshot daily-sign-in-reward.svg
tap Button_2
tap sing15day
tick 0.1
snapshot daily-sign-in-box.svg
tap Button_2
tap closeBtn
)stop"},
        {"online reward", {}, R"stop(# The icon gets the pushed schedule, counts down, and a claim is made.
serve 8523 GameServerReceiveOnLineRewrdResp.GameServerReceiveOnLineRewrdResp {"nextTime": 600, "fishScore": 101000, "coupon": 0}
call runOnlineRewardlogolLayer ""
reply 8522 GameServerOnlieRewardResp.GameServerOnlieRewardResp {"onlieRewars": [{"time": 60, "score": 500, "scoretype": "SCORE", "isUse": true}, {"time": 300, "score": 1000, "scoretype": "SCORE", "isUse": false}, {"time": 600, "score": 20, "scoretype": "COUPON", "isUse": false}, {"time": 1200, "score": 2000, "scoretype": "SCORE", "isUse": false}, {"time": 1800, "score": 3000, "scoretype": "SCORE", "isUse": false}, {"time": 3600, "score": 50, "scoretype": "COUPON", "isUse": false}, {"time": 7200, "score": 8000, "scoretype": "SCORE", "isUse": false}], "surplusTime": 5}
tick 1
tree OnlineReward_logol_layer
snapshot daily-online-icon-counting.svg
tick 5
tree OnlineReward_logol_layer
snapshot daily-online-icon-ready.svg
tap onlineRewardBtn
tick 0.2
snapshot daily-online-window.svg
tap Button_1
tick 0.1
tree MessageBox_layer
snapshot daily-online-notice.svg
tap confirmBtn
tick 1
tree OnlineReward_logol_layer
)stop"},
        {"login activity", openLoginActivity, R"stop(# The login-activity page; its activity link goes to the system browser.
tick 0.5
tree LoginActive_layer
snapshot daily-login-activity.svg
tap 活动详情
tap 活动规则
tick 0.5
tree WebView
tap closeBtn
)stop"},
        {"activity hub", {}, R"stop(# The hub on four activities; the rush purchase's round with three goods.
reddot 3 true
web /www/index.php/Web/Actinfo/getConfig.php 200 [{"id":1,"ispass":1,"action":101,"activename":"","isopen":1},{"id":2,"ispass":1,"action":102,"activename":"","isopen":1},{"id":3,"ispass":1,"action":120,"activename":"","isopen":1},{"id":4,"ispass":1,"action":129,"activename":"","isopen":1}]
web /www/index.php/Web/Actinfo/getdata.php 200 {"isopen":"success","endtime":5400,"data":[{"id":1,"typeid":0,"shopvalue":0,"sourcegetscore":0,"lastgetscore":2000,"surpluschange":80,"totalchange":100,"othershopstatus":1,"pic":"qianggou_gold01"},{"id":2,"typeid":1,"shopvalue":6,"sourcegetscore":60000,"lastgetscore":90000,"surpluschange":12,"totalchange":50,"othershopstatus":1,"pic":"qianggou_gold02"},{"id":3,"typeid":3,"shopvalue":30,"sourcegetscore":300,"lastgetscore":450,"surpluschange":0,"totalchange":20,"othershopstatus":3,"pic":"qianggou_diamond01"}]}
web /www/index.php/Web/Actinfo/oneshop.php 200 {"issuccess":"error"}
call runSportLayer "" "" ""
tick 1
tree SportLayer
snapshot activity-hub.svg
tap tab120
tap banner
tick 0.1
snapshot activity-hub-one-yuan.svg
tap Button_2
tap tab101
tree XianliangQianggouLayer
snapshot activity-hub-rush-purchase.svg
tap closeBtn
)stop"},
    };
    // The list is built on the first call and the same one is handed out afterwards, so the
    // reference stays valid until the program ends. In a new stop, the answers (`serve`, `web`) go
    // ahead of the `call` or `tap` that uses them, as in the stops above.
    return stops;
}
