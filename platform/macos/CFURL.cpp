#include "macos/CFURL.h"

#include "macos/HFSPaths.h"

#include <sys/stat.h>

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle style, Boolean isDirectory) {
    if (path == nullptr || (style != kCFURLPOSIXPathStyle && style != kCFURLHFSPathStyle))
        return nullptr;
    std::string text;
    for (char16_t unit : path->units)
        text += unit < 0x80 ? static_cast<char>(unit) : '?';   // the system's paths are ASCII here
    auto* url = new CFURLObject;
    url->isDirectory = isDirectory != 0 || (!text.empty() && text.back() == (style == kCFURLHFSPathStyle ? ':' : '/'));
    url->path = style == kCFURLHFSPathStyle ? HFSPathToPOSIX(text) : text;
    return url;
}

Boolean CFURLGetFSRef(CFURLRef url, FSRef* reference) {
    struct stat status {};
    if (url == nullptr || stat(url->path.c_str(), &status) != 0)
        return false;
    if (reference != nullptr)
        *reference = FSRef{};
    return true;
}

Boolean CFURLHasDirectoryPath(CFURLRef url) {
    return url != nullptr && url->isDirectory;
}
