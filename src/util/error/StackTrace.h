#pragma once

#include <exception>
#include <optional>
#include <string>

// Call stacks as text, one frame a line: "#N function+0xOFFSET (module)",
// or "#N module+0xOFFSET" where the function has no exported name (give the
// module and offset to addr2line), or "#N ?? 0xADDRESS".
namespace StackTrace {

// The stack of the caller.
std::string current();
// The stack where `error` was thrown, when this thread recorded it.
std::optional<std::string> atThrow(const std::exception_ptr& error);

}  // namespace StackTrace
