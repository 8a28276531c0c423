#pragma once

#include <cstdint>
#include <string>

// The user-facing vocabulary of the retained model's error messages: one English and one
// German text per error code that has a description, the three words that name a place
// in the script, and the general runtime text for every code without a text of its own.
// German is index 1 of each pair; every other language id reads the English text.
class pzErrorTexts {
public:
    pzErrorTexts() = delete;

    // Text constants: the place words, the general text, then one per described code,
    // named like the code's pzError constant.
    enum : std::int16_t {
        kLine,
        kFunction,
        kArgument,
        kGeneralRuntimeError,
#define PZ_ERROR_TEXT(name, english, german) k##name,
#include "errors/pzErrorTextTable.inc"
#undef PZ_ERROR_TEXT
        kNumOfTexts
    };

    static std::wstring getLine(std::int16_t languageID);
    static std::wstring getFunction(std::int16_t languageID);
    static std::wstring getArgument(std::int16_t languageID);
    static std::wstring getGeneralRuntimeError(std::int16_t languageID);

#define PZ_ERROR_TEXT(name, english, german) \
    static std::wstring get##name(std::int16_t languageID) { return getText(k##name, languageID); }
#include "errors/pzErrorTextTable.inc"
#undef PZ_ERROR_TEXT

    // The text of a text constant in the language; the general runtime text for an
    // index outside the table.
    static std::wstring getText(std::int16_t textID, std::int16_t languageID);

    // The description of a pzError code: its own text, or the general runtime text.
    static std::wstring getDescription(std::int16_t errorCode, std::int16_t languageID);

    // 1 for German (language id 2), 0 for every other id.
    static std::int16_t getLanguageIndex(std::int16_t languageID);

    // Writes every pair with its constant's name to the debug log.
    static void dump();
};
