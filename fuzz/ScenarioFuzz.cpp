// Scenario text read line by line as lobby-sim reads a file: a bad line
// throws ScenarioError and nothing else, and a command that parsed answers
// every argument accessor.
#include "fuzz/FuzzCheck.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            const auto command = ScenarioParser::parse(line, number);
            if (!command) continue;
            for (std::size_t i = 0; i < command->args.size(); ++i) {
                (void)command->integer(i);
                (void)command->number(i);
                (void)command->value(i);
            }
        } catch (const ScenarioError&) {
        }
    }
    return 0;
}
