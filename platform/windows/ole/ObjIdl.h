#pragma once

// Stand-in for the OLE calls the Windows back end makes: library start and stop, and the
// in-memory stream (CreateStreamOnHGlobal) that encoded pictures and documents are written
// into and read back from, and picture files are read from. A stream of its own memory is a
// growable byte vector; that memory has a limit a test can lower, past which writes fail as a
// full memory would. A stream over a caller's global block holds that block's bytes.

#include <cstddef>
#include <cstdint>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using BOOL = int;
using HGLOBAL = void*;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000EU);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057U);
inline constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001U);
inline constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009U);
inline constexpr HRESULT STG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001DU);
inline constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070U);

inline bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline bool FAILED(HRESULT result) { return result < 0; }

union LARGE_INTEGER {
    std::int64_t QuadPart;
};
union ULARGE_INTEGER {
    std::uint64_t QuadPart;
};

inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;

inline constexpr DWORD STATFLAG_DEFAULT = 0;
inline constexpr DWORD STATFLAG_NONAME = 1;

// The statistics a stream reports; only the size is filled in.
struct STATSTG {
    wchar_t* pwcsName = nullptr;
    DWORD type = 0;
    ULARGE_INTEGER cbSize{};
};

// A reference-counted stream of bytes with a current position.
class IStream {
public:
    virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* bytes, ULONG count, ULONG* written) = 0;
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT Stat(STATSTG* statistics, DWORD flags) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IStream() = default;
};

HRESULT OleInitialize(void* reserved);
void OleUninitialize();

// A new stream with one reference, at position 0. With a null hGlobal, an empty stream of its
// own memory, freed on release (deleteOnRelease must be true). With a block from GlobalAlloc,
// the block's bytes are the stream's, without a copy; the block is freed on release when
// deleteOnRelease is true. Such a stream cannot grow past its block: a write or SetSize beyond
// it fails with STG_E_MEDIUMFULL.
HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL deleteOnRelease, IStream** stream);
// The global block a stream made over one holds its bytes in; a stream of its own memory has
// none here (E_INVALIDARG).
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* hGlobal);

namespace ole::host {
// The bytes all streams together may hold; writes beyond it fail with STG_E_MEDIUMFULL.
// SetStreamMemoryLimit(0) restores the default (1 GiB).
void SetStreamMemoryLimit(std::size_t bytes);
// The number of streams not yet released, so tests can see that every stream was released.
std::size_t LiveStreams();
// How often OleInitialize has been called more often than OleUninitialize.
int OleInitCount();
} // namespace ole::host
