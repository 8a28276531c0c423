#pragma once

// Processor time a test's helper program takes on purpose, counted by the process's own clock (every
// thread of it), so that what it takes does not hang on the machine's speed. Header only: the
// helper programs link none of the test support library.
#include <chrono>
#include <ctime>

namespace pztest {

inline void takeProcessorTime(std::chrono::nanoseconds time) {
    const auto ticks = time.count() / (1'000'000'000 / CLOCKS_PER_SEC);
    const std::clock_t until = std::clock() + static_cast<std::clock_t>(ticks);
    volatile unsigned long turns = 0;
    while (std::clock() < until)
        turns = turns + 1;
}

[[noreturn]] inline void takeProcessorTimeForEver() {
    volatile unsigned long turns = 0;
    for (;;)
        turns = turns + 1;
}

} // namespace pztest
