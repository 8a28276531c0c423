/*
 * Checks how a text is cut into tokens at a set of delimiter characters, with and without skipping
 * empty tokens and with quoted stretches kept whole. The tokenizer remembers its place in the
 * text, and counting or fetching by index moves that place, so the order of calls within a test
 * matters. The last test compares scanning, counting and indexing on random texts.
 */
#include "values/pzTokenizer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Every token up to the empty text that ends a scan with skipping.
std::vector<std::wstring> allSkipping(pzTokenizer& t) {
    // An empty token can only mean the end while skipping is on. Without skipping, this loop would
    // stop at the first empty token inside the text.
    std::vector<std::wstring> tokens;
    for (std::wstring token = t.getNextToken(); !token.empty(); token = t.getNextToken())
        tokens.push_back(token);
    return tokens;
}

using Tokens = std::vector<std::wstring>;

} // namespace

TEST(Tokenizer, SkippingDropsEmptyTokensAndEndsWithTheEmptyText) {
    struct Case { std::wstring text, delimiters; Tokens tokens; };
    const Case cases[] = {
        {L"  a  b ", L" ", {L"a", L"b"}},
        {L"red, green,,blue", L", ", {L"red", L"green", L"blue"}},
        {L"", L" ", {}},
        {L"   ", L" ", {}},
        {L"a\tb c", L"\t ", {L"a", L"b", L"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << std::string(c.text.begin(), c.text.end()) << "\"");
        pzTokenizer t(c.text, c.delimiters);
        EXPECT_EQ(allSkipping(t), c.tokens);
        EXPECT_EQ(t.getNextToken(), L"");   // stays at the end
        EXPECT_EQ(t.getNumOfTokens(), static_cast<std::int32_t>(c.tokens.size()));
    }
}

TEST(Tokenizer, WithoutSkippingEmptyTokensAreHandedOut) {
    pzTokenizer t(L"a,,b,", L',', false);
    // The four tokens are "a", an empty one, "b" and the empty one after the last comma. The end
    // gives an empty text too, so only the count tells an empty token from the end.
    EXPECT_EQ(t.getNumOfTokens(), 4);
    EXPECT_EQ(t.getNextToken(), L"a");
    EXPECT_EQ(t.getNextToken(), L"");
    EXPECT_EQ(t.getNextToken(), L"b");
    EXPECT_EQ(t.getNextToken(), L"");   // the end
    EXPECT_EQ(t.getNextToken(), L"");

    pzTokenizer leading(L",x", L',', false);
    EXPECT_EQ(leading.getNextToken(), L"");
    EXPECT_EQ(leading.getNextToken(), L"x");
}

TEST(Tokenizer, QuotedStretchesStayWhole) {
    pzTokenizer t(L"1 \"2 3\" 4", pzTokenizer::kDelimiterWhiteSpaces);
    t.addDelimiter(L'"');
    EXPECT_EQ(allSkipping(t), (Tokens{L"1", L"2 3", L"4"}));
    EXPECT_EQ(t.getNumOfTokens(), 3);
    // Fetching token 1 leaves the scan just behind it, so the next token is "4".
    EXPECT_EQ(t.getNthToken(1), L"2 3");
    EXPECT_EQ(t.getNextToken(), L"4");
}

TEST(Tokenizer, AnUnbalancedQuoteDoesNotSpoilTheNextScan) {
    pzTokenizer t(L"a \"b c", L" \"");
    EXPECT_EQ(allSkipping(t), (Tokens{L"a", L"b c"}));   // the scan ends inside quotes
    // Giving a new text must also reset the state inside quotes. If it were carried over, the
    // blank in "x y" would not split.
    t.setTokens(L"x y");
    EXPECT_EQ(allSkipping(t), (Tokens{L"x", L"y"}));
}

TEST(Tokenizer, TheQuoteModeFollowsTheDelimitersGivenLast) {
    pzTokenizer t(L"\"a b\" c", L' ');
    t.addDelimiter(L'"');
    t.addDelimiter(L',');   // switches the quote mode off again
    // The quote is still a delimiter but no longer protects anything, so "a b" splits at its
    // blank.
    EXPECT_EQ(allSkipping(t), (Tokens{L"a", L"b", L"c"}));
}

TEST(Tokenizer, NamedDelimiterSets) {
    pzTokenizer t(L"a\tb c\nd\re", pzTokenizer::kDelimiterSpaceAndTab);
    // Line feed and return do not belong to this set, so they stay inside the last token.
    EXPECT_EQ(allSkipping(t), (Tokens{L"a", L"b", L"c\nd\re"}));
    t.setDelimiterFlag(pzTokenizer::kDelimiterWhiteSpaces);
    t.setTokens(L"a\tb c\nd\re");
    EXPECT_EQ(allSkipping(t), (Tokens{L"a", L"b", L"c", L"d", L"e"}));
    t.setDelimiterFlag(7);   // any other id: the single space
    t.setTokens(L"a\tb c");
    EXPECT_EQ(allSkipping(t), (Tokens{L"a\tb", L"c"}));
}

TEST(Tokenizer, CountingLeavesTheScanAtTheEndAndNthRestartsIt) {
    pzTokenizer t(L"x y z");
    EXPECT_EQ(t.getNumOfTokens(), 3);
    EXPECT_EQ(t.getNextToken(), L"");
    EXPECT_EQ(t.getNthToken(0), L"x");
    EXPECT_EQ(t.getNextToken(), L"y");
    EXPECT_EQ(t.getNthToken(1), L"y");
    EXPECT_EQ(t.getNextToken(), L"z");
    EXPECT_EQ(pzTokenizer().getNumOfTokens(), 0);
}

TEST(Tokenizer, SplitFlagsGivesTheLowBits) {
    bool flags[3] = {true, true, true};
    // 5 is 4 + 1, so flags 0 and 2 are set. A negative value clears every flag, although the low
    // bits of -1 are all ones.
    pzTokenizer::splitFlags(3, flags, 5);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_TRUE(flags[2]);
    pzTokenizer::splitFlags(3, flags, -1);
    EXPECT_FALSE(flags[0] || flags[1] || flags[2]);
    pzTokenizer::splitFlags(2, flags, 9);   // top quotient 2: top flag false, low bit set
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
}

// Random texts over a few characters: counting agrees with scanning, tokens by index agree
// with tokens in turn, and outside quote mode no token holds a delimiter.
TEST(Tokenizer, CountingIndexingAndScanningAgree) {
    std::mt19937 random(7);
    const std::wstring alphabet = L"ab ,\"\t";
    for (int i = 0; i < 3000; ++i) {
        std::wstring text;
        const auto length = std::uniform_int_distribution<int>(0, 12)(random);
        for (int k = 0; k < length; ++k)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        // Even rounds split at blank and comma only; odd rounds add the quote and with it the
        // quote mode.
        const std::wstring delimiters = (i % 2 == 0) ? L" ," : L" ,\"";
        SCOPED_TRACE(testing::Message() << "case " << i);
        pzTokenizer t(text, delimiters);
        const std::vector<std::wstring> tokens = allSkipping(t);
        // The scan stands at the end of the text here, so the count has to start from the
        // beginning by itself.
        EXPECT_EQ(t.getNumOfTokens(), static_cast<std::int32_t>(tokens.size()));
        for (std::size_t n = 0; n < tokens.size(); ++n)
            EXPECT_EQ(t.getNthToken(static_cast<std::int32_t>(n)), tokens[n]);
        // Odd rounds are left out because a quoted token may rightly hold blanks and commas.
        if (i % 2 == 0) {
            for (const std::wstring& token : tokens)
                EXPECT_EQ(token.find_first_of(delimiters), std::wstring::npos);
        }
    }
}
