/*
 * Keeps one encoded picture in memory, either in an owned byte vector or in an owned handle, never
 * in both. Each store call releases the previous holder through deleteDataRef, and the readers
 * look at the handle first and then at the vector.
 */
#include "io/mac/pzWriteStreamMAC.h"

#include "base/pzLogFile.h"

#include <utility>

pzWriteStreamMAC::pzWriteStreamMAC() = default;

pzWriteStreamMAC::~pzWriteStreamMAC() {
    deleteDataRef();
}

void pzWriteStreamMAC::storeData(const Bytes& data) {
    // The copy is made before the old bytes go, so the source may be the vector already held, and
    // a failed allocation leaves the stream as it was.
    auto copy = std::make_unique<const Bytes>(data);
    deleteDataRef();
    mData = std::move(copy);
}

void pzWriteStreamMAC::storeData(Bytes&& data) {
    auto held = std::make_unique<const Bytes>(std::move(data));
    deleteDataRef();
    mData = std::move(held);
}

void pzWriteStreamMAC::storeData(const unsigned char* bytes, std::size_t count) {
    // A null pointer stores an empty vector, so getDataRef then returns an empty buffer and not
    // null.
    if (bytes == nullptr)
        count = 0;
    auto copy = std::make_unique<const Bytes>(bytes, bytes + count);
    deleteDataRef();
    mData = std::move(copy);
}

// The old holder is disposed first, so the handle passed in must not be the one already held. The
// count is taken as given and must not exceed the handle's size.
void pzWriteStreamMAC::storeHandle(Handle handle, std::size_t count) {
    deleteDataRef();
    mHandle = handle;
    mHandleBytes = handle != nullptr ? count : 0;
}

const unsigned char* pzWriteStreamMAC::getBytePointer() const {
    // A handle points to the block's pointer, so one dereference gives the first byte.
    if (mHandle != nullptr)
        return reinterpret_cast<const unsigned char*>(*mHandle);
    return mData != nullptr ? mData->data() : nullptr;
}

long pzWriteStreamMAC::getNumOfBytes() const {
    if (mHandle != nullptr)
        return static_cast<long>(mHandleBytes);
    return mData != nullptr ? static_cast<long>(mData->size()) : 0;
}

void pzWriteStreamMAC::deleteDataRef() {
    mData.reset();
    DisposeHandle(mHandle);
    mHandle = nullptr;
    mHandleBytes = 0;
}

void pzWriteStreamMAC::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteStreamMAC");
    pzLogFile::write("CFIndex numOfBytes: ", static_cast<std::int32_t>(getNumOfBytes()));
    pzWriteStream::dump(level, scope.getPath());
}
