#pragma once

// Stand-in for the locale-information query the Windows back end makes: a text of the
// user's default locale (separators, month and day names) by its LCTYPE, in UTF-16 as on
// Windows. The machine's user locale is en-US unless a test chooses another one of the
// locales the stand-in carries (de-DE, fr-FR).

#include <cstdint>

using LCID = std::uint32_t;
using LCTYPE = std::uint32_t;
using WCHAR = char16_t;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr LCTYPE LOCALE_SDECIMAL = 0x000E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x000F;
inline constexpr LCTYPE LOCALE_SDAYNAME1 = 0x002A;          // Monday; ...7 (0x30) is Sunday
inline constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x0031;    // Monday; ...7 (0x37) is Sunday
inline constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x0038;        // January; ...12 (0x43)
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x0044;  // January; ...12 (0x4F)

// Writes the text and its terminator into data (size units) and answers the units written,
// terminator included. With size 0 it answers the units needed and writes nothing. A text
// that does not fit, an unknown locale or LCTYPE, or a failing query answer 0.
int GetLocaleInfoW(LCID locale, LCTYPE type, WCHAR* data, int size);

namespace winnls::host {
// Makes the named locale ("en-US", "de-DE", "fr-FR") the user's default; false for a locale
// the stand-in does not carry (the default stays as it was).
bool SetUserDefaultLocale(const char16_t* name);
// Every query fails while set (tests of the callers' fallbacks).
void SetQueriesFail(bool fail);
// en-US, answering every query.
void Reset();
} // namespace winnls::host
