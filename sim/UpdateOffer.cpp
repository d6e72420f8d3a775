/*
 * Turns the command line's update option into an offer, then packs the offered folder into a zip
 * archive in memory and hands it to the local web server. takeFrom checks the option before
 * anything is packed; the folder is read when serveOn runs, so it must still be there then.
 * Packing failures leave as std::runtime_error, while bad arguments leave as
 * std::invalid_argument.
 */
#include "sim/UpdateOffer.h"

#include "sim/WebActivityServer.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceDeleter>;

std::runtime_error packingError(const std::filesystem::path& folder, const char* what)
{
    return std::runtime_error("--update: cannot pack " + folder.string() + ": " + what);
}

// Every file under `folder`, named from the folder, in name order.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no fixed order; sorting gives the archive's entries the same order
    // on every run.
    std::ranges::sort(files);
    return files;
}

std::string readSource(zip_source_t* source)
{
    if (zip_source_open(source) != 0) return {};
    std::string bytes;
    char buffer[64 * 1024];
    zip_int64_t read = 0;
    while ((read = zip_source_read(source, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(read));
    zip_source_close(source);
    return bytes;
}

// The folder as a zip archive, built in memory.
std::string pack(const std::filesystem::path& folder)
{
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) throw packingError(folder, "no memory");
    // The archive takes over one reference to the source and drops it when it closes. This second
    // reference keeps the packed bytes readable afterwards.
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) throw packingError(folder, zip_error_strerror(&error));
    for (const auto& name : filesUnder(folder)) {
        // libzip reads the file's contents only in zip_close, so the files must stay in place
        // until then.
        zip_source_t* file = zip_source_file(archive, (folder / name).c_str(), 0, -1);
        if (!file || zip_file_add(archive, name.generic_string().c_str(), file, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the file source only once zip_file_add succeeds; after a failure it
            // is still ours to free.
            if (file) zip_source_free(file);
            zip_discard(archive);
            throw packingError(folder, name.c_str());
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw packingError(folder, "the archive did not close");
    }
    return readSource(buffer.get());
}

}  // namespace

std::optional<UpdateOffer> UpdateOffer::takeFrom(std::vector<std::string>& args)
{
    const auto option = std::ranges::find(args, "--update");
    if (option == args.end()) return std::nullopt;
    // The distance counts the option itself: `--update DIR` alone gives 2 and is refused.
    if (args.end() - option < 3) throw std::invalid_argument("--update takes a FOLDER and a VERSION");
    UpdateOffer offer{option[1], option[2]};
    std::error_code error;
    if (!std::filesystem::is_directory(offer.folder, error)) {
        throw std::invalid_argument("--update: " + offer.folder.string() + " is not a folder");
    }
    // What remains in args is then read as if the option had never been given.
    args.erase(option, option + 3);
    return offer;
}

void UpdateOffer::serveOn(WebActivityServer& web) const
{
    // The package is in place before the answer that points to it.
    web.setAnswer(kPackagePath, 200, pack(folder), {}, "application/zip");
    web.setAnswer(kRequestPath, 200, "",
                  {{"isOpen", "1"},
                   {"curServerVersion", version},
                   {"isMaxVersion", "0"},
                   {"isNeedUpdate", "1"},
                   {"packgeUrl", web.baseUrl() + kPackagePath}},
                  "text/plain");
}
