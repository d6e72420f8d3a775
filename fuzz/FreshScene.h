#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

#include <memory>

namespace fuzz {

// Every input starts from a fresh engine running the scene returned.
inline std::shared_ptr<engine::Scene> freshRunningScene()
{
    engine::Director::reset();
    auto scene = engine::Scene::create();
    engine::Director::get().runWithScene(scene);
    return scene;
}

}  // namespace fuzz
