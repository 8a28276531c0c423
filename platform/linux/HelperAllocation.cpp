// The helper's allocation functions: the C library's own, answering as it does, and noting every
// failure. A library that runs out of memory may abort (poppler's allocator does), answer an
// out-of-memory status (cairo, pixman) or leave a part out and go on; only a note taken where the
// allocation failed tells the host that it was memory. The helper executable defines these
// names, so every library in it allocates through them. The sanitized programs' allocator is the
// sanitizer's: helpers are built without the sanitizers (pz_add_helper_executable).
#include "linux/HelperChild.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

extern "C" {
// The C library's allocator under its own names (glibc exports them).
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
void __libc_free(void* block) noexcept;
}

namespace {

// Read by the crash handlers: lock-free, so async-signal-safe.
std::atomic<bool> gAllocationFailed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The block, after noting a failure where there is none for a size above 0.
void* noted(void* block, bool sized) {
    if (block == nullptr && sized)
        gAllocationFailed.store(true, std::memory_order_relaxed);
    return block;
}

bool isPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

} // namespace

bool HelperAllocationFailed() {
    return gAllocationFailed.load(std::memory_order_relaxed);
}

void NoteHelperAllocationFailed() {
    gAllocationFailed.store(true, std::memory_order_relaxed);
}

extern "C" {

__attribute__((visibility("default"))) void* malloc(std::size_t size) noexcept {
    return noted(__libc_malloc(size), size != 0);
}

__attribute__((visibility("default"))) void* calloc(std::size_t count, std::size_t size) noexcept {
    return noted(__libc_calloc(count, size), count != 0 && size != 0);
}

__attribute__((visibility("default"))) void* realloc(void* block, std::size_t size) noexcept {
    return noted(__libc_realloc(block, size), size != 0);
}

__attribute__((visibility("default"))) void* reallocarray(void* block, std::size_t count,
                                                          std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return noted(nullptr, true);
    }
    return realloc(block, bytes);
}

__attribute__((visibility("default"))) void free(void* block) noexcept {
    __libc_free(block);
}

__attribute__((visibility("default"))) void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return noted(__libc_memalign(alignment, size), size != 0);
}

__attribute__((visibility("default"))) void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return noted(__libc_memalign(alignment, size), size != 0);
}

__attribute__((visibility("default"))) int posix_memalign(void** block, std::size_t alignment,
                                                          std::size_t size) noexcept {
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    const int saved = errno; // it answers its error, and leaves errno as it was
    void* got = noted(__libc_memalign(alignment, size), size != 0);
    errno = saved;
    if (got == nullptr)
        return ENOMEM;
    *block = got;
    return 0;
}

__attribute__((visibility("default"))) void* valloc(std::size_t size) noexcept {
    return noted(__libc_valloc(size), size != 0);
}

__attribute__((visibility("default"))) void* pvalloc(std::size_t size) noexcept {
    return noted(__libc_pvalloc(size), size != 0);
}

} // extern "C"
