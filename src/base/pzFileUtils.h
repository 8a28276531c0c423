#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

// Splits and tests file paths held as wide texts: "/" separates the parts, the first part
// names the volume, and the extension follows the last "." anywhere in the path.
class pzFileUtils {
public:
    pzFileUtils() = delete;

    static constexpr std::int16_t kVolumeIdentical = 1;
    static constexpr std::int16_t kVolumeDifferent = 0;
    static constexpr std::int16_t kVolumeUndefined = -1;

    static std::wstring getPathSeparator() { return L"/"; }
    static std::wstring getPathSeparatorWindowsOS() { return L"\\"; }
    static std::wstring getPathSeparatorMacOS() { return L":"; }
    static std::wstring getExtensionSeparator() { return L"."; }

    static std::wstring getPath(const std::wstring& path);       // before the last "/"
    static std::wstring getFileName(const std::wstring& path);   // after the last "/"
    static std::wstring getExtension(const std::wstring& path);  // after the last "."
    // The text after the last "." becomes the new extension; a path without "." stays.
    static void replaceExtension(std::wstring& path, const std::wstring& extension);
    static std::wstring getVolumeName(const std::wstring& path);   // before the first "/"
    // kVolumeUndefined when the second path has no volume name or the first has no "/".
    static std::int16_t getVolumeFlag(const std::wstring& first, const std::wstring& second);

    // True when a file (or folder) exists at the path; false for every failure on the way.
    // Throws kOutOfMemory when an allocation fails.
    static bool doesFileExist(const std::wstring& path);
    // The file system's answer for the name relative to the current folder (0: acceptable,
    // and the item exists; -43: only its folder exists; -37: a name that cannot be written as
    // it stands, such as one holding U+0000 or longer than 255 bytes of UTF-8).
    static std::int16_t verifyFileName(const std::wstring& name);
};

} // namespace Trelvin
