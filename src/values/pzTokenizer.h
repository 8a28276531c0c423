#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

// Splits a wide text into tokens at delimiter characters and hands them out one by one,
// by index or as a count. Empty tokens (where two delimiters meet) are skipped or handed
// out. A double quote among the delimiters switches on a quote mode in which quoted
// stretches stay whole. A short-lived local object of its caller; reports nothing.
class pzTokenizer {
public:
    static constexpr const wchar_t* kClassName = L"pzTokenizer";
    static constexpr std::int16_t kDelimiterSpace = 1;
    static constexpr std::int16_t kDelimiterSpaceAndTab = 2;
    static constexpr std::int16_t kDelimiterWhiteSpaces = 3;
    static constexpr bool kDefaultDoSkip = true;
    static constexpr wchar_t kDefaultDelimiter = L' ';

    pzTokenizer();
    // Only a real truth value: a C text must not turn into one and pick this form.
    template <class Bool>
        requires std::same_as<Bool, bool>
    explicit pzTokenizer(Bool doSkip) : pzTokenizer(std::wstring(), kDefaultDelimiter, doSkip) {}
    explicit pzTokenizer(std::int16_t delimiterSetID, bool doSkip = kDefaultDoSkip);
    explicit pzTokenizer(const std::wstring& text, bool doSkip = kDefaultDoSkip);
    pzTokenizer(const std::wstring& text, const std::wstring& delimiters, bool doSkip = kDefaultDoSkip);
    // Without this form a C text of delimiters would convert to the truth value.
    pzTokenizer(const std::wstring& text, const wchar_t* delimiters, bool doSkip = kDefaultDoSkip);
    pzTokenizer(const std::wstring& text, wchar_t delimiter, bool doSkip = kDefaultDoSkip);
    pzTokenizer(const std::wstring& text, std::int16_t delimiterSetID, bool doSkip = kDefaultDoSkip);
    virtual ~pzTokenizer();

    // Number of tokens. With skipping this walks the text, so the scan ends at the end.
    virtual std::int32_t getNumOfTokens();
    // The next token; the empty text at the end.
    virtual std::wstring getNextToken();
    // Restarts the scan and gives token n (from 0); the scan goes on after it.
    virtual std::wstring getNthToken(std::int32_t n);

    virtual void setTokens(const std::wstring& text);
    virtual void setDelimiterFlag(std::int16_t delimiterSetID);
    virtual void setDelimiter(wchar_t delimiter);
    virtual void setDelimiters(const std::wstring& delimiters);
    virtual void addDelimiter(wchar_t delimiter);
    virtual void addDelimiters(const std::wstring& delimiters);
    virtual void setDoSkip(bool doSkip);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // Whether c ends a token in the current state; moves the quote state on.
    bool isDelimiter(wchar_t c);

    // Writes n flags, flags[i] being bit i of value (see the .cpp for larger values).
    static void splitFlags(std::int32_t n, bool* flags, std::int32_t value);

private:
    enum QuoteState : std::int16_t { kQuoteOff = 0, kOutsideQuotes = 1, kInsideQuotes = 2 };

    void restartScan();
    std::wstring nextSkipping();
    std::wstring nextKeepingEmpty();
    std::wstring collectToken();
    void setQuoteModeFor(const std::wstring& addedDelimiters);

    std::wstring mClassName;
    std::wstring mTokens;
    std::wstring mDelimiters;
    bool mDoSkip = kDefaultDoSkip;
    std::int16_t mQuoteDelimiterFlag = kQuoteOff;
    std::size_t mPosition = 0;
    // The scan stopped on the delimiter that ended the last token; the next scan passes
    // it without testing it again, so a closing quote moves the quote state only once.
    bool mStoppedOnDelimiter = false;
};
