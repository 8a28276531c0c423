#pragma once

#include <cstdint>

namespace Trelvin {

// What every class of the PDF writer shares: the line end, the producer and version of the
// documents, the object number of an object not yet written, the font-embedding policies and
// the font defaults used when a font gives no value of its own.
struct pzPDFConstants {
    static constexpr const char* kEndOfLine = "\r\n";
    static constexpr const wchar_t* kProducer = L"Trelvin 3.4";
    static constexpr std::int32_t kPDFMajorVersion = 1;
    static constexpr std::int32_t kPDFMinorVersion = 3;
    static constexpr std::int32_t kUndefined = -1;
    static constexpr std::int32_t kFontEmbedNone = 0;
    static constexpr std::int32_t kFontEmbedAll = 1;
    static constexpr std::int32_t kFontEmbedAllButStandard = 2;
    static constexpr double kDefaultUnderlinePosition = -100.0;
    static constexpr double kDefaultUnderlineThickness = 50.0;
    static constexpr double kDefaultCharacterWidth = 0.0;
};

} // namespace Trelvin
