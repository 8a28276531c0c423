/*
 * Holds a script as UTF-16 units and answers scans for line breaks, comment ends and character
 * boundaries by unit index. Each question is answered from one view, which points either at the
 * object's own buffer or at units lent by the caller; borrowed units must outlive their use. Pairs
 * stay split in storage and are joined only when characters are taken out, through charAt, on
 * which advance and appendRange build.
 */
#include "script/pzScriptText.h"

#include <algorithm>

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool isLineBreakUnit(char16_t u) { return u == u'\r' || u == u'\n' || u == u'\v'; }

void appendCodePoint(std::u16string& out, wchar_t c) {
    const auto point = static_cast<char32_t>(c);
    // The sign test matters where wchar_t is signed. Surrogate values are below 0x10000 and pass
    // through unchanged, so pairs already split stay intact.
    if (c < 0 || point > kMaxCodePoint) {
        out.push_back(static_cast<char16_t>(pzScriptText::kReplacement));
    } else if (point >= 0x10000) {
        // U+1F600 leaves 0xF600 after the subtraction, giving 0xD83D here and 0xDE00 below.
        out.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(point));
    }
}

} // namespace

void pzScriptText::assign(std::wstring_view text) {
    // The view may point into mOwn, so it is emptied before the buffer changes and set again once
    // the buffer is final.
    mUnits = {};
    mOwn.clear();
    mOwn.reserve(text.size());
    for (const wchar_t c : text)
        appendCodePoint(mOwn, c);
    mUnits = mOwn;
}

void pzScriptText::assign(const unsigned char* bytes, std::size_t count) {
    mUnits = {};
    mOwn.assign(bytes, bytes + count);
    mUnits = mOwn;
}

void pzScriptText::borrow(std::u16string_view units) {
    // Swapping with a temporary releases the memory, which clear() need not do. The units passed
    // in must therefore not lie in mOwn.
    std::u16string().swap(mOwn);
    mUnits = units;
}

void pzScriptText::clear() {
    std::u16string().swap(mOwn);
    mUnits = {};
}

std::int32_t pzScriptText::findLineBreak(std::int32_t from) const {
    const auto end = mUnits.end();
    const auto found =
        std::find_if(mUnits.begin() + std::min<std::ptrdiff_t>(std::max(from, 0), last()), end, isLineBreakUnit);
    return static_cast<std::int32_t>(found - mUnits.begin());
}

std::int32_t pzScriptText::findLineStart(std::int32_t i) const {
    const auto stop = mUnits.rend();
    // The reverse scan starts at unit i - 1, so a break at i itself is not counted. In "ab\ncd"
    // position 4 gives 3; without an earlier break the result is 0.
    const auto found = std::find_if(stop - std::clamp(i, 0, last()), stop, isLineBreakUnit);
    return static_cast<std::int32_t>(stop - found);
}

std::int32_t pzScriptText::charStart(std::int32_t i) const {
    const bool secondOfPair = i > 0 && i < last() && isLow(mUnits[static_cast<std::size_t>(i)]) &&
                              isHigh(mUnits[static_cast<std::size_t>(i) - 1]);
    return secondOfPair ? i - 1 : i;
}

std::int32_t pzScriptText::charEnd(std::int32_t i) const {
    const bool firstOfPair = i >= 0 && i + 1 < last() && isHigh(mUnits[static_cast<std::size_t>(i)]) &&
                             isLow(mUnits[static_cast<std::size_t>(i) + 1]);
    return firstOfPair ? i + 1 : i;
}

std::int32_t pzScriptText::findCommentEnd(std::int32_t from) const {
    const std::size_t found = mUnits.find(u"*/", static_cast<std::size_t>(std::max(from, 0)));
    return found == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(found);
}

std::int32_t pzScriptText::countLineBreaks(std::int32_t from, std::int32_t to) const {
    from = std::clamp(from, 0, last());
    // Bounding by the clamped from makes a reversed range count zero.
    to = std::clamp(to, from, last());
    return static_cast<std::int32_t>(std::count_if(mUnits.begin() + from, mUnits.begin() + to, isLineBreakUnit));
}

std::int32_t pzScriptText::advance(std::int32_t from, std::int32_t count) const {
    std::int32_t i = from;
    for (std::int32_t n = 0; n < count; ++n) {
        // Position last() + 1, just past the closing separator, is still a valid result. With
        // three units, 4 characters from 0 give 4, and 5 give 5, the failure value.
        if (i > last())
            return last() + 2;
        std::int32_t next = 0;
        charAt(i, next);
        i = next;
    }
    return i;
}

wchar_t pzScriptText::charAt(std::int32_t i, std::int32_t& next) const {
    next = i + 1;
    if (i < 0 || i >= last())
        return kLineSeparator;
    const char16_t u = mUnits[static_cast<std::size_t>(i)];
    if (!isHigh(u) && !isLow(u))
        return at(i);
    if (isHigh(u) && i + 1 < last() && isLow(mUnits[static_cast<std::size_t>(i) + 1])) {
        next = i + 2;
        return static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (mUnits[static_cast<std::size_t>(i) + 1] - 0xDC00));
    }
    return kReplacement;
}

void pzScriptText::appendRange(std::wstring& out, std::int32_t from, std::int32_t to) const {
    from = std::max(from, 0);
    to = std::min(to, last());
    if (from > to)
        return;
    out.reserve(out.size() + static_cast<std::size_t>(to - from + 1));
    for (std::int32_t i = from; i <= to;) {
        // Index last() has no stored unit, so the closing separator is supplied here.
        const char16_t u = i < last() ? mUnits[static_cast<std::size_t>(i)] : u'\r';
        if (!isHigh(u) && !isLow(u)) {
            out.push_back(u == u'\n' || u == u'\v' ? kLineSeparator : static_cast<wchar_t>(u));
            ++i;
            continue;
        }
        std::int32_t next = 0;
        out.push_back(charAt(i, next));
        i = next;
    }
}

std::int32_t pzScriptText::countChars(std::int32_t from, std::int32_t to) const {
    std::int32_t pairs = 0;
    // No clamping happens here: both bounds must lie within the text. A pair cut by to is not
    // joined.
    for (std::int32_t i = from; i + 1 < to; ++i)
        if (isHigh(mUnits[static_cast<std::size_t>(i)]) && isLow(mUnits[static_cast<std::size_t>(i) + 1]))
            ++pairs;
    return to - from - pairs;
}

std::wstring pzScriptText::wide(std::int32_t from, std::int32_t to) const {
    std::wstring out;
    out.reserve(static_cast<std::size_t>(std::max(to - from + 1, 0)));
    appendRange(out, from, to);
    return out;
}
