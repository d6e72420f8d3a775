#pragma once

#include "engine/PackageLimits.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Puts a downloaded package (a zip archive of resources) in place over the
// installed folder without ever leaving a half-installed one: the installed
// files are copied into a staging folder beside it, the archive is unpacked
// over the copy, and only a complete copy is moved into place. Nothing in a
// package is ever run: it is data for the search paths.
class PackageInstaller {
public:
    enum class Failure {
        Unpack,     // not a readable archive, an entry that is refused, or past a limit
        WriteFile,  // the disk refused a folder or a file
    };

    // `installedFolder` without a trailing '/'. Only the unpacked total and
    // the entry count of `limits` apply here.
    explicit PackageInstaller(std::string installedFolder, PackageLimits limits = {});

    // std::nullopt once the package is in place; the installed folder is as
    // it was on any failure (logged).
    std::optional<Failure> install(const std::string& archivePath) const;

    // Takes away what an interrupted install left beside the folder, and
    // restores the folder when an install was cut off while swapping.
    void recover() const;

    const std::string& stagingFolder() const { return staging_; }

    // An archive entry may be unpacked only under the staging folder: not
    // an absolute path, no ".." component (either slash separates), not empty.
    static bool isSafeEntryName(std::string_view name);

private:
    PackageLimits limits_;
    std::string installed_;
    std::string staging_;
    std::string retired_;
};

}  // namespace engine
