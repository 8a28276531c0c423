#include "drawing/pzPluginPlatform.h"
#include "drawing/pzPluginTexts.h"
#include "windows/pzPluginPlatformWIN.h"
#include "windows/pzWindowsModule.h"

#include "windows/gdiplus/GdiPlusStartup.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinUser.h"

namespace {
// The interface version of GDI+ the plug-in draws with.
constexpr std::uint32_t kGdiplusVersion = 1;
std::uintptr_t gGdiplusToken = 0;

bool isLeadingSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
} // namespace

bool pzStartWindowsServices(std::uint32_t gdiplusVersion) {
    if (gGdiplusToken != 0)
        return true;
    OleInitialize(nullptr);   // already initialised on this thread is as good
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = gdiplusVersion;
    std::uintptr_t token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok || token == 0) {
        OleUninitialize();
        return false;
    }
    gGdiplusToken = token;
    return true;
}

std::uintptr_t pzWindowsGdiplusToken() { return gGdiplusToken; }

bool pzPlatformStartup() {
    return pzStartWindowsServices(kGdiplusVersion);
}

void pzPlatformShutdown() {
    if (gGdiplusToken == 0)
        return;   // nothing of ours runs: a refused or repeated stop
    OleUninitialize();
    Gdiplus::GdiplusShutdown(gGdiplusToken);
    gGdiplusToken = 0;
}

std::int32_t Sub_WINLoadString(std::uint32_t id, std::uint32_t, std::int32_t size, std::uint16_t* buffer) {
    if (!buffer || size < 1)
        return 0;
    std::int32_t count = LoadStringW(pzWindowsInstance(), pzMapStringID(id), buffer, size);
    // A text cut in the middle of a character beyond U+FFFF would end in half of it, which
    // the host shows as a stray mark: the cut goes before the whole character.
    if (count > 0 && count == size - 1 && isLeadingSurrogate(buffer[count - 1]))
        buffer[--count] = 0;
    return count;
}

std::int32_t pzPlatformLoadString(std::uint32_t id, std::uint32_t language, std::int32_t size, std::uint16_t* buffer) {
    return Sub_WINLoadString(id, language, size, buffer);
}

void Sub_WINBeep() { MessageBeep(kSimpleBeep); }

void pzPlatformBeep() { Sub_WINBeep(); }
