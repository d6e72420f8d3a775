#pragma once

#include <filesystem>
#include <optional>

// The folder of the running program (the build folder for build/lobby-sim),
// whatever the working folder; std::nullopt when it cannot be told.
std::optional<std::filesystem::path> executableFolder();
