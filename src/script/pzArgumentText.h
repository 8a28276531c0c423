#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class pzScriptText;

// The text of one script argument as the reader collects it: one byte a character while
// every character lies in U+0000 to U+00FF (numbers, names, chart data and most texts),
// so a list of a million numbers takes a quarter of the memory of wide characters; wide
// characters from the first character beyond. Pushes may be capped: characters past the
// cap are counted but not kept, so a string far over its limit is refused without being
// held. Owns its buffers, which clear() keeps for the next argument.
class pzArgumentText {
public:
    void clear();
    void release();   // clears and frees the buffers

    bool empty() const { return size() == 0; }
    // Characters, the uncounted ones past a cap included.
    std::size_t size() const { return stored() + mDropped; }
    std::size_t capacity() const { return mIsWide ? mWide.capacity() : mNarrow.capacity(); }
    bool isWide() const { return mIsWide; }
    wchar_t front() const;
    wchar_t back() const;
    // The kept characters; narrow() while !isWide(), wide() once isWide().
    std::string_view narrow() const { return mNarrow; }
    std::wstring_view wide() const { return mWide; }
    // The kept characters as a wide text (one code point each).
    void widenInto(std::wstring& out) const;
    // For editing in place: the narrow or the wide buffer, whichever holds the text.
    std::string& narrowBuffer() { return mNarrow; }
    std::wstring& wideBuffer() { return mWide; }

    // Inline for the common case, a character that fits a byte with no cap: a data list pushes
    // one separator an element.
    void push_back(wchar_t c) {
        if (!mCapping && !mIsWide && c >= 0 && c <= 0xFF)
            mNarrow.push_back(static_cast<char>(c));
        else
            pushChecked(c);
    }
    // Appends the script's units [from, to): pairs joined, line breaks as the separator.
    void append(const pzScriptText& text, std::int32_t from, std::int32_t to);
    // Keeps at most count more characters of the pushes and appends until endCap.
    void startCap(std::size_t count);
    void endCap() { mCapping = false; }
    bool isCapping() const { return mCapping; }
    // Drops the given character from the end; a text of nothing else keeps one of it.
    void trimTrailing(wchar_t c);
    // Makes room for count more characters at once.
    void reserveMore(std::size_t count);

private:
    std::size_t stored() const { return mIsWide ? mWide.size() : mNarrow.size(); }
    void widen();
    void pushChecked(wchar_t c);
    std::size_t appendNarrow(const char16_t* first, const char16_t* last);
    bool keepsNext();
    void store(wchar_t c);

    std::string mNarrow;   // ISO 8859-1, while !mIsWide
    std::wstring mWide;
    bool mIsWide = false;
    bool mCapping = false;
    std::size_t mCapLeft = 0;
    std::size_t mDropped = 0;
};
