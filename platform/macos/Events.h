#pragma once

#include <cstdint>

// Stand-in for the Carbon event service's tick count: ticks of 1/60 second since the
// system started, read from the monotonic clock.
std::uint32_t TickCount();

// Not a Carbon call: fixes the tick count that TickCount answers, so that tests of the
// texts built from it are repeatable. A null pointer returns to the monotonic clock.
void SetTickCountForTesting(const std::uint32_t* fixedTicks);
