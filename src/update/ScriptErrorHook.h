#pragma once

#include "src/util/error/ErrorKindPrefix.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// The one place where every error that nobody caught ends. It prints a
// framed banner with the message and the traceback, reports both to the
// crash reporter and hands the host's crash log one entry. Its texts hold
// only the error's message and the stack (function names and addresses):
// never a widget's text nor anything else on screen, so whatever the player
// typed stays out unless code puts it into an exception message, which no
// code may do with a password, a verification code or a phone number (keep
// those in SecretText, which cannot be joined into a text unmasked).

inline constexpr std::string_view kCrashLogSeparator = "||========||";

// An error the hook has already reported, raised again for whoever called;
// the hook lets it pass without a second report.
class ReportedError : public std::runtime_error {
public:
    ReportedError(const std::string& message, std::exception_ptr original)
        : std::runtime_error(message), original_(std::move(original))
    {
    }
    const std::exception_ptr& original() const { return original_; }

private:
    std::exception_ptr original_;
};

// An error's message as text: what() of a standard exception, a thrown text
// or number as it reads, else the name of the thrown type.
std::string errorMessageOf(const std::exception_ptr& error);

// Prefix, message, separator and traceback, joined with nothing between.
std::string crashLogEntry(std::string_view message, std::string_view traceback);

// Prints the banner, then report_script_exception and host_crash_log. Never
// throws; without an installed host it only prints.
void reportScriptError(std::string_view message, std::string_view traceback);

// The hook for a caught exception, with the stack where it was thrown (or,
// when that was not recorded, the current one). Gives the error back as it
// came.
std::exception_ptr script_error_hook(std::exception_ptr error);
