/*
 * Converts a parsed command's words on request.
 */
#include "sim/ScenarioCommand.h"

#include "sim/ScenarioParser.h"

std::int64_t ScenarioCommand::integer(std::size_t index) const
{
    // A word that is no whole number reads as 0; an index past the last argument throws from at().
    return ScenarioParser::wholeNumber(text(index)).value_or(0);
}

double ScenarioCommand::number(std::size_t index) const { return ScenarioParser::realNumber(text(index)).value_or(0); }

host::Value ScenarioCommand::value(std::size_t index) const
{
    const auto& argument = args.at(index);
    // Quoting decides the type: 12 becomes a number, "12" stays text.
    if (!argument.quoted) {
        if (auto n = ScenarioParser::wholeNumber(argument.text)) return host::Value(*n);
    }
    return host::Value(argument.text);
}
