/*
 * Turns a text constant or an error code into English or German wording. One table file is
 * expanded several times under different definitions of PZ_ERROR_TEXT, here and in the class's
 * enum, so texts, names and codes keep the same order. A code is first looked up to get its text
 * constant, which then indexes the text pairs; whatever isn't found ends at the general runtime
 * text.
 */
#include "errors/pzErrorTexts.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include <array>

namespace {

struct TextPair {
    const wchar_t* english;
    const wchar_t* german;
};

// The text constant is the index, so the four written-out rows must stay in the enum's order,
// before the included ones.
constexpr TextPair kTexts[] = {
    {L"Line", L"Zeile"},
    {L"Function", L"Funktion"},
    {L"Argument #", L"Argument "},
    {L"Runtime error.", L"Runtime Fehler."},
#define PZ_ERROR_TEXT(name, english, german) {english, german},
#include "errors/pzErrorTextTable.inc"
#undef PZ_ERROR_TEXT
};
// Checks the number of rows only; two swapped rows would still compile and answer each other's
// text.
static_assert(std::size(kTexts) == pzErrorTexts::kNumOfTexts);

constexpr const wchar_t* kTextNames[] = {
    L"kLine",
    L"kFunction",
    L"kArgument",
    L"kGeneralRuntimeError",
#define PZ_ERROR_TEXT(name, english, german) L"k" #name,
#include "errors/pzErrorTextTable.inc"
#undef PZ_ERROR_TEXT
};
static_assert(std::size(kTextNames) == pzErrorTexts::kNumOfTexts);

// Which text describes which code: the text constant carries the code constant's name.
struct CodeText {
    std::int16_t code;
    std::int16_t textID;
};

constexpr CodeText kCodeTexts[] = {
#define PZ_ERROR_TEXT(name, english, german) {pzError::k##name, pzErrorTexts::k##name},
#include "errors/pzErrorTextTable.inc"
#undef PZ_ERROR_TEXT
};

constexpr std::int16_t kLanguageIDGerman = 2;

} // namespace

std::int16_t pzErrorTexts::getLanguageIndex(std::int16_t languageID) {
    return languageID == kLanguageIDGerman ? 1 : 0;
}

std::wstring pzErrorTexts::getText(std::int16_t textID, std::int16_t languageID) {
    // kNumOfTexts is itself out of range, being one past the last row.
    if (textID < 0 || textID >= kNumOfTexts) {
        textID = kGeneralRuntimeError;
    }
    const TextPair& pair = kTexts[textID];
    return getLanguageIndex(languageID) == 1 ? pair.german : pair.english;
}

std::wstring pzErrorTexts::getLine(std::int16_t languageID) { return getText(kLine, languageID); }

std::wstring pzErrorTexts::getFunction(std::int16_t languageID) { return getText(kFunction, languageID); }

std::wstring pzErrorTexts::getArgument(std::int16_t languageID) { return getText(kArgument, languageID); }

std::wstring pzErrorTexts::getGeneralRuntimeError(std::int16_t languageID) {
    return getText(kGeneralRuntimeError, languageID);
}

std::wstring pzErrorTexts::getDescription(std::int16_t errorCode, std::int16_t languageID) {
    // The first match wins, and a code without a row, such as pzError::kErrorWorkaround, would
    // leave the loop unmatched unless the table lists it.
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == errorCode) {
            return getText(entry.textID, languageID);
        }
    }
    return getGeneralRuntimeError(languageID);
}

void pzErrorTexts::dump() {
    if (!pzLogFile::mDoDebug) {
        return;
    }
    const pzLogDumpScope scope(L"", "pzErrorTexts");
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const std::wstring label = std::wstring(kTextNames[i]) + L": ";
        pzLogFile::write(label, Trelvin::pzString(kTexts[i].english));
        pzLogFile::write(label, Trelvin::pzString(kTexts[i].german));
    }
}
