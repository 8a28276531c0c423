/*
 * Provides an in-memory IStream and the OLE calls that create it and get its block back.
 * CreateStreamOnHGlobal chooses the storage: the stream's own vector, or a caller's global block
 * of fixed capacity. Reads and writes share one position, and a change of size goes through
 * resize, which applies the block's capacity or the limit shared by all streams with their own
 * memory. Process-wide counters follow the bytes held, the live streams and the OLE
 * initialisations, and ole::host exposes the limit and the last two.
 */
#include "windows/ole/ObjIdl.h"

#include "windows/user/WinBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kDefaultLimit = std::size_t{1} << 30;
std::size_t gLimit = kDefaultLimit;
// Sum of mSize over the streams with their own memory; bytes in callers' blocks are not counted.
std::size_t gHeld = 0;
std::size_t gLive = 0;
int gOleInit = 0;

// Bytes and a position: the stream's own growable memory, or a caller's global block, which
// it keeps locked while it lives.
class MemoryStream final : public IStream {
public:
    MemoryStream() { ++gLive; }
    // The whole block counts as content from the start. mSize copies mBlockCapacity, which works
    // because members are initialised in the order they are declared; keep that order.
    MemoryStream(HGLOBAL block, bool freeOnRelease)
        : mBlock(block), mBlockBytes(static_cast<unsigned char*>(GlobalLock(block))),
          mBlockCapacity(GlobalSize(block)), mSize(mBlockCapacity), mFreeBlock(freeOnRelease) {
        ++gLive;
    }
    ~MemoryStream() override {
        if (mBlock != nullptr) {
            GlobalUnlock(mBlock);
            if (mFreeBlock)
                GlobalFree(mBlock);
        } else {
            gHeld -= mSize;
        }
        --gLive;
    }
    // A copy would unlock, and perhaps free, the same block twice and throw the counters off.
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    HGLOBAL block() const { return mBlock; }

    HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
        if (buffer == nullptr && count > 0)
            return STG_E_INVALIDPOINTER;
        // Seek may leave the position past the end, where the unsigned subtraction would wrap
        // around; such a read gets 0 bytes.
        const std::size_t available = mPosition < mSize ? mSize - mPosition : 0;
        const std::size_t n = std::min<std::size_t>(count, available);
        if (n > 0)
            std::memcpy(buffer, bytes() + mPosition, n);
        mPosition += n;
        if (read)
            *read = static_cast<ULONG>(n);
        // A short read is S_FALSE, not an error: with size 10 and position 8, asking for 5 gives 2
        // bytes and leaves the position at 10.
        return n == count ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* source, ULONG count, ULONG* written) override {
        if (written)
            *written = 0;
        if (source == nullptr && count > 0)
            return STG_E_INVALIDPOINTER;
        const std::size_t end = mPosition + count;
        // Writing is all or nothing: if resize refuses, neither data nor position changes. With
        // size 10 and position 12, writing 4 bytes grows the stream to 16, and in its own memory
        // the gap at 10 and 11 reads as zeros.
        if (end > mSize) {
            if (const HRESULT grown = resize(end); FAILED(grown))
                return grown;
        }
        if (count > 0)
            std::memcpy(bytes() + mPosition, source, count);
        mPosition = end;
        if (written)
            *written = count;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
        std::int64_t base = 0;
        if (origin == STREAM_SEEK_CUR)
            base = static_cast<std::int64_t>(mPosition);
        else if (origin == STREAM_SEEK_END)
            base = static_cast<std::int64_t>(mSize);
        else if (origin != STREAM_SEEK_SET)
            return E_INVALIDARG;
        const std::int64_t target = base + move.QuadPart;
        if (target < 0)
            return E_INVALIDARG;
        // A position past the end is accepted and leaves the size as it is. A refused seek leaves
        // the old position in place.
        mPosition = static_cast<std::size_t>(target);
        if (position)
            position->QuadPart = static_cast<std::uint64_t>(target);
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER size) override {
        if (size.QuadPart > SIZE_MAX)
            return STG_E_MEDIUMFULL;
        // The position stays put even when the stream shrinks below it.
        return resize(static_cast<std::size_t>(size.QuadPart));
    }

    HRESULT Stat(STATSTG* statistics, DWORD) override {
        if (statistics == nullptr)
            return STG_E_INVALIDPOINTER;
        *statistics = STATSTG{};
        statistics->cbSize.QuadPart = mSize;
        return S_OK;
    }

    ULONG AddRef() override { return ++mReferences; }

    ULONG Release() override {
        // Kept in a local because mReferences is gone once the object deletes itself.
        const ULONG left = --mReferences;
        if (left == 0)
            delete this;
        return left;
    }

private:
    // Fetch this after a resize, not before: growing the vector may move its memory.
    unsigned char* bytes() { return mBlock != nullptr ? mBlockBytes : mBytes.data(); }

    // A block holds what fits in it; the stream's own memory grows within the streams' limit.
    HRESULT resize(std::size_t size) {
        if (mBlock != nullptr) {
            if (size > mBlockCapacity)
                return STG_E_MEDIUMFULL;
            mSize = size;
            return S_OK;
        }
        const std::size_t growth = size > mSize ? size - mSize : 0;
        // The limit covers all such streams together: with a limit of 100 and 70 held, growing one
        // from 20 to 60 adds 40 and is refused. Shrinking adds nothing.
        if (gHeld + growth > gLimit)
            return STG_E_MEDIUMFULL;
        try {
            mBytes.resize(size);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        // Updated after the vector has resized, so a failed allocation leaves the counters true.
        gHeld = gHeld + size - mSize;
        mSize = size;
        return S_OK;
    }

    std::vector<unsigned char> mBytes;
    HGLOBAL mBlock = nullptr;                  // owned when mFreeBlock
    unsigned char* mBlockBytes = nullptr;
    std::size_t mBlockCapacity = 0;
    std::size_t mSize = 0;
    std::size_t mPosition = 0;
    bool mFreeBlock = false;
    // Starts at 1: the creator holds the first reference and gives it up with Release.
    ULONG mReferences = 1;
};

} // namespace

HRESULT OleInitialize(void*) {
    ++gOleInit;
    return S_OK;
}

void OleUninitialize() {
    if (gOleInit > 0)
        --gOleInit;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL deleteOnRelease, IStream** stream) {
    if (stream == nullptr)
        return E_INVALIDARG;
    *stream = nullptr;
    if (hGlobal == nullptr) {
        // Without a handle the stream uses its own memory, which goes with it, so asking to keep
        // the memory is refused.
        if (!deleteOnRelease)
            return E_INVALIDARG;
        *stream = new (std::nothrow) MemoryStream();
    } else {
        if (GlobalSize(hGlobal) == 0)
            return E_INVALIDARG;   // not a block of GlobalAlloc's
        *stream = new (std::nothrow) MemoryStream(hGlobal, deleteOnRelease != 0);
    }
    return *stream ? S_OK : E_OUTOFMEMORY;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* hGlobal) {
    if (hGlobal == nullptr)
        return E_INVALIDARG;
    // Gives null for a null stream or another IStream class; a stream with its own memory has no
    // block either, and all three end in E_INVALIDARG.
    const auto* memory = dynamic_cast<const MemoryStream*>(stream);
    *hGlobal = memory != nullptr ? memory->block() : nullptr;
    return *hGlobal != nullptr ? S_OK : E_INVALIDARG;
}

namespace ole::host {

// Zero restores the default. Lowering the limit below what is held frees nothing; it just refuses
// further growth.
void SetStreamMemoryLimit(std::size_t bytes) { gLimit = bytes == 0 ? kDefaultLimit : bytes; }
std::size_t LiveStreams() { return gLive; }
int OleInitCount() { return gOleInit; }

} // namespace ole::host
