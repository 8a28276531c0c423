/*
 * Holds a process-wide request count and an out-of-memory flag that, once set, stays set until the
 * next request starts.
 */
#include "linux/Requests.h"

#include "linux/KeptMemory.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> gRequest{0};
std::atomic<bool> gOutOfMemory{false};

} // namespace

void StartRequest() {
    gRequest.fetch_add(1, std::memory_order_relaxed);
    gOutOfMemory.store(false, std::memory_order_relaxed);
    // Called last, so that RequestNumber() already gives the new number in here.
    KeptMemoryRequestStarts();
}

std::uint64_t RequestNumber() { return gRequest.load(std::memory_order_relaxed); }

void NoteRequestOutOfMemory() {
    gOutOfMemory.store(true, std::memory_order_relaxed);
}

bool RequestRanOutOfMemory() {
    return gOutOfMemory.load(std::memory_order_relaxed);
}
