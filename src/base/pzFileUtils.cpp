/*
 * Takes paths apart as text and asks the Mac file system about files. The splitting functions only
 * search for slashes and dots and never touch the disk. doesFileExist and verifyFileName turn the
 * path into classic form and then into UTF-8 before they call the system. The first converts
 * leniently and answers yes or no; the second converts strictly and answers a system result code.
 */
#include "base/pzFileUtils.h"

#include "base/pzString.h"
#include "base/pzStringUtils.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "macos/CFURL.h"
#include "macos/Files.h"

#include <algorithm>
#include <new>
#include <vector>

namespace Trelvin {

namespace {

// The file-system calls take classic paths, whose parts are separated by colons.
std::wstring toClassicPath(const std::wstring& path) {
    return pzStringUtils::replace(path, pzFileUtils::getPathSeparator(), pzFileUtils::getPathSeparatorMacOS());
}

// Owns a CoreFoundation object until the end of the scope.
template <typename Ref>
struct Released {
    // Holds a reference that the scope has to release. A copy of this struct would release it a
    // second time, so it is not to be passed by value.
    Ref ref;
    ~Released() {
        // CFRelease must not be given null, which is what a failed create call leaves here.
        if (ref != nullptr)
            CFRelease(ref);
    }
};

bool existsAt(const std::wstring& path) {
    std::vector<std::uint8_t> bytes;
    const std::wstring classic = toClassicPath(path);
    // A path that cannot be converted counts as a file that does not exist.
    if (pzStringUtils::convertUTF16ToUTF8(classic, bytes, pzStringUtils::kUnicodeLenientConversion) !=
        pzStringUtils::kUnicodeConversionOK)
        return false;
    // Declared outside the inner block so that the URL outlives the text, which is released as
    // soon as the URL is made.
    Released<CFURLRef> url{nullptr};
    {
        const Released<CFStringRef> text{CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(),
                                                                 static_cast<CFIndex>(bytes.size()),
                                                                 kCFStringEncodingUTF8, false)};
        url.ref = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text.ref, kCFURLHFSPathStyle, false);
    }
    if (url.ref == nullptr)
        return false;
    // An FSRef can only be made for an item that exists, so getting one is the existence test.
    FSRef reference{};
    return CFURLGetFSRef(url.ref, &reference) && !CFURLHasDirectoryPath(url.ref);
}

} // namespace

std::wstring pzFileUtils::getPath(const std::wstring& path) {
    // "Disk/Folder/a.txt" gives "Disk/Folder", without the final slash; a bare name gives an empty
    // path.
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring pzFileUtils::getFileName(const std::wstring& path) {
    // A path that ends in a slash gives an empty name.
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring pzFileUtils::getExtension(const std::wstring& path) {
    // The dot is left out and the last one counts: "a.tar.gz" gives "gz".
    const std::size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
}

void pzFileUtils::replaceExtension(std::wstring& path, const std::wstring& extension) {
    // The old dot is kept, so the extension is passed without one: "a.txt" with "pdf" becomes
    // "a.pdf". A path without a dot stays unchanged.
    const std::size_t dot = path.rfind(L'.');
    if (dot != std::wstring::npos)
        path = path.substr(0, dot + 1) + extension;
}

std::wstring pzFileUtils::getVolumeName(const std::wstring& path) {
    // The volume is the part before the first slash, so a path that starts with a slash has an
    // empty one.
    const std::size_t slash = path.find(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::int16_t pzFileUtils::getVolumeFlag(const std::wstring& first, const std::wstring& second) {
    const std::wstring secondVolume = getVolumeName(second);
    // "A/x" and "A/y" are identical and "A/x" and "B/y" different, but "x" and "B/y" cannot be
    // compared, as the first names no volume.
    if (secondVolume.empty() || first.find(L'/') == std::wstring::npos)
        return kVolumeUndefined;
    return getVolumeName(first) == secondVolume ? kVolumeIdentical : kVolumeDifferent;
}

bool pzFileUtils::doesFileExist(const std::wstring& path) {
    try {
        return existsAt(path);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "doesFileExist", __FILE__);
    }
}

// The file system is asked about the very path that is later written, as UTF-8: a name
// that holds U+0000, that no UTF-8 text can carry, or that does not fit the call's 255 bytes
// is a bad name rather than a shorter or different one.
std::int16_t pzFileUtils::verifyFileName(const std::wstring& name) {
    const std::wstring classic = toClassicPath(name);
    // Runs before the conversion, on the raw values. The unsigned cast makes a negative wide
    // character a large number, so the upper limit catches it too.
    const bool representable = std::none_of(classic.begin(), classic.end(), [](wchar_t c) {
        const auto point = static_cast<std::uint32_t>(c);
        return point == 0 || point > 0x10FFFFu;
    });
    std::vector<std::uint8_t> bytes;
    // The size is tested last because the conversion fills the bytes. The limit counts bytes, not
    // characters: 128 letters of two bytes each make 256 and are refused.
    if (!representable ||
        pzStringUtils::convertUTF16ToUTF8(classic, bytes, pzStringUtils::kUnicodeStrictConversion) !=
            pzStringUtils::kUnicodeConversionOK ||
        bytes.size() > 255)
        return bdNamErr;
    Str255 buffer = {};
    // A Str255 keeps its length in its first byte, so the text starts at index 1 and 255 is the
    // most it can state.
    buffer[0] = static_cast<unsigned char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer + 1);
    FSSpec spec{};
    // The system's code is the answer: noErr when the item exists, fnfErr when the name is good
    // but nothing is there yet. The spec itself is discarded.
    return FSMakeFSSpec(0, 0, buffer, &spec);
}

} // namespace Trelvin
