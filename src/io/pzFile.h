#pragma once

#include <cstdint>
#include <string>

// Path helpers. Inside the system a path has "/" between its elements and the volume name
// first ("Disk/Folder/picture.png"); the platform's file calls get the ":" form.
class pzFile {
public:
    static constexpr std::int16_t kVolumeIdentical = 1;
    static constexpr std::int16_t kVolumeDifferent = 0;
    static constexpr std::int16_t kVolumeUndefined = -1;

    pzFile() = default;
    virtual ~pzFile() = default;
    void dump() const {}

    static std::wstring getPathSeparator() { return L"/"; }
    static std::wstring getPathSeparatorWindowsOS() { return L"\\"; }
    static std::wstring getPathSeparatorMacOS() { return L":"; }
    // The text before the first "/"; empty without one.
    static std::wstring getVolumeName(const std::wstring& path);
    // kVolumeIdentical when the path starts with the reference's (non-empty) volume name;
    // kVolumeUndefined otherwise.
    static std::int16_t getVolumeFlag(const std::wstring& path, const std::wstring& reference);
    // True when a file (not a folder) exists at the internal path.
    static bool doesFileExist(const std::wstring& path);
    // The platform form of an internal path ("/" becomes ":").
    static std::wstring toPlatformPath(const std::wstring& path);
    // The file system's path of a name in the platform form, or the empty text when the
    // name cannot be encoded (UTF-8) or holds U+0000.
    static std::string toSystemPath(const std::wstring& platformPath);
};
