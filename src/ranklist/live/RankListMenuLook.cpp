/*
 * Defines one constant look, with the same coin frame pair five times, and hands out a reference
 * to it.
 */
#include "src/ranklist/live/RankListMenuLook.h"

namespace ranklist::live {
namespace {

constexpr earlier::RankListMenuLook::Frames kCoin{"common_coin.png", "common_coin.png"};
constexpr earlier::RankListMenuLook kLook{{{kCoin, kCoin, kCoin, kCoin, kCoin}}, "common_coin.png", {-6, -10}};

}  // namespace

const earlier::RankListMenuLook& menuLook() { return kLook; }

}  // namespace ranklist::live
