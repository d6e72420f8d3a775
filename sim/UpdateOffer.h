#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class WebActivityServer;

// What the simulated update server offers when lobby-sim runs with
// `--update FOLDER VERSION`: the folder's files as a package (a zip archive)
// of that version. The local web server then answers the version request
// with the five update headers and serves the package beside it.
struct UpdateOffer {
    std::filesystem::path folder;
    std::string version;

    static constexpr const char* kRequestPath = "/update/Update";
    static constexpr const char* kPackagePath = "/update/package.zip";

    // Takes `--update FOLDER VERSION` out of `args` when it stands there;
    // throws std::invalid_argument when it is incomplete or the folder is
    // not one.
    static std::optional<UpdateOffer> takeFrom(std::vector<std::string>& args);

    // Packs the folder and sets the web server's answers.
    void serveOn(WebActivityServer& web) const;
};
