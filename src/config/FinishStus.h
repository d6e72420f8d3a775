#pragma once

// The three states of a reward or a one-time action, as the servers send them.
namespace FINISH_STUS {

inline constexpr int DONE = -1;    // already done (claimed, liked)
inline constexpr int DISABLE = 0;  // not possible now
inline constexpr int ENABLE = 1;   // possible now

}  // namespace FINISH_STUS
