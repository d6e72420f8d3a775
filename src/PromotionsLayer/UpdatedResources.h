#pragma once

#include <string_view>

// Adds `folder` under the app's writable path to the search paths, where the
// hot update brings newer pictures of the panels.
void addUpdatedResourceFolder(std::string_view folder);
