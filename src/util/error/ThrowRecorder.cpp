// Wraps the C++ runtime's throw entry: every throw records its stack, then
// goes on to the real entry (the next definition in the lookup order: the
// sanitizer's, or the C++ runtime's). Nothing here may throw or allocate.

#include "src/util/error/ThrowRecorder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

#include <dlfcn.h>
#include <execinfo.h>

namespace {

constexpr int kMaxFrames = 128;

struct ThrowRecord {
    const void* object = nullptr;
    int depth = 0;
    std::array<void*, kMaxFrames> frames{};

    std::span<void* const> span() const { return {frames.data(), static_cast<std::size_t>(depth)}; }
};

struct ThrowLog {
    std::array<ThrowRecord, 8> records{};
    std::size_t next = 0;  // where the next record goes
};

thread_local ThrowLog throwLog;

using ThrowEntry = void (*)(void*, std::type_info*, void (*)(void*));

ThrowEntry realThrow()
{
    static const auto entry = reinterpret_cast<ThrowEntry>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!entry) std::abort();  // no C++ runtime below us: nothing sensible is left
    return entry;
}

}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, void (*destructor)(void*))
{
    auto& recent = throwLog;
    auto& record = recent.records[recent.next % recent.records.size()];
    ++recent.next;
    record.object = object;
    // The first frame is this function.
    record.depth = backtrace(record.frames.data(), kMaxFrames);
    realThrow()(object, type, destructor);
    std::abort();  // the real entry never returns
}

namespace ThrowRecorder {

std::span<void* const> framesFor(const void* thrownObject)
{
    const auto& recent = throwLog;
    const std::size_t kept = std::min(recent.next, recent.records.size());
    for (std::size_t back = 1; back <= kept; ++back) {
        const auto& record = recent.records[(recent.next - back) % recent.records.size()];
        if (record.object == thrownObject) return record.span();
    }
    return {};
}

std::span<void* const> latestFrames()
{
    const auto& recent = throwLog;
    if (recent.next == 0) return {};
    return recent.records[(recent.next - 1) % recent.records.size()].span();
}

}  // namespace ThrowRecorder
