#include "src/ui/BaseLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "src/net/alternative/NetManager.h"
#include "src/util/SelfHandler.h"

std::shared_ptr<BaseLayer> BaseLayer::create() { return construct<BaseLayer>(); }

BaseLayer::~BaseLayer()
{
    // A layer released without ever being cleaned up must not stay listed.
    removeSelfFromCommandHandler();
    removeSelfFromConnectBrokenHandler();
}

void BaseLayer::constructBase()
{
    auto self = std::static_pointer_cast<BaseLayer>(shared_from_this());
    registerNodeEvent(*self_handler(self, &BaseLayer::onClassStateCallback));
    auto& director = engine::Director::get();
    gWinSize = director.getWinSize();
    gVisibleSize = director.getVisibleSize();
    // Anchored at its centre and placed at the window's centre, the layer's
    // own coordinates are the window's.
    setIgnoreAnchorPointForPosition(false);
    setPosition(gWinSize.width / 2, gWinSize.height / 2);
    curRunningScene = director.getRunningScene();
    funcRegist2ConnectionBrokenHandler();
}

void BaseLayer::funcRegist2CommandHandler()
{
    if (commandCallFunc) return;
    auto self = std::static_pointer_cast<BaseLayer>(shared_from_this());
    commandCallFunc = self_handler(self, &BaseLayer::receiveFromChannel);
    CommandHandler::funcRegistCommandLitener(commandCallFunc);
}

void BaseLayer::removeSelfFromCommandHandler()
{
    if (commandCallFunc) CommandHandler::removeCommandListener(commandCallFunc);
}

void BaseLayer::funcRegist2ConnectionBrokenHandler()
{
    auto self = std::static_pointer_cast<BaseLayer>(shared_from_this());
    connectBrokenCallFunc = self_handler(self, &BaseLayer::connectionBroken);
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

bool BaseLayer::funcReceiveServerCommand(int, const std::string&, int) { return false; }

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
    auto self = std::static_pointer_cast<BaseLayer>(shared_from_this());
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = isSwallow;
    listener->onTouchBegan = handler(self, &BaseLayer::onTouchBegan);
    listener->onTouchMoved = handler(self, &BaseLayer::onTouchMoved);
    listener->onTouchEnded = handler(self, &BaseLayer::onTouchEnd);
    addTouchListener(std::move(listener));
}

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
