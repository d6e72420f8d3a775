#pragma once

#include <string>
#include <string_view>

// The engine's writable folder, with a trailing '/'. Read from the engine at
// each call: the director (and with it the folder) may be replaced.
std::string WRITEABLEPATH();

// Puts `folder` under the writable folder on the resource search path, where
// a hot update brings newer resources of a screen; nothing without a
// writable folder.
void addWritableSearchPath(std::string_view folder);
