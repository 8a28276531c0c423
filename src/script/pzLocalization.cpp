/*
 * Writes the language ids and then the text-table indexes to the log, and holds the single
 * definition of the class-name text.
 */
#include "script/pzLocalization.h"

#include "base/pzLogFile.h"

const std::wstring pzLocalization::kClassName = L"pzLocalization";

void pzLocalization::dump() {
    // Must stay a named local, so that the scope spans all the writes below.
    const pzLogDumpScope scope(L"", "pzLocalization");
    pzLogFile::write(L"kLanguageIDEnglishUS:    ", kLanguageIDEnglishUS);
    pzLogFile::write(L"kLanguageIDGerman:       ", kLanguageIDGerman);
    pzLogFile::write(L"kLanguageIDJapanese:     ", kLanguageIDJapanese);
    pzLogFile::write(L"kLanguageIDSpanish:      ", kLanguageIDSpanish);
    pzLogFile::write(L"kLanguageIDFrench:       ", kLanguageIDFrench);
    pzLogFile::write(L"kLanguageIDChinese:      ", kLanguageIDChinese);
    pzLogFile::write(L"kLanguageIndexEnglishUS: ", kLanguageIndexEnglishUS);
    // The only index logged as 1; the other five are logged as 0.
    pzLogFile::write(L"kLanguageIndexGerman:    ", kLanguageIndexGerman);
    pzLogFile::write(L"kLanguageIndexJapanese:  ", kLanguageIndexJapanese);
    pzLogFile::write(L"kLanguageIndexSpanish:   ", kLanguageIndexSpanish);
    pzLogFile::write(L"kLanguageIndexFrench:    ", kLanguageIndexFrench);
    pzLogFile::write(L"kLanguageIndexChinese:   ", kLanguageIndexChinese);
}
