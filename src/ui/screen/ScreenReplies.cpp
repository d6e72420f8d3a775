/*
 * Builds the list of descriptor paths and finds a command's route by scanning the routes in
 * declaration order, so the first match wins.
 */
#include "src/ui/screen/ScreenReplies.h"

#include <utility>

ScreenReplies& ScreenReplies::descriptors(std::string_view folder, std::initializer_list<std::string_view> names)
{
    for (const auto name : names) descriptorFiles_.push_back(std::string(folder) + std::string(name) + ".pb");
    return *this;
}

const ScreenReplies::Route* ScreenReplies::routeFor(int command) const
{
    for (const auto& route : routes_) {
        if (route.command == command) return &route;
    }
    return nullptr;
}

ScreenReplies::Route* ScreenReplies::routeToEdit(int command)
{
    // The cast is sound because this object is itself non-const here.
    return const_cast<Route*>(std::as_const(*this).routeFor(command));
}
