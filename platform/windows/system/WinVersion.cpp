/*
 * Answers version queries from one stored extended record. The size the caller has set selects the
 * form to fill, and each form can be made to fail on its own.
 */
#include "windows/system/WinVersion.h"

#include <cstring>

namespace {

OSVERSIONINFOEXW defaultSystem() {
    OSVERSIONINFOEXW system{};
    system.dwMajorVersion = 5;
    system.dwMinorVersion = 1;
    system.dwBuildNumber = 2600;
    system.dwPlatformId = VER_PLATFORM_WIN32_NT;
    const char16_t servicePack[] = u"Service Pack 3";
    // The size includes the terminator; the rest of the text field is zero from the initialisation
    // above.
    std::memcpy(system.szCSDVersion, servicePack, sizeof servicePack);
    system.wServicePackMajor = 3;
    system.wSuiteMask = VER_SUITE_SINGLEUSERTS;
    system.wProductType = VER_NT_WORKSTATION;
    return system;
}

OSVERSIONINFOEXW gSystem = defaultSystem();
bool gExtendedFails = false;
bool gBasicFails = false;

} // namespace

BOOL GetVersionExW(OSVERSIONINFOW* info) {
    if (info == nullptr)
        return 0;
    const DWORD size = info->dwOSVersionInfoSize;
    if (size == sizeof(OSVERSIONINFOEXW) && !gExtendedFails) {
        auto* extended = reinterpret_cast<OSVERSIONINFOEXW*>(info);
        *extended = gSystem;
        // The copy overwrote the caller's size with the stored one, so it is put back.
        extended->dwOSVersionInfoSize = size;
        return 1;
    }
    if (size == sizeof(OSVERSIONINFOW) && !gBasicFails) {
        // The basic record has the same leading fields as the extended one, so copying its size in
        // bytes fills it exactly.
        std::memcpy(info, &gSystem, sizeof(OSVERSIONINFOW));
        info->dwOSVersionInfoSize = size;
        return 1;
    }
    return 0;
}

namespace winver::host {

void SetVersion(const OSVERSIONINFOEXW* system) { gSystem = system != nullptr ? *system : defaultSystem(); }

void SetExtendedQueryFails(bool fail) { gExtendedFails = fail; }

void SetBasicQueryFails(bool fail) { gBasicFails = fail; }

void Reset() {
    gSystem = defaultSystem();
    gExtendedFails = false;
    gBasicFails = false;
}

} // namespace winver::host
