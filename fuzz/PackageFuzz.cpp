// Package bytes through the installer: whatever the archive holds, nothing
// outside the installed folder changes, and a refused package leaves the
// folder as it was.
#include "engine/PackageInstaller.h"
#include "fuzz/FuzzCheck.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every path under `folder` but `skipped`, with a file's contents or a mark
// for what else it is.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& folder, const fs::path& skipped = {})
{
    Snapshot all;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (path == skipped) {
            it.disable_recursion_pending();
            continue;
        }
        const auto status = fs::symlink_status(path);
        std::string& entry = all[fs::relative(path, folder).string()];
        if (fs::is_regular_file(status)) {
            std::ifstream in(path, std::ios::binary);
            entry = "file:" + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            entry = "type " + std::to_string(static_cast<int>(status.type()));
        }
    }
    return all;
}

void writeFile(const fs::path& path, std::string_view contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) fuzz::fail("cannot write " + path.string());
}

// root/ holds the installed folder pkg/, a file beside it and the archive,
// so that a write beside the folder lands in the snapshot.
struct Sandbox {
    fs::path root;
    fs::path installed;

    Sandbox()
    {
        std::string folder = (fs::temp_directory_path() / "lobby-fuzz-package-XXXXXX").string();
        if (!::mkdtemp(folder.data())) fuzz::fail("cannot make a temporary folder");
        root = folder;
        installed = root / "pkg";
        writeFile(root / "beside.txt", "not part of the package");
    }
    ~Sandbox()
    {
        std::error_code error;
        fs::remove_all(root, error);
    }

    void resetInstalled() const
    {
        fs::remove_all(installed);
        fs::create_directories(installed / "res");
        writeFile(installed / "res" / "installed.json", "{}");
        writeFile(installed / "version.txt", "1.0.0");
    }
};

Sandbox& sandbox()
{
    static Sandbox box;
    return box;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    sandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Sandbox& box = sandbox();
    box.resetInstalled();
    writeFile(box.root / "package.zip", std::string_view(reinterpret_cast<const char*>(data), size));
    const Snapshot outside = snapshot(box.root, box.installed);
    const Snapshot inside = snapshot(box.installed);

    const auto failure = engine::PackageInstaller(box.installed.string()).install((box.root / "package.zip").string());

    if (snapshot(box.root, box.installed) != outside) fuzz::fail("the install changed something outside its folder");
    if (failure && snapshot(box.installed) != inside) fuzz::fail("a refused package changed the installed folder");
    return 0;
}
