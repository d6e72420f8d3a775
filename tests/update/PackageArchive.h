#pragma once

#include "engine/FileUtils.h"
#include "sim/TemporaryFolder.h"

#include <zip.h>

#include <sys/stat.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Builds the bytes of a zip archive for packages in tests, entries in the
// order added. Links and names that escape are written as given, so that
// the installer's refusals can be shown.
class PackageArchive {
public:
    PackageArchive& file(std::string name, std::string contents)
    {
        entries_.push_back({std::move(name), std::move(contents), Kind::File});
        return *this;
    }
    PackageArchive& folder(std::string name)
    {
        entries_.push_back({std::move(name), {}, Kind::Folder});
        return *this;
    }
    // A symbolic link to `target`.
    PackageArchive& link(std::string name, std::string target)
    {
        // A link has no data of its own: its target is stored as the entry's contents, and only
        // the kind sets it apart.
        entries_.push_back({std::move(name), std::move(target), Kind::Link});
        return *this;
    }

    // Bytes that do not compress, so that an archive is as large as its contents.
    static std::string noise(std::size_t size)
    {
        std::string bytes(size, '\0');
        // A xorshift generator with a fixed start gives the same bytes on every run. The start
        // must not be zero, because zero would stay zero through all the shifts.
        std::uint32_t state = 2463534242u;
        for (auto& byte : bytes) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = static_cast<char>(state);
        }
        return bytes;
    }

    std::string bytes() const
    {
        const TemporaryFolder folder;
        const std::string path = (folder.path() / "package.zip").string();
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) throw std::runtime_error("cannot write a zip");
        for (const auto& entry : entries_) add(archive, entry);
        if (zip_close(archive) != 0) throw std::runtime_error("cannot finish a zip");
        auto contents = engine::FileUtils::readFile(path);
        if (!contents) throw std::runtime_error("cannot read the zip back");
        return *contents;
    }

private:
    enum class Kind { File, Folder, Link };
    struct Entry {
        std::string name;
        std::string contents;
        Kind kind;
    };

    static void add(zip_t* archive, const Entry& entry)
    {
        if (entry.kind == Kind::Folder) {
            zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
            return;
        }
        // The final 0 leaves the buffer with the entry. libzip reads it only in zip_close, so the
        // entry has to live until then.
        zip_source_t* source = zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful zip_file_add takes over the source; after a failure it is still ours to
            // free.
            zip_source_free(source);
            throw std::runtime_error("cannot add " + entry.name);
        }
        if (entry.kind == Kind::Link) {
            // Unix archives keep the file mode in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF,
            // stored as 0xA1FF0000.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }

    std::vector<Entry> entries_;
};
