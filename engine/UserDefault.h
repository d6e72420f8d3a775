#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Key-value storage in one file under the writable path, rewritten
// atomically on every change so that a crash leaves the old or the new
// contents, never a torn file. Reach it through Director::get().userDefault().
class UserDefault {
public:
    // Loads from `fullPath`; a missing or unreadable file starts empty (and
    // an unreadable one is logged).
    explicit UserDefault(std::string fullPath);

    std::optional<std::string> getString(const std::string& key) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    const std::string& filePath() const { return path_; }

private:
    void save() const;

    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
