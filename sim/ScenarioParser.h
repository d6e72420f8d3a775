#pragma once

#include "sim/ScenarioCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns scenario lines into commands. Arguments are separated by blanks; a
// double-quoted argument may hold blanks (\" and \\ inside it stand for " and
// \); a JSON argument and the text of `expect` run to the end of the line as
// written. `#` at the start of an argument starts a comment, except in the
// part that runs to the end of the line.
class ScenarioParser {
public:
    // std::nullopt for a blank or comment line; throws ScenarioError for a
    // bad one.
    static std::optional<ScenarioCommand> parse(std::string_view line, int lineNumber);

    // The command a line names, read as parse() reads it, whatever its
    // arguments; std::nullopt for a blank, comment or unknown one. Never throws.
    static std::optional<Verb> verbOf(std::string_view line);

    // One usage line per command ("reply CMD MESSAGE JSON").
    static std::vector<std::string> usage();

    // The whole number a word stands for, if it is one.
    static std::optional<std::int64_t> wholeNumber(std::string_view word);
    static std::optional<double> realNumber(std::string_view word);
    // The bytes a hex word stands for, if it is one.
    static std::optional<std::string> hexBytes(std::string_view word);
};
