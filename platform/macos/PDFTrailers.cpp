#include "macos/PDFTrailers.h"

#include <algorithm>
#include <cstring>

namespace pdftrailers {
namespace {

// A reader looks for the last startxref in the file's last kilobyte.
constexpr std::size_t kTailBytes = 1024;
// While the cross-references are rebuilt, one dictionary is read no further than this (a
// trailer holds a few short entries), and all of them together no further than this many times
// the file's size: lines that each open a string or a dictionary and never close it cannot make
// the scan read the rest of the file again for each of them.
constexpr std::size_t kMostRebuiltDictionaryBytes = std::size_t{64} * 1024;
constexpr std::size_t kRebuildReadsPerByte = 2;

bool isWhite(UInt8 c) {
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isEndOfLine(UInt8 c) {
    return c == '\n' || c == '\r';
}

bool isDelimiter(UInt8 c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

bool isDigit(UInt8 c) {
    return c >= '0' && c <= '9';
}

int hexValue(UInt8 c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct Token {
    enum Kind {
        kEnd,
        kName,
        kOpenDictionary,
        kCloseDictionary,
        kOpenArray,
        kCloseArray,
        kString,
        kWord,
        kStray
    };
    Kind kind = kEnd;
    std::size_t from = 0; // the token's bytes (a name's after its slash)
    std::size_t to = 0;
};

// PDF tokens of the bytes from a position up to a limit. Strings (their escapes and nested
// parentheses), hex strings and comments are passed over whole; a token the limit cuts ends
// there. Words are numbers and keywords alike.
class Lexer {
public:
    Lexer(const UInt8* bytes, std::size_t at, std::size_t limit) : mBytes(bytes), mAt(at), mLimit(limit) {}

    std::size_t position() const { return mAt; }
    void moveTo(std::size_t at) { mAt = at; }

    Token next() {
        skipWhiteAndComments();
        Token token;
        token.from = mAt;
        if (mAt >= mLimit) {
            token.to = mAt;
            return token;
        }
        switch (mBytes[mAt++]) {
        case '/':
            token.kind = Token::kName;
            token.from = mAt;
            skipRegular();
            break;
        case '(':
            token.kind = Token::kString;
            skipLiteralString();
            break;
        case '<':
            token.kind = followedBy('<') ? Token::kOpenDictionary : Token::kString;
            if (token.kind == Token::kString)
                skipHexString();
            break;
        case '>':
            token.kind = followedBy('>') ? Token::kCloseDictionary : Token::kStray;
            break;
        case '[':
            token.kind = Token::kOpenArray;
            break;
        case ']':
            token.kind = Token::kCloseArray;
            break;
        case ')':
        case '{':
        case '}':
            token.kind = Token::kStray;
            break;
        default:
            token.kind = Token::kWord;
            skipRegular();
            break;
        }
        token.to = mAt;
        return token;
    }

    bool isWord(const Token& token, const char* word) const {
        const std::size_t length = std::strlen(word);
        return token.kind == Token::kWord && token.to - token.from == length &&
               std::memcmp(mBytes + token.from, word, length) == 0;
    }

    // Digits alone: object numbers, generations and offsets.
    bool isUnsigned(const Token& token) const {
        return token.kind == Token::kWord &&
               std::all_of(mBytes + token.from, mBytes + token.to, [](UInt8 c) { return isDigit(c); });
    }

    bool isNumber(const Token& token) const {
        if (token.kind != Token::kWord)
            return false;
        return std::all_of(mBytes + token.from, mBytes + token.to,
                           [](UInt8 c) { return isDigit(c) || c == '.' || c == '+' || c == '-'; });
    }

    // The name as the reader decodes it (#xx stands for the byte xx).
    bool isName(const Token& token, const char* name) const {
        if (token.kind != Token::kName)
            return false;
        std::size_t at = token.from;
        for (; *name != '\0'; ++name) {
            if (at >= token.to)
                return false;
            auto c = mBytes[at++];
            if (c == '#' && token.to - at >= 2 && hexValue(mBytes[at]) >= 0 &&
                hexValue(mBytes[at + 1]) >= 0) {
                c = static_cast<UInt8>(hexValue(mBytes[at]) * 16 + hexValue(mBytes[at + 1]));
                at += 2;
            }
            if (c != static_cast<UInt8>(*name))
                return false;
        }
        return at == token.to;
    }

private:
    bool followedBy(UInt8 c) {
        if (mAt >= mLimit || mBytes[mAt] != c)
            return false;
        ++mAt;
        return true;
    }

    void skipWhiteAndComments() {
        while (mAt < mLimit) {
            if (mBytes[mAt] == '%') {
                while (mAt < mLimit && !isEndOfLine(mBytes[mAt]))
                    ++mAt;
            } else if (isWhite(mBytes[mAt])) {
                ++mAt;
            } else {
                return;
            }
        }
    }

    void skipRegular() {
        while (mAt < mLimit && !isWhite(mBytes[mAt]) && !isDelimiter(mBytes[mAt]))
            ++mAt;
    }

    void skipLiteralString() {
        std::size_t depth = 1;
        while (mAt < mLimit) {
            const UInt8 c = mBytes[mAt++];
            if (c == '\\') {
                if (mAt < mLimit)
                    ++mAt;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return;
            }
        }
    }

    void skipHexString() {
        while (mAt < mLimit && mBytes[mAt++] != '>') {
        }
    }

    const UInt8* mBytes;
    std::size_t mAt;
    std::size_t mLimit;
};

// A token that cannot stand inside an object: the end of the bytes, a stray delimiter, or a
// keyword other than true, false, null and R (endobj, stream, trailer, ...).
bool endsObject(const Lexer& lexer, const Token& token) {
    if (token.kind == Token::kEnd || token.kind == Token::kStray)
        return true;
    return token.kind == Token::kWord && !lexer.isNumber(token) && !lexer.isWord(token, "true") &&
           !lexer.isWord(token, "false") && !lexer.isWord(token, "null") && !lexer.isWord(token, "R");
}

// Passes over the rest of an array or a dictionary whose opening was just read; false when a
// token that cannot stand in it comes before its close.
bool skipNested(Lexer& lexer) {
    for (std::size_t depth = 1; depth > 0;) {
        const Token token = lexer.next();
        if (token.kind == Token::kOpenDictionary || token.kind == Token::kOpenArray)
            ++depth;
        else if (token.kind == Token::kCloseDictionary || token.kind == Token::kCloseArray)
            --depth;
        else if (endsObject(lexer, token))
            return false;
    }
    return true;
}

// After a number: true, with them read, when a generation and R follow (an indirect reference).
bool readsAsReference(Lexer& lexer) {
    const std::size_t after = lexer.position();
    const Token generation = lexer.next();
    if (lexer.isUnsigned(generation) && lexer.isWord(lexer.next(), "R"))
        return true;
    lexer.moveTo(after);
    return false;
}

// What is asked of a trailer dictionary's own entries.
struct TrailerKeys {
    bool encryption = false;           // Encrypt names a dictionary, in place or by reference
    bool crossReferenceStream = false; // Type is XRef
};

// Reads the dictionary whose "<<" was just read, to its ">>". A damaged one ends at the first
// token that cannot stand in it, and what was read of it counts, as a reader that tolerates
// damage keeps it. Entries of nested dictionaries are not the dictionary's own.
TrailerKeys readDictionary(Lexer& lexer) {
    TrailerKeys keys;
    for (;;) {
        const Token key = lexer.next();
        if (key.kind == Token::kCloseDictionary || endsObject(lexer, key))
            return keys;
        if (key.kind != Token::kName) {
            // Not a key: passed over, as a reader does.
            if ((key.kind == Token::kOpenDictionary || key.kind == Token::kOpenArray) && !skipNested(lexer))
                return keys;
            continue;
        }
        const Token value = lexer.next();
        if (value.kind == Token::kCloseDictionary || endsObject(lexer, value))
            return keys;
        if (lexer.isName(key, "Encrypt"))
            keys.encryption = keys.encryption || value.kind == Token::kOpenDictionary ||
                              (lexer.isUnsigned(value) && readsAsReference(lexer));
        if (lexer.isName(key, "Type") && lexer.isName(value, "XRef"))
            keys.crossReferenceStream = true;
        if ((value.kind == Token::kOpenDictionary || value.kind == Token::kOpenArray) && !skipNested(lexer))
            return keys;
    }
}

// The offset the last startxref of the file's tail gives; false when there is none within the
// file.
bool lastStartxref(const UInt8* bytes, std::size_t size, std::size_t& offset) {
    static const char kKeyword[] = "startxref";
    const std::size_t length = sizeof kKeyword - 1;
    const std::size_t tail = size > kTailBytes ? size - kTailBytes : 0;
    for (std::size_t at = size >= length ? size - length + 1 : 0; at-- > tail;) {
        if (std::memcmp(bytes + at, kKeyword, length) != 0)
            continue;
        Lexer lexer(bytes, at + length, size);
        const Token number = lexer.next();
        if (!lexer.isUnsigned(number))
            return false;
        offset = 0;
        for (std::size_t i = number.from; i < number.to; ++i) {
            offset = offset * 10 + static_cast<std::size_t>(bytes[i] - '0');
            if (offset >= size)
                return false;
        }
        return true;
    }
    return false;
}

enum class Trailer { kNotFound, kPlain, kEncrypted };

// The trailer of the cross-references at the offset: the dictionary after a table's trailer
// keyword, or the dictionary of the cross-reference stream there.
Trailer trailerAt(const UInt8* bytes, std::size_t size, std::size_t offset) {
    Lexer lexer(bytes, offset, size);
    Token token = lexer.next();
    if (lexer.isWord(token, "xref")) {
        // The table's subsections hold numbers and the entries' f and n, up to the trailer.
        do
            token = lexer.next();
        while (lexer.isUnsigned(token) || lexer.isWord(token, "f") || lexer.isWord(token, "n"));
        if (!lexer.isWord(token, "trailer") || lexer.next().kind != Token::kOpenDictionary)
            return Trailer::kNotFound;
        return readDictionary(lexer).encryption ? Trailer::kEncrypted : Trailer::kPlain;
    }
    if (!lexer.isUnsigned(token) || !lexer.isUnsigned(lexer.next()) || !lexer.isWord(lexer.next(), "obj") ||
        lexer.next().kind != Token::kOpenDictionary)
        return Trailer::kNotFound;
    const TrailerKeys keys = readDictionary(lexer);
    if (!keys.crossReferenceStream)
        return Trailer::kNotFound;
    return keys.encryption ? Trailer::kEncrypted : Trailer::kPlain;
}

// Where a line that starts an object ("12 0 obj") goes on after its keyword; the end of the
// bytes when it starts none.
std::size_t pastObjectStart(const UInt8* bytes, std::size_t size, std::size_t at) {
    const auto pastDigits = [&](std::size_t from) {
        while (from < size && isDigit(bytes[from]))
            ++from;
        return from;
    };
    const auto pastWhite = [&](std::size_t from) {
        while (from < size && isWhite(bytes[from]))
            ++from;
        return from;
    };
    const std::size_t number = pastDigits(at);
    const std::size_t generationAt = pastWhite(number);
    const std::size_t generation = pastDigits(generationAt);
    if (number == at || generationAt == number || generation == generationAt)
        return size;
    const std::size_t keyword = pastWhite(generation);
    if (size - keyword < 3 || std::memcmp(bytes + keyword, "obj", 3) != 0)
        return size;
    const std::size_t after = keyword + 3;
    return after < size && !isWhite(bytes[after]) && !isDelimiter(bytes[after]) ? size : after;
}

// The trailers a reader rebuilding a damaged file's cross-references finds, each at the start
// of a line (after spaces): every trailer keyword's dictionary and every object whose dictionary
// is a cross-reference stream's. True when any of them names an encryption dictionary.
bool rebuiltTrailersNameEncryption(const UInt8* bytes, std::size_t size) {
    std::size_t budget = kRebuildReadsPerByte * size;
    for (std::size_t line = 0; line < size && budget > 0;) {
        std::size_t at = line;
        while (at < size && isWhite(bytes[at]) && !isEndOfLine(bytes[at]))
            ++at;
        const bool trailer = size - at >= 7 && std::memcmp(bytes + at, "trailer", 7) == 0;
        std::size_t body = size;
        if (trailer)
            body = at + 7;
        else if (at < size && isDigit(bytes[at]))
            body = pastObjectStart(bytes, size, at);
        if (body < size) {
            Lexer lexer(bytes, body, body + std::min({size - body, kMostRebuiltDictionaryBytes, budget}));
            if (lexer.next().kind == Token::kOpenDictionary) {
                const TrailerKeys keys = readDictionary(lexer);
                if (keys.encryption && (trailer || keys.crossReferenceStream))
                    return true;
            }
            budget -= std::min(budget, lexer.position() - body);
        }
        line = at;
        while (line < size && !isEndOfLine(bytes[line]))
            ++line;
        while (line < size && isEndOfLine(bytes[line]))
            ++line;
    }
    return false;
}

} // namespace

bool namesEncryption(const UInt8* bytes, std::size_t size) {
    if (bytes == nullptr)
        return false;
    std::size_t offset = 0;
    const Trailer trailer =
        lastStartxref(bytes, size, offset) ? trailerAt(bytes, size, offset) : Trailer::kNotFound;
    if (trailer != Trailer::kNotFound)
        return trailer == Trailer::kEncrypted;
    return rebuiltTrailersNameEncryption(bytes, size);
}

} // namespace pdftrailers
