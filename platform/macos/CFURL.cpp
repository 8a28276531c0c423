/*
 * Makes file URLs from classic colon-separated paths and looks them up on disk. The UTF-16 path is
 * encoded as UTF-8 and then translated to a POSIX path, which the lookup later hands to stat. The
 * folder flag comes from the caller and the path text, so it can differ from what is on disk.
 */
#include "macos/CFURL.h"

#include "macos/HFSPaths.h"

#include <sys/stat.h>

namespace {

// File names here are UTF-8 bytes.
std::string utf8Of(const std::u16string& units) {
    std::string bytes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // Joins a surrogate pair and steps over its second unit: D83D DE00 becomes 0x1F600. A lone
        // surrogate is left as it is and takes the three-byte form below.
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        const auto put = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
        if (point < 0x80) {
            put(point);
        } else if (point < 0x800) {
            // For U+00E9 the two bytes are C3 and A9.
            put(0xC0 | (point >> 6));
            put(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            put(0xE0 | (point >> 12));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        } else {
            put(0xF0 | (point >> 18));
            put(0x80 | ((point >> 12) & 0x3F));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        }
    }
    return bytes;
}

} // namespace

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle style, Boolean isDirectory) {
    if (path == nullptr || style != kCFURLHFSPathStyle)
        return nullptr;
    const std::string text = utf8Of(path->units);
    auto* url = new CFURLObject;
    // Tested on the classic text, where a final colon marks a folder even if the caller passed
    // false.
    url->isDirectory = isDirectory != 0 || (!text.empty() && text.back() == ':');
    url->path = HFSPathToPOSIX(text);
    return url;
}

Boolean CFURLGetFSRef(CFURLRef url, FSRef* reference) {
    struct stat status {};
    // A zero byte would cut the path where stat reads it: no such item.
    if (url == nullptr || url->path.find('\0') != std::string::npos || stat(url->path.c_str(), &status) != 0)
        return false;
    // With a null reference the call is a plain existence test; on failure the reference stays
    // untouched.
    if (reference != nullptr)
        reference->path = url->path;
    return true;
}

Boolean CFURLHasDirectoryPath(CFURLRef url) {
    return url != nullptr && url->isDirectory;
}
