#pragma once

#include <cstdint>
#include <string>

class pzFontOLD;

// Line wrapping and truncation of a text's lines for one font. Lines are separated by
// U+000D, U+0020 is the only place where a line wraps, and U+2026 marks what truncation
// left out. Every candidate line or piece is measured by the font as one string.
class pzTextLayout {
public:
    static constexpr std::int16_t kEllipsisNone = 0;
    static constexpr std::int16_t kEllipsisBegin = 1;
    static constexpr std::int16_t kEllipsisCenter = 2;
    static constexpr std::int16_t kEllipsisEnd = 3;
    static constexpr std::int16_t kEllipsisBeginAndEnd = 4;

    explicit pzTextLayout(pzFontOLD& font) : mFont(font) {}

    // s wrapped to maxWidth by inserting line breaks; a negative maxWidth wraps nothing.
    // With kEllipsisBegin lines fill from the end of the text.
    std::wstring adjust(const std::wstring& s, float maxWidth, std::int16_t ellipsisPosition) const;
    // s cut to maxHeight (and, where the position needs it, maxWidth) with the ellipsis
    // placed by the position; a negative maxHeight cuts nothing.
    std::wstring truncate(const std::wstring& s, float maxWidth, float maxHeight, float lineHeight, float leading,
                          std::int16_t ellipsisPosition) const;

private:
    struct Cut;
    float width(const std::wstring& s, std::size_t from, std::size_t to) const;
    std::wstring wrap(const std::wstring& s, float maxWidth) const;
    std::wstring cutNone(const Cut& cut) const;
    std::wstring cutBegin(const Cut& cut) const;
    std::wstring cutCenter(const Cut& cut) const;
    std::wstring cutCenterOneLine(const Cut& cut) const;
    std::wstring cutCenterTwoLines(const Cut& cut) const;
    std::wstring cutCenterManyLines(const Cut& cut) const;
    std::wstring cutEnd(const Cut& cut) const;
    std::wstring cutBeginAndEnd(const Cut& cut) const;
    std::size_t reachForward(const std::wstring& s, std::size_t from, float base, float limit) const;
    std::size_t tailStart(const Cut& cut, std::size_t floor, float base, float budget) const;

    pzFontOLD& mFont;   // not owned: the text's font outlives every layout of it
};
