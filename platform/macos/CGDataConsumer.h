#pragma once

#include "macos/CFData.h"

#include <cstddef>

// Stand-in for the Quartz data consumers: where a PDF context writes its document. The
// put-bytes callback receives every byte, in order; the release callback (may be null) is
// called once the last reference goes.
struct CGDataConsumer;
using CGDataConsumerRef = CGDataConsumer*;

using CGDataConsumerPutBytesCallback = std::size_t (*)(void* info, const void* buffer, std::size_t count);
using CGDataConsumerReleaseInfoCallback = void (*)(void* info);

struct CGDataConsumerCallbacks {
    CGDataConsumerPutBytesCallback putBytes;
    CGDataConsumerReleaseInfoCallback releaseConsumer;
};

// Null without callbacks or without a put-bytes callback.
CGDataConsumerRef CGDataConsumerCreate(void* info, const CGDataConsumerCallbacks* callbacks);
// A consumer appending to the growable buffer (which must outlive it).
CGDataConsumerRef CGDataConsumerCreateWithCFData(CFMutableDataRef data);
CGDataConsumerRef CGDataConsumerRetain(CGDataConsumerRef consumer);
void CGDataConsumerRelease(CGDataConsumerRef consumer);
