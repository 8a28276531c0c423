// The Windows plug-in's default device is the GDI+ one, whatever Windows version it runs on.
#include "graphics/pzDevice_OLD.h"

#include "windows/system/WinVersion.h"

#include <gtest/gtest.h>

TEST(DefaultDeviceWIN, GDIPlusOnEveryWindows) {
    EXPECT_EQ(pzDevice_OLD::getDefaultID(), pzDevice_OLD::kGDIPlus);
    // Neither a system the version table does not know nor a failed version query changes it.
    OSVERSIONINFOEXW newer{};
    newer.dwPlatformId = VER_PLATFORM_WIN32_NT;
    newer.dwMajorVersion = 10;
    winver::host::SetVersion(&newer);
    EXPECT_EQ(pzDevice_OLD::getDefaultID(), pzDevice_OLD::kGDIPlus);
    winver::host::SetExtendedQueryFails(true);
    winver::host::SetBasicQueryFails(true);
    EXPECT_EQ(pzDevice_OLD::getDefaultID(), pzDevice_OLD::kGDIPlus);
    winver::host::Reset();
}
