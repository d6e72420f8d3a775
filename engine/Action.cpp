/*
 * Changes nodes over time. ActionManager passes each frame's dt to the running actions, and step
 * returns the part of dt an action did not need, which lets Sequence and RepeatForever carry on
 * within the same frame. start clears the finished state and, in the actions that change a
 * property gradually, reads the value to begin from, so it must come before the first step.
 * ActionManager does not call start itself.
 */
#include "engine/Action.h"

#include "engine/ErrorBoundary.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

void Action::start(Node&) { done_ = false; }

void IntervalAction::start(Node& target)
{
    Action::start(target);
    elapsed_ = 0;
}

// With a duration of 0.5, 0.4 elapsed and a dt of 0.3, the total is 0.7: the target gets progress
// 1 and 0.2 is returned. A zero duration finishes on its first step and returns all of dt.
double IntervalAction::step(Node& target, double dt)
{
    if (done_) return dt;
    elapsed_ += dt;
    const double progress = duration_ <= 0 ? 1.0 : std::min(1.0, elapsed_ / duration_);
    update(target, progress);
    if (progress < 1.0) return 0;
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
}

std::shared_ptr<DelayTime> DelayTime::create(double seconds) { return std::make_shared<DelayTime>(seconds); }

std::shared_ptr<ScaleTo> ScaleTo::create(double seconds, double scale) { return create(seconds, scale, scale); }

std::shared_ptr<ScaleTo> ScaleTo::create(double seconds, double scaleX, double scaleY)
{
    return std::make_shared<ScaleTo>(seconds, scaleX, scaleY);
}

// The scale is read here, not at creation, so in a sequence it begins from what the earlier
// actions left.
void ScaleTo::start(Node& target)
{
    IntervalAction::start(target);
    startX_ = target.getScaleX();
    startY_ = target.getScaleY();
}

void ScaleTo::update(Node& target, double progress)
{
    target.setScaleX(startX_ + (endX_ - startX_) * progress);
    target.setScaleY(startY_ + (endY_ - startY_) * progress);
}

std::shared_ptr<FadeTo> FadeTo::create(double seconds, std::uint8_t opacity)
{
    return std::make_shared<FadeTo>(seconds, opacity);
}

void FadeTo::start(Node& target)
{
    IntervalAction::start(target);
    start_ = target.getOpacity();
}

void FadeTo::update(Node& target, double progress)
{
    const double value = start_ + (static_cast<double>(end_) - start_) * progress;
    // Adding 0.5 rounds to the nearest step: halfway from 255 to 0 is 127.5, stored as 128. The
    // clamp comes before the cast because converting an out-of-range double is undefined.
    target.setOpacity(static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)));
}

std::shared_ptr<FadeTo> FadeIn(double seconds) { return FadeTo::create(seconds, 255); }

std::shared_ptr<FadeTo> FadeOut(double seconds) { return FadeTo::create(seconds, 0); }

std::shared_ptr<RotateBy> RotateBy::create(double seconds, double degrees)
{
    return std::make_shared<RotateBy>(seconds, degrees);
}

// Each start takes the current rotation as its base, so repeating a turn of 90 goes on to 180
// instead of jumping back.
void RotateBy::start(Node& target)
{
    IntervalAction::start(target);
    start_ = target.getRotation();
}

void RotateBy::update(Node& target, double progress) { target.setRotation(start_ + delta_ * progress); }

std::shared_ptr<MoveTo> MoveTo::create(double seconds, Vec2 position) { return std::make_shared<MoveTo>(seconds, position); }

void MoveTo::start(Node& target)
{
    IntervalAction::start(target);
    start_ = target.getPosition();
}

void MoveTo::update(Node& target, double progress) { target.setPosition(start_ + (end_ - start_) * progress); }

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }

double CallFunc::step(Node&, double dt)
{
    if (done_) return dt;
    // Set before the callback runs, so a callback that leads back into this step does not run
    // twice.
    done_ = true;
    if (fn_) runGuarded(fn_);
    return dt;
}

std::shared_ptr<Sequence> Sequence::create(std::vector<std::shared_ptr<Action>> actions)
{
    // start and step use the entries without a null check, so nulls are dropped here.
    std::erase(actions, nullptr);
    return std::make_shared<Sequence>(std::move(actions));
}

void Sequence::start(Node& target)
{
    Action::start(target);
    current_ = 0;
    // Only the first action starts now; the others start when their turn comes and so see the
    // target as their predecessors left it.
    if (!actions_.empty()) actions_.front()->start(target);
}

double Sequence::step(Node& target, double dt)
{
    while (!done_) {
        if (current_ >= actions_.size()) {
            done_ = true;
            break;
        }
        // What one action leaves over is the next one's dt, so a chain loses no time at frame
        // borders.
        dt = actions_[current_]->step(target, dt);
        // A step may have stopped this action (a callback removed the target).
        if (!actions_[current_]->isDone()) return 0;
        if (target.isCleanedUp()) {
            done_ = true;
            break;
        }
        if (++current_ < actions_.size()) actions_[current_]->start(target);
    }
    return dt;
}

std::shared_ptr<Spawn> Spawn::create(std::vector<std::shared_ptr<Action>> actions)
{
    std::erase(actions, nullptr);
    return std::make_shared<Spawn>(std::move(actions));
}

void Spawn::start(Node& target)
{
    Action::start(target);
    for (auto& action : actions_) action->start(target);
}

double Spawn::step(Node& target, double dt)
{
    if (done_) return dt;
    double left = dt;
    bool allDone = true;
    for (auto& action : actions_) {
        if (action->isDone()) continue;
        left = std::min(left, action->step(target, dt));
        allDone = allDone && action->isDone();
    }
    if (!allDone) return 0;
    done_ = true;
    return left;
}

std::shared_ptr<RepeatForever> RepeatForever::create(std::shared_ptr<Action> action)
{
    return std::make_shared<RepeatForever>(std::move(action));
}

void RepeatForever::start(Node& target)
{
    Action::start(target);
    if (action_) action_->start(target);
}

// Carries the remainder into the next round: an inner action of 0.2 with a dt of 0.5 runs twice
// and is then halfway through a third. It never sets done_, so a sequence does not get past it.
double RepeatForever::step(Node& target, double dt)
{
    if (!action_) return 0;
    // An inner action that takes no time runs once per step, not without end.
    for (int round = 0; round < 1000 && !target.isCleanedUp(); ++round) {
        const double left = action_->step(target, dt);
        if (!action_->isDone()) break;
        action_->start(target);
        // A remainder as large as dt means the inner action took no time.
        if (left <= 0 || left >= dt) break;
        dt = left;
    }
    return 0;
}

void ActionManager::add(std::shared_ptr<Action> action, const std::shared_ptr<Node>& target)
{
    if (!action || !target) return;
    // The raw pointer serves only for comparison, so entries can be matched without locking the
    // target.
    running_.add(Running{std::move(action), target, target.get()});
}

void ActionManager::remove(const std::shared_ptr<Action>& action)
{
    running_.removeIf([&](const Running& r) { return r.action == action; });
}

void ActionManager::removeAllFor(const Node* target)
{
    running_.removeIf([&](const Running& r) { return r.key == target; });
}

std::size_t ActionManager::countFor(const Node* target) const
{
    return running_.countIf([&](const Running& r) { return r.key == target; });
}

void ActionManager::clear() { running_.clear(); }

void ActionManager::step(double dt)
{
    // Entries are removed during the walk, by this lambda or by callbacks, so running_ has to
    // allow changes inside forEach.
    running_.forEach([&](const Running& running) {
        // Holds the target for the whole step, even if a callback drops its last other owner.
        auto protector = running.target.lock();
        if (!protector || protector->isCleanedUp()) {
            remove(running.action);
            return;
        }
        // A target that is not running keeps its action, which stands still until the target runs
        // again.
        if (!protector->isRunning()) return;
        running.action->step(*protector, dt);
        if (running.action->isDone()) remove(running.action);
    });
}

}  // namespace engine
