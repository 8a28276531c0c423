#include "drawing/pzPluginPlatform.h"
#include "drawing/pzPluginPlatformMAC.h"
#include "drawing/pzPluginTexts.h"

#include "fmx/HostWindows.h"
#include "linux/FontConfiguration.h"
#include "macos/PDFHelperClient.h"
#include "macos/Sound.h"

#include <string>

namespace {

// The ruler above a document window's content on this platform.
constexpr std::int32_t kTextRulerHeight = 22;

// Reads the mouse in the front window's port; the origin is (0, 0) for the reading in
// the listed host versions and is set so afterwards in the others.
Point readMouse(WindowRef window, bool originFirst) {
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    Point mouse;
    if (originFirst)
        SetOrigin(0, 0);
    GetMouse(&mouse);
    if (!originFirst)
        SetOrigin(0, 0);
    SetPort(saved);
    return mouse;
}

} // namespace

// The drawing services of this platform need no start-up: fonts, libraries and the PDF helper
// are loaded or started when a request first needs them. What fontconfig answered is kept for the
// next process; the PDF helper ends with the plug-in, waited for.
bool pzPlatformStartup() {
    return true;
}

void pzPlatformShutdown() {
    SaveFontAnswers();
    PDFHelperEnd();
}

std::int32_t Sub_OSXLoadString(std::uint32_t n, std::uint16_t* buffer, std::int32_t size) {
    if (!buffer || size < 2)
        return 0;
    const char16_t* text = pzPluginText(n);
    if (!text)
        return 0;
    const std::u16string units(text);
    const auto length = static_cast<std::int32_t>(units.size());
    if (length >= size - 1)
        return 0;
    for (std::int32_t i = 0; i < length; ++i)
        buffer[i] = units[static_cast<std::size_t>(i)];
    buffer[length] = 0;
    return length;
}

std::int32_t pzPlatformLoadString(std::uint32_t id, std::uint32_t, std::int32_t size, std::uint16_t* buffer) {
    return Sub_OSXLoadString(pzMapStringID(id), buffer, size);
}

void pzPlatformBeep() { SysBeep(1); }

bool pzPlatformMousePosition(const std::wstring& hostVersion, const pzMouseAsk& ask, std::int32_t& x,
                             std::int32_t& y) {
    WindowRef window = FrontNonFloatingWindow();
    if (!window)
        return false;
    const bool corrected = pzHostWindowBars::isListedVersion(hostVersion);
    const Point mouse = readMouse(window, corrected);
    x = mouse.h;
    y = mouse.v;
    if (!corrected)
        return true;
    x -= pzHostWindowBars::statusAreaOffset(ask);
    if (hostVersion != pzHostWindowBars::kVersionWithoutRuler &&
        pzHostWindowBars::isYes(ask, pzMouseQuestion::kTextRulerVisible))
        y -= kTextRulerHeight;
    return true;
}
