/*
 * Implements the wide string class: narrow text is widened on the way in, edits work on one
 * std::wstring, and text is narrowed again only when a caller asks for bytes. Positions cross the
 * interface as 32-bit numbers and are translated to and from std::wstring indexes around each
 * search. The trim modes are built from small static steps that take and return plain
 * std::wstring, so they can be chained before a result is wrapped. Results wrapped that way carry
 * the default encoding tag, which matters because equality compares tags as well as characters.
 */
#include "base/pzString.h"

#include "base/pzCharUtils.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <algorithm>
#include <cwctype>

namespace Trelvin {

namespace {

// Where size_t is wider than 32 bits, kNoPosition and npos are different numbers, so they must be
// mapped onto each other. Unmapped, a failed search would depend on truncation, and a start of
// kNoPosition would count as an ordinary index.
std::size_t toIndex(std::uint32_t position) {
    return position == pzString::kNoPosition ? std::wstring::npos : position;
}

std::uint32_t toPosition(std::size_t index) {
    return index == std::wstring::npos ? pzString::kNoPosition : static_cast<std::uint32_t>(index);
}

// The step through unsigned char matters where char is signed: byte 0xE9 would otherwise widen as
// a negative number instead of 0xE9.
wchar_t widen(char c) {
    return static_cast<wchar_t>(static_cast<unsigned char>(c));
}

// Stops at the first NUL even when length goes further, so a five-byte std::string holding a, b,
// NUL, c, d becomes "ab".
std::wstring widenUpToNul(const char* text, std::size_t length) {
    std::wstring wide;
    wide.reserve(length);
    for (std::size_t i = 0; i < length && text[i] != '\0'; ++i)
        wide.push_back(widen(text[i]));
    return wide;
}

// The characters a trim class selects: the space, the tab, or (for every other class) the
// five white-space characters.
bool isInClass(wchar_t c, std::int32_t trimClass) {
    switch (trimClass) {
    case pzString::kTrimSpaces: return c == pzCharUtils::kSpace;
    case pzString::kTrimTabs: return c == pzCharUtils::kTab;
    default: return pzCharUtils::isWhiteSpace(c);
    }
}

// The one character that stands for a collapsed run of the class.
wchar_t classRepresentative(std::int32_t trimClass) {
    return trimClass == pzString::kTrimTabs ? pzCharUtils::kTab : pzCharUtils::kSpace;
}

// Case mapping follows the process's current locale, which the system itself never sets.
std::wint_t lower(std::wint_t c) { return std::towlower(c); }
std::wint_t upper(std::wint_t c) { return std::towupper(c); }

// Taking the text by value lets the in-place callers move their buffer through, while the const
// getters pass a copy. Each character maps to exactly one character, so the length never changes.
template <typename Map>
std::wstring mapped(std::wstring text, Map map) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(map(static_cast<std::wint_t>(c)));
    return text;
}

} // namespace

pzString::pzString(wchar_t c) : mText(1, c) {}

pzString::pzString(const wchar_t* text) : mText(text) {}

pzString::pzString(std::uint32_t count, char c) : mText(count, widen(c)) {}

pzString::pzString(const std::wstring& text) : mText(text) {}

pzString::pzString(const std::wstring& text, std::int32_t encoding) : mText(text), mEncoding(encoding) {}

pzString::pzString(char c) : mText(toWideString(c)) {}

pzString::pzString(const char* text) : mText(toWideString(text)) {}

pzString::pzString(const std::string& text) : mText(toWideString(text)) {}

pzString::pzString(const std::string& text, std::int32_t encoding)
    : mText(toWideString(text)), mEncoding(encoding) {}

pzString::pzString(const pzStringIterator& first, const pzStringIterator& last) {
    if (first.getString() != last.getString() || first.isBackwards() != last.isBackwards())
        throw pzExceptionRuntime(pzErrorConstants::kInvalidPointer, __LINE__, "pzString", __FILE__);
    // Default-constructed iterators hold this position too, so a pair of them is rejected here,
    // before the null string would be dereferenced. So is rbegin() of an empty string, where 0 - 1
    // wraps to kNoPosition.
    if (first.getPosition() == kNoPosition)
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "pzString", __FILE__,
                                 pzString(std::to_wstring(kNoPosition)));
    const pzString& source = *first.getString();
    const std::uint32_t from = first.getPosition();
    // On "abcdef", forward from 1 to 3 takes substr(1, 3), "bcd"; backward from 3 to 1 takes the
    // same characters. Backward from 3 to kNoPosition takes substr(0, 4), "abcd". Passing end() as
    // last also works, because substr cuts a count that runs past the end.
    const std::uint32_t to = last.getPosition();
    // The range includes last; a backward range keeps the string's own order.
    if (!first.isBackwards())
        mText = to == kNoPosition ? source.mText.substr(from) : source.mText.substr(from, to - from + 1u);
    else
        mText = to == kNoPosition ? source.mText.substr(0, from + std::size_t{1})
                                  : source.mText.substr(to, from - to + 1u);
    // Unlike the substring and trim methods, this constructor keeps the source's tag.
    mEncoding = source.mEncoding;
}

// The checked counterpart of operator[], and the one the iterator reads through; the exception
// carries the bad position as its text.
wchar_t pzString::getChar(std::uint32_t position) const {
    if (position >= mText.size())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getChar", __FILE__,
                                 pzString(std::to_wstring(position)));
    return mText[position];
}

const char* pzString::getCStr() const {
    // The bytes are kept in a mutable member so that the returned pointer outlives this const
    // call; each call rebuilds them from the wide text.
    mNarrow = toNarrow(mText);
    return mNarrow.c_str();
}

std::wstring pzString::toWideString(char c) {
    return std::wstring(1, widen(c));
}

std::wstring pzString::toWideString(const char* text) {
    return widenUpToNul(text, std::char_traits<char>::length(text));
}

std::wstring pzString::toWideString(const std::string& text) {
    return widenUpToNul(text.data(), text.size());
}

std::string pzString::toNarrow(const std::wstring& text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'\0')
            break;
        // As an unsigned number, a negative wchar_t is also above 0xFF and becomes "?".
        const auto code = static_cast<std::uint32_t>(c);
        narrow.push_back(code <= 0xFFu ? static_cast<char>(static_cast<unsigned char>(code)) : '?');
    }
    return narrow;
}

pzString& pzString::operator+=(const pzString& other) {
    mText += other.mText;   // safe when other is *this: append copies first
    return *this;
}

std::uint32_t pzString::find(const pzString& text, std::uint32_t from) const {
    return toPosition(mText.find(text.mText, toIndex(from)));
}

// Here from is the last position where a match may start, not where it must end: in "abcabc",
// searching "abc" from 2 finds 0, and from 3 finds 3.
std::uint32_t pzString::rfind(const pzString& text, std::uint32_t from) const {
    return toPosition(mText.rfind(text.mText, toIndex(from)));
}

// A position equal to the size gives an empty string; a larger one makes std::wstring throw
// std::out_of_range, not pzExceptionRuntime. The two-argument form and insert behave alike.
pzString pzString::getSubString(std::uint32_t position) const {
    return pzString(mText.substr(position));
}

pzString pzString::getSubString(std::uint32_t position, std::uint32_t count) const {
    return pzString(mText.substr(position, count));
}

void pzString::insert(std::uint32_t position, const pzString& text) {
    mText.insert(position, text.mText);
}

void pzString::replace(const pzString& from, const pzString& to) {
    if (from.isEmpty())
        return;   // nothing to search for; every caller passes a non-empty text
    // Editing a copy keeps from and to unchanged during the loop, even when one of them is this
    // very string.
    std::wstring text = mText;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t found = text.find(from.mText, position);
        if (found == std::wstring::npos)
            break;
        text.replace(found, from.mText.size(), to.mText);
        // Resume after the inserted text, so a replacement is never searched again.
        position = found + to.mText.size();
    }
    mText = std::move(text);
}

void pzString::toLowerCase() {
    mText = mapped(std::move(mText), lower);
}

void pzString::toUpperCase() {
    mText = mapped(std::move(mText), upper);
}

pzString pzString::getLowerCase() const {
    return pzString(mapped(mText, lower));
}

pzString pzString::getUpperCase() const {
    return pzString(mapped(mText, upper));
}

pzString pzString::trim(std::int32_t mode, std::int32_t trimClass) const {
    switch (mode) {
    case kTrimLeading: return pzString(trimLeading(mText, trimClass));
    case kTrimTrailing: return pzString(trimTrailing(mText, trimClass));
    case kTrimEnding: return pzString(trimEnding(mText, trimClass));
    case kTrimMultiple: return pzString(trimMultiple(mText, trimClass));
    case kTrimAll: return pzString(trimAll(mText, trimClass));
    default: return pzString(trimExtraneous(mText, trimClass));   // kTrimExtraneous and unknown modes
    }
}

std::wstring pzString::trimLeading(const std::wstring& text, std::int32_t trimClass) {
    const auto first = std::find_if(text.begin(), text.end(),
                                    [trimClass](wchar_t c) { return !isInClass(c, trimClass); });
    return std::wstring(first, text.end());
}

std::wstring pzString::trimTrailing(const std::wstring& text, std::int32_t trimClass) {
    const auto last = std::find_if(text.rbegin(), text.rend(),
                                   [trimClass](wchar_t c) { return !isInClass(c, trimClass); });
    // The base of a reverse iterator lies one past the character it refers to, so the kept range
    // ends just after the last character outside the class. If there is none, base() is begin()
    // and the result is empty.
    return std::wstring(text.begin(), last.base());
}

std::wstring pzString::trimEnding(const std::wstring& text, std::int32_t trimClass) {
    return trimLeading(trimTrailing(text, trimClass), trimClass);
}

// With kTrimSpaces, "a   b" becomes "a b". The representative replaces even a run of one, so under
// the white-space class a single character other than a space also turns into a space.
std::wstring pzString::trimMultiple(const std::wstring& text, std::int32_t trimClass) {
    std::wstring result;
    result.reserve(text.size());
    bool inRun = false;
    for (wchar_t c : text) {
        const bool inClass = isInClass(c, trimClass);
        if (!inClass)
            result.push_back(c);
        else if (!inRun)
            result.push_back(classRepresentative(trimClass));
        inRun = inClass;
    }
    return result;
}

std::wstring pzString::trimExtraneous(const std::wstring& text, std::int32_t trimClass) {
    // The ends go first: collapsing alone would leave one representative at each end that had a
    // run.
    return trimMultiple(trimEnding(text, trimClass), trimClass);
}

std::wstring pzString::trimAll(const std::wstring& text, std::int32_t trimClass) {
    std::wstring result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [trimClass](wchar_t c) { return !isInClass(c, trimClass); });
    return result;
}

pzString operator+(const pzString& left, const pzString& right) {
    return pzString(left.getText() + right.getText());
}

pzString operator+(const wchar_t* left, const pzString& right) {
    return pzString(left) + right;
}

pzString operator+(const char* left, const pzString& right) {
    return pzString(left) + right;
}

// The left text gets the default tag, so a right operand with another tag compares unequal even
// when the characters match.
bool operator==(const wchar_t* left, const pzString& right) {
    return pzString(left) == right;
}

bool operator==(const char* left, const pzString& right) {
    return pzString(left) == right;
}

bool operator!=(const wchar_t* left, const pzString& right) {
    return !(left == right);
}

bool operator!=(const char* left, const pzString& right) {
    return !(left == right);
}

// Since tags are ignored here but not in operator==, two strings can be unequal while neither is
// less than the other.
bool operator<(const pzString& left, const pzString& right) {
    // std::wstring compares wchar_t as numbers (char_traits<wchar_t>::lt), which is the rule.
    return left.getText() < right.getText();
}

} // namespace Trelvin
