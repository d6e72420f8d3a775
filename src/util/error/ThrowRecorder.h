#pragma once

#include <cstddef>
#include <span>

// Every C++ throw on a thread records the call stack where it happened (the
// raw return addresses), so that an error handed to the error hook far from
// its origin still shows where it was thrown. The last few throws of each
// thread are kept.
namespace ThrowRecorder {

// The frames recorded when `thrownObject` (the exception object itself) was
// thrown on this thread, newest record first; empty when none is kept.
std::span<void* const> framesFor(const void* thrownObject);
// The frames of this thread's latest throw; empty when none is kept.
std::span<void* const> latestFrames();

}  // namespace ThrowRecorder
