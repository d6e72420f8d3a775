#pragma once

#include <string_view>

// Whether a picture name from a reply may become part of a file path: 1 to
// 64 letters, digits, "_" or "-", so it can name no other folder or file.
bool isSafePictureName(std::string_view name);
