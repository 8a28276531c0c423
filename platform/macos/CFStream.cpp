/*
 * Writes bytes to a file through a C stdio handle. Creating a stream only stores the path; a write
 * needs a successful open first. A null handle marks the closed state that every call tests.
 */
#include "macos/CFStream.h"

CFWriteStreamObject::~CFWriteStreamObject() {
    if (file != nullptr)
        std::fclose(file);
}

CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef, CFURLRef fileURL) {
    if (fileURL == nullptr)
        return nullptr;
    auto* stream = new CFWriteStreamObject;
    stream->path = fileURL->path;
    return stream;
}

Boolean CFWriteStreamOpen(CFWriteStreamRef stream) {
    // Opening an open stream is refused, which keeps the current handle from being lost.
    if (stream == nullptr || stream->file != nullptr)
        return false;
    stream->file = std::fopen(stream->path.c_str(), "wb");
    return stream->file != nullptr;
}

CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const UInt8* buffer, CFIndex length) {
    if (stream == nullptr || stream->file == nullptr || length < 0 || (buffer == nullptr && length > 0))
        return -1;
    const std::size_t written = std::fwrite(buffer, 1, static_cast<std::size_t>(length), stream->file);
    // Flushing each time makes errors held back by buffering show in this result.
    if (written != static_cast<std::size_t>(length) || std::fflush(stream->file) != 0)
        return -1;
    return length;
}

void CFWriteStreamClose(CFWriteStreamRef stream) {
    if (stream != nullptr && stream->file != nullptr) {
        std::fclose(stream->file);
        // Keeps the destructor from closing twice and lets the stream be opened again.
        stream->file = nullptr;
    }
}
