#include "drawing/pzPluginPlatform.h"

#include "windows/user/WinUser.h"

#include <sstream>

// The mouse in the host's front document window. The host's main window holds a frame
// window whose first child is the front document; the position is read from the cursor in
// that document's client coordinates, and the host's bars and scroll positions are taken
// off by the host's version.

namespace {

// The ruler above a document's content on this platform.
constexpr std::int32_t kTextRulerHeight = 24;
// Host versions outside the listed ones: the status area pushes the content down, and a
// window whose heights differ by these has its tool bar open above the content.
constexpr std::int32_t kStatusAreaHeight = 80;
constexpr std::int32_t kToolBarHeight = 25;
constexpr std::int32_t kToolBarGapWithStatusArea = 161;
constexpr std::int32_t kToolBarGapWithoutStatusArea = 81;
// Where the scroll bars are probed, from the document's bottom-right corner: inside the
// horizontal bar, then inside the vertical one, clear of the corner between them.
constexpr std::int32_t kProbeAlong = 22;
constexpr std::int32_t kProbeAcross = 12;

// The front document window: the first child of the first child of the foreground window.
HWND frontDocument() {
    HWND top = GetForegroundWindow();
    HWND frame = top ? GetWindow(top, GW_CHILD) : nullptr;
    return frame ? GetWindow(frame, GW_CHILD) : nullptr;
}

// The position of the scroll-bar control of the document at the screen point; 0 when
// there is none.
std::int32_t scrollPositionAt(HWND document, POINT point) {
    ScreenToClient(document, &point);
    HWND child = ChildWindowFromPoint(document, point);
    return child ? GetScrollPos(child, SB_CTL) : 0;
}

POINT cursorIn(HWND document) {
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(document, &cursor);
    return cursor;
}

// The leading whole number of the host's answer (white space skipped); false for none or
// one beyond 32 bits.
bool wholeNumber(const pzMouseAsk& ask, pzMouseQuestion question, std::int32_t& value) {
    std::wstring answer;
    if (!ask(question, answer))
        return false;
    std::wistringstream in(answer);
    return static_cast<bool>(in >> value);
}

// The listed versions: the document scrolls under the cursor, bars narrow it from the left
// and the ruler from the top.
void correctListed(const std::wstring& version, const pzMouseAsk& ask, HWND document, std::int32_t& x,
                   std::int32_t& y) {
    RECT frame;
    GetWindowRect(document, &frame);
    const std::int32_t hScroll = scrollPositionAt(document, POINT{frame.right - kProbeAlong, frame.bottom - kProbeAcross});
    const std::int32_t vScroll = scrollPositionAt(document, POINT{frame.right - kProbeAcross, frame.bottom - kProbeAlong});
    const std::int32_t dx = pzHostWindowBars::statusAreaOffset(ask);
    const bool ruler = version != pzHostWindowBars::kVersionWithoutRuler &&
                       pzHostWindowBars::isYes(ask, pzMouseQuestion::kTextRulerVisible);
    x += hScroll - dx;
    y += vScroll - (ruler ? kTextRulerHeight : 0);
}

// Other versions: no scroll positions; the bars are taken off where the host shows them.
void correctOther(const pzMouseAsk& ask, std::int32_t& x, std::int32_t& y) {
    if (pzHostWindowBars::isYes(ask, pzMouseQuestion::kStatusAreaCompact))
        x -= pzHostWindowBars::kCompactStatusAreaWidth;
    const bool statusArea = pzHostWindowBars::isYes(ask, pzMouseQuestion::kStatusAreaVisible);
    if (statusArea)
        y -= kStatusAreaHeight;
    std::int32_t window = 0;
    std::int32_t content = 0;
    if (wholeNumber(ask, pzMouseQuestion::kWindowHeight, window) &&
        wholeNumber(ask, pzMouseQuestion::kContentHeight, content)) {
        const std::int64_t gap = std::int64_t{window} - content;
        if (gap == (statusArea ? kToolBarGapWithStatusArea : kToolBarGapWithoutStatusArea))
            y -= kToolBarHeight;
    }
    if (pzHostWindowBars::isYes(ask, pzMouseQuestion::kTextRulerVisible))
        y -= kTextRulerHeight;
}

} // namespace

bool pzPlatformMousePosition(const std::wstring& hostVersion, const pzMouseAsk& ask, std::int32_t& x,
                             std::int32_t& y) {
    HWND document = frontDocument();
    if (!document)
        return false;
    const POINT cursor = cursorIn(document);
    x = cursor.x;
    y = cursor.y;
    if (pzHostWindowBars::isListedVersion(hostVersion))
        correctListed(hostVersion, ask, document, x, y);
    else
        correctOther(ask, x, y);
    return true;
}
