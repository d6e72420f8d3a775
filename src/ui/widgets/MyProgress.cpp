/*
 * Plays queued actions one move at a time: the callback at the end of each move starts the next,
 * so control circles through playToPercentAct, checkPlayNextAct and moveTo until the queue is
 * empty. The action being played sits in curActKey, already off the queue.
 */
#include "src/ui/widgets/MyProgress.h"

#include "engine/Action.h"
#include "engine/ProgressTo.h"

#include <cmath>

std::shared_ptr<MyProgress> MyProgress::create(std::shared_ptr<engine::Sprite> sprite)
{
    return std::make_shared<MyProgress>(std::move(sprite));
}

MyProgress::MyProgress(std::shared_ptr<engine::Sprite> sprite) : ProgressTimer(std::move(sprite)) {}

void MyProgress::addAction(int count, double toPercent)
{
    progressActs.push_back({count, toPercent, 0});
    if (isIdle()) playToPercentAct();
}

void MyProgress::playToPercentAct()
{
    if (progressActs.empty()) {
        curActKey.reset();
        if (actionOverListener) {
            // The copy keeps the function alive if it replaces itself. As curActKey is already
            // reset, an addAction made by the listener starts playing at once.
            auto listener = actionOverListener;
            listener(sharedAs<MyProgress>());
        }
        return;
    }
    curActKey = progressActs.front();
    progressActs.pop_front();
    checkPlayNextAct();
}

void MyProgress::checkPlayNextAct()
{
    if (!curActKey) return;
    if (curActKey->curCount < curActKey->count) {
        ++curActKey->curCount;
        moveTo(100, &MyProgress::toProgress100);
    } else {
        moveTo(curActKey->toPercent, &MyProgress::toProgressOver);
    }
}

void MyProgress::toProgress100()
{
    if (percentListener) {
        auto listener = percentListener;
        listener(sharedAs<MyProgress>());
    }
    // Reset only after the listener has run, so that it still sees the full bar.
    setPercentage(0);
    checkPlayNextAct();
}

void MyProgress::toProgressOver() { playToPercentAct(); }

void MyProgress::moveTo(double to, void (MyProgress::*next)())
{
    // For addAction(2, 40) on a bar at 10, the moves take 90/300, 100/300 and 40/300 seconds.
    const double seconds = std::fabs(to - getPercentage()) / speed;
    // Weak, so a pending callback does not keep the bar alive.
    std::weak_ptr<MyProgress> weak = sharedAs<MyProgress>();
    runAction(engine::Sequence::create({engine::ProgressTo::create(seconds, to), engine::CallFunc::create([weak, next] {
                                            if (auto bar = weak.lock()) ((*bar).*next)();
                                        })}));
}
