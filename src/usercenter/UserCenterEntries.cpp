/*
 * Holds four entry points to the player center: two open a new center on the running scene, and
 * two deal with the player's photo in a center that is already open. The openers register the new
 * center while creating it, so usercenterLayer() names it before the `opened` step runs. The photo
 * entries get it through photoHookCenter and do nothing when that returns null.
 */
#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "src/entries.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/screen/HostEntry.h"
#include "src/usercenter/ProfilePanel.h"
#include "src/usercenter/UserCenterLayer.h"

namespace {

// A new center on the running scene, named by usercenterLayer, then `opened`.
template <class Opened>
void openCenter(std::string_view entry, Opened opened)
{
    openOnRunningScene(
        entry,
        [] {
            auto center = UserCenterLayer::create();
            setUsercenterLayer(center);
            return center;
        },
        {.zOrder = UserCenterLayer::kSceneZOrder, .tag = UserCenterLayer::kSceneTag}, opened);
}

// The open center that the photo hooks reach, or null (logged).
std::shared_ptr<UserCenterLayer> photoHookCenter(std::string_view hook)
{
    auto scene = engine::Director::get().getRunningScene();
    auto center = usercenterLayer();
    // The tag test turns away a center that is still named but no longer on the running scene, and
    // isBuilt one whose panels are not ready.
    if (!scene || !scene->getChildByTag(UserCenterLayer::kSceneTag) || !center || !center->isBuilt()) {
        engine::logLine(std::string(hook) + ": no player center is open");
        return nullptr;
    }
    return center;
}

}  // namespace

void runUserCenterLayer()
{
    openCenter("runUserCenterLayer", [](const auto& center) { setOpenLayerAnimation(center); });
}

void runUserCenterLayerBindMobile()
{
    openCenter("runUserCenterLayerBindMobile", [](const auto& center) {
        // The true marks the page as opened directly, so its back button removes the whole center.
        center->showBangDingShouJiUI(UserCenterLayer::kDirectPhoneSheet, true);
    });
}

void loadingiconpic()
{
    engine::runGuarded([] {
        if (auto center = photoHookCenter("loadingiconpic")) center->profile()->requestOwnPhoto();
    });
}

void refreshimage(const std::string& fileName, const std::string& url)
{
    engine::runGuarded([&] {
        auto center = photoHookCenter("refreshimage");
        if (!center) return;
        auto fullPath = engine::Director::get().fileUtils().fullPathForFilename(fileName);
        // A photo that is not there, or is not an image, keeps the picture shown.
        if (!fullPath || !engine::Sprite::imageSize(*fullPath)) {
            engine::logLine("refreshimage: the photo file is missing or not an image; picture kept");
            return;
        }
        center->profile()->showCustomPhoto(*fullPath, url);
    });
}
