#pragma once

// The shower of coins that greets a reward: the coin-reward sound and the
// coin particle effect, three times its size, at the window's centre on the
// running scene (so it outlives the screen that started it), at `zOrder`.
void playCoinShower(int zOrder);
