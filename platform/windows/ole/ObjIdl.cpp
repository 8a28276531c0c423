#include "windows/ole/ObjIdl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kDefaultLimit = std::size_t{1} << 30;
std::size_t gLimit = kDefaultLimit;
std::size_t gHeld = 0;
std::size_t gLive = 0;
int gOleInit = 0;

class MemoryStream final : public IStream {
public:
    MemoryStream() { ++gLive; }
    ~MemoryStream() override {
        gHeld -= mBytes.size();
        --gLive;
    }

    HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
        if (buffer == nullptr && count > 0)
            return STG_E_INVALIDPOINTER;
        const std::size_t available = mPosition < mBytes.size() ? mBytes.size() - mPosition : 0;
        const std::size_t n = std::min<std::size_t>(count, available);
        if (n > 0)
            std::memcpy(buffer, mBytes.data() + mPosition, n);
        mPosition += n;
        if (read)
            *read = static_cast<ULONG>(n);
        return n == count ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        if (written)
            *written = 0;
        if (bytes == nullptr && count > 0)
            return STG_E_INVALIDPOINTER;
        const std::size_t end = mPosition + count;
        const std::size_t growth = end > mBytes.size() ? end - mBytes.size() : 0;
        if (gHeld + growth > gLimit)
            return STG_E_MEDIUMFULL;
        try {
            if (growth > 0)
                mBytes.resize(end);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        gHeld += growth;
        if (count > 0)
            std::memcpy(mBytes.data() + mPosition, bytes, count);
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
            base = static_cast<std::int64_t>(mBytes.size());
        else if (origin != STREAM_SEEK_SET)
            return E_INVALIDARG;
        const std::int64_t target = base + move.QuadPart;
        if (target < 0)
            return E_INVALIDARG;
        mPosition = static_cast<std::size_t>(target);
        if (position)
            position->QuadPart = static_cast<std::uint64_t>(target);
        return S_OK;
    }

    HRESULT Stat(STATSTG* statistics, DWORD) override {
        if (statistics == nullptr)
            return STG_E_INVALIDPOINTER;
        *statistics = STATSTG{};
        statistics->cbSize.QuadPart = mBytes.size();
        return S_OK;
    }

    ULONG AddRef() override { return ++mReferences; }

    ULONG Release() override {
        const ULONG left = --mReferences;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::vector<unsigned char> mBytes;
    std::size_t mPosition = 0;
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
    if (hGlobal != nullptr || !deleteOnRelease)
        return E_INVALIDARG;
    *stream = new (std::nothrow) MemoryStream();
    return *stream ? S_OK : E_OUTOFMEMORY;
}

namespace ole::host {

void SetStreamMemoryLimit(std::size_t bytes) { gLimit = bytes == 0 ? kDefaultLimit : bytes; }
std::size_t LiveStreams() { return gLive; }
int OleInitCount() { return gOleInit; }

} // namespace ole::host
