#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The collector's switch; off unless the game's initialisation sets it.
extern bool is_print_error_info;

// Collects framed, dated error texts, oldest first, for the life of the
// program, while is_print_error_info is set.
namespace ErrorInfoManager {

// Builds the text (a rule of 43 "=", the local date and time, the prefixed
// message, the current traceback, the rule), hands it to the host's
// host_print_error_info and keeps it. Does nothing while the switch is off
// or without a message.
void addErrorInfo(std::optional<std::string_view> message);

const std::vector<std::string>& errorInfoList();

}  // namespace ErrorInfoManager
