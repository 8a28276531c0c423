#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text of one script as the reader scans it: UTF-16 code units, the reader's own or
// borrowed from the host for one reading, so a script of many megabytes is never held
// again as wide characters beside the host's text. The text reads as ending in one line
// separator (carriage return) past its last unit, and line feeds and vertical tabs read
// as that separator too, so the reader sees one kind of line break.
//
// Positions are unit indices. A character beyond the basic plane takes two units; the
// reader's syntax is ASCII and the typographic quotes, so no position the reader keeps
// falls inside such a pair, and the texts it takes out (arguments, error excerpts) join
// the pairs again. A lone surrogate reads as U+FFFD, as the host's texts do.
class pzScriptText {
public:
    static constexpr wchar_t kLineSeparator = L'\r';
    static constexpr wchar_t kReplacement = L'\xFFFD';

    pzScriptText() = default;

    // The reader's own copy: a wide text (one code point a unit; values beyond Unicode
    // read as U+FFFD) or ISO 8859-1 bytes.
    void assign(std::wstring_view text);
    void assign(const unsigned char* bytes, std::size_t count);
    // Borrows the units until the next assign, borrow or clear; the text's own copy is
    // freed first.
    void borrow(std::u16string_view units);
    // Forgets a borrowed text and frees the own copy.
    void clear();

    // The index of the closing line separator: the number of units.
    std::int32_t last() const { return static_cast<std::int32_t>(mUnits.size()); }
    // The unit at i (0 to last()) as the reader sees it: line breaks as the separator.
    wchar_t at(std::int32_t i) const {
        if (static_cast<std::size_t>(i) >= mUnits.size())
            return kLineSeparator;
        const char16_t unit = mUnits[static_cast<std::size_t>(i)];
        return unit == u'\n' || unit == u'\v' ? kLineSeparator : static_cast<wchar_t>(unit);
    }
    // The raw units, for scans that look for ASCII characters.
    std::u16string_view units() const { return mUnits; }
    // The character at i as the reader takes it out (a pair joined, a lone surrogate
    // U+FFFD, a line break as the separator); next becomes the position after it.
    wchar_t charAt(std::int32_t i, std::int32_t& next) const;

    // The first line break at or after from, else last().
    std::int32_t findLineBreak(std::int32_t from) const;
    // The start of the line holding position i: just after the last line break before it.
    std::int32_t findLineStart(std::int32_t i) const;
    // The first and the last unit of the character that unit i belongs to.
    std::int32_t charStart(std::int32_t i) const;
    std::int32_t charEnd(std::int32_t i) const;
    // The first "*/" at or after from, else -1.
    std::int32_t findCommentEnd(std::int32_t from) const;
    // The number of line breaks in [from, to).
    std::int32_t countLineBreaks(std::int32_t from, std::int32_t to) const;
    // The number of characters in the units [from, to) (a pair counts once).
    std::int32_t countChars(std::int32_t from, std::int32_t to) const;
    // The position after count characters from from (a pair counts once), or last() + 2
    // when the text, its closing separator included, ends first.
    std::int32_t advance(std::int32_t from, std::int32_t count) const;
    // Appends the characters of [from, to] (inclusive, clamped to the text; a pair that
    // starts at to is taken whole) as wide characters, line breaks as the separator.
    void appendRange(std::wstring& out, std::int32_t from, std::int32_t to) const;
    std::wstring wide(std::int32_t from, std::int32_t to) const;
    // The whole text with its closing separator, as wide characters.
    std::wstring wide() const { return wide(0, last()); }

private:
    std::u16string mOwn;
    std::u16string_view mUnits;   // mOwn, or a borrowed text
};
