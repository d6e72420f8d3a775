#pragma once

#include "tests/layers/LayerTable.h"

#include <filesystem>
#include <string>
#include <vector>

// What the table does not allow in the sources (.h, .cpp) under the top
// folders it names, one line each: a file in no layer, an include that is not
// a path from the repository root, an include the file's layer may not make.
std::vector<std::string> forbiddenIncludes(const LayerTable& table, const std::filesystem::path& root);
