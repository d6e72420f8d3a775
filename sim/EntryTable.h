#pragma once

#include "sim/EntryArgument.h"
#include "sim/ScenarioCommand.h"
#include "sim/ScenarioError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// The host entries a scenario may `call`, by name. An entry is adapted from
// the free function itself: its parameters are read from the scenario's
// arguments by their C++ types, and a layer it returns for the host to place
// is handed back so the simulator places it in the running scene. A text it
// gives back (the error hook's message) has no one to go to and is dropped.
class EntryTable {
public:
    using Invoke = std::function<std::shared_ptr<engine::Node>(const std::vector<Argument>& args)>;
    struct Entry {
        std::string name;
        std::size_t arity = 0;
        Invoke invoke;
    };

    explicit EntryTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Every host entry of the system (sim/HostEntries.cpp: one line each).
    static const EntryTable& hostEntries();

    // `function` as the entry `name`. Parameters may be whole numbers,
    // numbers, booleans and texts; the result nothing, a text or a node.
    template <class R, class... P>
    static Entry entry(std::string name, R (*function)(P...));

    // nullptr when there is no such entry.
    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    template <class R, class... P, std::size_t... I>
    static std::shared_ptr<engine::Node> call(const std::string& name, R (*function)(P...),
                                              const std::vector<Argument>& args, std::index_sequence<I...>);

    std::vector<Entry> entries_;
};

template <class R, class... P>
EntryTable::Entry EntryTable::entry(std::string name, R (*function)(P...))
{
    static_assert(std::is_void_v<R> || std::is_same_v<R, std::string> ||
                      std::is_convertible_v<R, std::shared_ptr<engine::Node>>,
                  "an entry gives nothing, a text or a node for the host to place");
    Invoke invoke = [name, function](const std::vector<Argument>& args) {
        if (args.size() != sizeof...(P)) {
            throw ScenarioError(name + " takes " + std::to_string(sizeof...(P)) + " argument(s), not " +
                                std::to_string(args.size()));
        }
        return call(name, function, args, std::index_sequence_for<P...>{});
    };
    return Entry{std::move(name), sizeof...(P), std::move(invoke)};
}

template <class R, class... P, std::size_t... I>
std::shared_ptr<engine::Node> EntryTable::call(const std::string& name, R (*function)(P...),
                                               const std::vector<Argument>& args, std::index_sequence<I...>)
{
    // Every argument is read before the call, so a bad one calls nothing.
    std::tuple<std::decay_t<P>...> values{EntryArgument::read<std::decay_t<P>>(name, I, args[I])...};
    if constexpr (std::is_void_v<R> || std::is_same_v<R, std::string>) {
        std::apply(function, values);
        return nullptr;
    } else {
        return std::apply(function, values);
    }
}
