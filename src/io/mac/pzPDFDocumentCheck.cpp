/*
 * Folds four queries on a PDF document into one sum of distinct bits, so each reason can be told
 * apart; a copyable, unprintable, encrypted but unlocked document gives 2 + 4 = 6.
 */
#include "io/mac/pzPDFDocumentCheck.h"

#include "macos/CGPDFDocument.h"

std::int16_t pzPDFDocumentCheck::verifyPDFDocument(CGPDFDocument* document) {
    std::int16_t result = 0;
    if (!CGPDFDocumentAllowsCopying(document))
        result = static_cast<std::int16_t>(result + kCopyingNotAllowed);
    if (!CGPDFDocumentAllowsPrinting(document))
        result = static_cast<std::int16_t>(result + kPrintingNotAllowed);
    if (CGPDFDocumentIsEncrypted(document))
        result = static_cast<std::int16_t>(result + kEncrypted);
    if (!CGPDFDocumentIsUnlocked(document))
        result = static_cast<std::int16_t>(result + kLocked);
    return result;
}
