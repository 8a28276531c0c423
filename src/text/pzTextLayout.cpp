/*
 * Breaks text into lines that fit a width and shortens text that is too tall or too wide, putting
 * an ellipsis where something was left out. adjust wraps greedily, measuring a growing piece until
 * it reaches the limit. truncate first returns text that already fits; otherwise it gathers the
 * line starts and measures in a Cut and passes it to one routine per ellipsis position. Those
 * routines choose which lines survive, then grow a piece forwards or backwards until the width is
 * used up. Nothing is kept between calls except the reference to the font.
 */
#include "text/pzTextLayout.h"

#include "base/pzCharUtils.h"
#include "base/pzMath.h"
#include "text/pzFontOLD.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr wchar_t kLineBreak = Trelvin::pzCharUtils::kLineBreak;
constexpr wchar_t kSpace = Trelvin::pzCharUtils::kSpace;
constexpr wchar_t kEllipsis = Trelvin::pzCharUtils::kEllipsis;
// Below half a point nothing can be shown: wrapping or cutting to it gives no text.
constexpr float kSmallestMaximum = 0.5f;

bool isLineBreak(wchar_t c) { return c == kLineBreak; }

// Line breaks shown as blanks, for pieces that join several lines into one.
std::wstring breaksAsSpaces(std::wstring piece) {
    // One character replaces one character, so the piece keeps its length and counts into it still
    // hold for the original text; cutEnd relies on this.
    std::replace(piece.begin(), piece.end(), kLineBreak, kSpace);
    return piece;
}

// The largest number of lines (at least 1) whose heights and gaps fit the height.
std::int32_t linesInHeight(float maxHeight, float lineHeight, float leading) {
    // k lines need k heights but only k - 1 gaps, so one gap is added to the height before
    // dividing. For maxHeight 50, lineHeight 12 and leading 3 this gives 53 / 15 = 3.5, so 3
    // lines; they take 42, while 4 would take 57.
    const float sumHeight = maxHeight + leading;
    const float sumLine = lineHeight + leading;
    const float quotient = sumHeight / sumLine;
    // The epsilon keeps an exact fit whose quotient comes out slightly below a whole number.
    const double lines = std::floor(static_cast<double>(quotient) + Trelvin::pzMath::kEpsilon);
    // Written as a negation so that a quotient that is not a number, such as 0 / 0, also gives one
    // line.
    if (!(lines >= 1.0))
        return 1;
    // The cap comes before the cast, since converting a double too large for the integer, or an
    // infinite one, is undefined.
    return lines > 2.0e9 ? 2000000000 : static_cast<std::int32_t>(lines);
}
} // namespace

// What every ellipsis position works from: the text, its lines and the measures.
struct pzTextLayout::Cut {
    // Held by reference, so a Cut must not outlive the string given to truncate.
    const std::wstring& s;
    std::size_t n;
    std::vector<std::size_t> starts;   // index of each line's first character
    std::int32_t lines;                // as the font counts them
    std::int32_t m;                    // lines that fit the height
    float maxWidth;
    float e;                           // width of the ellipsis
    float sp;                          // width of a blank

    // Line k (from 1) runs from lineStart(k) up to lineEnd(k), its break or the text's end;
    // lines beyond the last start at the end of the text.
    std::size_t lineStart(std::int32_t k) const {
        if (k < 1)
            return 0;
        return static_cast<std::size_t>(k) <= starts.size() ? starts[static_cast<std::size_t>(k) - 1] : n;
    }
    std::size_t lineEnd(std::int32_t k) const {
        // For a line beyond the last, the search starts at n, finds nothing and gives n, which
        // makes that line empty.
        const std::size_t start = lineStart(k);
        const std::size_t at = s.find(kLineBreak, start);
        return at == std::wstring::npos ? n : at;
    }
    // Index of the last character of line k: its break's predecessor, -1 before the text.
    std::int64_t lastOfLine(std::int32_t k) const { return static_cast<std::int64_t>(lineEnd(k)) - 1; }
};

float pzTextLayout::width(const std::wstring& s, std::size_t from, std::size_t to) const {
    return mFont.getWidth(s.substr(from, to - from));
}

// ---- wrapping ------------------------------------------------------------------------

std::wstring pzTextLayout::adjust(const std::wstring& s, float maxWidth, std::int16_t ellipsisPosition) const {
    if (s.empty() || maxWidth < 0.0f)
        return s;
    if (maxWidth < kSmallestMaximum)
        return std::wstring();
    if (ellipsisPosition != kEllipsisBegin)
        return wrap(s, maxWidth);
    // Filling from the end leaves the short line first, where the ellipsis will go.
    std::wstring reversed(s.rbegin(), s.rend());
    // With characters 1 wide and maxWidth 6, "aa bb cc" becomes the lines "aa" and "bb cc", where
    // filling from the front would give "aa bb" and "cc".
    std::wstring wrapped = wrap(reversed, maxWidth);
    return std::wstring(wrapped.rbegin(), wrapped.rend());
}

std::wstring pzTextLayout::wrap(const std::wstring& s, float maxWidth) const {
    const std::size_t n = s.size();
    std::wstring out;
    std::size_t start = 0;
    while (start < n) {
        std::size_t i = start;
        // A value equal to start means that no usable blank has been seen in this line.
        std::size_t lastSpace = start;
        float w = 0.0f;
        for (;;) {
            if (isLineBreak(s[i]))
                break;
            if (s[i] == kSpace)
                lastSpace = i;
            // The whole line is measured again for each added character, so the cost grows with
            // the square of the line's length.
            w = width(s, start, i + 1);
            ++i;
            if (i == n || w >= maxWidth)
                break;
        }
        // The text's own break is copied and the next line starts afresh after it, so empty lines
        // and a break at the very end survive.
        if (i < n && isLineBreak(s[i])) {
            out.append(s, start, i - start);
            out.push_back(kLineBreak);
            start = i + 1;
            continue;
        }
        // Only the end of the text can stop the loop with w still below the limit, so this is the
        // last line. Its trailing blanks are dropped even when nothing had to be wrapped.
        if (w < maxWidth) {
            std::size_t end = n;
            while (end > start && s[end - 1] == kSpace)
                --end;
            out.append(s, start, end - start);
            break;
        }
        // Too wide: end the line with the last word before a blank, or cut the word.
        std::size_t next = 0;
        std::size_t j = lastSpace;
        // Backs over a whole run of blanks so that the line does not end in one. If this reaches
        // start, there is no word to end the line with and the word itself is cut.
        while (j > start && s[j - 1] == kSpace)
            --j;
        if (j > start) {
            out.append(s, start, j - start);
            next = j;
        } else {
            const std::size_t reached = i - 1;   // the character that made the line too wide
            // With characters 1 wide and maxWidth 5, "abcdefgh" stops at "e", and "abcd" is
            // written. At least one character is taken even if it is wider than the limit;
            // otherwise start would not advance and the loop would not end.
            const std::size_t count = std::max<std::size_t>(1, reached - start);
            out.append(s, start, count);
            next = start + count;
        }
        // Blanks at the wrap are swallowed, so the next line starts with a word. If only blanks
        // were left, the text ends here without a dangling break.
        while (next < n && s[next] == kSpace)
            ++next;
        if (next >= n)
            break;
        out.push_back(kLineBreak);
        start = next;
    }
    return out;
}

// ---- truncation ----------------------------------------------------------------------

std::wstring pzTextLayout::truncate(const std::wstring& s, float maxWidth, float maxHeight, float lineHeight,
                                    float leading, std::int16_t ellipsisPosition) const {
    if (s.empty() || maxHeight < 0.0f)
        return s;
    if (maxHeight < kSmallestMaximum)
        return std::wstring();
    float size[2] = {0.0f, 0.0f};
    const std::int32_t lines = mFont.getDimension(s, size);
    Cut cut{s, s.size(), {}, lines, linesInHeight(maxHeight, lineHeight, leading), maxWidth,
            mFont.getWidth(kEllipsis), mFont.getWidth(kSpace)};
    // A negative width means no limit, so the text's own measured width stands in for it.
    if (maxWidth < 0.0f)
        cut.maxWidth = size[0];
    // With two or more lines only the height decides, and with one line only the width: a single
    // line is not dropped for being too tall.
    if (lines >= 2 && size[1] <= maxHeight)
        return s;
    if (lines == 1 && size[0] <= cut.maxWidth)
        return s;
    cut.starts.push_back(0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isLineBreak(s[i]))
            cut.starts.push_back(i + 1);
    }
    switch (ellipsisPosition) {
    case kEllipsisNone: return cutNone(cut);
    case kEllipsisBegin: return cutBegin(cut);
    case kEllipsisCenter: return cutCenter(cut);
    case kEllipsisEnd: return cutEnd(cut);
    case kEllipsisBeginAndEnd: return cutBeginAndEnd(cut);
    default: return std::wstring();
    }
}

// Adds characters from `from` and stops after the first whose piece measures base + width
// at or above the limit, before a line break, or at the end. Answers the end of the piece.
std::size_t pzTextLayout::reachForward(const std::wstring& s, std::size_t from, float base, float limit) const {
    std::size_t i = from;
    while (i < s.size() && !isLineBreak(s[i])) {
        const float w = base + width(s, from, i + 1);
        ++i;
        if (w >= limit)
            break;
    }
    return i;
}

// Keeps the lines before the last one that fits unchanged and shortens only that one, without a
// mark.
std::wstring pzTextLayout::cutNone(const Cut& cut) const {
    const std::size_t p = cut.lineStart(std::min(cut.m, cut.lines));
    const std::size_t end = reachForward(cut.s, p, 0.0f, cut.maxWidth);
    return cut.s.substr(0, end);
}

std::wstring pzTextLayout::cutBegin(const Cut& cut) const {
    const std::int32_t firstKept = std::max(1, cut.lines - cut.m + 1);
    const std::int64_t j0 = cut.lastOfLine(firstKept);
    if (j0 < 0)
        return cut.s;
    std::size_t start = static_cast<std::size_t>(j0) + 1;
    // If the ellipsis alone uses up the width, nothing of the first kept line is shown, only the
    // ellipsis and the lines after it.
    if (cut.e < cut.maxWidth) {
        float extras = 0.0f;
        for (std::int64_t j = j0; j >= 0; --j) {
            const auto at = static_cast<std::size_t>(j);
            // The break will be written as a blank, so the width of one is added for it and for
            // each further break crossed.
            if (isLineBreak(cut.s[at]))
                extras += cut.sp;
            const float w = cut.e + extras + width(cut.s, at, static_cast<std::size_t>(j0) + 1);
            if (w >= cut.maxWidth) {
                // A piece that fits exactly still takes this character; a wider one leaves it out.
                if (w == cut.maxWidth)
                    start = at;
                break;
            }
            start = at;
        }
    }
    std::wstring out;
    if (start > 0)
        out.push_back(kEllipsis);
    const std::size_t keptEnd = static_cast<std::size_t>(j0) + 1;
    if (start < keptEnd)
        out += breaksAsSpaces(cut.s.substr(start, keptEnd - start));
    // keptEnd is the position of the break after the first kept line, so the break is copied along
    // with the remaining lines.
    out.append(cut.s, std::min(keptEnd, cut.n), std::wstring::npos);
    return out;
}

std::wstring pzTextLayout::cutCenter(const Cut& cut) const {
    if (cut.m == 1)
        return cutCenterOneLine(cut);
    if (cut.m == 2)
        return cutCenterTwoLines(cut);
    return cutCenterManyLines(cut);
}

// Walks back from the last character while the measure stays within the budget; the
// character that exceeds it stays. Never goes below `floor`, the end of the piece already
// written from the beginning, so no character appears twice.
std::size_t pzTextLayout::tailStart(const Cut& cut, std::size_t floor, float base, float budget) const {
    std::size_t start = cut.n;
    float w = base;
    for (std::size_t j = cut.n; j > floor; --j) {
        const std::size_t at = j - 1;
        if (isLineBreak(cut.s[at]))
            w = w + cut.sp;
        else
            w = base + width(cut.s, at, cut.n);
        start = at;
        if (w > budget)
            break;
    }
    return start;
}

std::wstring pzTextLayout::cutCenterOneLine(const Cut& cut) const {
    // Each half of the line pays for half of the ellipsis.
    const double halfEllipsis = static_cast<double>(cut.e) * 0.5;
    const float halfWidth = cut.maxWidth * 0.5f;
    std::wstring out;
    float w = static_cast<float>(halfEllipsis);
    std::size_t i = 0;
    for (; i < cut.n; ++i) {
        if (isLineBreak(cut.s[i])) {
            w = w + cut.sp;
            if (w > halfWidth)
                break;
            out.push_back(kSpace);
            continue;
        }
        w = static_cast<float>(halfEllipsis + static_cast<double>(width(cut.s, 0, i + 1)));
        if (w > halfWidth)
            break;
        out.push_back(cut.s[i]);
    }
    out.push_back(kEllipsis);
    // w still includes the character that did not fit the head, and tailStart keeps the one that
    // exceeds its budget; with equal widths the two balance. For 16 characters 10 wide, an
    // ellipsis 10 wide and maxWidth 100, the head takes 4 (w stops at 55), the budget is 45 and
    // the tail takes 5: together with the ellipsis exactly 100.
    const float budget = cut.maxWidth - w;
    if (static_cast<float>(halfEllipsis) > budget)
        return out;
    // i is the first character not written, so it serves as the floor for the tail.
    const std::size_t start = tailStart(cut, i, static_cast<float>(halfEllipsis), budget);
    return out + breaksAsSpaces(cut.s.substr(start));
}

std::wstring pzTextLayout::cutCenterTwoLines(const Cut& cut) const {
    std::wstring out;
    float w = cut.e;
    std::size_t i = 0;
    for (; i < cut.n; ++i) {
        if (isLineBreak(cut.s[i])) {
            w = w + cut.sp;
            if (w > cut.maxWidth)
                break;
            out.push_back(kSpace);
            continue;
        }
        w = cut.e + width(cut.s, 0, i + 1);
        if (w > cut.maxWidth)
            break;
        out.push_back(cut.s[i]);
    }
    // The first line ends with an ellipsis and the second begins with one, so each line is charged
    // the full width of an ellipsis.
    out.push_back(kEllipsis);
    out.push_back(kLineBreak);
    out.push_back(kEllipsis);
    if (cut.e > cut.maxWidth)
        return out;
    const std::size_t start = tailStart(cut, i, cut.e, cut.maxWidth);
    return out + breaksAsSpaces(cut.s.substr(start));
}

std::wstring pzTextLayout::cutCenterManyLines(const Cut& cut) const {
    // a whole lines at the top, b at the bottom and one shared line with the ellipsis make up m: m
    // = 5 gives 2, 2 and 1, and m = 4 gives 2, 1 and 1.
    const std::int32_t a = cut.m / 2;
    const std::int32_t b = (cut.m - 1) / 2;
    std::wstring out;
    float w = cut.e;
    std::size_t headEnd = cut.n;
    const std::size_t p = cut.lineStart(a + 1);
    if (p < cut.n) {
        headEnd = p;
        while (headEnd < cut.n && !isLineBreak(cut.s[headEnd])) {
            w = cut.e + width(cut.s, p, headEnd + 1);
            ++headEnd;
            // The beginning may use about half of the shared line; the character that reaches the
            // half is kept.
            if (w >= cut.maxWidth * 0.5f)
                break;
        }
    }
    out = cut.s.substr(0, headEnd);
    const float budget = cut.maxWidth - w;
    std::size_t start = 0;
    const std::int64_t j0 = cut.lastOfLine(cut.lines - b);
    if (j0 >= 0) {
        const auto last = static_cast<std::size_t>(j0);
        start = last + 1;
        for (std::size_t j = last + 1; j > 0; --j) {
            const std::size_t at = j - 1;
            // Stops at the start of that line, so earlier lines are not pulled into the tail.
            if (isLineBreak(cut.s[at]))
                break;
            start = at;
            if (cut.e + width(cut.s, at, last + 1) >= budget)
                break;
        }
    }
    start = std::max(start, headEnd);   // the tail never repeats the head
    if (start > 0)
        out.push_back(kEllipsis);
    out.append(cut.s, start, std::wstring::npos);
    return out;
}

std::wstring pzTextLayout::cutEnd(const Cut& cut) const {
    const std::int32_t m = std::min(cut.m, std::max(cut.lines, 1));
    const std::size_t p = cut.lineStart(m);
    std::wstring out = cut.s.substr(0, p);
    // No break follows, so line m is the last one and nothing needs cutting.
    if (m > 1 && cut.s.find(kLineBreak, p) == std::wstring::npos)
        return cut.s;
    // With room for one line, the whole text is joined and fills it; otherwise only line m is
    // shortened.
    const std::wstring t = m == 1 ? breaksAsSpaces(cut.s) : cut.s.substr(p, cut.lineEnd(m) - p);
    std::size_t k = 0;
    if (!t.empty() && cut.e + mFont.getWidth(t[0]) <= cut.maxWidth) {
        while (k < t.size() && cut.e + mFont.getWidth(t.substr(0, k + 1)) <= cut.maxWidth)
            ++k;
    }
    out.append(t, 0, k);
    // With m = 1, k reaches n only when the whole text was taken. With m above 1, t is shorter
    // than the text, so the ellipsis follows even when line m fits whole, because later lines are
    // missing.
    if (k != cut.n)
        out.push_back(kEllipsis);
    return out;
}

std::wstring pzTextLayout::cutBeginAndEnd(const Cut& cut) const {
    const std::int32_t d = cut.lines - cut.m;
    const std::int32_t k = (d % 2 == 0 ? d / 2 : (d + 1) / 2) + 1;
    const std::wstring ellipsisAlone(1, kEllipsis);
    if (k <= 0)
        return ellipsisAlone;
    std::size_t start = 0;
    std::int32_t seen = 0;
    for (std::size_t j = cut.n; j > 0; --j) {
        if (isLineBreak(cut.s[j - 1]) && ++seen == k) {
            start = j;
            break;
        }
    }
    if (start >= cut.n)
        return ellipsisAlone;
    // reachForward stops at a break, so a single line is shown however many would fit.
    const std::size_t end = reachForward(cut.s, start, cut.e, cut.maxWidth);
    if (end == start)
        return ellipsisAlone;
    std::wstring out;
    // Each side gets an ellipsis only if text was left out there.
    if (start > 0)
        out.push_back(kEllipsis);
    out.append(cut.s, start, end - start);
    if (end < cut.n)
        out.push_back(kEllipsis);
    return out;
}
