#pragma once

#include "sim/EntryArgument.h"
#include "sim/ScenarioCommand.h"
#include "sim/ScenarioError.h"

#include <array>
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
        // "NAME PARAM ..." as a scenario writes the call.
        std::string usage;
        Invoke invoke;
    };

    explicit EntryTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Every host entry of the system (sim/HostEntries.cpp: one line each).
    static const EntryTable& hostEntries();
    // The panels that no screen creates and no entry opens, by class name,
    // placed by `open` as the host would place them (sim/PanelEntries.cpp).
    static const EntryTable& panels();

    // `function` as the entry `name`, its parameters named as a scenario's
    // help shows them. Parameters may be whole numbers, numbers, booleans and
    // texts; the result nothing, a text or a node.
    template <class R, class... P>
    static Entry entry(std::string name, R (*function)(P...), std::array<std::string_view, sizeof...(P)> params);

    // nullptr when there is no such entry.
    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> names() const;

private:
    // "takes N argument(s), not M: P1 (a text), ..." for the entry's wrong arity.
    static std::string arityMismatch(const std::string& name, std::size_t given,
                                     const std::vector<std::pair<std::string_view, std::string_view>>& params);

    template <class R, class... P, std::size_t... I>
    static std::shared_ptr<engine::Node> call(const std::string& name, R (*function)(P...),
                                              const std::vector<Argument>& args, std::index_sequence<I...>);

    std::vector<Entry> entries_;
};

template <class R, class... P>
EntryTable::Entry EntryTable::entry(std::string name, R (*function)(P...),
                                    std::array<std::string_view, sizeof...(P)> params)
{
    static_assert(std::is_void_v<R> || std::is_same_v<R, std::string> ||
                      std::is_convertible_v<R, std::shared_ptr<engine::Node>>,
                  "an entry gives nothing, a text or a node for the host to place");
    constexpr std::array<std::string_view, sizeof...(P)> kinds{EntryArgument::kindOf<std::decay_t<P>>()...};
    std::vector<std::pair<std::string_view, std::string_view>> described;
    for (std::size_t i = 0; i < kinds.size(); ++i) described.emplace_back(params[i], kinds[i]);
    std::string usage = name;
    for (const auto& [param, kind] : described) usage += " " + std::string(param);
    Invoke invoke = [name, function, described](const std::vector<Argument>& args) {
        if (args.size() != sizeof...(P)) throw ScenarioError(arityMismatch(name, args.size(), described));
        return call(name, function, args, std::index_sequence_for<P...>{});
    };
    return Entry{std::move(name), sizeof...(P), std::move(usage), std::move(invoke)};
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
