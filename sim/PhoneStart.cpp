#include "sim/PhoneStart.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "host/MyClass.h"
#include "sim/Session.h"
#include "sim/SimHost.h"
#include "src/net/CommandHandler.h"
#include "src/update/Launcher.h"
#include "src/update/UpdateConfig.h"
#include "src/update/UpdateScene.h"
#include "src/update/UpdatorManager.h"
#include "src/util/numbers/RandomSource.h"

#include <chrono>
#include <random>
#include <thread>

namespace {

// Wall time a download may take before the run goes on without it.
constexpr auto kStartLimit = std::chrono::seconds(20);

}  // namespace

void PhoneStart::run(Session& session, const std::shared_ptr<engine::Scene>& lobby,
                     const std::optional<UpdateOffer>& offer)
{
    // Every session is a fresh start of the app, as a new process.
    Launcher::shared().startAnew();
    UpdatorManager::clearInstance();
    UpdateConfig = UpdateConfigTable{};
    if (offer) {
        offer->serveOn(session.webServer());
        UpdateConfig.isOpenUpdate = true;
        UpdateConfig.requestVersionUrl = session.webServer().baseUrl() + UpdateOffer::kRequestPath + "?version=";
    }
    session.host().setMainScene(lobby);

    auto updateScene = UpdateScene::scene();
    engine::Director::get().runWithScene(updateScene);
    auto updator = UpdatorManager::getInstanceFunc();
    updator->setGameInit([lobby] {
        CommandHandler::funcRegistReceiveInterface2Host();
        // Scenarios replay the same draws: the launcher's seeding is undone.
        RandomSource::shared().seed(std::mt19937_64::default_seed);
        host::MyClass::getInstance().switchScene();
    });
    std::static_pointer_cast<UpdateScene>(updateScene->getChildren().front())->startRequestVersion();

    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (updator->state() != UpdatorManager::State::Launched) {
        if (std::chrono::steady_clock::now() > deadline) {
            session.transcript().note("sim: the update step has not ended; the update screen stays");
            return;
        }
        session.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The lobby now runs; the initialisation is not needed again.
    updator->setGameInit({});
}
