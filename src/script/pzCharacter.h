#pragma once

#include "base/pzCharUtils.h"

#include <string>

// The character vocabulary of the script language and of the text code: the ASCII classes
// that the reader tests and the named characters it looks for. Only ASCII counts as a
// letter or digit, so names and numbers never depend on the locale. The codes and classes
// are the system's shared ones; this class names the set the script language uses and adds
// its own case mapping.
class pzCharacter : private Trelvin::pzCharUtils {
    using Shared = Trelvin::pzCharUtils;

public:
    pzCharacter() = delete;

    using Shared::kSpace;
    using Shared::kTab;
    using Shared::kNewLine;
    using Shared::kVerticalTab;
    using Shared::kCarriageReturn;
    using Shared::kDoubleQuote;
    using Shared::kBackSlash;
    using Shared::kLineBreak;   // the line break of the system's texts
    using Shared::kEllipsis;

    // Typographic quote pairs; several share code points on purpose (the reader decides
    // which closer ends which opener).
    using Shared::kCurlyQuotesEnglish1Open;
    using Shared::kCurlyQuotesEnglish1Close;
    using Shared::kCurlyQuotesEnglish2Open;
    using Shared::kCurlyQuotesEnglish2Close;
    using Shared::kCurlyQuotesEnglish3Open;
    using Shared::kCurlyQuotesEnglish3Close;
    using Shared::kCurlyQuotesGerman1Open;
    using Shared::kCurlyQuotesGerman1Close;
    using Shared::kCurlyQuotesGerman2Open;
    using Shared::kCurlyQuotesGerman2Close;

    static const std::wstring kClassName;

    using Shared::isLower;
    using Shared::isUpper;
    using Shared::isLetter;
    using Shared::isDigit;
    using Shared::isAlphaNum;
    using Shared::isHexDigit;
    using Shared::isSpace;
    using Shared::isLineBreak;
    using Shared::isWordBreak;

    // The result is a narrow char: the character narrowed to eight bits.
    static char toUpper(wchar_t c);
    static char toLower(wchar_t c);

    static void dump();
};
