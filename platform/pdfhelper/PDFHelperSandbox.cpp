/*
 * Readies the helper in a fixed order, fonts, sandbox, then the note of the font folders, and
 * returns at the first step that fails.
 */
#include "pdfhelper/PDFHelperSandbox.h"

#include "linux/HelperSandbox.h"
#include "pdfhelper/PDFHelperFonts.h"
#include "pdfhelper/PDFHelperOpenedFiles.h"

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

PDFOutcome PreparePDFHelper() {
    std::vector<std::string> readable = {PZ_POPPLER_DATA_FOLDER};
    std::vector<std::string> fontFolders;
    // Fonts come first because the sandbox is entered with the list handed over here.
    if (const PDFOutcome fonts = LoadPDFHelperFonts(readable, fontFolders); fonts != PDFOutcome::kDone)
        return fonts;
    HelperSandbox entered;
    if (const int error = EnterHelperSandbox(readable, entered); error != 0)
        return error == ENOMEM ? PDFOutcome::kOutOfMemory : PDFOutcome::kNoRenderer;
    NotePDFHelperOpenedFiles(std::move(fontFolders));
    return PDFOutcome::kDone;
}
