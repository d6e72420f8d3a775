#pragma once

// The pages the host's recharge screen opens on.
namespace RechargePage {

inline constexpr int GENERAL = 0;
inline constexpr int GOLD = 1;
inline constexpr int DIAMONDS = 2;

}  // namespace RechargePage
