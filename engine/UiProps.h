#pragma once

#include "engine/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The properties of one node of a layout file, read with the types they
// must have. An absent property gives std::nullopt; a present one of the
// wrong type or range throws Error, which fails the whole file.
class UiProps {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit UiProps(const nlohmann::json& object);

    std::optional<std::string> string(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<int> integer(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    // An integer from 0 to 255, such as an opacity.
    std::optional<std::uint8_t> byte(std::string_view key) const;
    // [x, y]
    std::optional<Vec2> point(std::string_view key) const;
    // [width, height], neither negative.
    std::optional<Size> size(std::string_view key) const;
    // A number for both axes, or [x, y].
    std::optional<Vec2> scale(std::string_view key) const;
    // [r, g, b], each from 0 to 255.
    std::optional<Color3B> color(std::string_view key) const;
    std::optional<std::vector<std::string>> strings(std::string_view key) const;
    // The raw value, for properties of a shape of their own.
    const nlohmann::json* raw(std::string_view key) const;

    // Keys no accessor has asked for: misspelt or unsupported properties.
    std::vector<std::string> unreadKeys() const;

private:
    // Members are marked by their place in the object, in a word of bits:
    // a node is read property by property, and marking allocates nothing
    // (but for a node of more than 64 properties).
    static constexpr std::size_t kMarksInWord = 64;

    // A member of the node's object, in the object's order: reads scan
    // these few in a row instead of walking the object's tree.
    struct Member {
        std::string_view name;
        const nlohmann::json* value;
    };

    [[noreturn]] static void fail(std::string_view key, std::string_view expected);
    void markRead(std::size_t place) const;
    bool wasRead(std::size_t place) const;

    std::vector<Member> members_;
    mutable std::uint64_t readMarks_ = 0;
    mutable std::vector<bool> readMarksBeyond_;
};

}  // namespace engine
