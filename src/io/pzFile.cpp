/*
 * Translates internal paths to the platform's form and asks the system about them. A name goes
 * from "/" to ":" separators, then through UTF-8 into a Core Foundation URL, from which the file
 * system path or a file reference is taken. Each URL made here is released by the function that
 * asked for it.
 */
#include "io/pzFile.h"

#include "values/pzStringOLD.h"

#include "macos/CFURL.h"

#include <vector>

namespace {

// A file URL of a name in the platform form, or none; the caller releases it.
CFURLRef urlOfPlatformPath(const std::wstring& platformPath) {
    std::vector<unsigned char> bytes;
    if (pzStringOLD::convertUTF16ToUTF8(platformPath, bytes, pzStringOLD::kUnicodeLenientConversion) !=
        pzStringOLD::kUnicodeConversionOK)
        return nullptr;
    // The length is passed explicitly, so the bytes need no terminator.
    CFStringRef text = CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                               kCFStringEncodingUTF8, false);
    if (text == nullptr)
        return nullptr;
    CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLHFSPathStyle, false);
    // The URL does not depend on our reference to the text, which is released whether or not a URL
    // was made.
    CFRelease(text);
    return url;
}

} // namespace

std::wstring pzFile::getVolumeName(const std::wstring& path) {
    const std::size_t slash = path.find(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::int16_t pzFile::getVolumeFlag(const std::wstring& path, const std::wstring& reference) {
    const std::wstring volume = getVolumeName(reference);
    const std::size_t slash = path.find(L'/');
    // Whole first elements are compared: with the reference "Disk/b", "Disk/a.png" is identical
    // but "Disk2/a.png" is undefined.
    if (slash == std::wstring::npos || volume.empty())
        return kVolumeUndefined;
    return path.compare(0, slash, volume) == 0 ? kVolumeIdentical : kVolumeUndefined;
}

std::wstring pzFile::toPlatformPath(const std::wstring& path) {
    return pzStringOLD::replace(path, getPathSeparator(), getPathSeparatorMacOS());
}

std::string pzFile::toSystemPath(const std::wstring& platformPath) {
    // The file system would read such a name only up to its U+0000: a shorter name than the
    // one checked or written.
    if (platformPath.find(L'\0') != std::wstring::npos)
        return {};
    CFURLRef url = urlOfPlatformPath(platformPath);
    if (url == nullptr)
        return {};
    // The path is copied out before the URL that owns it is released.
    std::string result = url->path;
    CFRelease(url);
    return result;
}

bool pzFile::doesFileExist(const std::wstring& path) {
    CFURLRef url = urlOfPlatformPath(toPlatformPath(path));
    if (url == nullptr)
        return false;
    FSRef reference{};
    // A file reference can be had only for an item that exists.
    const bool exists = CFURLGetFSRef(url, &reference) != 0 && CFURLHasDirectoryPath(url) == 0;
    CFRelease(url);
    return exists;
}
