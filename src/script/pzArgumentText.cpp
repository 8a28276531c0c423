#include "script/pzArgumentText.h"

#include "script/pzScriptText.h"

#include <algorithm>
#include <string>

void pzArgumentText::clear() {
    mNarrow.clear();
    mWide.clear();
    mIsWide = false;
    mCapping = false;
    mDropped = 0;
}

void pzArgumentText::release() {
    clear();
    std::string().swap(mNarrow);
    std::wstring().swap(mWide);
}

wchar_t pzArgumentText::front() const {
    if (mIsWide)
        return mWide.empty() ? L'\0' : mWide.front();
    return mNarrow.empty() ? L'\0' : static_cast<wchar_t>(static_cast<unsigned char>(mNarrow.front()));
}

wchar_t pzArgumentText::back() const {
    if (mIsWide)
        return mWide.empty() ? L'\0' : mWide.back();
    return mNarrow.empty() ? L'\0' : static_cast<wchar_t>(static_cast<unsigned char>(mNarrow.back()));
}

void pzArgumentText::widenInto(std::wstring& out) const {
    if (mIsWide) {
        out.assign(mWide);
        return;
    }
    out.resize(mNarrow.size());
    for (std::size_t i = 0; i < mNarrow.size(); ++i)
        out[i] = static_cast<wchar_t>(static_cast<unsigned char>(mNarrow[i]));
}

void pzArgumentText::widen() {
    mWide.reserve(mNarrow.size() + 1);
    widenInto(mWide);
    std::string().swap(mNarrow);
    mIsWide = true;
}

bool pzArgumentText::keepsNext() {
    if (!mCapping)
        return true;
    if (mCapLeft == 0) {
        ++mDropped;
        return false;
    }
    --mCapLeft;
    return true;
}

void pzArgumentText::pushChecked(wchar_t c) {
    if (keepsNext())
        store(c);
}

void pzArgumentText::store(wchar_t c) {
    if (!mIsWide && (c < 0 || c > 0xFF))
        widen();
    if (mIsWide)
        mWide.push_back(c);
    else
        mNarrow.push_back(static_cast<char>(static_cast<unsigned char>(c)));
}

void pzArgumentText::append(const pzScriptText& text, std::int32_t from, std::int32_t to) {
    if (mCapping) {
        // Keeps what the cap still allows and counts the rest.
        const auto count = static_cast<std::size_t>(text.countChars(from, to));
        const std::size_t kept = std::min(count, mCapLeft);
        mCapLeft -= kept;
        mDropped += count - kept;
        to = text.advance(from, static_cast<std::int32_t>(kept));
    }
    if (!mIsWide) {
        // The common case, a run of characters that each fit a byte, goes in at once.
        const char16_t* const units = text.units().data();
        from += static_cast<std::int32_t>(appendNarrow(units + from, units + to));
        if (from == to)
            return;
    }
    while (from < to) {
        std::int32_t next = 0;
        store(text.charAt(from, next));
        from = next;
    }
}

// Appends the units from first on up to the first beyond U+00FF; answers how many it took.
// They are narrowed through a small buffer on the stack and appended a chunk at a time: a run
// is mostly a number of a few characters, for which sizing the text first (and clearing the
// new room) costs more than the characters.
std::size_t pzArgumentText::appendNarrow(const char16_t* first, const char16_t* last) {
    constexpr std::size_t kChunk = 256;
    char chunk[kChunk];
    const char16_t* const start = first;
    while (first != last) {
        std::size_t count = 0;
        for (; count < kChunk && first != last && *first <= 0xFF; ++count, ++first)
            chunk[count] = static_cast<char>(*first == u'\n' || *first == u'\v' ? u'\r' : *first);
        mNarrow.append(chunk, count);
        if (count < kChunk)
            break;   // at the end, or at a unit beyond U+00FF
    }
    return static_cast<std::size_t>(first - start);
}

void pzArgumentText::startCap(std::size_t count) {
    mCapping = true;
    mCapLeft = count;
}

void pzArgumentText::trimTrailing(wchar_t c) {
    if (mIsWide) {
        const std::size_t last = mWide.find_last_not_of(c);
        mWide.erase(last == std::wstring::npos ? 1 : last + 1);
        return;
    }
    const std::size_t last = mNarrow.find_last_not_of(static_cast<char>(c));
    mNarrow.erase(last == std::string::npos ? 1 : last + 1);
}

void pzArgumentText::reserveMore(std::size_t count) {
    if (mIsWide)
        mWide.reserve(mWide.size() + count);
    else
        mNarrow.reserve(mNarrow.size() + count);
}
