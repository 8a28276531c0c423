#pragma once

// Stand-in for the file-attribute query the Windows back end makes to learn whether a name
// is a file or a folder. Names are UTF-16 in the Windows form: every "\" is read as "/" and
// the name reaches the file system as UTF-8.

#include <cstdint>

using DWORD = std::uint32_t;
using WCHAR = char16_t;

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;

// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for anything else that exists,
// INVALID_FILE_ATTRIBUTES for a name that does not exist or cannot be encoded.
DWORD GetFileAttributesW(const WCHAR* name);
