#pragma once

#include "engine/Action.h"

#include <memory>

namespace engine {

// Moves a progress timer's percentage evenly from where it stands to `to`.
// A target that is not a progress timer is logged and left as it is.
class ProgressTo final : public IntervalAction {
public:
    static std::shared_ptr<ProgressTo> create(double seconds, double to);
    ProgressTo(double seconds, double to) : IntervalAction(seconds), to_(to) {}
    void start(Node& target) override;

protected:
    void update(Node& target, double progress) override;

private:
    double to_;
    double from_ = 0;
};

}  // namespace engine
