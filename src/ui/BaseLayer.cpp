/*
 * Carries a layer from construction to removal and routes server replies to it. Base construction
 * hooks node events, centres the layer and lists it for lost connections; bringing it up then
 * loads resources, stores the declared replies, lists the reply handler and builds the content. A
 * delivered reply is looked up among the declared routes, decoded and passed to the route's
 * method. Cleanup and destruction both take the layer off the two channel lists.
 */
#include "src/ui/BaseLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "src/net/DecodeReply.h"
#include "src/net/alternative/NetManager.h"
#include "src/ui/screen/TouchArea.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "src/ui/dialogs/WaitPrompts.h"
#include "src/util/callbacks/SelfHandler.h"

std::shared_ptr<BaseLayer> BaseLayer::create() { return construct<BaseLayer>(); }

BaseLayer::~BaseLayer()
{
    // A layer released without ever being cleaned up must not stay listed.
    removeSelfFromCommandHandler();
    removeSelfFromConnectBrokenHandler();
}

// Runs after make_shared rather than in the constructor, since self and the bound handlers need a
// shared_ptr that already owns the layer.
void BaseLayer::constructBase()
{
    const auto screen = self<BaseLayer>();
    registerNodeEvent(bind(&BaseLayer::onClassStateCallback));
    auto& director = engine::Director::get();
    gWinSize = director.getWinSize();
    gVisibleSize = director.getVisibleSize();
    // Anchored at its centre and placed at the window's centre, the layer's
    // own coordinates are the window's.
    setIgnoreAnchorPointForPosition(false);
    setPosition(gWinSize.width / 2, gWinSize.height / 2);
    curRunningScene = director.getRunningScene();
    funcRegist2ConnectionBrokenHandler();
    useToastForWaitPrompts();
}

void BaseLayer::bringUp()
{
    resources().load();
    // Stored before the handler is listed, because funcReceiveServerCommand finds its routes here.
    replies_ = replies();
    for (const auto& file : replies_.descriptorFiles()) ProtobufHelper::registerPBFileOnce(file);
    auto& host = host::current();
    for (const auto& route : replies_.routes()) host.registerCMDHandler(route.command);
    for (const auto command : replies_.hostOnlyCommands()) host.registerCMDHandler(command);
    if (!replies_.routes().empty()) funcRegist2CommandHandler();
    if (isModal()) registerTouchEvent();
    init();
    // Runs even when init gave up and scheduled a close, so an override must cope with content
    // that was not built.
    sendFirstRequest();
}

void BaseLayer::closeAtNextFrame()
{
    scheduleOnce(bind([](BaseLayer& screen) {
                     // The layer may have been removed in the meantime, for example by a lost
                     // connection.
                     if (!screen.isCleanedUp()) screen.removeFromParent();
                 }),
                 0);
}

void BaseLayer::funcRegist2CommandHandler()
{
    // Keeps a second call from listing another handler for the same layer.
    if (commandCallFunc) return;
    const auto screen = self<BaseLayer>();
    commandCallFunc = self_handler(screen, &BaseLayer::receiveFromChannel);
    CommandHandler::funcRegistCommandLitener(commandCallFunc);
}

void BaseLayer::removeSelfFromCommandHandler()
{
    if (commandCallFunc) CommandHandler::removeCommandListener(commandCallFunc);
}

void BaseLayer::funcRegist2ConnectionBrokenHandler()
{
    const auto screen = self<BaseLayer>();
    connectBrokenCallFunc = self_handler(screen, &BaseLayer::connectionBroken);
    CommandHandler::funcRegistConnectBrokenLitener(connectBrokenCallFunc);
}

void BaseLayer::removeSelfFromConnectBrokenHandler()
{
    if (connectBrokenCallFunc) CommandHandler::removeConnectionBrokenListener(connectBrokenCallFunc);
}

void BaseLayer::receiveFromChannel(int command, const std::string& body, int errorCode, int)
{
    funcReceiveServerCommand(command, body, errorCode);
}

// A body that decodes goes to take together with its error code, even a nonzero one. The refused
// method is called only when decoding fails and the code is nonzero: code 5 with an unreadable
// body reaches it if the route has one, while code 0 reaches onUnreadableReply. A true result
// means the command was declared, not that its body could be read.
bool BaseLayer::funcReceiveServerCommand(int command, const std::string& body, int errorCode)
{
    const auto* route = replies_.routeFor(command);
    if (!route) return false;
    if (!route->take) return true;
    // The route is copied: its method may close the screen.
    const auto chosen = *route;
    if (auto reply = decodeReply(command, chosen.message, body)) {
        chosen.take(*this, *reply, errorCode);
    } else if (errorCode != 0 && chosen.refused) {
        chosen.refused(*this, errorCode);
    } else {
        onUnreadableReply(command);
    }
    return true;
}

void BaseLayer::connectionBroken()
{
    engine::logLine("connection lost: closing " + std::string(typeName()));
    removeFromParent(true);
}

void BaseLayer::retryConnectServer() { NetManager::getInstanceFunc().retryConnectServer(); }

std::shared_ptr<engine::Scene> BaseLayer::scene()
{
    auto scene = engine::Scene::create();
    scene->addChild(shared_from_this());
    return scene;
}

void BaseLayer::registerTouchEvent(bool isSwallow)
{
    TouchArea(self<BaseLayer>())
        .began(&BaseLayer::onTouchBegan)
        .moved(&BaseLayer::onTouchMoved)
        .ended(&BaseLayer::onTouchEnd)
        .swallowing(isSwallow)
        .addTo(*this);
}

// The result decides whether the touch is claimed, so a hidden layer lets it pass.
bool BaseLayer::onTouchBegan(const engine::Touch&) { return isVisible(); }

void BaseLayer::onTouchMoved(const engine::Touch&) {}

void BaseLayer::onTouchEnd(const engine::Touch&) {}

void BaseLayer::onClassStateCallback(const std::string& event)
{
    // The node runs onExit and onCleanup right after this, so a screen's
    // cleanup hook finds the layer out of both lists already.
    if (event == "cleanup") {
        removeSelfFromCommandHandler();
        removeSelfFromConnectBrokenHandler();
    }
}
