#include "linux/Requests.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> gRequest{0};

} // namespace

void StartRequest() { gRequest.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t RequestNumber() { return gRequest.load(std::memory_order_relaxed); }
