#pragma once

#include <cstddef>

namespace pztest {

// Exhausted memory on demand. While one of these lives, the allocation of the current thread
// that follows `successes` more successful ones throws std::bad_alloc, once, so that the
// exception that reports it can still be made. A test program that uses it has its global
// operator new and delete replaced by this helper's, which pass every other allocation to
// malloc.
class FailAllocationAfter {
public:
    explicit FailAllocationAfter(long successes);
    ~FailAllocationAfter();
    FailAllocationAfter(const FailAllocationAfter&) = delete;
    FailAllocationAfter& operator=(const FailAllocationAfter&) = delete;

    // True once the armed allocation has failed.
    bool failed() const;
};

} // namespace pztest
