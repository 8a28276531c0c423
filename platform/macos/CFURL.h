#pragma once

#include "macos/CFString.h"
#include "macos/Files.h"

#include <string>

// Stand-in for the CoreFoundation file URLs the system makes: a file-system path (classic
// paths read as HFSPaths.h says) and whether it names a folder. CFURLGetFSRef succeeds when
// an item exists at the path; the reference then carries that path.
using CFURLPathStyle = long;
inline constexpr CFURLPathStyle kCFURLHFSPathStyle = 1;

struct CFURLObject : CFObject {
    std::string path;
    bool isDirectory = false;
};

using CFURLRef = const CFURLObject*;

// Null for a path style other than the classic one.
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef allocator, CFStringRef path, CFURLPathStyle style,
                                       Boolean isDirectory);
Boolean CFURLGetFSRef(CFURLRef url, FSRef* reference);
Boolean CFURLHasDirectoryPath(CFURLRef url);
