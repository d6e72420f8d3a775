/*
 * Plays the reward sound, then puts a particle effect on the running scene; with no scene the
 * sound still plays and nothing is drawn.
 */
#include "src/ui/nodes/CoinShower.h"

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "src/config/HostSound.h"

namespace {

constexpr const char* kCoinShowerFile = "src/everyday_register/res/lottery.plist";

}  // namespace

void playCoinShower(int zOrder)
{
    host::current().host_play_music(HostSound::COIN_REWARD);
    auto scene = engine::Director::get().getRunningScene();
    if (!scene) return;
    auto shower = engine::ParticleSystem::create(kCoinShowerFile);
    shower->setScale(3);
    // A fixed point, the centre of a 1136 by 640 area, not worked out from the visible size.
    shower->setPosition(568, 320);
    // Gone once its coins have fallen, so showers do not pile up.
    shower->setAutoRemoveOnFinish(true);
    scene->addChild(shower, zOrder);
}
