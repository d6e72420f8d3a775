#pragma once

#include "engine/ProgressTimer.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// A progress bar that plays a queue of fills: each action fills the bar to
// 100 a number of times, telling the full listener each time and starting
// again from 0, then moves it to a final percentage. The over-listener
// hears each time the queue runs dry. Every move runs at `speed`.
class MyProgress : public engine::ProgressTimer {
public:
    using Listener = std::function<void(const std::shared_ptr<MyProgress>& bar)>;

    struct ProgressAction {
        int count = 0;         // fills to 100
        double toPercent = 0;  // where the action ends
        int curCount = 0;      // fills started so far
    };

    // Percentage points per second.
    static constexpr double speed = 300;

    static std::shared_ptr<MyProgress> create(std::shared_ptr<engine::Sprite> sprite);
    explicit MyProgress(std::shared_ptr<engine::Sprite> sprite);
    std::string_view typeName() const override { return "MyProgress"; }

    void setPercentListener(Listener listener) { percentListener = std::move(listener); }
    void setActionOverListener(Listener listener) { actionOverListener = std::move(listener); }

    // Queues the action; an idle bar starts playing at once.
    void addAction(int count, double toPercent);

    // The player's steps: take the next action (or go idle), play the
    // current one's next move, after a fill, after the final move.
    void playToPercentAct();
    void checkPlayNextAct();
    void toProgress100();
    void toProgressOver();

    bool isIdle() const { return !curActKey.has_value(); }

    std::deque<ProgressAction> progressActs;
    std::optional<ProgressAction> curActKey;
    Listener percentListener;
    Listener actionOverListener;

private:
    // Moves evenly from the present percentage to `to`, then runs `next`.
    void moveTo(double to, void (MyProgress::*next)());
};
