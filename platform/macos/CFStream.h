#pragma once

#include "macos/CFURL.h"

#include <cstdio>

// Stand-in for the CoreFoundation file write streams: a stream on the file of a URL (its
// POSIX path), which opening creates or empties. Released with CFRelease (which closes it).
struct CFWriteStreamObject : CFObject {
    std::string path;
    std::FILE* file = nullptr;
    ~CFWriteStreamObject() override;
};

using CFWriteStreamRef = CFWriteStreamObject*;

// Null without a URL.
CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef allocator, CFURLRef fileURL);
// True when the file could be created or emptied for writing.
Boolean CFWriteStreamOpen(CFWriteStreamRef stream);
// The number of bytes written, or -1 when the stream is not open or the write fails.
CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const UInt8* buffer, CFIndex length);
void CFWriteStreamClose(CFWriteStreamRef stream);
