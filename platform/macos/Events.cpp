/*
 * Counts sixtieths of a second on the steady clock, unless a test has fixed the count, which then
 * comes back unchanged.
 */
#include "macos/Events.h"

#include <chrono>
#include <optional>

namespace {

std::optional<std::uint32_t> gFixedTicks;

} // namespace

std::uint32_t TickCount() {
    if (gFixedTicks) {
        return *gFixedTicks;
    }
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // Multiplying before dividing keeps the part below a second: 1050 ms gives 63 ticks, not 60.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count() * 60 / 1000;
    return static_cast<std::uint32_t>(ticks);  // wraps like the 32-bit tick counter it stands for
}

void SetTickCountForTesting(const std::uint32_t* fixedTicks) {
    gFixedTicks = fixedTicks != nullptr ? std::optional<std::uint32_t>(*fixedTicks) : std::nullopt;
}
