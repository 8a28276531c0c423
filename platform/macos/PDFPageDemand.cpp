#include "macos/PDFPageDemand.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pdfpagedemand {
namespace {

// Bounds that keep the reading short and small whatever a file declares: it runs before every
// page a request draws.
constexpr int kMostNesting = 32;                                  // arrays and dictionaries in one object
constexpr int kMostSections = 64;                                 // cross-reference sections, through /Prev
constexpr std::size_t kMostInflatedBytes = std::size_t{64} << 20; // a cross-reference or object stream
constexpr std::size_t kMostVisits = 100'000;                      // resources looked at for one page
constexpr int kMostReferenceHops = 16;                            // references to references
constexpr int kMostFormNesting = 100;                             // the renderer draws no form deeper
// Reading passes over at most this many bytes for each byte of the file, beside what it inflates
// (at most kMostInflatedBytes besides), however the file's objects are cut short, repeated or
// point at each other: a damaged file is read in time and memory in proportion to its size.
constexpr std::size_t kMostPassesOverTheFile = 16;
// cairo makes no image wider or taller than this: the renderer draws none larger.
constexpr double kMostImageSide = 32767;

// ---- objects

struct Object {
    enum class Kind : unsigned char {
        kNull,
        kOther,
        kBoolean,
        kNumber,
        kName,
        kArray,
        kDictionary,
        kReference,
        kStream
    };
    Kind kind = Kind::kNull;
    double number = 0;           // a number's value; 1 for true, 0 for false
    std::string name;            // a name's characters, without the slash
    std::uint32_t reference = 0; // the object number a reference points to
    // An array's items; a dictionary's (and a stream's) keys and values in turn, each key a name.
    std::vector<Object> items;
    std::size_t dataStart = 0; // a stream's bytes in the file
    std::size_t dataLength = 0;

    bool is(Kind k) const { return kind == k; }
    bool isDictionary() const { return kind == Kind::kDictionary || kind == Kind::kStream; }
    bool isName(std::string_view text) const { return kind == Kind::kName && name == text; }
    bool isTrue() const { return kind == Kind::kBoolean && number != 0; }
    const Object* find(std::string_view key) const {
        if (!isDictionary())
            return nullptr;
        for (std::size_t i = 0; i + 1 < items.size(); i += 2)
            if (items[i].name == key)
                return &items[i + 1];
        return nullptr;
    }
};

bool isSpace(UInt8 c) {
    return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool isDelimiter(UInt8 c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

bool isRegular(UInt8 c) {
    return !isSpace(c) && !isDelimiter(c);
}

bool isDigit(UInt8 c) {
    return c >= '0' && c <= '9';
}

// Reads objects from a run of bytes, a file's or an object stream's, each byte it passes over
// taken from the budget: a reader whose budget is spent reads nothing more.
class Reader {
public:
    Reader(const UInt8* bytes, std::size_t size, std::size_t at, std::size_t& budget)
        : mBytes(bytes), mSize(size), mAt(std::min(at, size)), mBudget(budget) {}

    std::size_t at() const { return mAt; }
    void seek(std::size_t at) { mAt = std::min(at, mSize); }

    void skipSpace() {
        while (mAt < mSize) {
            if (isSpace(mBytes[mAt])) {
                ++mAt;
            } else if (mBytes[mAt] == '%') {
                while (mAt < mSize && mBytes[mAt] != '\n' && mBytes[mAt] != '\r')
                    ++mAt;
            } else {
                return;
            }
        }
    }

    // The keyword (a run of regular characters) that follows, without consuming it.
    std::string_view peekWord() {
        skipSpace();
        std::size_t end = mAt;
        while (end < mSize && isRegular(mBytes[end]))
            ++end;
        return {reinterpret_cast<const char*>(mBytes + mAt), end - mAt};
    }

    bool takeWord(std::string_view word) {
        if (peekWord() != word)
            return false;
        mAt += word.size();
        return true;
    }

    // An unsigned whole number, if one follows.
    std::optional<std::uint64_t> takeWhole() {
        skipSpace();
        std::size_t end = mAt;
        std::uint64_t value = 0;
        while (end < mSize && isDigit(mBytes[end]) && end - mAt < 19)
            value = value * 10 + static_cast<std::uint64_t>(mBytes[end++] - '0');
        if (end == mAt || (end < mSize && isRegular(mBytes[end])))
            return std::nullopt;
        mAt = end;
        return value;
    }

    Object object(int depth = 0) {
        skipSpace();
        Object made;
        if (mAt >= mSize || mBudget == 0)
            return made;
        if (depth == 0) {
            const std::size_t start = mAt;
            made = object(1);
            spend(mAt - start);
            return made;
        }
        const UInt8 c = mBytes[mAt];
        if (c == '/') {
            ++mAt;
            made.kind = Object::Kind::kName;
            const std::size_t start = mAt;
            while (mAt < mSize && isRegular(mBytes[mAt]))
                ++mAt;
            made.name.assign(reinterpret_cast<const char*>(mBytes + start), mAt - start);
        } else if (c == '(') {
            skipLiteralString();
            made.kind = Object::Kind::kOther;
        } else if ((c == '[' || (c == '<' && mAt + 1 < mSize && mBytes[mAt + 1] == '<')) &&
                   depth >= kMostNesting) {
            skipNested();
            made.kind = Object::Kind::kOther;
        } else if (c == '<' && mAt + 1 < mSize && mBytes[mAt + 1] == '<') {
            mAt += 2;
            made.kind = Object::Kind::kDictionary;
            readItems(made, depth, '>');
        } else if (c == '<') {
            while (mAt < mSize && mBytes[mAt] != '>')
                ++mAt;
            mAt = std::min(mAt + 1, mSize);
            made.kind = Object::Kind::kOther;
        } else if (c == '[') {
            ++mAt;
            made.kind = Object::Kind::kArray;
            readItems(made, depth, ']');
        } else if (isDigit(c) || c == '+' || c == '-' || c == '.') {
            made = numberOrReference();
        } else if (isRegular(c)) {
            const std::string_view word = peekWord();
            mAt += word.size();
            made.kind = word == "null"                      ? Object::Kind::kNull
                        : word == "true" || word == "false" ? Object::Kind::kBoolean
                                                            : Object::Kind::kOther;
            made.number = word == "true" ? 1 : 0;
        } else {
            ++mAt; // a stray delimiter
            made.kind = Object::Kind::kOther;
        }
        return made;
    }

    // Finds `word` at or after the position; false when it is not there.
    bool find(std::string_view word) {
        const auto* end = mBytes + mSize;
        const auto* found = std::search(mBytes + mAt, end, word.begin(), word.end());
        spend(static_cast<std::size_t>(found - mBytes) - mAt);
        mAt = static_cast<std::size_t>(found - mBytes);
        return found != end && mBudget > 0;
    }

private:
    void skipLiteralString() {
        int open = 0;
        for (; mAt < mSize; ++mAt) {
            const UInt8 c = mBytes[mAt];
            if (c == '\\') {
                ++mAt;
            } else if (c == '(') {
                ++open;
            } else if (c == ')' && --open == 0) {
                ++mAt;
                return;
            }
        }
    }

    void spend(std::size_t bytes) { mBudget -= std::min(mBudget, bytes); }

    // Items up to the closing delimiter, or up to the keyword that ends an object, where the
    // delimiter is missing.
    void readItems(Object& into, int depth, UInt8 close) {
        for (;;) {
            skipSpace();
            if (mAt >= mSize)
                return;
            if (mBytes[mAt] == close) {
                mAt += close == '>' ? 2 : 1;
                return;
            }
            const std::string_view word = peekWord();
            if (word == "endobj" || word == "stream" || word == "endstream" || word == "obj")
                return;
            const std::size_t before = mAt;
            Object item = object(depth + 1);
            if (mAt == before)
                ++mAt;
            into.items.push_back(std::move(item));
        }
    }

    // An array or a dictionary nested too deep is passed over, without a call for each level, up
    // to its end or to the end of the object.
    void skipNested() {
        constexpr std::string_view kEnd = "endobj";
        std::size_t open = 0;
        while (mAt < mSize) {
            const UInt8 c = mBytes[mAt];
            if (c == 'e' && std::string_view(reinterpret_cast<const char*>(mBytes + mAt),
                                             std::min(kEnd.size(), mSize - mAt)) == kEnd)
                return;
            if (c == '(') {
                skipLiteralString();
                continue;
            }
            const bool pair = mAt + 1 < mSize && mBytes[mAt + 1] == c;
            if (c == '[' || (c == '<' && pair)) {
                ++open;
            } else if ((c == ']' || (c == '>' && pair)) && open > 0 && --open == 0) {
                mAt += c == ']' ? 1 : 2;
                return;
            }
            mAt += (c == '<' || c == '>') && pair ? 2 : 1;
        }
    }

    Object numberOrReference() {
        Object made;
        made.kind = Object::Kind::kNumber;
        const std::size_t start = mAt;
        while (mAt < mSize &&
               (isDigit(mBytes[mAt]) || mBytes[mAt] == '+' || mBytes[mAt] == '-' || mBytes[mAt] == '.'))
            ++mAt;
        const std::string text(reinterpret_cast<const char*>(mBytes + start), mAt - start);
        made.number = std::strtod(text.c_str(), nullptr);
        const bool whole = text.find_first_not_of("0123456789") == std::string::npos && text.size() < 10;
        if (!whole)
            return made;
        const std::size_t after = mAt;
        const std::optional<std::uint64_t> generation = takeWhole();
        if (generation && takeWord("R")) {
            made.kind = Object::Kind::kReference;
            made.reference = static_cast<std::uint32_t>(made.number);
            return made;
        }
        mAt = after;
        return made;
    }

    const UInt8* mBytes;
    std::size_t mSize;
    std::size_t mAt;
    std::size_t& mBudget; // the document's
};

// ---- streams

// The bytes of a stream inflated, when its only filter is FlateDecode (or it has none), with the
// PNG predictors cross-reference streams use undone; nothing when it is anything else or grows
// past the bound.
std::optional<std::vector<UInt8>> decodedStream(const Object& stream, const UInt8* file,
                                                std::size_t& budget) {
    const Object* filter = stream.find("Filter");
    if (filter != nullptr && filter->is(Object::Kind::kArray) && filter->items.size() == 1)
        filter = &filter->items[0];
    std::vector<UInt8> out;
    const UInt8* data = file + stream.dataStart;
    if (filter == nullptr) {
        out.assign(data, data + stream.dataLength);
    } else if (filter->isName("FlateDecode")) {
        z_stream inflater{};
        if (inflateInit(&inflater) != Z_OK)
            throw std::bad_alloc();
        inflater.next_in = const_cast<Bytef*>(data);
        inflater.avail_in = static_cast<uInt>(std::min<std::size_t>(stream.dataLength, UINT32_MAX));
        UInt8 chunk[16384];
        int result = Z_OK;
        const std::size_t most = std::min(kMostInflatedBytes, budget);
        while (result == Z_OK && out.size() <= most) {
            inflater.next_out = chunk;
            inflater.avail_out = sizeof chunk;
            result = inflate(&inflater, Z_NO_FLUSH);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - inflater.avail_out));
            if (result == Z_BUF_ERROR && inflater.avail_in == 0)
                break; // a stream cut short: what came out is kept
        }
        inflateEnd(&inflater);
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (out.size() > most)
            return std::nullopt;
        budget -= out.size();
    } else {
        return std::nullopt;
    }
    const Object* parameters = stream.find("DecodeParms");
    if (parameters != nullptr && parameters->is(Object::Kind::kArray) && parameters->items.size() == 1)
        parameters = &parameters->items[0];
    const Object* predictor = parameters != nullptr ? parameters->find("Predictor") : nullptr;
    if (predictor == nullptr || predictor->number < 10)
        return out;
    const Object* columns = parameters->find("Columns");
    const std::size_t rowBytes = columns != nullptr && columns->number >= 1 && columns->number < 65536
                                     ? static_cast<std::size_t>(columns->number)
                                     : 1;
    std::vector<UInt8> rows;
    std::vector<UInt8> above(rowBytes, 0);
    for (std::size_t at = 0; at + 1 + rowBytes <= out.size(); at += 1 + rowBytes) {
        const UInt8 type = out[at];
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i > 0 ? rows[rows.size() - 1] : 0;
            const int up = above[i];
            const int upLeft = i > 0 ? above[i - 1] : 0;
            int value = out[at + 1 + i];
            if (type == 1) {
                value += left;
            } else if (type == 2) {
                value += up;
            } else if (type == 3) {
                value += (left + up) / 2;
            } else if (type == 4) {
                const int p = left + up - upLeft;
                const int pa = std::abs(p - left);
                const int pb = std::abs(p - up);
                const int pc = std::abs(p - upLeft);
                value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            rows.push_back(static_cast<UInt8>(value));
        }
        std::copy(rows.end() - static_cast<std::ptrdiff_t>(rowBytes), rows.end(), above.begin());
    }
    return rows;
}

// ---- the document's objects

class Document {
public:
    Document(const UInt8* bytes, std::size_t size)
        : mBytes(bytes), mSize(size), mBudget(kMostPassesOverTheFile * size + kMostInflatedBytes) {
        readCrossReferences();
        if (mRoot == 0 || mEntries.empty())
            rebuild();
    }

    std::uint32_t root() const { return mRoot; }
    // A stream's bytes as the file holds them.
    std::span<const UInt8> data(const Object& stream) const {
        if (!stream.is(Object::Kind::kStream) || stream.dataStart > mSize)
            return {};
        return {mBytes + stream.dataStart, std::min(stream.dataLength, mSize - stream.dataStart)};
    }

    // The object a value stands for: the value itself, or the object its reference leads to
    // (null for one that is missing).
    const Object* resolve(const Object* value) {
        for (int hop = 0; value != nullptr && value->is(Object::Kind::kReference); ++hop)
            value = hop < kMostReferenceHops ? object(value->reference) : nullptr;
        return value;
    }

    // Objects once read stay where they are while the document lives; one that cannot be found is
    // looked for again once the cross-references are made anew, then taken as missing.
    const Object* object(std::uint32_t number) {
        if (const auto known = mObjects.find(number); known != mObjects.end())
            return known->second.get();
        std::optional<Object> found = located(number);
        if (!found && !mRebuilt) {
            rebuild();
            found = located(number);
        }
        auto& kept = mObjects[number];
        if (found)
            kept = std::make_unique<Object>(std::move(*found));
        return kept.get();
    }

private:
    struct Entry {
        bool inUse = false;
        bool compressed = false;
        std::uint64_t offset = 0; // in the file, or the object stream's number
        std::uint32_t index = 0;  // in the object stream
    };

    // An object stream decoded: its bytes and where each of its objects starts.
    struct ObjectStream {
        std::vector<UInt8> bytes;
        std::vector<std::pair<std::uint32_t, std::size_t>> starts;
    };

    std::optional<Object> located(std::uint32_t number) {
        const auto entry = mEntries.find(number);
        if (entry == mEntries.end() || !entry->second.inUse)
            return std::nullopt;
        if (!entry->second.compressed)
            return indirectAt(entry->second.offset, number);
        const ObjectStream* stream = objectStream(static_cast<std::uint32_t>(entry->second.offset));
        if (stream == nullptr || entry->second.index >= stream->starts.size() ||
            stream->starts[entry->second.index].first != number)
            return std::nullopt;
        Reader reader =
            readerOf(stream->bytes.data(), stream->bytes.size(), stream->starts[entry->second.index].second);
        return reader.object();
    }

    // "N G obj" and the object after it at the offset, with a stream's bytes placed.
    std::optional<Object> indirectAt(std::uint64_t offset, std::uint32_t number) {
        if (offset >= mSize)
            return std::nullopt;
        Reader reader = readerOf(mBytes, mSize, static_cast<std::size_t>(offset));
        const auto found = reader.takeWhole();
        if (!found || *found != number || !reader.takeWhole() || !reader.takeWord("obj"))
            return std::nullopt;
        Object made = reader.object();
        if (made.is(Object::Kind::kDictionary) && reader.takeWord("stream"))
            placeStream(made, reader);
        return made;
    }

    // A stream's bytes start after the end of line that follows "stream" and run for /Length
    // bytes, or up to "endstream" where the length is missing or wrong.
    void placeStream(Object& stream, Reader& reader) {
        std::size_t start = reader.at();
        if (start < mSize && mBytes[start] == '\r')
            ++start;
        if (start < mSize && mBytes[start] == '\n')
            ++start;
        stream.kind = Object::Kind::kStream;
        stream.dataStart = start;
        const Object* length = stream.find("Length");
        if (length != nullptr && length->is(Object::Kind::kNumber) && length->number >= 0 &&
            length->number <= static_cast<double>(mSize - start)) {
            const auto count = static_cast<std::size_t>(length->number);
            Reader after = readerOf(mBytes, mSize, start + count);
            if (after.takeWord("endstream")) {
                stream.dataLength = count;
                return;
            }
        }
        Reader search = readerOf(mBytes, mSize, start);
        search.find("endstream");
        stream.dataLength = search.at() - start;
    }

    const ObjectStream* objectStream(std::uint32_t number) {
        if (const auto known = mStreams.find(number); known != mStreams.end())
            return known->second ? &*known->second : nullptr;
        auto& kept = mStreams[number];
        const auto entry = mEntries.find(number);
        if (entry == mEntries.end() || !entry->second.inUse || entry->second.compressed)
            return nullptr;
        std::optional<Object> stream = indirectAt(entry->second.offset, number);
        if (!stream || !stream->is(Object::Kind::kStream))
            return nullptr;
        std::optional<std::vector<UInt8>> bytes = decodedStream(*stream, mBytes, mBudget);
        const Object* count = stream->find("N");
        const Object* first = stream->find("First");
        if (!bytes || count == nullptr || first == nullptr || !(first->number >= 0) ||
            first->number > static_cast<double>(bytes->size()))
            return nullptr;
        ObjectStream decoded;
        decoded.bytes = std::move(*bytes);
        Reader header = readerOf(decoded.bytes.data(), decoded.bytes.size(), 0);
        const auto firstAt = static_cast<std::size_t>(first->number);
        for (double i = 0; i < count->number; ++i) {
            const auto object = header.takeWhole();
            const auto offset = header.takeWhole();
            if (!object || !offset || *offset > decoded.bytes.size() - firstAt)
                break;
            decoded.starts.emplace_back(static_cast<std::uint32_t>(*object), firstAt + *offset);
        }
        kept = std::move(decoded);
        return &*kept;
    }

    void addEntry(std::uint64_t number, const Entry& entry) {
        if (number <= UINT32_MAX)
            mEntries.emplace(static_cast<std::uint32_t>(number), entry); // the newest section's stays
    }

    void takeTrailer(const Object& trailer) {
        const Object* root = trailer.find("Root");
        if (mRoot == 0 && root != nullptr && root->is(Object::Kind::kReference))
            mRoot = root->reference;
    }

    // From the last startxref back through each section's /Prev, the newest definitions first.
    void readCrossReferences() {
        const std::size_t tail = mSize > 1024 ? mSize - 1024 : 0;
        std::optional<std::uint64_t> offset;
        for (Reader reader = readerOf(mBytes, mSize, tail); reader.find("startxref");
             reader.seek(reader.at() + 9)) {
            Reader number = readerOf(mBytes, mSize, reader.at() + 9);
            offset = number.takeWhole();
        }
        std::unordered_set<std::uint64_t> read;
        for (int section = 0; offset && *offset < mSize && section < kMostSections; ++section) {
            if (!read.insert(*offset).second)
                return;
            Reader reader = readerOf(mBytes, mSize, static_cast<std::size_t>(*offset));
            std::optional<Object> trailer =
                reader.takeWord("xref") ? crossReferenceTable(reader) : crossReferenceStream(*offset);
            if (!trailer)
                return;
            takeTrailer(*trailer);
            const Object* hybrid = trailer->find("XRefStm");
            if (hybrid != nullptr && hybrid->number >= 0 &&
                read.insert(static_cast<std::uint64_t>(hybrid->number)).second)
                crossReferenceStream(static_cast<std::uint64_t>(hybrid->number));
            const Object* previous = trailer->find("Prev");
            offset.reset();
            if (previous != nullptr && previous->is(Object::Kind::kNumber) && previous->number >= 0)
                offset = static_cast<std::uint64_t>(previous->number);
        }
    }

    std::optional<Object> crossReferenceTable(Reader& reader) {
        for (;;) {
            const auto first = reader.takeWhole();
            const auto count = reader.takeWhole();
            if (!first || !count)
                break;
            for (std::uint64_t i = 0; i < *count; ++i) {
                const auto offset = reader.takeWhole();
                const auto generation = reader.takeWhole();
                const std::string_view kind = reader.peekWord();
                if (!offset || !generation || (kind != "n" && kind != "f"))
                    return std::nullopt;
                reader.takeWord(kind);
                addEntry(*first + i, Entry{kind == "n", false, *offset, 0});
            }
        }
        if (!reader.takeWord("trailer"))
            return std::nullopt;
        Object trailer = reader.object();
        if (!trailer.is(Object::Kind::kDictionary))
            return std::nullopt;
        return trailer;
    }

    std::optional<Object> crossReferenceStream(std::uint64_t offset) {
        Reader reader =
            readerOf(mBytes, mSize, static_cast<std::size_t>(std::min<std::uint64_t>(offset, mSize)));
        const auto number = reader.takeWhole();
        if (!number || *number > UINT32_MAX)
            return std::nullopt;
        std::optional<Object> stream = indirectAt(offset, static_cast<std::uint32_t>(*number));
        const Object* widths = stream ? stream->find("W") : nullptr;
        if (!stream || !stream->is(Object::Kind::kStream) || widths == nullptr || widths->items.size() != 3)
            return std::nullopt;
        std::size_t width[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(widths->items[i].number >= 0 && widths->items[i].number <= 8))
                return std::nullopt;
            width[i] = static_cast<std::size_t>(widths->items[i].number);
        }
        const std::size_t rowBytes = width[0] + width[1] + width[2];
        const std::optional<std::vector<UInt8>> rows = decodedStream(*stream, mBytes, mBudget);
        if (!rows || rowBytes == 0)
            return std::nullopt;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
        if (const Object* index = stream->find("Index"); index != nullptr) {
            for (std::size_t i = 0; i + 1 < index->items.size(); i += 2)
                if (index->items[i].number >= 0 && index->items[i + 1].number >= 0)
                    ranges.emplace_back(static_cast<std::uint64_t>(index->items[i].number),
                                        static_cast<std::uint64_t>(index->items[i + 1].number));
        } else if (const Object* size = stream->find("Size"); size != nullptr && size->number >= 0) {
            ranges.emplace_back(0, static_cast<std::uint64_t>(size->number));
        }
        const auto field = [&](std::size_t row, std::size_t at, std::size_t bytes, std::uint64_t otherwise) {
            if (bytes == 0)
                return otherwise;
            std::uint64_t value = 0;
            for (std::size_t i = 0; i < bytes; ++i)
                value = value << 8 | (*rows)[row * rowBytes + at + i];
            return value;
        };
        std::size_t row = 0;
        for (const auto& [first, count] : ranges) {
            for (std::uint64_t i = 0; i < count && (row + 1) * rowBytes <= rows->size(); ++i, ++row) {
                const std::uint64_t type = field(row, 0, width[0], 1);
                const std::uint64_t second = field(row, width[0], width[1], 0);
                const std::uint64_t third = field(row, width[0] + width[1], width[2], 0);
                if (type == 0 || type == 1)
                    addEntry(first + i, Entry{type == 1, false, second, 0});
                else if (type == 2 && third <= UINT32_MAX)
                    addEntry(first + i, Entry{true, true, second, static_cast<std::uint32_t>(third)});
            }
        }
        return stream;
    }

    // Cross-references made again from the objects themselves ("N G obj" wherever a line starts
    // so, the last one of a number counting) and the objects of every object stream, as readers
    // do for a file whose tables are missing or wrong.
    void rebuild() {
        mRebuilt = true;
        mEntries.clear();
        mStreams.clear();
        std::vector<std::uint32_t> objectStreams;
        for (std::size_t at = 0; at < mSize; ++at) {
            if (!isDigit(mBytes[at]) || (at > 0 && !isSpace(mBytes[at - 1])))
                continue;
            Reader reader = readerOf(mBytes, mSize, at);
            const auto number = reader.takeWhole();
            if (!number || !reader.takeWhole() || !reader.takeWord("obj") || *number > UINT32_MAX)
                continue;
            mEntries[static_cast<std::uint32_t>(*number)] = Entry{true, false, at, 0};
            const Object head = reader.object();
            const Object* type = head.find("Type");
            if (type != nullptr && type->isName("ObjStm"))
                objectStreams.push_back(static_cast<std::uint32_t>(*number));
            if (mRoot == 0 && type != nullptr && type->isName("Catalog"))
                mRoot = static_cast<std::uint32_t>(*number);
            at = std::max(at, reader.at() - 1);
        }
        for (Reader reader = readerOf(mBytes, mSize, 0); reader.find("trailer");
             reader.seek(reader.at() + 7)) {
            Reader dictionary = readerOf(mBytes, mSize, reader.at() + 7);
            const Object trailer = dictionary.object();
            if (const Object* root = trailer.find("Root");
                root != nullptr && root->is(Object::Kind::kReference))
                mRoot = root->reference;
        }
        for (const std::uint32_t stream : objectStreams) {
            const ObjectStream* decoded = objectStream(stream);
            for (std::size_t i = 0; decoded != nullptr && i < decoded->starts.size(); ++i)
                mEntries.emplace(decoded->starts[i].first,
                                 Entry{true, true, stream, static_cast<std::uint32_t>(i)});
        }
    }

    Reader readerOf(const UInt8* bytes, std::size_t size, std::size_t at) {
        return Reader(bytes, size, at, mBudget);
    }

    const UInt8* mBytes;
    std::size_t mSize;
    std::size_t mBudget; // bytes reading may still pass over or inflate
    std::uint32_t mRoot = 0;
    bool mRebuilt = false;
    std::unordered_map<std::uint32_t, Entry> mEntries;
    std::unordered_map<std::uint32_t, std::unique_ptr<Object>> mObjects;
    std::unordered_map<std::uint32_t, std::optional<ObjectStream>> mStreams;
};

// ---- the page's demand

// The last of a stream's filters, which the image's pixels come out of.
const Object* lastFilter(const Object& stream) {
    const Object* filter = stream.find("Filter");
    if (filter != nullptr && filter->is(Object::Kind::kArray))
        return filter->items.empty() ? nullptr : &filter->items.back();
    return filter;
}

// The components of a progressive JPEG (whose decoder keeps every block's coefficients until the
// last scan), from its frame header; none for a JPEG of one scan. Markers are read up to the
// first scan.
std::size_t progressiveComponents(std::span<const UInt8> jpeg) {
    for (std::size_t at = 2; at + 4 <= jpeg.size();) {
        if (jpeg[at] != 0xFF) {
            ++at;
            continue;
        }
        const UInt8 marker = jpeg[at + 1];
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return 0;
        const bool progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        if (progressive)
            return at + 9 < jpeg.size() ? jpeg[at + 9] : 4;
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    return 0;
}

// What the image's decoder holds beside the decoded pixels, in bytes a pixel: a progressive
// JPEG's coefficients (two bytes a sample; a JPEG behind another filter is taken as progressive,
// of three samples), a JPEG 2000 picture decoded whole (four bytes a sample of up to four).
std::size_t decoderBytesPerPixel(const Object& image, std::span<const UInt8> data) {
    const Object* filter = lastFilter(image);
    if (filter != nullptr && filter->isName("JPXDecode"))
        return 16;
    if (filter == nullptr || !filter->isName("DCTDecode"))
        return 0;
    const Object* all = image.find("Filter");
    const bool alone = all == filter || (all != nullptr && all->items.size() == 1);
    return 2 * (alone ? progressiveComponents(data) : 3);
}

struct Cost {
    std::size_t area = 0;  // images of the visible area
    std::size_t image = 0; // bytes of the largest image

    void widen(const Cost& other) {
        area = std::max(area, other.area);
        image = std::max(image, other.image);
    }
};

class Demand {
public:
    explicit Demand(Document& document) : mDocument(document) {}

    // What drawing content with these resources may hold, with what encloses it.
    Cost ofResources(const Object* resources) {
        resources = mDocument.resolve(resources);
        if (resources == nullptr || !resources->isDictionary())
            return {};
        if (const auto known = mKnown.find(resources); known != mKnown.end())
            return known->second;
        if (mOpen.size() >= kMostFormNesting || !mOpen.insert(resources).second || ++mVisits > kMostVisits) {
            ++mCuts;
            return {};
        }
        const std::size_t cutsBefore = mCuts;
        Cost masks;
        bool anyMask = false;
        Cost others;
        for (const char* kind : {"XObject", "ExtGState", "Pattern", "Font"}) {
            const Object* named = mDocument.resolve(resources->find(kind));
            if (named == nullptr || !named->isDictionary())
                continue;
            for (std::size_t i = 1; i < named->items.size(); i += 2) {
                const Object* value = mDocument.resolve(&named->items[i]);
                if (value == nullptr)
                    continue;
                if (std::string_view(kind) == "ExtGState") {
                    const std::optional<Cost> mask = softMask(*value, resources);
                    if (mask) {
                        masks.widen(*mask);
                        anyMask = true;
                    }
                } else {
                    others.widen(ofResource(kind, *value, resources));
                }
            }
        }
        // A soft mask may still be in force while anything else here draws.
        others.area += anyMask ? std::size_t{1} : std::size_t{0};
        others.widen(masks);
        mOpen.erase(resources);
        // What was cut short by what encloses it this time is no answer for other places.
        if (mCuts == cutsBefore)
            mKnown.emplace(resources, others);
        return others;
    }

    // The page's own content and its annotations' appearances.
    Cost ofPage(const Object& page, const Object* resources) {
        Cost cost = ofResources(resources);
        const Object* annotations = mDocument.resolve(page.find("Annots"));
        for (std::size_t i = 0; annotations != nullptr && i < annotations->items.size(); ++i) {
            const Object* annotation = mDocument.resolve(&annotations->items[i]);
            const Object* appearances =
                annotation != nullptr ? mDocument.resolve(annotation->find("AP")) : nullptr;
            const Object* normal =
                appearances != nullptr ? mDocument.resolve(appearances->find("N")) : nullptr;
            if (normal == nullptr)
                continue;
            if (normal->is(Object::Kind::kStream)) {
                cost.widen(form(*normal, resources));
                continue;
            }
            for (std::size_t j = 1; normal->isDictionary() && j < normal->items.size(); j += 2)
                if (const Object* state = mDocument.resolve(&normal->items[j]); state != nullptr)
                    cost.widen(form(*state, resources));
        }
        return cost;
    }

private:
    Cost ofResource(std::string_view kind, const Object& value, const Object* enclosing) {
        if (kind == "XObject") {
            const Object* subtype = value.find("Subtype");
            if (subtype != nullptr && subtype->isName("Image"))
                return {0, imageBytes(value)};
            return form(value, enclosing);
        }
        if (kind == "Pattern") {
            const Object* type = value.find("PatternType");
            if (type == nullptr || type->number != 1)
                return {};
            Cost cell = ofResources(ownOr(value, enclosing)); // tiling: its cell is an image of its own
            cell.area += 1;
            return cell;
        }
        const Object* subtype = value.find("Subtype"); // a font: Type 3 glyphs draw as content
        if (subtype == nullptr || !subtype->isName("Type3"))
            return {};
        return ofResources(ownOr(value, enclosing));
    }

    // A form drawn as a transparency group holds an image of the area while it draws (a knockout
    // group one more, for its shape).
    Cost form(const Object& value, const Object* enclosing) {
        if (!value.is(Object::Kind::kStream))
            return {};
        // The renderer draws no form inside itself.
        if (!mOpenForms.insert(&value).second) {
            ++mCuts;
            return {};
        }
        Cost cost = ofResources(ownOr(value, enclosing));
        mOpenForms.erase(&value);
        const Object* group = mDocument.resolve(value.find("Group"));
        if (group != nullptr && group->isDictionary()) {
            const Object* knockout = group->find("K");
            cost.area += knockout != nullptr && knockout->isTrue() ? std::size_t{2} : std::size_t{1};
        }
        return cost;
    }

    // A soft mask draws its form as a group, then makes its luminosity beside it: two images.
    std::optional<Cost> softMask(const Object& state, const Object* enclosing) {
        const Object* mask = mDocument.resolve(state.find("SMask"));
        if (mask == nullptr || !mask->isDictionary())
            return std::nullopt;
        const Object* group = mDocument.resolve(mask->find("G"));
        if (group == nullptr || !group->is(Object::Kind::kStream))
            return std::nullopt;
        Cost cost = ofResources(ownOr(*group, enclosing));
        cost.area = std::max<std::size_t>(cost.area + 1, 2);
        return cost;
    }

    // A content stream without resources of its own draws with those of what encloses it.
    const Object* ownOr(const Object& holder, const Object* enclosing) {
        const Object* own = mDocument.resolve(holder.find("Resources"));
        return own != nullptr && own->isDictionary() ? own : enclosing;
    }

    std::size_t imageBytes(const Object& image) {
        const auto side = [](const Object* value) {
            return value != nullptr && value->number > 0 ? std::min(value->number, kMostImageSide) : 0.0;
        };
        const auto pixels = static_cast<std::size_t>(side(image.find("Width")) * side(image.find("Height")));
        std::size_t bytes = (4 + decoderBytesPerPixel(image, mDocument.data(image))) * pixels;
        const Object* mask = mDocument.resolve(image.find("SMask"));
        if (mask != nullptr && mask->is(Object::Kind::kStream) && mask != &image)
            bytes += 4 * static_cast<std::size_t>(side(mask->find("Width")) * side(mask->find("Height")));
        return bytes;
    }

    Document& mDocument;
    std::unordered_map<const Object*, Cost> mKnown;
    std::unordered_set<const Object*> mOpen;      // resources being read, outermost first
    std::unordered_set<const Object*> mOpenForms; // forms being drawn
    std::size_t mCuts = 0;                        // readings cut short by what enclosed them
    std::size_t mVisits = 0;
};

// The page at the index in the page tree (leaves in order), and the resources it inherits where
// it has none of its own.
struct FoundPage {
    const Object* page = nullptr;
    const Object* resources = nullptr;
};

FoundPage findPage(Document& document, const Object* node, const Object* inherited, std::size_t& index,
                   std::unordered_set<const Object*>& seen, int depth) {
    node = document.resolve(node);
    if (node == nullptr || !node->isDictionary() || depth > kMostNesting || !seen.insert(node).second)
        return {};
    const Object* own = document.resolve(node->find("Resources"));
    const Object* resources = own != nullptr && own->isDictionary() ? own : inherited;
    const Object* kids = document.resolve(node->find("Kids"));
    if (kids == nullptr || !kids->is(Object::Kind::kArray)) {
        if (index-- == 0)
            return {node, resources};
        return {};
    }
    for (const Object& kid : kids->items) {
        const FoundPage found = findPage(document, &kid, resources, index, seen, depth + 1);
        if (found.page != nullptr)
            return found;
        if (seen.size() > kMostVisits)
            return {};
    }
    return {};
}

} // namespace

PageDemand pageDemand(const UInt8* bytes, std::size_t size, std::size_t pageIndex) {
    PageDemand demand;
    if (bytes == nullptr || size == 0)
        return demand;
    Document document(bytes, size);
    const Object* catalog = document.object(document.root());
    if (catalog == nullptr)
        return demand;
    std::unordered_set<const Object*> seen;
    std::size_t index = pageIndex;
    const FoundPage found = findPage(document, catalog->find("Pages"), nullptr, index, seen, 0);
    if (found.page == nullptr)
        return demand;
    Demand walk(document);
    const Cost cost = walk.ofPage(*found.page, found.resources);
    demand.areaImages = cost.area;
    demand.imageBytes = cost.image;
    return demand;
}

} // namespace pdfpagedemand
