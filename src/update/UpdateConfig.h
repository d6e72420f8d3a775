#pragma once

#include <string>
#include <vector>

// The update step's configuration. As shipped the switch is off: the step
// requests nothing and goes straight on to the launcher.
struct UpdateConfigTable {
    // The update switch.
    bool isOpenUpdate = false;
    // The download folder under the writable path; also the name the host
    // creates it by.
    std::string scriptPath = "MORVELTIDE";
    // The version request appends the installed version to it.
    std::string requestVersionUrl = "http://update.morveltide.example:8080/update/Update?version=";
    // The installed version when none is stored.
    std::string curVersion = "0.0.0";
    // Key of the installed version in the key-value store.
    std::string versionUserDefaultKey = "game_version";
    // Origins ("http://host:port") a package may come from besides the
    // update server's own; an address from any other counts as a failed
    // download.
    std::vector<std::string> packageOrigins;
};

// The one configuration table of the update step.
inline UpdateConfigTable UpdateConfig;
