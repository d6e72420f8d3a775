#pragma once

#include <stdexcept>
#include <string>

// A scenario line that cannot be run: a bad line, an unknown entry or
// widget, a failed `expect`. The runner adds the line number.
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& message) : std::runtime_error(message) {}
};
