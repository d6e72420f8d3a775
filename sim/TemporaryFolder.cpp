/*
 * Makes a uniquely named folder on construction and deletes its tree on destruction.
 */
#include "sim/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

TemporaryFolder::TemporaryFolder()
{
    std::error_code error;
    auto base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "lobby-sim-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so `pattern` then holds the real path.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno));
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    // Errors are dropped, since a destructor must not throw.
    std::filesystem::remove_all(path_, error);
}
