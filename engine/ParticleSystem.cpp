/*
 * Keeps the timing of a particle effect: how many particles are alive and when the effect is over,
 * not where they are. Both create() overloads and resetSystem() end in start(), which clears the
 * state and schedules update(). Each update() retires old births, emits new ones and unschedules
 * itself once emission has stopped and the last particle is gone.
 */
#include "engine/ParticleSystem.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

// Steps that add up to a particle's life must end it, whatever the rounding.
constexpr double kTimeEpsilon = 1e-9;

std::optional<ParticleSystem::Config> readConfig(std::string_view file)
{
    const auto text = Director::get().fileUtils().getStringFromFile(file);
    if (!text) {
        logLine("particle file not found: " + std::string(file));
        return std::nullopt;
    }
    const auto json = parseJsonWithinDepth(*text, file);
    if (!json.is_object()) {
        logLine("particle file unreadable: " + std::string(file));
        return std::nullopt;
    }
    ParticleSystem::Config config;
    // An absent key passes and leaves the target at its default; a wrong type or a value below
    // `lowest` fails the whole file.
    auto number = [&](const char* key, double& into, double lowest) {
        const auto found = json.find(key);
        if (found == json.end()) return true;
        if (!found->is_number() || found->get<double>() < lowest) return false;
        into = found->get<double>();
        return true;
    };
    // Without the key this stays 0, and the effect emits nothing.
    double maxParticles = 0;
    const bool valid = number("maxParticles", maxParticles, 0) && number("duration", config.duration, -1) &&
                       number("emissionRate", config.emissionRate, 0) && number("life", config.life, 0) &&
                       (!json.contains("texture") || json["texture"].is_string());
    if (!valid) {
        logLine("particle file " + std::string(file) + ": a value is of the wrong kind or range");
        return std::nullopt;
    }
    config.maxParticles = static_cast<std::size_t>(maxParticles);
    config.texture = json.value("texture", "");
    return config;
}

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(std::string_view file)
{
    // An unreadable file gives an effect with the default settings, not a null pointer.
    auto system = create(readConfig(file).value_or(Config{}));
    system->file_ = file;
    return system;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(Config config)
{
    auto system = std::make_shared<ParticleSystem>();
    system->config_ = std::move(config);
    // Must come after make_shared, because start() takes a weak reference to the object.
    system->start();
    return system;
}

NodeDisplay ParticleSystem::display() const
{
    NodeDisplay shown;
    shown.image = config_.texture;
    return shown;
}

void ParticleSystem::resetSystem()
{
    // start() schedules afresh, so the earlier registration is dropped first.
    unscheduleUpdate();
    start();
}

void ParticleSystem::start()
{
    active_ = true;
    elapsed_ = 0;
    emitCredit_ = 0;
    births_.clear();
    // Weak, so that being scheduled does not keep the node alive.
    std::weak_ptr<ParticleSystem> weak = sharedAs<ParticleSystem>();
    scheduleUpdate([weak](double dt) {
        if (auto self = weak.lock()) self->update(dt);
    });
}

void ParticleSystem::update(double dt)
{
    // Births are appended in time order, so the front is the oldest and the loop can stop at the
    // first one still alive.
    elapsed_ += dt;
    // The dead go first, so that their places are free for this step's births.
    while (!births_.empty() && elapsed_ - births_.front() >= config_.life - kTimeEpsilon) births_.pop_front();
    if (active_) {
        // Fractions carry over: at 25 a second and a step of 0.1 s the credit is 2.5, so two are
        // born and 0.5 stays; the next step reaches 3.
        emitCredit_ += config_.emissionRate * dt;
        while (emitCredit_ >= 1 && births_.size() < config_.maxParticles) {
            births_.push_back(elapsed_);
            emitCredit_ -= 1;
        }
        // A full effect does not save up particles for later.
        if (births_.size() >= config_.maxParticles) emitCredit_ = 0;
        if (config_.duration != kDurationInfinity && elapsed_ >= config_.duration) active_ = false;
    }
    // The end of the duration stops only the births; particles already alive live out their time
    // first.
    if (!active_ && births_.empty()) {
        unscheduleUpdate();
        if (autoRemove_) removeFromParent();
    }
}
}  // namespace engine
