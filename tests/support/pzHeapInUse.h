#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The address checker's count of the bytes it handed out; gcc ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#else
#include <malloc.h>
#endif

namespace pztest {

// Bytes taken from the heap and not given back.
inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace pztest
