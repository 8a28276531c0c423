/*
 * Replaces the program's global operator new and delete so that a test can make a chosen
 * allocation fail. A FailAllocationAfter object arms a counter for its thread, and the destructor
 * disarms it.
 */
#include "support/pzAllocationFailure.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long gAllocationsLeft = -1;   // -1: never fail
thread_local bool gFailed = false;

void* allocate(std::size_t size) {
    // Disarms before throwing, so one allocation fails and the code handling it can allocate
    // again. With 2 successes, the third allocation throws and the fourth works.
    if (gAllocationsLeft == 0) {
        gAllocationsLeft = -1;
        gFailed = true;
        throw std::bad_alloc();
    }
    if (gAllocationsLeft > 0)
        --gAllocationsLeft;
    // malloc may answer null for size 0, which would look like exhausted memory.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

namespace pztest {

FailAllocationAfter::FailAllocationAfter(long successes) {
    gFailed = false;
    gAllocationsLeft = successes;
}

// gFailed is left as it is; the next constructor clears it.
FailAllocationAfter::~FailAllocationAfter() { gAllocationsLeft = -1; }

bool FailAllocationAfter::failed() const { return gFailed; }

} // namespace pztest

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
// Memory comes from malloc above, so each form of delete has to use free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
