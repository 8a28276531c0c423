/*
 * Supplies the words and descriptions for exception messages in two languages. The two public
 * classes are thin fronts that fix the language and pass on the call. Line, function and argument
 * words come from pzErrorTexts, while the element word is defined here. Descriptions go through
 * one lookup that tries the table of own texts, then the list of shared codes, and ends in a
 * general text, so an unknown code still gets a description.
 */
#include "errors/pzExceptionTexts.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzErrorTexts.h"

#include <algorithm>
#include <iterator>

namespace Trelvin {

namespace {

// These ids are passed on to pzErrorTexts as its language argument, so they must agree with the
// numbering used there.
constexpr std::int16_t kEnglish = 1;
constexpr std::int16_t kGerman = 2;

// Codes whose texts the element model shares with the retained model's error texts.
constexpr std::int32_t kSharedCodes[] = {
    1000, 1001, 1010, 1100, 1101, 1110, 1111, 1112, 1130, 1131, 1132, 1140, 1160, 1170, 1180,
    1200, 1201, 1210, 1211, 1241, 1300, 2000, 2001, 2002, 2010, 2020, 2100, 2200, 2300, 2350, 2400,
    3000, 3001, 3002, 3004, 3005, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010,
    4011, 4012, 4013, 4014, 5000, 5010, 5011, -6000, -6001, -6012, -6013, -6014,
};

// Both texts must be set in each row: a left-out one would be a null pointer, from which describe
// can't build a std::wstring.
struct OwnText {
    std::int32_t code;
    const wchar_t* english;
    const wchar_t* german;
};

// Codes whose texts are the element model's own. Two German texts keep their umlaut.
constexpr OwnText kOwnTexts[] = {
    {pzErrorConstants::kNoError, L"No error.", L"Kein Fehler."},
    {pzErrorConstants::kUnknownError, L"Unknown error.", L"Unbekannter Fehler."},
    {pzErrorConstants::kInvalidFontName, L"Invalid font name.", L"Ung\u00fcltiger Schriftname."},
    {pzErrorConstants::kOutOfRange, L"Value out of range.", L"Wert ausserhalb des g\u00fcltigen Bereichs."},
    {pzErrorConstants::kClipboardError, L"Clipboard contains invalid data.", L"Zwischenablage enthaelt ungueltige Daten."},
    {pzErrorConstants::kFunctionAfterCloseDrawing, L"Invalid function after CloseDrawing()",
     L"Ungueltiger Funktionsaufruf nach CloseDrawing()"},
    {pzErrorConstants::kInvalidNestedComponents, L"Invalid nested components.", L"Unerlaubt verschachtelte Komponenten."},
    {pzErrorConstants::kMissingOpenView, L"Function OpenView(...) missing.", L"Funktion OpenView(...) fehlt."},
    {pzErrorConstants::kMissingCloseView, L"Function CloseView(...) missing.", L"Funktion CloseView(...) fehlt."},
    {pzErrorConstants::kInvalidNestedCharts, L"Nested chart definitions.", L"Unerlaubt verschachtelte Diagramme."},
    {pzErrorConstants::kNoChartDefined, L"No chart function defined.", L"Keine Diagrammfunktion definiert."},
    {pzErrorConstants::kFileExtensionUnknown, L"Unknown file name extension.", L"Dateinname ungueltig."},
    {pzErrorConstants::kIndexOutOfRange, L"Index out of range.", L"Fehler: Ungueltiger Index."},
};

// The own table is searched first, so its text wins should a code also stand in kSharedCodes. For
// these rows any language other than kGerman yields English.
std::wstring describe(std::int32_t errorCode, std::int16_t language) {
    for (const OwnText& entry : kOwnTexts) {
        if (entry.code == errorCode) {
            return language == kGerman ? entry.german : entry.english;
        }
    }
    if (std::find(std::begin(kSharedCodes), std::end(kSharedCodes), errorCode) != std::end(kSharedCodes)) {
        // The narrowing loses nothing, because only listed codes get here and they lie between
        // -6014 and 5011. Without the check, 66536 would be cut to 1000 and get that code's text.
        return pzErrorTexts::getDescription(static_cast<std::int16_t>(errorCode), language);
    }
    // Reached by codes in neither table; a new code therefore needs an entry in one of them to get
    // its own description.
    return pzErrorTexts::getGeneralRuntimeError(language);
}

} // namespace

std::wstring pzErrorTextsENG::getLine() { return pzErrorTexts::getLine(kEnglish); }
std::wstring pzErrorTextsENG::getFunction() { return pzErrorTexts::getFunction(kEnglish); }
std::wstring pzErrorTextsENG::getArgument() { return pzErrorTexts::getArgument(kEnglish); }
// The number is appended directly, so the ending matters: element 3 reads "Element #3" in English.
std::wstring pzErrorTextsENG::getElement() { return L"Element #"; }
std::wstring pzErrorTextsENG::getDescription(std::int32_t errorCode) { return describe(errorCode, kEnglish); }

std::wstring pzErrorTextsGER::getLine() { return pzErrorTexts::getLine(kGerman); }
std::wstring pzErrorTextsGER::getFunction() { return pzErrorTexts::getFunction(kGerman); }
std::wstring pzErrorTextsGER::getArgument() { return pzErrorTexts::getArgument(kGerman); }
// The trailing space separates the word from the number, giving "Element 3"; without it the two
// would run together.
std::wstring pzErrorTextsGER::getElement() { return L"Element "; }
std::wstring pzErrorTextsGER::getDescription(std::int32_t errorCode) { return describe(errorCode, kGerman); }

} // namespace Trelvin
