/*
 * Finds, reads and writes files for the engine. Reads by name go through an ordered list of search
 * folders, where the first regular file wins, while writes and folder operations take a path as
 * given. Each change to the list raises a version counter. Writes go to a temporary file that
 * replaces the target only once it is complete, so a failed write leaves the old contents in
 * place. Failures come back as false or an empty optional rather than as exceptions from the file
 * system calls.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

// An empty folder stays empty (names are then taken as they are); any other
// gets a trailing '/' so that folder + name is a path.
std::string asFolder(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isRegularFile(const fs::path& path)
{
    // The error_code overload reports a failure as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string systemError() { return std::strerror(errno); }

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate))
    {
        // mkstemp replaces the X's in path_ itself, so path() then gives the real file name.
        fd_ = ::mkstemp(path_.data());
    }
    ~TemporaryFile()
    {
        close();
        if (!kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Called before the rename to learn of late write errors; forgetting the descriptor keeps the
    // destructor from closing it twice.
    bool close()
    {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }
    void keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

bool writeAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // Interrupted by a signal before anything was written; try again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data, so the loop goes on with the rest.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report the write as failed.
void syncFolder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils::FileUtils() = default;

void FileUtils::addSearchPath(std::string folder, bool front)
{
    folder = asFolder(std::move(folder));
    // Compared after the slash is added, so "res" and "res/" are the same folder. One already
    // listed keeps its place, even when the front is asked for, and the version stays.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    ++searchPathsVersion_;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), std::move(folder));
    } else {
        searchPaths_.push_back(std::move(folder));
    }
}

void FileUtils::setSearchPaths(std::vector<std::string> folders)
{
    searchPaths_.clear();
    // Raised here as well, because an empty list makes no call that would raise it.
    ++searchPathsVersion_;
    for (auto& folder : folders) addSearchPath(std::move(folder));
}

void FileUtils::setWritablePath(std::string folder)
{
    writablePath_ = asFolder(std::move(folder));
    if (!writablePath_.empty()) createDirectory(writablePath_);
}

std::optional<std::string> FileUtils::fullPathForFilename(std::string_view name) const
{
    if (name.empty()) return std::nullopt;
    // An absolute path bypasses the search folders.
    if (name.front() == '/') {
        std::string path(name);
        if (isRegularFile(path)) return path;
        return std::nullopt;
    }
    for (const auto& folder : searchPaths_) {
        // Folders end in '/' or are empty, so joining is enough: "res/" and "a.png" give
        // "res/a.png".
        std::string path = folder;
        path += name;
        if (isRegularFile(path)) return path;
    }
    return std::nullopt;
}

bool FileUtils::isFileExist(std::string_view name) const { return fullPathForFilename(name).has_value(); }

std::optional<std::string> FileUtils::getStringFromFile(std::string_view name) const
{
    auto path = fullPathForFilename(name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

bool FileUtils::writeStringToFile(std::string_view contents, const std::string& fullPath) const
{
    return writeFileAtomically(contents, fullPath);
}

bool FileUtils::createDirectory(const std::string& fullPath) const
{
    std::error_code error;
    fs::create_directories(fullPath, error);
    std::error_code ignored;
    // What exists afterwards decides, so a folder that was already there counts as success.
    if (fs::is_directory(fullPath, ignored)) return true;
    logLine("cannot create folder " + fullPath + ": " + error.message());
    return false;
}

bool FileUtils::removeDirectory(const std::string& fullPath) const
{
    std::error_code error;
    auto status = fs::symlink_status(fullPath, error);
    // A folder that is already gone counts as removed.
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) {
        logLine("not removing " + fullPath + ": not a folder");
        return false;
    }
    fs::remove_all(fullPath, error);
    if (!error) return true;
    logLine("cannot remove folder " + fullPath + ": " + error.message());
    return false;
}

bool FileUtils::isDirectoryExist(const std::string& fullPath) const
{
    std::error_code error;
    return fs::is_directory(fullPath, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& fullPath)
{
    if (!isRegularFile(fullPath)) return std::nullopt;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::string contents;
    char buffer[64 * 1024];
    // The last read usually comes up short and fails, yet its bytes count: 100000 bytes arrive as
    // 65536 and then 34464, and the next read gets 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        contents.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets the fail bit too, so only bad() tells a real read error.
    if (in.bad()) return std::nullopt;
    return contents;
}

bool FileUtils::writeFileAtomically(std::string_view contents, const std::string& fullPath)
{
    fs::path target(fullPath);
    // True for a path ending in '/', such as "save/".
    if (target.filename().empty()) {
        logLine("cannot write " + fullPath + ": not a file name");
        return false;
    }
    fs::path folder = target.parent_path();
    // A bare file name has no parent, so the working directory is used.
    if (folder.empty()) folder = ".";

    // The temporary file lies in the same folder so that the rename stays on
    // one file system and is atomic.
    TemporaryFile temporary((folder / ("." + target.filename().string() + ".XXXXXX")).string());
    if (!temporary.isOpen()) {
        logLine("cannot write " + fullPath + ": " + systemError());
        return false;
    }
    ::fchmod(temporary.fd(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file. On failure the destructor removes the temporary file.
    if (!writeAll(temporary.fd(), contents) || ::fsync(temporary.fd()) != 0 || !temporary.close()) {
        logLine("cannot write " + fullPath + ": " + systemError());
        return false;
    }
    if (::rename(temporary.path().c_str(), fullPath.c_str()) != 0) {
        logLine("cannot write " + fullPath + ": " + systemError());
        return false;
    }
    // The temporary name is gone after the rename, so the destructor has nothing to remove.
    temporary.keep();
    syncFolder(folder);
    return true;
}

}  // namespace engine
