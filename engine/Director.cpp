#include "engine/Director.h"

#include "engine/BitmapFontCache.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/LayoutCache.h"
#include "engine/NoDestructor.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"

namespace engine {
namespace {

// Never destroyed at exit: nodes still alive then may reach it.
std::unique_ptr<Director>& slot()
{
    static NoDestructor<std::unique_ptr<Director>> director;
    return *director;
}

}  // namespace

Director& Director::get()
{
    auto& director = slot();
    if (!director) director = std::make_unique<Director>(Key{});
    return *director;
}

void Director::reset()
{
    auto& current = slot();
    // The old director goes only after the new one is in place: nodes it
    // still holds may reach the director while they are released.
    auto old = std::make_unique<Director>(Key{});
    std::swap(current, old);
    old.reset();
}

Director::Director(Key)
    : files_(std::make_unique<FileUtils>()),
      layouts_(std::make_unique<LayoutCache>()),
      userDefault_(),
      http_(std::make_unique<HttpClient>()),
      spriteFrames_(std::make_unique<SpriteFrameCache>()),
      bitmapFonts_(std::make_unique<BitmapFontCache>())
{
}

Director::~Director()
{
    // Everything that may still reach the director goes while it is whole.
    if (auto scene = std::move(runningScene_)) {
        scene->exitTree();
        scene->cleanupTree();
    }
    scheduler_.clear();
    actions_.clear();
}

void Director::runWithScene(std::shared_ptr<Scene> scene) { replaceScene(std::move(scene)); }

void Director::replaceScene(std::shared_ptr<Scene> scene)
{
    if (scene == runningScene_) return;
    if (auto old = std::move(runningScene_)) {
        old->exitTree();
        old->cleanupTree();
    }
    runningScene_ = std::move(scene);
    if (runningScene_) runningScene_->enterTree();
}

UserDefault& Director::userDefault()
{
    // Opened on first use: the writable path must be set by then.
    if (!userDefault_) userDefault_ = std::make_unique<UserDefault>(files_->getWritablePath() + "UserDefault.json");
    return *userDefault_;
}

void Director::step(double dt)
{
    if (dt < 0) dt = 0;
    now_ += dt;
    scheduler_.step(dt);
    actions_.step(dt);
    http_->poll();
}

}  // namespace engine
