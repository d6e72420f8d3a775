#include "sim/Tour.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "sim/Session.h"
#include "src/ui/dialogs/PromptLayer.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "src/update/UpdateScene.h"

namespace {

// As the start module shows it while the update step runs.
void openUpdateScreen(Session& session) { session.runningScene()->addChild(UpdateScene::create()); }

void openToast(Session& session) { session.runningScene()->addChild(PromptLayer::create("今日点赞次数已达上限")); }

// As the phone binding shows its success: the caller's own label over the panel.
void openPopup(Session& session)
{
    auto popup = TipPopupLayer::create();
    auto text = engine::Label::createWithTTF("恭喜您！绑定手机成功！", "fonts/fangzheng.ttf", 24);
    text->setPosition(568, 340);
    popup->addChild(text, 10);
    session.runningScene()->addChild(popup, 30);
}

// Type 1: the confirm button opens the host's recharge screen.
void openDialog(Session& session)
{
    auto dialog = tipsDialogLayer::create();
    session.runningScene()->addChild(dialog, 1000);
    dialog->setClickConfirmType(1);
    dialog->setOnlyConfirmButton();
    dialog->setTipsContent("钻石不足");
}

}  // namespace

// Only what a stop's scenario cannot open itself; keyed by the stop's name.
const std::map<std::string, TourSetUp>& Tour::setUps()
{
    static const std::map<std::string, TourSetUp> setUps = {
        {"update-screen", openUpdateScreen},
        {"toast", openToast},
        {"popup", openPopup},
        {"confirm-dialog", openDialog},
    };
    return setUps;
}
