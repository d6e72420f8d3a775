#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

// A fresh director with a running scene for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
    }

    void TearDown() override
    {
        scene.reset();
        engine::Director::reset();
    }

    // Steps the director in frames of `frame` seconds.
    static void advance(double seconds, double frame = 1.0 / 60)
    {
        auto& director = engine::Director::get();
        for (double left = seconds; left > 1e-9; left -= frame) director.step(std::min(frame, left));
    }

    std::shared_ptr<engine::Scene> scene;
};
