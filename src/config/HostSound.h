#pragma once

// The host's sounds, by the number the host plays them under.
namespace HostSound {

inline constexpr int COIN_REWARD = 1;
inline constexpr int CLICK = 2;           // a click, or a screen closing
inline constexpr int WHEEL_STEP = 3;
inline constexpr int GIFT_PANEL = 4;      // a gift panel opening, or the investment button
inline constexpr int DIAMOND_REWARD = 5;  // diamonds gained, or an exchange that succeeded
inline constexpr int WHEEL_PRIZE = 6;

}  // namespace HostSound
