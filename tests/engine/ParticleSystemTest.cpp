/*
 * Steps particle effects through the Director's clock and counts live particles at chosen moments.
 * Effects come either from a Config built in code or from a JSON file that writeFile() puts into a
 * temporary folder on the search path. An effect has to be added to the scene before a step
 * reaches it. The expected counts follow from emission rate, particle life, duration and the
 * particle limit.
 */
#include "engine/ParticleSystem.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "sim/TemporaryFolder.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Director::get().fileUtils().addSearchPath(folder.path().string());
    }

    // The stream is a temporary, so the file is closed by the end of the statement and complete
    // before an effect is created from it.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }

    // At most 10 particles, emitting for 1.0 s at 20 a second, each living 0.5 s. Rate times life
    // is 20 * 0.5 = 10, so a running effect levels out exactly at its limit.
    static ParticleSystem::Config shower() { return {"coin.png", 10, 1.0, 20, 0.5}; }

    TemporaryFolder folder;
    std::vector<std::string> logged;
    ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimitThenRunsOutAndLeavesItsParent)
{
    auto system = ParticleSystem::create(shower());
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);

    // 0.25 s * 20 a second gives 5 particles, and the next quarter second brings them to 10.
    Director::get().step(0.25);
    EXPECT_EQ(system->getParticleCount(), 5u);
    Director::get().step(0.25);
    EXPECT_EQ(system->getParticleCount(), 10u) << "capped at maxParticles";
    EXPECT_TRUE(system->isActive());

    Director::get().step(0.5);
    EXPECT_FALSE(system->isActive()) << "emits for its duration only";
    EXPECT_EQ(system->getParticleCount(), 10u) << "the first ten are gone, ten more born in the last half second";
    // Emission has ended but particles are still alive, so automatic removal has to wait until the
    // last of them is gone.
    EXPECT_EQ(system->getParent(), scene);

    Director::get().step(0.5);
    EXPECT_EQ(system->getParticleCount(), 0u) << "every particle has lived its half second";
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedEffectStaysAndCanStartAgain)
{
    auto system = ParticleSystem::create(shower());
    scene->addChild(system);
    // Emission takes 1.0 s and the last particles live 0.5 s more, so two seconds cover the whole
    // effect.
    advance(2);
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_EQ(system->getParticleCount(), 0u);

    system->resetSystem();
    // After the reset, 0.1 s * 20 a second gives 2 new particles; the finished first run leaves
    // nothing in the count.
    Director::get().step(0.1);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 2u);
}

TEST_F(ParticleSystemTest, EndlessEffectEmitsUntilStopped)
{
    auto config = shower();
    config.duration = ParticleSystem::kDurationInfinity;
    auto system = ParticleSystem::create(config);
    scene->addChild(system);
    // 300 steps of 0.1 s make 30 s, far past the 1.0 s duration that shower() would otherwise set.
    for (int i = 0; i < 300; ++i) Director::get().step(0.1);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 10u);
    system->stopSystem();
    advance(1, 0.1);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ReadsItsOwnFileFormat)
{
    writeFile("shower.plist",
              R"({"texture": "coin.png", "maxParticles": 50, "duration": 2, "emissionRate": 10, "life": 1})");
    auto system = ParticleSystem::create("shower.plist");
    EXPECT_EQ(system->getFile(), "shower.plist");
    EXPECT_EQ(system->getConfig().maxParticles, 50u);
    EXPECT_EQ(system->getConfig().texture, "coin.png");
    EXPECT_EQ(system->display().image, "coin.png");
    EXPECT_TRUE(logged.empty());
}

TEST_F(ParticleSystemTest, MissingOrBadFileIsLoggedAndEmitsNothing)
{
    // One file is valid JSON with a value of the wrong kind, the other isn't JSON at all; with the
    // absent nowhere.plist that makes three ways to fail.
    writeFile("bad.plist", R"({"maxParticles": "many"})");
    writeFile("broken.plist", "<plist>");
    for (const char* file : {"nowhere.plist", "bad.plist", "broken.plist"}) {
        logged.clear();
        // create() gives a usable object even when the file fails. The effect has nothing to emit,
        // so with automatic removal it leaves its parent on the first step.
        auto system = ParticleSystem::create(file);
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        Director::get().step(0.1);
        EXPECT_EQ(logged.size(), 1u) << file;
        EXPECT_EQ(system->getParticleCount(), 0u) << file;
        EXPECT_EQ(system->getParent(), nullptr) << file;
    }
}

}  // namespace
