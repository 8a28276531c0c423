/*
 * Supplies compile-time ids and tables for date-time patterns and texts; the class is never
 * instantiated. A specifier id doubles as the index of its text in kSpecifiers and of its length
 * in kSpecifierLengths, so the ids and both arrays have to change together. The date-time parser
 * uses the separator ids and the ids of the two year forms to report what it found in a text, with
 * kUndefined marking an entry that is not filled yet.
 */
#pragma once

#include "base/pzString.h"

#include <array>
#include <cstdint>

namespace Trelvin {

// The date-time format constants of the newer kernel: the ids and texts of the specifier
// tokens (longest first, which is what the matching of a pattern relies on), the date
// orders, the separators and the number of components of a moment.
class pzDateTimeConstants {
public:
    pzDateTimeConstants() = delete;

    // Ids run from 0 without gaps in the order of kSpecifiers: kYYYY is 5 and kSpecifiers[5] is
    // L"YYYY". Names that differ only in case are separate ids, such as kMON (9) and kMon (10).
    static constexpr std::int16_t kWEEKDAY = 0;
    static constexpr std::int16_t kWeekday = 1;
    static constexpr std::int16_t kMONTH = 2;
    static constexpr std::int16_t kMonth = 3;
    static constexpr std::int16_t kAMPM = 4;
    static constexpr std::int16_t kYYYY = 5;
    static constexpr std::int16_t kampm = 6;
    static constexpr std::int16_t khh12 = 7;
    static constexpr std::int16_t kDDY = 8;
    static constexpr std::int16_t kMON = 9;
    static constexpr std::int16_t kMon = 10;
    static constexpr std::int16_t kWD1 = 11;
    static constexpr std::int16_t kWD2 = 12;
    static constexpr std::int16_t kWD3 = 13;
    static constexpr std::int16_t kWWY = 14;
    static constexpr std::int16_t kWd2 = 15;
    static constexpr std::int16_t kWd3 = 16;
    static constexpr std::int16_t kh12 = 17;
    static constexpr std::int16_t kDD = 18;
    static constexpr std::int16_t kDX = 19;
    static constexpr std::int16_t kDY = 20;
    static constexpr std::int16_t kDx = 21;
    static constexpr std::int16_t kMM = 22;
    static constexpr std::int16_t kMo = 23;
    static constexpr std::int16_t kQX = 24;
    static constexpr std::int16_t kQx = 25;
    static constexpr std::int16_t kWY = 26;
    static constexpr std::int16_t kYY = 27;
    static constexpr std::int16_t khh = 28;
    static constexpr std::int16_t kmm = 29;
    static constexpr std::int16_t kss = 30;
    static constexpr std::int16_t kz1 = 31;
    static constexpr std::int16_t kz2 = 32;
    static constexpr std::int16_t kz3 = 33;
    static constexpr std::int16_t kD = 34;
    static constexpr std::int16_t kM = 35;
    static constexpr std::int16_t kQ = 36;
    static constexpr std::int16_t kW = 37;
    static constexpr std::int16_t kh = 38;
    static constexpr std::int16_t km = 39;
    static constexpr std::int16_t ks = 40;

    static constexpr std::int16_t kNumOfSpecifiers = 41;
    // The order matters for a first-match search: "hh12" at 7 has to come before "hh" at 28, or
    // the "12" would be left over.
    static constexpr std::array<const wchar_t*, kNumOfSpecifiers> kSpecifiers = {
        L"WEEKDAY", L"Weekday", L"MONTH", L"Month", L"AMPM", L"YYYY", L"ampm", L"hh12", L"DDY",
        L"MON",     L"Mon",     L"WD1",   L"WD2",   L"WD3",  L"WWY",  L"Wd2",  L"Wd3",  L"h12",
        L"DD",      L"DX",      L"DY",    L"Dx",    L"MM",   L"Mo",   L"QX",   L"Qx",   L"WY",
        L"YY",      L"hh",      L"mm",    L"ss",    L"z1",   L"z2",   L"z3",   L"D",    L"M",
        L"Q",       L"W",       L"h",     L"m",     L"s"};
    // One length per entry of kSpecifiers. Too few initializers would still compile and leave
    // zeros at the end, so count them after a change.
    static constexpr std::array<std::int16_t, kNumOfSpecifiers> kSpecifierLengths = {
        7, 7, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};

    static constexpr std::int16_t kYMD = 1;
    static constexpr std::int16_t kMDY = 2;
    static constexpr std::int16_t kDMY = 3;
    static constexpr std::int16_t kDateSeparatorHyphen = 0;
    static constexpr std::int16_t kDateSeparatorSlash = 1;
    static constexpr std::int16_t kDateSeparatorDot = 2;
    static constexpr std::int16_t kTimeSeparatorColon = 0;
    static constexpr std::int16_t kTimeSeparatorQuote = 1;
    // Lies below the ids that start at 0, so an unset entry cannot be confused with a hyphen or a
    // colon.
    static constexpr std::int16_t kUndefined = -1;
    static constexpr std::int16_t kMaxNumOfComponents = 8;

    // A class of constants has nothing to write.
    static pzString serialize() { return pzString(); }
};

} // namespace Trelvin
