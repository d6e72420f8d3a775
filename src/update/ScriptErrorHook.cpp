/*
 * Turns an uncaught error into a message and a stack trace and sends both to the log and, where a
 * host is installed, to its crash reporting. The exception overload of the hook first lets a
 * ReportedError through; otherwise both overloads end in reportScriptError, which catches failures
 * of its own reporting steps. The caller gets its error or message back and decides whether to
 * throw it on.
 */
#include "src/update/ScriptErrorHook.h"

#include "engine/Log.h"
#include "host/Host.h"
#include "src/entries.h"
#include "src/util/error/StackTrace.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

const std::string kBannerRule(40, '-');

// Must be called inside a catch block: elsewhere the runtime has no current exception and the
// answer is "unknown".
std::string thrownTypeName()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "unknown";
    int status = 0;
    // The demangled name is a malloc'ed buffer, so it is released with free.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain ? plain.get() : type->name();
}

std::string_view withoutFinalLineEnd(std::string_view text)
{
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text;
}

}  // namespace

// Rethrows to find the type. Handlers convert no numbers, so an int needs its own clause and a
// thrown float ends up as "exception of type float".
std::string errorMessageOf(const std::exception_ptr& error)
{
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? text : "null";
    } catch (std::int64_t number) {
        return std::to_string(number);
    } catch (int number) {
        return std::to_string(number);
    } catch (double number) {
        return std::to_string(number);
    } catch (...) {
        return "exception of type " + thrownTypeName();
    }
}

std::string crashLogEntry(std::string_view message, std::string_view traceback)
{
    std::string entry(kErrorKindPrefix);
    entry += message;
    entry += kCrashLogSeparator;
    entry += traceback;
    return entry;
}

void reportScriptError(std::string_view message, std::string_view traceback)
{
    try {
        // Each text goes out as it is: nothing in it is a format directive.
        engine::logLine(kBannerRule);
        engine::logLine("script_error_hook: an error reached the error hook");
        engine::logLine(std::string(kErrorKindPrefix) + std::string(message) + "\n");
        engine::logLine(withoutFinalLineEnd(traceback));
        engine::logLine(kBannerRule);
        if (!host::hasCurrent()) return;
        auto& host = host::current();
        host.report_script_exception(std::string(message), std::string(traceback));
        host.host_crash_log(crashLogEntry(message, traceback));
    } catch (...) {
        engine::logLine("script_error_hook: reporting the error failed");
    }
}

std::exception_ptr script_error_hook(std::exception_ptr error)
{
    if (!error) {
        engine::logLine("script_error_hook: called without an error");
        return error;
    }
    try {
        std::rethrow_exception(error);
    } catch (const ReportedError& reported) {
        engine::logLine(std::string("already reported: ") + reported.what());
        return error;
    } catch (...) {
    }
    // The argument of value_or is evaluated either way, so the current stack is taken even when
    // the throw point was recorded.
    const auto traceback = StackTrace::atThrow(error).value_or(StackTrace::current());
    reportScriptError(errorMessageOf(error), traceback);
    return error;
}

std::string script_error_hook(const std::string& message)
{
    std::string traceback;
    try {
        traceback = StackTrace::current();
    } catch (...) {
        // Losing the stack must not lose the message, so a placeholder takes its place.
        traceback = "(no traceback)";
    }
    reportScriptError(message, traceback);
    return message;
}
