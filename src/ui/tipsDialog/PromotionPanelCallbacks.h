#pragma once

// What the confirm dialog calls on the promotions panel that holds it. A
// panel implements the interface of its kind beside its layer class; the
// dialog finds it on its parent.

// The lucky-wheel panel (confirm types 101 and 102).
class WheelDrawPanel {
public:
    virtual ~WheelDrawPanel() = default;
    // Starts one draw: asks the web activity server and spins on its answer.
    virtual void onRespFinallyData() = 0;
    // Whether a press on the wheel's start button starts a draw.
    virtual void setIsClickBegin(bool isClickBegin) = 0;
};

// The lottery-ticket treasure-draw panel (confirm type 301).
class TreasureDrawPanel {
public:
    virtual ~TreasureDrawPanel() = default;
    // Removes all the panel's children (the calling dialog among them),
    // stops its timers and requests its data again.
    virtual void duobaoSuccessProcess() = 0;
};
