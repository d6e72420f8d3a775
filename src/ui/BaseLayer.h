#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "src/net/CommandHandler.h"
#include "src/ui/screen/ScreenAction.h"
#include "src/ui/screen/ScreenReplies.h"
#include "src/ui/screen/ScreenResources.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
}

// The layer every screen, window, popup, dialog and toast derives from. It
// is centred on the window, closes itself when the connection breaks, may
// hear server replies, may be modal, and leaves both channel lists when it
// is cleaned up (or destroyed without cleanup).
class BaseLayer : public engine::Layer, public ActionBinder<BaseLayer> {
public:
    // Makes a T and runs the base construction steps on it. Screens come up
    // through open; construct alone is for layers with no steps of their own.
    template <class T, class... Args>
    static std::shared_ptr<T> construct(Args&&... args)
    {
        auto layer = std::make_shared<T>(std::forward<Args>(args)...);
        layer->constructBase();
        return layer;
    }

    // The one way a screen comes up, in this order: its resources are
    // loaded, its descriptor files are
    // registered, its reply commands subscribed and its reply handler
    // listed (when it declares replies), it becomes modal (when it is), it
    // builds its content (init), and it sends its first request.
    template <class T, class... Args>
    static std::shared_ptr<T> open(Args&&... args)
    {
        auto layer = construct<T>(std::forward<Args>(args)...);
        layer->bringUp();
        return layer;
    }
    static std::shared_ptr<BaseLayer> create();

    BaseLayer() = default;
    ~BaseLayer() override;
    std::string_view typeName() const override { return "BaseLayer"; }

    // Builds the content.
    virtual void init() {}

    // The search paths and sprite sheets loaded before the screen is built.
    virtual ScreenResources resources() const { return {}; }
    // What the screen hears from the server; nothing unless it says.
    virtual ScreenReplies replies() { return {}; }
    // A modal screen claims every touch while visible, swallowing it.
    virtual bool isModal() const { return false; }
    // Sent once the content is built.
    virtual void sendFirstRequest() {}
    // A reply to one of the screen's commands whose body did not decode: the
    // request it answers is over, though nothing can be read from it.
    virtual void onUnreadableReply(int /*command*/) {}

    // This screen as its own class, for binding and handing out.
    template <class Screen>
    std::shared_ptr<Screen> self()
    {
        static_assert(std::is_base_of_v<BaseLayer, Screen>);
        return sharedAs<Screen>();
    }

    // Closes the screen at the next frame: for a screen whose layout is
    // incomplete, which must not trap the player under a modal with no
    // buttons, and cannot leave while it is still being made.
    void closeAtNextFrame();

    void funcRegist2CommandHandler();
    void removeSelfFromCommandHandler();
    void funcRegist2ConnectionBrokenHandler();
    void removeSelfFromConnectBrokenHandler();

    // The reply hook: every reply the channel delivers, whatever its number.
    // It decodes the replies the screen declared and calls their methods;
    // the result (whether the number was the screen's) is not used.
    virtual bool funcReceiveServerCommand(int command, const std::string& body, int errorCode);

    // Closes the layer: no message, no reconnect.
    void connectionBroken();
    // Asks the alternative network layer to connect again to its last address.
    void retryConnectServer();
    bool test() const { return false; }

    void onExit() override {}
    void onCleanup() override {}

    // Puts the layer into a new scene.
    std::shared_ptr<engine::Scene> scene();

    // Makes the layer claim every touch while it is visible; with swallowing
    // (the default) nothing beneath it gets one.
    void registerTouchEvent(bool isSwallow = true);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnd(const engine::Touch& touch);

    void onClassStateCallback(const std::string& event);

    engine::Size gWinSize;
    engine::Size gVisibleSize;
    CommandHandler::ReplyListener commandCallFunc;
    CommandHandler::BrokenListener connectBrokenCallFunc;
    int retryConnectCount = 0;
    std::weak_ptr<engine::Scene> curRunningScene;
    bool isTipNetBroken = false;

private:
    void constructBase();
    void bringUp();
    void receiveFromChannel(int command, const std::string& body, int errorCode, int length);

    ScreenReplies replies_;
};
