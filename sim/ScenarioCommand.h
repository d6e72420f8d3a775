#pragma once

#include "host/Value.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Verb {
    Call,
    Open,
    Reply,
    ReplyError,
    ReplyRaw,
    Serve,
    Request,
    Web,
    Hold,
    Release,
    HostSetting,
    RedDotFlag,
    Field,
    Item,
    Broken,
    Tick,
    Tap,
    TapAt,
    Drag,
    Type,
    Tree,
    Seed,
    Snapshot,
    Expect,
    ExpectNone,
    Help,
    Quit,
};

// One argument as written: a double-quoted one keeps its blanks and is
// always a text, never a number.
struct Argument {
    std::string text;
    bool quoted = false;
    bool operator==(const Argument&) const = default;
};

// One scenario line, checked by the parser: the arguments are of the kinds
// the command takes, so the accessors below cannot fail.
struct ScenarioCommand {
    Verb verb = Verb::Quit;
    int line = 0;
    std::vector<Argument> args;
    // The part that runs to the end of the line: a JSON text, a web answer
    // (JSON or @FILE) or the text of `expect`; empty when the command has none.
    std::string rest;
    // `rest` parsed, for commands whose rest is JSON.
    nlohmann::json json;
    // Set when the command's option word (`tree --bounds`) was given.
    bool option = false;

    std::int64_t integer(std::size_t index) const;
    double number(std::size_t index) const;
    const std::string& text(std::size_t index) const { return args.at(index).text; }
    // A whole number unless quoted, a text otherwise.
    host::Value value(std::size_t index) const;
    bool has(std::size_t index) const { return index < args.size(); }
};
