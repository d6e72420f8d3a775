/*
 * Holds text settings in a map in memory and mirrors them to one JSON object on disk. The
 * constructor fills the map once, and reads then touch only the map. A set or delete that changes
 * something writes the whole map out again through save(), so the cost of a change grows with the
 * number of settings.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Only valid UTF-8 can be kept in the JSON file; the serializer tells.
bool isStorableText(const std::string& text)
{
    // In its default strict mode dump() throws type_error on bytes that are not UTF-8, such as a
    // lone 0xFF. Checking before the map changes keeps save() from meeting such text later.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

UserDefault::UserDefault(std::string fullPath) : path_(std::move(fullPath))
{
    std::error_code error;
    // A first run has no file yet, so this is no error and nothing is logged.
    if (!std::filesystem::exists(path_, error)) return;
    auto contents = FileUtils::readFile(path_);
    if (!contents) {
        logLine("cannot read settings file " + path_ + "; starting empty");
        return;
    }
    auto stored = parseJsonWithinDepth(*contents, path_);
    if (!stored.is_object()) {
        logLine("settings file " + path_ + " is not a JSON object; starting empty");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // From {"a": "1", "b": 2} only a is kept; b also leaves the file at the next save.
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            logLine("settings file " + path_ + ": value of \"" + key + "\" is not a text; dropped");
        }
    }
}

std::optional<std::string> UserDefault::getString(const std::string& key) const
{
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) const
{
    return getString(key).value_or(fallback);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    if (!isStorableText(key) || !isStorableText(value)) {
        logLine("settings: key or value is not UTF-8 text; not stored");
        return;
    }
    // try_emplace leaves an existing value alone and returns its slot, so setting an equal value
    // ends without a write.
    auto [slot, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (slot->second == value) return;
        slot->second = value;
    }
    save();
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    if (values_.erase(key) == 0) return;
    save();
}

void UserDefault::save() const
{
    // Starting from an object makes an empty map save as {} and not as null, which the constructor
    // would reject.
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : values_) stored[key] = value;
    FileUtils::writeFileAtomically(stored.dump(2) + "\n", path_);
}

}  // namespace engine
