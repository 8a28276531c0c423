// Encoded pictures and recorded metafiles written into the caller's OLE stream, and picture
// files' bytes read from one.
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusInternal.h"

#include "windows/ole/ObjIdl.h"
#include "windows/user/WinBase.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace Gdiplus {

// Writes start at the stream's current position. An empty vector returns Ok without a call to
// Write, and after a failure the chunks already written stay in the stream.
Status detail::writeToStream(IStream* stream, const std::vector<unsigned char>& bytes) {
    if (!stream)
        return InvalidParameter;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Write takes a 32-bit count, so 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB.
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        ULONG written = 0;
        const HRESULT result = stream->Write(bytes.data() + done, chunk, &written);
        if (result == E_OUTOFMEMORY)
            return OutOfMemory;
        if (FAILED(result) || written != chunk)
            return Win32Error;
        done += chunk;
    }
    return Ok;
}

namespace {

// The stream's position and size; false when it answers neither.
bool positionAndSize(IStream* stream, std::uint64_t& position, std::uint64_t& size) {
    STATSTG statistics;
    ULARGE_INTEGER at{};
    // Seeking by zero from the current position moves nothing and only reports where the stream
    // stands.
    if (FAILED(stream->Stat(&statistics, STATFLAG_NONAME)) || FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &at)))
        return false;
    // A stream can stand past its end. Clamping keeps size - position from wrapping: position 120
    // in a 100-byte stream becomes 100, leaving 0 bytes.
    position = std::min(at.QuadPart, statistics.cbSize.QuadPart);
    size = statistics.cbSize.QuadPart;
    return size <= SIZE_MAX;
}

} // namespace

detail::StreamBytes::StreamBytes(IStream* stream) {
    // lend sets members only once it has succeeded, so copy starts from untouched state.
    if (stream != nullptr)
        mOk = lend(stream) || copy(stream);
}

detail::StreamBytes::~StreamBytes() {
    if (mBlock != nullptr)
        GlobalUnlock(mBlock);
}

bool detail::StreamBytes::lend(IStream* stream) {
    HGLOBAL block = nullptr;
    std::uint64_t position = 0;
    std::uint64_t size = 0;
    if (FAILED(GetHGlobalFromStream(stream, &block)) || !positionAndSize(stream, position, size))
        return false;
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    if (bytes == nullptr)
        return false;
    // Set only after the lock holds, because the destructor unlocks whatever is here. Unlike copy,
    // this path leaves the stream's position unmoved.
    mBlock = block;
    mData = bytes + position;
    mSize = static_cast<std::size_t>(size - position);
    return true;
}

bool detail::StreamBytes::copy(IStream* stream) {
    std::uint64_t position = 0;
    std::uint64_t size = 0;
    if (!positionAndSize(stream, position, size))
        return false;
    try {
        mCopy.resize(static_cast<std::size_t>(size - position));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t done = 0;
    while (done < mCopy.size()) {
        const auto chunk = static_cast<ULONG>(std::min<std::size_t>(mCopy.size() - done, 1u << 30));
        ULONG read = 0;
        // A short read just loops again, but zero bytes before the expected end counts as failure,
        // or the loop would never finish.
        if (FAILED(stream->Read(mCopy.data() + done, chunk, &read)) || read == 0)
            return false;
        done += read;
    }
    // Published last, so a failed read leaves data() null and size() 0 even with mCopy partly
    // filled.
    mData = mCopy.data();
    mSize = mCopy.size();
    return true;
}

Status Image::Save(IStream* stream, const CLSID* encoder, const EncoderParameters* parameters) {
    if (!stream || !encoder)
        return InvalidParameter;
    std::vector<unsigned char> bytes;
    // Encoding goes to memory first, so a failed encode writes nothing to the stream.
    const Status status = detail::encode(*this, *encoder, parameters, bytes);
    return status == Ok ? detail::writeToStream(stream, bytes) : status;
}

} // namespace Gdiplus
