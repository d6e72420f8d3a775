#pragma once

#include "engine/Node.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A particle effect as state: how many particles live, whether it still
// emits, and when it is over. It draws nothing. An effect file (the name a
// screen uses, "X.plist") is our own JSON, found through the search paths:
//
//   {"texture": "res/coin.png", "maxParticles": 120, "duration": 1.5,
//    "emissionRate": 80, "life": 1.2}
//
// `duration` is the time it emits, -1 for ever; each particle lives `life`
// seconds. A missing or bad file is logged and gives an effect that emits
// nothing.
class ParticleSystem : public Node {
public:
    struct Config {
        std::string texture;
        std::size_t maxParticles = 0;
        double duration = 0;
        double emissionRate = 0;
        double life = 0;
    };
    static constexpr double kDurationInfinity = -1;

    static std::shared_ptr<ParticleSystem> create(std::string_view file);
    static std::shared_ptr<ParticleSystem> create(Config config);

    std::string_view typeName() const override { return "ParticleSystem"; }
    NodeDisplay display() const override;

    const std::string& getFile() const { return file_; }
    const Config& getConfig() const { return config_; }
    // Still emitting.
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return births_.size(); }
    double getElapsed() const { return elapsed_; }

    // Stops emitting; living particles run out their life.
    void stopSystem() { active_ = false; }
    // Starts again from nothing.
    void resetSystem();

    // When set, the effect leaves its parent once it has stopped and its
    // last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

private:
    void start();
    void update(double dt);

    std::string file_;
    Config config_;
    bool active_ = false;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCredit_ = 0;
    std::deque<double> births_;  // birth times, oldest first
};

}  // namespace engine
