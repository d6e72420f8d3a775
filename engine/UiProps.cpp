/*
 * Gives typed, checked access to the members of one JSON object and remembers which were asked
 * for. The typed readers go through raw, which finds the member and marks it read; a missing
 * member gives nullopt, and one of the wrong shape throws an Error naming the property and what
 * was expected. unreadKeys then lists the members nobody asked for, so it is meaningful only after
 * all readers have run.
 */
#include "engine/UiProps.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

// The size is tested before the elements are touched, so callers may index 0 and 1 once this
// returns true.
bool isPair(const nlohmann::json& value)
{
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

bool isByte(const nlohmann::json& value)
{
    // A number written with a fraction is refused even when its value is whole: 255 passes, 255.0
    // does not.
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= 0 && v <= 255;
}

}  // namespace

// Stores pointers to the values rather than copies, so the JSON object must outlive this one.
// Anything but an object leaves the list empty, and every property then reads as missing.
UiProps::UiProps(const nlohmann::json& object)
{
    if (!object.is_object()) return;
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    members_.reserve(members.size());
    for (const auto& [name, value] : members) members_.push_back({name, &value});
}

// Always throws. The readers rely on that: they convert the value right after the check with no
// return in between.
void UiProps::fail(std::string_view key, std::string_view expected)
{
    throw Error("property '" + std::string(key) + "': expected " + std::string(expected));
}

// Marks are kept per place in members_: the first kMarksInWord as bits of one word, the rest in a
// vector that is sized only when such a place is first read. Place kMarksInWord itself lands at
// index 0 there. The 1 is 64 bits wide because a plain int could not be shifted far enough.
void UiProps::markRead(std::size_t place) const
{
    if (place < kMarksInWord) {
        readMarks_ |= std::uint64_t{1} << place;
        return;
    }
    if (readMarksBeyond_.empty()) readMarksBeyond_.resize(members_.size() - kMarksInWord);
    readMarksBeyond_[place - kMarksInWord] = true;
}

bool UiProps::wasRead(std::size_t place) const
{
    if (place < kMarksInWord) return (readMarks_ >> place) & 1;
    // The vector stays empty until a place beyond the word is read, so an index past its end means
    // unread.
    return place - kMarksInWord < readMarksBeyond_.size() && readMarksBeyond_[place - kMarksInWord];
}

const nlohmann::json* UiProps::raw(std::string_view key) const
{
    // Needed because front() must not be called on an empty view. A member whose name is empty can
    // therefore never be read, and turns up among the unread keys.
    if (key.empty()) return nullptr;
    // Names of one length mostly differ in their first character: only the
    // member looked for has its name compared.
    for (std::size_t place = 0; place < members_.size(); ++place) {
        const std::string_view name = members_[place].name;
        if (name.size() == key.size() && name.front() == key.front() && name == key) {
            markRead(place);
            return members_[place].value;
        }
    }
    return nullptr;
}

std::optional<std::string> UiProps::string(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    // An explicit null in the file is not the same as a missing member: it is found, is no string,
    // and fails. The other typed readers treat null likewise.
    if (!value->is_string()) fail(key, "a string");
    return value->get<std::string>();
}

std::optional<double> UiProps::number(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!value->is_number()) fail(key, "a number");
    return value->get<double>();
}

std::optional<int> UiProps::integer(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!value->is_number_integer()) fail(key, "a whole number");
    const auto v = value->get<std::int64_t>();
    // Checked while still 64 bits wide, as the cast below would lose the excess: 3000000000 is
    // refused where int has 32 bits.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) fail(key, "a whole number");
    return static_cast<int>(v);
}

std::optional<bool> UiProps::boolean(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) fail(key, "true or false");
    return value->get<bool>();
}

std::optional<std::uint8_t> UiProps::byte(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!isByte(*value)) fail(key, "a whole number from 0 to 255");
    return static_cast<std::uint8_t>(value->get<int>());
}

std::optional<Vec2> UiProps::point(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!isPair(*value)) fail(key, "[x, y]");
    return Vec2{(*value)[0].get<double>(), (*value)[1].get<double>()};
}

std::optional<Size> UiProps::size(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    // isPair has to come first, since the comparisons index into the value. Zero is allowed.
    if (!isPair(*value) || (*value)[0].get<double>() < 0 || (*value)[1].get<double>() < 0) {
        fail(key, "[width, height], neither negative");
    }
    return Size{(*value)[0].get<double>(), (*value)[1].get<double>()};
}

std::optional<Vec2> UiProps::scale(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    // One number serves both axes, so 2 gives (2, 2). Negative factors are accepted, unlike in
    // size.
    if (value->is_number()) return Vec2{value->get<double>(), value->get<double>()};
    if (!isPair(*value)) fail(key, "a number or [x, y]");
    return Vec2{(*value)[0].get<double>(), (*value)[1].get<double>()};
}

std::optional<Color3B> UiProps::color(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    // Exactly three entries: a fourth one for alpha makes the whole value fail.
    if (!value->is_array() || value->size() != 3 || !isByte((*value)[0]) || !isByte((*value)[1]) ||
        !isByte((*value)[2])) {
        fail(key, "[r, g, b], each from 0 to 255");
    }
    return Color3B{(*value)[0].get<std::uint8_t>(), (*value)[1].get<std::uint8_t>(), (*value)[2].get<std::uint8_t>()};
}

std::optional<std::vector<std::string>> UiProps::strings(std::string_view key) const
{
    const auto* value = raw(key);
    if (!value) return std::nullopt;
    if (!value->is_array()) fail(key, "a list of strings");
    std::vector<std::string> out;
    for (const auto& item : *value) {
        // One wrong item fails the whole list. An empty list is valid and gives an empty vector,
        // not nullopt.
        if (!item.is_string()) fail(key, "a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<std::string> UiProps::unreadKeys() const
{
    std::vector<std::string> unread;
    for (std::size_t place = 0; place < members_.size(); ++place) {
        if (!wasRead(place)) unread.emplace_back(members_[place].name);
    }
    return unread;
}

}  // namespace engine
