#pragma once

// Stand-in for the system's version query (GetVersionExW) and its two records: the basic
// one and the extended one, told apart by the size the caller writes into the record
// first. The machine answers Windows XP Professional, Service Pack 3, build 2600, unless a
// test sets another system or makes either form of the query fail.

#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using WCHAR = char16_t;

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

inline constexpr BYTE VER_NT_WORKSTATION = 1;
inline constexpr BYTE VER_NT_DOMAIN_CONTROLLER = 2;
inline constexpr BYTE VER_NT_SERVER = 3;

inline constexpr WORD VER_SUITE_ENTERPRISE = 0x0002;
inline constexpr WORD VER_SUITE_DATACENTER = 0x0080;
inline constexpr WORD VER_SUITE_SINGLEUSERTS = 0x0100;
inline constexpr WORD VER_SUITE_PERSONAL = 0x0200;
inline constexpr WORD VER_SUITE_BLADE = 0x0400;

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];   // service pack text, terminated
};

struct OSVERSIONINFOEXW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};

// Fills the record whose size dwOSVersionInfoSize names (the basic or the extended one);
// FALSE for any other size, or when that form of the query is made to fail.
BOOL GetVersionExW(OSVERSIONINFOW* info);

namespace winver::host {
// The system the query answers (its size field is ignored); null goes back to the default.
void SetVersion(const OSVERSIONINFOEXW* system);
// Makes the extended or the basic form of the query fail.
void SetExtendedQueryFails(bool fail);
void SetBasicQueryFails(bool fail);
// The default system, both forms answering.
void Reset();
} // namespace winver::host
