#pragma once

#include <cstdint>

struct CGPDFDocument;

// Whether a PDF document may be used as a picture: 0 when it may, otherwise the sum of
// kCopyingNotAllowed, kPrintingNotAllowed, kEncrypted and kLocked. Changes nothing. The
// readers of pictures ask it, and the Quartz device forwards its own check to it.
class pzPDFDocumentCheck {
public:
    static constexpr std::int16_t kCopyingNotAllowed = 1;
    static constexpr std::int16_t kPrintingNotAllowed = 2;
    static constexpr std::int16_t kEncrypted = 4;
    static constexpr std::int16_t kLocked = 8;

    pzPDFDocumentCheck() = delete;
    static std::int16_t verifyPDFDocument(CGPDFDocument* document);
};
