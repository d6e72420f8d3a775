#pragma once

#include "engine/Layer.h"
#include "src/update/UpdateProgressView.h"

#include <memory>

namespace engine {
class Action;
class Label;
class ProgressTimer;
class Scene;
}  // namespace engine

// The full-window screen shown while the update step runs: a background
// with its looping animation, a progress bar near the bottom edge with the
// caption "更新中，请稍后..." and a percentage. Tapping the caption hands
// control to the host's game scene. A plain layer: not modal, no server
// replies, and it stays through a connection loss.
class UpdateScene : public engine::Layer, public UpdateProgressView {
public:
    static std::shared_ptr<UpdateScene> create();
    // A new scene holding a new update screen; for the start module.
    static std::shared_ptr<engine::Scene> scene();

    std::string_view typeName() const override { return "UpdateScene"; }

    // Starts the update step; building the screen does not.
    void startRequestVersion();
    // The download's progress: moves the bar to `percent` and shows it.
    void setPercentage(int percent) override;
    // Grows to twice its size while fading out over a second, then leaves
    // its parent.
    void playCloseEffect();

private:
    void init();
    void addBackground();
    void addProgressBar();
    void addLabels();
    void addCaptionTouch();
    // The bar rises at 300 points a second; a lower value is shown at once.
    void moveBarTo(int percent);
    void fillBar();

    engine::Size gWinSize;
    std::shared_ptr<engine::ProgressTimer> progressBar;
    std::shared_ptr<engine::Label> tipLabel;
    std::shared_ptr<engine::Label> captionLabel;
    std::shared_ptr<engine::Action> barAction_;
    // Once the download has reported, its percentages alone move the bar.
    bool downloadReported_ = false;
};
