#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

#include <memory>

namespace engine {

class Scene;
class FileUtils;
class LayoutCache;
class UserDefault;
class HttpClient;
class SpriteFrameCache;
class BitmapFontCache;

// The engine's one director: the running scene, the virtual clock and the
// services that everything on the engine thread shares.
class Director {
public:
    static Director& get();
    // Drops the running scene (with exit and cleanup) and every service, and
    // starts afresh; for tests and for the simulator's start.
    static void reset();

    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The design area every screen is laid out on.
    Size getWinSize() const { return {1136, 640}; }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    std::shared_ptr<Scene> getRunningScene() const { return runningScene_; }
    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);

    // Seconds of virtual time since the director started.
    double now() const { return now_; }
    // Advances the clock by `dt`, fires timers, steps actions and delivers
    // finished HTTP requests, in that order.
    void step(double dt);

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    FileUtils& fileUtils() { return *files_; }
    LayoutCache& layouts() { return *layouts_; }
    UserDefault& userDefault();
    HttpClient& http() { return *http_; }
    SpriteFrameCache& spriteFrames() { return *spriteFrames_; }
    BitmapFontCache& bitmapFonts() { return *bitmapFonts_; }

    // Only the director itself makes directors; see get() and reset().
    class Key {
        friend class Director;
        Key() = default;
    };
    explicit Director(Key);

private:

    std::shared_ptr<Scene> runningScene_;
    double now_ = 0;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    std::unique_ptr<FileUtils> files_;
    std::unique_ptr<LayoutCache> layouts_;
    std::unique_ptr<UserDefault> userDefault_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<BitmapFontCache> bitmapFonts_;
};

}  // namespace engine
