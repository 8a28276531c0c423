#pragma once

#include "macos/CFData.h"

#include <cstddef>

// Stand-in for the Quartz data providers: a read-only view of bytes that images and PDF
// documents are made from. Over caller memory the bytes are not copied; the release
// callback (if any) is called once the last reference goes.
struct CGDataProvider;
using CGDataProviderRef = CGDataProvider*;

using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, std::size_t size);

// Null when data is null.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
// A copy of the data's bytes; null without data.
CGDataProviderRef CGDataProviderCreateWithCFData(CFDataRef data);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);
