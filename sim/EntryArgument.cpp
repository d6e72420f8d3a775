/*
 * Turns an argument's text into a number or a boolean, or throws ScenarioError. The readers share
 * one failure path, mismatch, which never returns, so none of them needs a fallback value. The
 * integral branch of the read template calls outOfRange when a parsed number does not fit the
 * parameter's type.
 */
#include "sim/EntryArgument.h"

#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"

namespace EntryArgument {
namespace {

[[noreturn]] void mismatch(std::string_view entry, std::size_t index, const Argument& argument, std::string_view what)
{
    // The index counts from 0 but the message counts from 1: index 0 reads "argument 1".
    throw ScenarioError(std::string(entry) + ": argument " + std::to_string(index + 1) + " must be " +
                        std::string(what) + ", not \"" + argument.text + "\"");
}

}  // namespace

std::int64_t wholeNumber(std::string_view entry, std::size_t index, const Argument& argument)
{
    auto n = ScenarioParser::wholeNumber(argument.text);
    if (!n) mismatch(entry, index, argument, "a whole number");
    return *n;
}

double realNumber(std::string_view entry, std::size_t index, const Argument& argument)
{
    auto x = ScenarioParser::realNumber(argument.text);
    if (!x) mismatch(entry, index, argument, "a number");
    return *x;
}

bool flag(std::string_view entry, std::size_t index, const Argument& argument)
{
    if (argument.text == "true" || argument.text == "1") return true;
    if (argument.text == "false" || argument.text == "0") return false;
    // Only the four exact spellings pass, so "True" or "2" ends here.
    mismatch(entry, index, argument, "true or false");
}

void outOfRange(std::string_view entry, std::size_t index, const Argument& argument)
{
    mismatch(entry, index, argument, "a whole number in range");
}

}  // namespace EntryArgument
