/*
 * Creates and edits heap byte buffers, each held in one vector. The create calls hand the caller
 * an object to release, and the other calls accept a null buffer. Appending or resizing may move
 * the bytes, so a pointer fetched earlier must be fetched again.
 */
#include "macos/CFData.h"

#include <cstring>

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8* bytes, CFIndex length) {
    if (length < 0 || (bytes == nullptr && length != 0))
        return nullptr;
    auto* data = new CFDataObject;
    // Null bytes get this far only with length 0, where the range is empty.
    data->bytes.assign(bytes, bytes + length);
    return data;
}

CFMutableDataRef CFDataCreateMutable(CFAllocatorRef, CFIndex capacity) {
    auto* data = new CFDataObject;
    if (capacity > 0)
        data->bytes.reserve(static_cast<std::size_t>(capacity));
    return data;
}

CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef, CFIndex, CFDataRef data) {
    auto* copy = new CFDataObject;
    if (data != nullptr)
        copy->bytes = data->bytes;
    return copy;
}

CFIndex CFDataGetLength(CFDataRef data) {
    return data == nullptr ? 0 : static_cast<CFIndex>(data->bytes.size());
}

const UInt8* CFDataGetBytePtr(CFDataRef data) {
    // A vector may give a non-null pointer when empty, hence the explicit test.
    return data == nullptr || data->bytes.empty() ? nullptr : data->bytes.data();
}

UInt8* CFDataGetMutableBytePtr(CFMutableDataRef data) {
    return data == nullptr || data->bytes.empty() ? nullptr : data->bytes.data();
}

void CFDataAppendBytes(CFMutableDataRef data, const UInt8* bytes, CFIndex length) {
    if (data == nullptr || bytes == nullptr || length <= 0)
        return;
    // The source must not lie inside this same buffer, as the insertion may move it.
    data->bytes.insert(data->bytes.end(), bytes, bytes + length);
}

void CFDataSetLength(CFMutableDataRef data, CFIndex length) {
    if (data != nullptr && length >= 0)
        data->bytes.resize(static_cast<std::size_t>(length), 0);
}
