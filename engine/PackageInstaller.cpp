/*
 * Lays a zip archive over an installed folder by building the complete result in a sibling folder
 * and swapping it in with two renames. install() first calls recover(), then checks every entry,
 * copies the present folder to staging, unpacks over the copy and swaps. No progress is recorded
 * anywhere: which of the installed, staging and retired folders exist tells recover() how far an
 * earlier install came. Two installs of the same folder must not overlap, because they would share
 * those names.
 */
#include "engine/PackageInstaller.h"

#include "engine/Log.h"

#include <zip.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// zip_discard closes without writing anything back, which is all a read-only archive needs.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

using Failure = PackageInstaller::Failure;

// Both slashes count on every platform, so a name is judged the same way wherever the archive was
// made.
bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Links, devices and pipes are refused: only files and folders are data.
// An entry whose attributes cannot be read is refused too.
bool isPlainFileOrFolder(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Only entries made on Unix are taken to carry a file mode in the upper 16 bits.
    if (system != ZIP_OPSYS_UNIX) return true;
    // Mode 0xA1FF masks to 0xA000, a symbolic link, and is refused; 0x81A4 masks to 0x8000, a
    // regular file. Zero means that the archiver recorded no type.
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Every entry is checked before anything is written: one bad entry, too
// many entries or too large a declared total refuses the whole package.
bool checkEntries(zip_t* archive, const PackageLimits& limits)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        logLine("package refused: " + std::to_string(count) + " entries, more than " +
                std::to_string(limits.maxEntries));
        return false;
    }
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive, index, 0);
        if (!name || !PackageInstaller::isSafeEntryName(name)) {
            logLine("package refused: entry " + std::to_string(i) + " \"" + (name ? name : "") +
                    "\" would land outside its folder");
            return false;
        }
        if (!isPlainFileOrFolder(archive, index)) {
            logLine(std::string("package refused: entry \"") + name + "\" is a link or not a plain file");
            return false;
        }
        zip_stat_t stat;
        // libzip marks in `valid` which fields it filled in; without the size bit, stat.size means
        // nothing.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            logLine(std::string("package refused: entry \"") + name + "\" has no size");
            return false;
        }
        // Subtracting cannot wrap, because `declared` never passes the limit, whereas adding a
        // huge declared size could. With a limit of 512 and 500 declared so far, 12 more pass and
        // 13 are refused.
        if (stat.size > limits.maxUnpackedBytes - declared) {
            logLine("package refused: it unpacks to more than " + std::to_string(limits.maxUnpackedBytes) +
                    " bytes");
            return false;
        }
        declared += stat.size;
    }
    return true;
}

// `budget` is what the package may still unpack to; an entry that holds
// more than it declared is stopped there.
std::optional<Failure> extractFile(zip_t* archive, zip_uint64_t index, const fs::path& target,
                                   std::uint64_t& budget)
{
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        logLine("package: cannot read " + target.filename().string() + ": " + zip_strerror(archive));
        return Failure::Unpack;
    }
    // An older file of this name, brought over from the installed folder, is replaced and not
    // appended to.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        logLine("package: cannot write " + target.string());
        return Failure::WriteFile;
    }
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            logLine("package: entry " + target.filename().string() + " is damaged");
            return Failure::Unpack;
        }
        if (read == 0) break;
        // The declared sizes were only claims; this counts real bytes. The budget is shared by all
        // entries and shrinks from one to the next.
        if (static_cast<std::uint64_t>(read) > budget) {
            logLine("package: entry " + target.filename().string() + " unpacks to more than it declared");
            return Failure::Unpack;
        }
        budget -= static_cast<std::uint64_t>(read);
        if (!out.write(buffer, static_cast<std::streamsize>(read))) {
            logLine("package: cannot write " + target.string());
            return Failure::WriteFile;
        }
    }
    // Closing writes out the last buffered bytes, so a disk that fills up at the very end is
    // noticed only by the check after it.
    out.close();
    if (!out) {
        logLine("package: cannot write " + target.string());
        return Failure::WriteFile;
    }
    return std::nullopt;
}

// Relies on checkEntries() having passed: names are then neither null nor empty, which the string
// construction and name.back() need.
std::optional<Failure> extractEntries(zip_t* archive, const fs::path& folder, std::uint64_t budget)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const std::string name = zip_get_name(archive, index, 0);
        const fs::path target = (folder / name).lexically_normal();
        // Zip has no separate folder record; a trailing slash in the name marks one.
        const bool isFolder = isSeparator(name.back());
        std::error_code error;
        // Parents are made for files too, since an archive may list "a/b.png" without an entry for
        // "a/". A folder that already exists is no error.
        fs::create_directories(isFolder ? target : target.parent_path(), error);
        if (error) {
            logLine("package: cannot make a folder for " + name + ": " + error.message());
            return Failure::WriteFile;
        }
        if (isFolder) continue;
        if (auto failure = extractFile(archive, index, target, budget)) return failure;
    }
    return std::nullopt;
}

// A missing path or a failed query counts as not empty, so recover() does not overwrite something
// it could not look into.
bool isEmptyFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error) && fs::is_empty(path, error);
}

// A missing path is no error, so callers need not check first. A failed removal is only logged and
// does not fail the install.
void removeAll(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error) logLine("package: cannot remove " + path + ": " + error.message());
}

}  // namespace

// For "data/pkg" the others are "data/pkg.staging" and "data/pkg.old"; as siblings they can
// normally be renamed without moving data between file systems. installed_ has to stay declared
// before the two members built from it.
PackageInstaller::PackageInstaller(std::string installedFolder, PackageLimits limits)
    : limits_(limits), installed_(std::move(installedFolder)), staging_(installed_ + ".staging"), retired_(installed_ + ".old")
{
}

bool PackageInstaller::isSafeEntryName(std::string_view name)
{
    if (name.empty() || isSeparator(name.front())) return false;
    // Refuses drive names such as "C:x", which have no leading slash yet do not count as relative
    // to the folder. The cast is needed because isalpha is undefined for negative values.
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    bool hasPart = false;
    while (!name.empty()) {
        std::size_t end = 0;
        while (end < name.size() && !isSeparator(name[end])) ++end;
        const std::string_view part = name.substr(0, end);
        // Refused wherever it stands, even in "a/../b", which would stay inside.
        if (part == "..") return false;
        // Names like "." or "./" have no real part and would mean the folder itself.
        if (!part.empty() && part != ".") hasPart = true;
        // Drops the part and its separator, or only the part at the end. "a//b" is thus read as
        // "a", an empty part and "b".
        name.remove_prefix(end == name.size() ? end : end + 1);
    }
    return hasPart;
}

void PackageInstaller::recover() const
{
    std::error_code error;
    if (fs::exists(retired_, error)) {
        // Cut off between the two renames: the old package is the good one,
        // unless a complete new one already stands in place.
        if (!fs::exists(installed_, error) || isEmptyFolder(installed_)) {
            // Clears an empty folder out of the way, since not every platform renames onto an
            // existing one.
            fs::remove(installed_, error);
            fs::rename(retired_, installed_, error);
            if (error) logLine("package: cannot restore " + installed_ + ": " + error.message());
            else logLine("package: restored " + installed_ + " after an interrupted install");
        } else {
            // Both folders stand, so the second rename was done and only the clean-up was cut off.
            removeAll(retired_);
        }
    }
    // Staging found here is of unknown completeness, so it is thrown away and never reused.
    removeAll(staging_);
}

std::optional<PackageInstaller::Failure> PackageInstaller::install(const std::string& archivePath) const
{
    // Without this, leftovers in staging would end up in the new package.
    recover();
    int openError = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's own records and refuse it when they
    // disagree.
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        // zip_open gives a bare code; the text belongs to this struct, so it is copied into the
        // log line before zip_error_fini.
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        logLine(std::string("package: not a readable archive: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return Failure::Unpack;
    }
    if (!checkEntries(archive.get(), limits_)) return Failure::Unpack;

    std::error_code error;
    // The archive may hold only some of the files. Starting from a copy keeps those it does not
    // mention, so a package adds and replaces but does not delete.
    if (fs::exists(installed_, error)) {
        fs::copy(installed_, staging_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    } else {
        fs::create_directories(staging_, error);
    }
    if (error) {
        logLine("package: cannot prepare " + staging_ + ": " + error.message());
        removeAll(staging_);
        return Failure::WriteFile;
    }
    if (auto failure = extractEntries(archive.get(), staging_, limits_.maxUnpackedBytes)) {
        removeAll(staging_);
        return failure;
    }

    const bool hadInstalled = fs::exists(installed_, error);
    // A folder cannot be renamed onto one that holds files, so the old one steps aside first. A
    // crash between the two renames leaves only the retired folder, which recover() moves back.
    if (hadInstalled) fs::rename(installed_, retired_, error);
    if (!error) fs::rename(staging_, installed_, error);
    if (error) {
        logLine("package: cannot move the new package into place: " + error.message());
        // If the second rename failed, this puts the old folder back; if the first did, it only
        // clears staging.
        recover();
        return Failure::WriteFile;
    }
    if (hadInstalled) removeAll(retired_);
    return std::nullopt;
}

}  // namespace engine
