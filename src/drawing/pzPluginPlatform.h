#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The pieces of the host boundary that differ between the plug-in libraries: starting and
// stopping the platform's services, the library's own texts, the system beep and where the
// mouse is in the host's front document window. The entry point and the functions above
// them are one code for both; each plug-in library (and each test program) links exactly
// one definition of these.

// Starts what every request of this library needs for as long as the plug-in runs. False
// when one of them could not start; nothing stays started then. A start while started
// changes nothing and answers true.
bool pzPlatformStartup();
// Stops what pzPlatformStartup started; nothing when nothing is started.
void pzPlatformShutdown();

// The host's plug-in text of the id (131 asks for text 1) into the host's UTF-16 buffer
// of size units, terminated; answers the units copied, 0 for a missing text. The language
// is not used: the library has its texts in one language. How a text longer than the
// buffer is handled is the branch's own (cut, or not written at all).
std::int32_t pzPlatformLoadString(std::uint32_t id, std::uint32_t language, std::int32_t size,
                                  std::uint16_t* buffer);

// The system's simple beep.
void pzPlatformBeep();

// What the mouse reading asks of the host about its window: each a host calculation the
// plug-in evaluates.
enum class pzMouseQuestion {
    kStatusAreaVisible,   // "1" when the wide status area is shown left of the content
    kStatusAreaCompact,   // "1" when the narrow one is
    kTextRulerVisible,    // "1" when the text ruler is shown above the content
    kWindowHeight,        // the front window's height in pixels
    kContentHeight,       // the height of its content area in pixels
};
// True with the host's answer when the calculation succeeded.
using pzMouseAsk = std::function<bool(pzMouseQuestion question, std::wstring& answer)>;

// The mouse in the host's front document window in pixels, corrected for the host's bars
// (by its version number, e.g. "8.5") and not yet scaled back from the window's zoom.
// False when the host's windows cannot be found.
bool pzPlatformMousePosition(const std::wstring& hostVersion, const pzMouseAsk& ask, std::int32_t& x,
                             std::int32_t& y);

// What both branches' readings share: the host versions whose windows are corrected by
// the status area and the ruler, and the width of the status areas.
namespace pzHostWindowBars {
inline constexpr std::int32_t kStatusAreaWidth = 69;
inline constexpr std::int32_t kCompactStatusAreaWidth = 3;
inline const std::wstring kVersionWithoutRuler = L"7.0";

inline bool isListedVersion(const std::wstring& version) {
    for (const wchar_t* listed : {L"7.0", L"8.0", L"8.5", L"9.0"})
        if (version == listed)
            return true;
    return false;
}

// True when the host answers the question with exactly "1".
inline bool isYes(const pzMouseAsk& ask, pzMouseQuestion question) {
    std::wstring answer;
    return ask(question, answer) && answer == L"1";
}

// The status area's offset in the listed versions: the wide one, else the narrow one.
inline std::int32_t statusAreaOffset(const pzMouseAsk& ask) {
    if (isYes(ask, pzMouseQuestion::kStatusAreaVisible))
        return kStatusAreaWidth;
    return isYes(ask, pzMouseQuestion::kStatusAreaCompact) ? kCompactStatusAreaWidth : 0;
}
} // namespace pzHostWindowBars
