/*
 * Compile-time metrics for four faces of one family, regular, bold, italic and bold italic, each a
 * parallel run of constants with the same suffixes under its own prefix. Scalars and strings carry
 * their values here, while each CharWidths array is only declared and takes its values from a
 * definition in a source file. Nothing links the four runs, so a change to one style leaves the
 * others as they are. As a worked length, the ascent of 1005 comes to 1005 * 12 / 1000 = 12.06
 * points at a size of 12 points.
 */
#pragma once

#include <cstdint>

namespace Trelvin {

// Metrics of the fonts whose data is built in, one set per style (thousandths of the em; the
// widths by Windows-1252 code). The widths come from src/pdf/fonts/tools/make_builtin_widths.py.
struct pzPDFFontTrueTypeData {
    static constexpr const char* kVerdanaName = "Verdana";
    static constexpr const char* kVerdanaFullName = "Verdana";
    static constexpr const char* kVerdanaFamilyName = "Verdana";
    static constexpr const char* kVerdanaFontKey = "verdana";
    // Already in PDF array syntax, brackets included: left, bottom, right, top. A new box must
    // keep this form, as it is text and not four numbers.
    static constexpr const char* kVerdanaBBox = "[-30 -207 1447 1000]";
    static constexpr std::int32_t kVerdanaFontFlags = 0;
    static constexpr double kVerdanaItalicAngle = 0.0;
    static constexpr std::int32_t kVerdanaAscent = 1005;
    static constexpr std::int32_t kVerdanaDescent = -210;
    static constexpr std::int32_t kVerdanaCapHeight = 727;
    static constexpr std::int32_t kVerdanaStemV = 0;
    static constexpr std::int32_t kVerdanaXHeight = 545;
    static constexpr std::int32_t kVerdanaMissingWidth = 1000;
    // Negative is below the baseline: at 10 points the line lies 0.88 points under it and is 0.59
    // points thick.
    static constexpr std::int32_t kVerdanaUnderlinePosition = -88;
    static constexpr std::int32_t kVerdanaUnderlineThickness = 59;
    static constexpr std::int32_t kVerdanaNumOfChars = 256;
    // The character code is the index, so the width of A is at 65. The extent has to stay equal to
    // kVerdanaNumOfChars, or a loop up to that count would leave the array.
    static const std::int32_t kVerdanaCharWidths[256];

    static constexpr const char* kVerdanaBoldName = "Verdana-Bold";
    static constexpr const char* kVerdanaBoldFullName = "Verdana Bold";
    static constexpr const char* kVerdanaBoldFamilyName = "Verdana";
    static constexpr const char* kVerdanaBoldFontKey = "verdanaB";
    static constexpr const char* kVerdanaBoldBBox = "[-28 -208 1707 1000]";
    static constexpr std::int32_t kVerdanaBoldFontFlags = 0;
    static constexpr double kVerdanaBoldItalicAngle = 0.0;
    static constexpr std::int32_t kVerdanaBoldAscent = 1005;
    static constexpr std::int32_t kVerdanaBoldDescent = -210;
    static constexpr std::int32_t kVerdanaBoldCapHeight = 727;
    static constexpr std::int32_t kVerdanaBoldStemV = 0;
    static constexpr std::int32_t kVerdanaBoldXHeight = 548;
    static constexpr std::int32_t kVerdanaBoldMissingWidth = 1000;
    // The bold line lies nearer the baseline than the regular one and is thicker: 0.68 and 1.03
    // points at a size of 10 points.
    static constexpr std::int32_t kVerdanaBoldUnderlinePosition = -68;
    static constexpr std::int32_t kVerdanaBoldUnderlineThickness = 103;
    static constexpr std::int32_t kVerdanaBoldNumOfChars = 256;
    static const std::int32_t kVerdanaBoldCharWidths[256];

    static constexpr const char* kVerdanaItalicName = "Verdana-Italic";
    static constexpr const char* kVerdanaItalicFullName = "Verdana Italic";
    static constexpr const char* kVerdanaItalicFamilyName = "Verdana";
    static constexpr const char* kVerdanaItalicFontKey = "verdanaI";
    static constexpr const char* kVerdanaItalicBBox = "[-131 -207 1461 1000]";
    static constexpr std::int32_t kVerdanaItalicFontFlags = 0;
    // Degrees counter-clockwise from the vertical, so the minus sign means leaning to the right.
    static constexpr double kVerdanaItalicItalicAngle = -13.0;
    static constexpr std::int32_t kVerdanaItalicAscent = 1005;
    static constexpr std::int32_t kVerdanaItalicDescent = -210;
    static constexpr std::int32_t kVerdanaItalicCapHeight = 727;
    static constexpr std::int32_t kVerdanaItalicStemV = 0;
    static constexpr std::int32_t kVerdanaItalicXHeight = 545;
    static constexpr std::int32_t kVerdanaItalicMissingWidth = 1000;
    static constexpr std::int32_t kVerdanaItalicUnderlinePosition = -88;
    static constexpr std::int32_t kVerdanaItalicUnderlineThickness = 59;
    static constexpr std::int32_t kVerdanaItalicNumOfChars = 256;
    static const std::int32_t kVerdanaItalicCharWidths[256];

    static constexpr const char* kVerdanaBoldItalicName = "Verdana-BoldItalic";
    static constexpr const char* kVerdanaBoldItalicFullName = "Verdana Bold Italic";
    static constexpr const char* kVerdanaBoldItalicFamilyName = "Verdana";
    static constexpr const char* kVerdanaBoldItalicFontKey = "verdanaBI";
    static constexpr const char* kVerdanaBoldItalicBBox = "[-137 -208 1705 1000]";
    static constexpr std::int32_t kVerdanaBoldItalicFontFlags = 0;
    static constexpr double kVerdanaBoldItalicItalicAngle = -13.0;
    static constexpr std::int32_t kVerdanaBoldItalicAscent = 1005;
    static constexpr std::int32_t kVerdanaBoldItalicDescent = -210;
    static constexpr std::int32_t kVerdanaBoldItalicCapHeight = 727;
    static constexpr std::int32_t kVerdanaBoldItalicStemV = 0;
    static constexpr std::int32_t kVerdanaBoldItalicXHeight = 548;
    static constexpr std::int32_t kVerdanaBoldItalicMissingWidth = 1000;
    static constexpr std::int32_t kVerdanaBoldItalicUnderlinePosition = -68;
    static constexpr std::int32_t kVerdanaBoldItalicUnderlineThickness = 103;
    static constexpr std::int32_t kVerdanaBoldItalicNumOfChars = 256;
    static const std::int32_t kVerdanaBoldItalicCharWidths[256];
};

} // namespace Trelvin
