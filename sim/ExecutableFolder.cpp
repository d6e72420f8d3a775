/*
 * Resolves Linux's /proc/self/exe link and drops the file name; failure gives std::nullopt.
 */
#include "sim/ExecutableFolder.h"

#include <system_error>

std::optional<std::filesystem::path> executableFolder()
{
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return executable.parent_path();
}
