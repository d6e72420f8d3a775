/*
 * Builds figures from the JSON animation file and keeps track of which animation a figure plays.
 * Creation reads the file once through the director's file utilities; afterwards the figure works
 * from its own copy of the names. Playing selects an index into that list, and the current name is
 * looked up from the index when asked for.
 */
#include "engine/Armature.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct Figure {
    Size size;
    std::vector<std::string> animations;
};

std::optional<Figure> readFigure(std::string_view file, std::string_view name)
{
    const auto text = Director::get().fileUtils().getStringFromFile(file);
    if (!text) {
        logLine("animation file not found: " + std::string(file));
        return std::nullopt;
    }
    const auto json = parseJsonWithinDepth(*text, file);
    // The const operator[] must not be used with an absent key, so contains() is tested first.
    const auto* armatures = json.is_object() && json.contains("armatures") ? &json["armatures"] : nullptr;
    if (!armatures || !armatures->is_object()) {
        logLine("animation file unreadable: " + std::string(file));
        return std::nullopt;
    }
    const auto found = armatures->find(std::string(name));
    if (found == armatures->end() || !found->is_object()) {
        logLine("animation file " + std::string(file) + " has no figure " + std::string(name));
        return std::nullopt;
    }
    Figure figure;
    // Anything but an array of exactly two numbers leaves the size at its default; the figure is
    // still used.
    if (const auto size = found->find("size"); size != found->end() && size->is_array() && size->size() == 2 &&
                                               (*size)[0].is_number() && (*size)[1].is_number()) {
        figure.size = {(*size)[0].get<double>(), (*size)[1].get<double>()};
    }
    if (const auto animations = found->find("animations"); animations != found->end() && animations->is_array()) {
        for (const auto& animation : *animations) {
            // Entries that are not strings are skipped and take no index: in ["idle", 3, "run"],
            // "run" has index 1.
            if (animation.is_string()) figure.animations.push_back(animation.get<std::string>());
        }
    }
    return figure;
}

}  // namespace

std::shared_ptr<Armature> Armature::create(std::string_view file, std::string_view name)
{
    // A failed read was logged already; the empty figure keeps the result non-null.
    auto figure = readFigure(file, name).value_or(Figure{});
    auto armature = std::make_shared<Armature>(std::string(name), std::move(figure.animations));
    armature->setContentSize(figure.size);
    return armature;
}

Armature::Armature(std::string name, std::vector<std::string> animations)
    : name_(std::move(name)), animations_(std::move(animations))
{
    setAnchorPoint({0.5, 0.5});
}

NodeDisplay Armature::display() const
{
    NodeDisplay shown;
    shown.image = name_;
    return shown;
}

bool Armature::playWithIndex(std::size_t index, int loops)
{
    // A refused index leaves the animation playing before, and its loop count, as they were.
    if (index >= animations_.size()) {
        logLine("armature " + name_ + " has no animation " + std::to_string(index));
        return false;
    }
    current_ = index;
    loops_ = loops;
    return true;
}

std::optional<std::string> Armature::getCurrentAnimation() const
{
    if (!current_) return std::nullopt;
    // The index was checked when it was set, and the list does not change after construction, so
    // it is still in range.
    return animations_[*current_];
}

}  // namespace engine
