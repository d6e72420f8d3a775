#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "src/net/CommandHandler.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
}

// The layer every screen, window, popup, dialog and toast derives from. It
// is centred on the window, closes itself when the connection breaks, may
// hear server replies, may be modal, and leaves both channel lists when it
// is cleaned up (or destroyed without cleanup).
class BaseLayer : public engine::Layer {
public:
    // Makes a T and runs the base construction steps on it; every derived
    // class's own create starts here.
    template <class T, class... Args>
    static std::shared_ptr<T> construct(Args&&... args)
    {
        auto layer = std::make_shared<T>(std::forward<Args>(args)...);
        layer->constructBase();
        return layer;
    }
    static std::shared_ptr<BaseLayer> create();

    BaseLayer() = default;
    ~BaseLayer() override;
    std::string_view typeName() const override { return "BaseLayer"; }

    // Builds the content.
    virtual void init() {}

    void funcRegist2CommandHandler();
    void removeSelfFromCommandHandler();
    void funcRegist2ConnectionBrokenHandler();
    void removeSelfFromConnectBrokenHandler();

    // The reply hook: every reply the channel delivers, whatever its number.
    // A screen acts only on its own numbers; the result is not used.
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
    void receiveFromChannel(int command, const std::string& body, int errorCode, int length);
};
