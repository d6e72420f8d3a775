/*
 * Turns raw return addresses into readable lines. current() walks the live stack, while atThrow()
 * takes frames that ThrowRecorder saved on this thread; both drop the recording function's own
 * frame and pass the rest to format, which numbers them from 0.
 */
#include "src/util/error/StackTrace.h"

#include "src/util/error/ThrowRecorder.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <link.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

namespace StackTrace {
namespace {

std::string demangled(const char* name)
{
    int status = 0;
    // The demangler allocates with malloc, so the result is released with std::free. A name it
    // cannot demangle is returned as it is.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

std::string hex(std::uintptr_t value)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%zx", static_cast<std::size_t>(value));
    return buffer;
}

std::string describeFrame(void* frame)
{
    const auto address = reinterpret_cast<std::uintptr_t>(frame);
    Dl_info info{};
    void* extra = nullptr;
    // RTLD_DL_SYMENT also asks for the symbol table entry, whose size the range test below needs;
    // it can stay null when no symbol fits.
    if (dladdr1(frame, &info, &extra, RTLD_DL_SYMENT) == 0 || !info.dli_fname) {
        return "?? " + hex(address);
    }
    const auto* symbol = static_cast<const ElfW(Sym)*>(extra);
    const std::string module = info.dli_fname[0] ? info.dli_fname : "?";
    // The nearest exported name is only the frame's function when the frame
    // lies inside it; otherwise it would name the wrong function.
    const auto start = reinterpret_cast<std::uintptr_t>(info.dli_saddr);
    // With start 0x1000 and size 0x40, address 0x1010 is inside and prints "+0x10", while 0x1040
    // is already outside and falls back to the module offset.
    if (info.dli_sname && symbol && address >= start && address < start + symbol->st_size) {
        return demangled(info.dli_sname) + "+" + hex(address - start) + " (" + module + ")";
    }
    // Relative to the module's load base, so the offset stays usable when the module loads at
    // another address.
    return module + "+" + hex(address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
}

std::string format(std::span<void* const> frames)
{
    std::string text;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        text += "#" + std::to_string(i) + " " + describeFrame(frames[i]) + "\n";
    }
    return text;
}

const void* thrownObject(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Casting to void gives the address of the complete object, even if the std::exception
        // base lies elsewhere inside it. That is the address the throw entry recorded, so
        // framesFor can find it.
        return dynamic_cast<const void*>(&e);
    } catch (...) {
        // Other thrown types offer no address this way; atThrow then uses the thread's latest
        // recorded throw.
        return nullptr;
    }
}

}  // namespace

std::string current()
{
    // Deeper stacks are cut to the innermost 128 frames.
    std::array<void*, 128> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Leaves out this function's own frame.
    return format(std::span<void* const>(frames.data(), static_cast<std::size_t>(depth)).subspan(depth > 0 ? 1 : 0));
}

std::optional<std::string> atThrow(const std::exception_ptr& error)
{
    if (!error) return std::nullopt;
    const void* object = thrownObject(error);
    auto frames = object ? ThrowRecorder::framesFor(object) : ThrowRecorder::latestFrames();
    // Empty when the throw is not among those this thread still keeps; the test also makes
    // subspan(1) valid.
    if (frames.empty()) return std::nullopt;
    // Leaves out the recording throw entry's own frame.
    return format(frames.subspan(1));
}

}  // namespace StackTrace
