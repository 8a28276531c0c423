#pragma once

// Stand-in for the kernel32 global memory blocks that clipboard data travels in, and for the
// calling thread's last error, which tells why a call that answers null failed.
#include <cstddef>
#include <cstdint>

using HGLOBAL = void*;
using DWORD = std::uint32_t;

inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_INVALID_DATA = 13;
inline constexpr DWORD ERROR_WRITE_FAULT = 29;

DWORD GetLastError();
void SetLastError(DWORD error);

inline constexpr unsigned GMEM_MOVEABLE = 0x0002;
inline constexpr unsigned GMEM_ZEROINIT = 0x0040;
inline constexpr unsigned GMEM_DDESHARE = 0x2000;

// Null when the block cannot be had (or a test makes allocation fail).
HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes);
void* GlobalLock(HGLOBAL block);
int GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);   // null when freed

namespace kernel::host {
void SetGlobalAllocFails(bool fails);
std::size_t LiveGlobalBlocks();
} // namespace kernel::host
