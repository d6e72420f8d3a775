#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File look-up through ordered search paths, and the writable folder.
// Reach it through Director::get().fileUtils().
class FileUtils {
public:
    FileUtils();

    // Folders tried in order by fullPathForFilename; a folder added to the
    // front is tried first. Adding a folder already present does nothing.
    void addSearchPath(std::string folder, bool front = false);
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Changes whenever the search paths do, so that what was found through
    // them can be looked up again.
    std::uint64_t searchPathsVersion() const { return searchPathsVersion_; }

    // The folder the program may write to, with a trailing '/'. Created
    // when set.
    void setWritablePath(std::string folder);
    const std::string& getWritablePath() const { return writablePath_; }

    // The first existing search-path/name, or the name itself when it is an
    // absolute path that exists; std::nullopt otherwise.
    std::optional<std::string> fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    // Whole file through the search paths; std::nullopt when missing or unreadable.
    std::optional<std::string> getStringFromFile(std::string_view name) const;

    // Writes atomically: to a temporary file beside it, then renamed over.
    bool writeStringToFile(std::string_view contents, const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    bool removeDirectory(const std::string& fullPath) const;
    bool isDirectoryExist(const std::string& fullPath) const;

    // Reads a file by exact path, no search.
    static std::optional<std::string> readFile(const std::string& fullPath);
    // Writes a file by exact path atomically: a crash leaves the old or the
    // new contents, never a torn file. False (and logged) on failure.
    static bool writeFileAtomically(std::string_view contents, const std::string& fullPath);

private:
    std::vector<std::string> searchPaths_;
    std::uint64_t searchPathsVersion_ = 0;
    std::string writablePath_;
};

}  // namespace engine
