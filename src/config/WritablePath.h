#pragma once

#include <string>

// The engine's writable folder, with a trailing '/'. Read from the engine at
// each call: the director (and with it the folder) may be replaced.
std::string WRITEABLEPATH();
