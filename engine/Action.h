#pragma once

#include "engine/Geometry.h"
#include "engine/ObserverList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// An action changes its target over virtual time. The action manager steps
// it while its target runs; cleanup of the target stops it.
class Action {
public:
    virtual ~Action() = default;

    // (Re)starts the action on `target`, capturing its start values.
    virtual void start(Node& target);
    // Advances by `dt` and gives back the part of `dt` the action did not use
    // (non-zero only once it is done).
    virtual double step(Node& target, double dt) = 0;
    virtual bool isDone() const { return done_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    bool done_ = false;

private:
    int tag_ = -1;
};

// An action with a duration whose effect is a function of progress 0..1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration) {}
    void start(Node& target) override;
    double step(Node& target, double dt) override;
    double getDuration() const { return duration_; }

protected:
    virtual void update(Node& target, double progress) = 0;

private:
    double duration_;
    double elapsed_ = 0;
};

class DelayTime final : public IntervalAction {
public:
    static std::shared_ptr<DelayTime> create(double seconds);
    explicit DelayTime(double seconds) : IntervalAction(seconds) {}

protected:
    void update(Node&, double) override {}
};

class ScaleTo final : public IntervalAction {
public:
    static std::shared_ptr<ScaleTo> create(double seconds, double scale);
    static std::shared_ptr<ScaleTo> create(double seconds, double scaleX, double scaleY);
    ScaleTo(double seconds, double scaleX, double scaleY) : IntervalAction(seconds), endX_(scaleX), endY_(scaleY) {}
    void start(Node& target) override;

protected:
    void update(Node& target, double progress) override;

private:
    double endX_, endY_;
    double startX_ = 1, startY_ = 1;
};

class FadeTo final : public IntervalAction {
public:
    static std::shared_ptr<FadeTo> create(double seconds, std::uint8_t opacity);
    FadeTo(double seconds, std::uint8_t opacity) : IntervalAction(seconds), end_(opacity) {}
    void start(Node& target) override;

protected:
    void update(Node& target, double progress) override;

private:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

std::shared_ptr<FadeTo> FadeIn(double seconds);
std::shared_ptr<FadeTo> FadeOut(double seconds);

class RotateBy final : public IntervalAction {
public:
    static std::shared_ptr<RotateBy> create(double seconds, double degrees);
    RotateBy(double seconds, double degrees) : IntervalAction(seconds), delta_(degrees) {}
    void start(Node& target) override;

protected:
    void update(Node& target, double progress) override;

private:
    double delta_;
    double start_ = 0;
};

class MoveTo final : public IntervalAction {
public:
    static std::shared_ptr<MoveTo> create(double seconds, Vec2 position);
    MoveTo(double seconds, Vec2 position) : IntervalAction(seconds), end_(position) {}
    void start(Node& target) override;

protected:
    void update(Node& target, double progress) override;

private:
    Vec2 end_;
    Vec2 start_;
};

// Calls a function once, taking no time.
class CallFunc final : public Action {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    double step(Node& target, double dt) override;

private:
    std::function<void()> fn_;
};

// Runs its actions one after another; time left by one goes to the next.
class Sequence final : public Action {
public:
    static std::shared_ptr<Sequence> create(std::vector<std::shared_ptr<Action>> actions);
    explicit Sequence(std::vector<std::shared_ptr<Action>> actions) : actions_(std::move(actions)) {}
    void start(Node& target) override;
    double step(Node& target, double dt) override;

private:
    std::vector<std::shared_ptr<Action>> actions_;
    std::size_t current_ = 0;
};

// Runs its actions side by side; done when all are.
class Spawn final : public Action {
public:
    static std::shared_ptr<Spawn> create(std::vector<std::shared_ptr<Action>> actions);
    explicit Spawn(std::vector<std::shared_ptr<Action>> actions) : actions_(std::move(actions)) {}
    void start(Node& target) override;
    double step(Node& target, double dt) override;

private:
    std::vector<std::shared_ptr<Action>> actions_;
};

// Restarts its action whenever it is done; never done itself.
class RepeatForever final : public Action {
public:
    static std::shared_ptr<RepeatForever> create(std::shared_ptr<Action> action);
    explicit RepeatForever(std::shared_ptr<Action> action) : action_(std::move(action)) {}
    void start(Node& target) override;
    double step(Node& target, double dt) override;

private:
    std::shared_ptr<Action> action_;
};

// Steps every running action; owned by the director. Actions run or stopped
// during a step follow the observer list's rule: a new one first advances on
// the next step, a stopped one not again.
class ActionManager {
public:
    void add(std::shared_ptr<Action> action, const std::shared_ptr<Node>& target);
    void remove(const std::shared_ptr<Action>& action);
    void removeAllFor(const Node* target);
    std::size_t countFor(const Node* target) const;
    std::size_t size() const { return running_.size(); }

    void step(double dt);
    // Drops every action; targets released here may still remove theirs.
    void clear();

private:
    struct Running {
        std::shared_ptr<Action> action;
        std::weak_ptr<Node> target;
        const Node* key;
    };
    ObserverList<Running> running_;
};

}  // namespace engine
