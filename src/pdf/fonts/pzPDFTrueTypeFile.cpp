/*
 * Finds TrueType fonts through fontconfig, parses their files and packs them with zlib. A request
 * for a family and style goes through locate(), which remembers fontconfig's answers, to read(),
 * which keeps parsed files by path and version. The parsing constructor checks the table directory
 * and then fills the metrics, the character map and the glyph names. The table readers depend on
 * their order, since units per em, glyph count and metric count are stored by one and used by
 * later ones. Both caches are shared by the whole process, each behind its own mutex.
 */
#include "pdf/fonts/pzPDFTrueTypeFile.h"

#include "pdf/encodings/pzPDFFontEncoding.h"

#include "linux/FontConfiguration.h"
#include "linux/ReadableFile.h"
#include "linux/RecentlyUsedMap.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cwctype>
#include <mutex>

#include <zlib.h>

namespace Trelvin {

namespace {

// Bounded big-endian reads: anything outside the bytes reads as 0 and marks the reader.
class Reader {
public:
    // Keeps a reference, not a copy: the bytes must outlive the reader. mOk never returns to true,
    // so one check after several reads covers them all.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : mBytes(bytes) {}
    // The count is compared with what is left after offset, because offset + count could wrap
    // around for huge values and pass.
    bool has(std::size_t offset, std::size_t count) const {
        return offset <= mBytes.size() && count <= mBytes.size() - offset;
    }
    std::uint32_t u8(std::size_t at) { return has(at, 1) ? mBytes[at] : bad(); }
    std::uint32_t u16(std::size_t at) { return has(at, 2) ? (std::uint32_t{mBytes[at]} << 8) | mBytes[at + 1] : bad(); }
    // The cast through 16 bits restores the sign: 0xFF38 reads as -200.
    std::int32_t s16(std::size_t at) { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) { return has(at, 4) ? (u16(at) << 16) | u16(at + 2) : bad(); }
    // Signed 16.16 fixed point: 0xFFF30000 is -851968, which divided by 65536 gives -13.0.
    double fixed(std::size_t at) { return static_cast<std::int32_t>(u32(at)) / 65536.0; }
    bool ok() const { return mOk; }

private:
    std::uint32_t bad() {
        mOk = false;
        return 0;
    }
    const std::vector<std::uint8_t>& mBytes;
    bool mOk = true;
};

// Compares without regard to case, so a request for VERDANA accepts Verdana. The cast to unsigned
// char matters: towlower() must not get a negative value from a byte above 0x7F.
bool sameFamily(const std::wstring& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A PostScript name holds letters and digits only.
std::string lettersAndDigits(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            kept += c;
    return kept;
}

// What a variable font's instances' PostScript names start with, where an instance has none of
// its own: the prefix the font gives for them, else its typographic family, else its family.
std::string instancePrefix(const std::map<std::uint32_t, std::string>& names) {
    // A name without a single letter or digit counts as absent, and the next number in the order
    // 25, 16, 1 is tried.
    for (const std::uint32_t id : {25u, 16u, 1u}) {
        const auto found = names.find(id);
        if (found != names.end() && !lettersAndDigits(found->second).empty())
            return lettersAndDigits(found->second);
    }
    return {};
}

// Encodes the text as UTF-8 for fontconfig: 0xE9, for instance, becomes the two bytes C3 A9.
std::string narrow(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

// The packed bytes and the flag that lets them be made once. Behind a shared_ptr they can be
// filled even from a const method, as the constness of the pointer does not reach what it points
// to.
struct pzPDFTrueTypeFile::Compressed {
    std::once_flag mOnce;
    std::string mBytes;
};

// Stands for a file that could not be decoded: it carries the error and parses nothing, so no
// metrics are read from it.
pzPDFTrueTypeFile::pzPDFTrueTypeFile(std::vector<std::uint8_t> bytes, const char* error)
    : mBytes(std::move(bytes)), mError(error), mCompressed(std::make_shared<Compressed>()) {}

pzPDFTrueTypeFile::pzPDFTrueTypeFile(std::vector<std::uint8_t> bytes)
    : mBytes(std::move(bytes)), mCompressed(std::make_shared<Compressed>()) {
    readDirectory();
    // head and OS/2 are not on this list: a font without them is still parsed, and their readers
    // return at once.
    for (const char* tag : {"name", "cmap", "maxp", "hmtx", "hhea", "post"})
        if (!hasTable(tag))
            fail("Invalid font file: a required table is missing");
    // Past this point readers index mTables without looking whether the tables listed above exist,
    // so a font that lacks one must not get there.
    if (!mError.empty())
        return;
    // Order counts here: readHead() sets the units per em for the scaling in readOS2(),
    // readHhea(), readHmtx() and readPost(), while readMaxp() and readHhea() set the glyph and
    // metric counts for readHmtx(). An error found by readHead() does not stop the rest.
    readHead();
    readName();
    readOS2();
    readCmap();
    readMaxp();
    readHhea();
    readHmtx();
    readPost();
}

// Turns font units into thousandths of the em, rounding half away from zero. With 2048 units per
// em, -212 gives -103.52, the subtraction makes it -104.02 and the cast cuts that to -104; adding
// 0.5 whatever the sign would end at -103. unitsPerEm must not be 0.
std::int32_t pzPDFTrueTypeFile::scale(std::int32_t value, std::uint32_t unitsPerEm) {
    const double scaled = value * (1000.0 / unitsPerEm);
    return static_cast<std::int32_t>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}

bool pzPDFTrueTypeFile::hasAllTablesForEmbedding() const {
    // Tags are four bytes long, so the one for cvt carries a trailing space; without it the lookup
    // would fail.
    for (const char* tag : {"head", "hhea", "loca", "maxp", "cvt ", "prep", "glyf", "hmtx", "fpgm"})
        if (!hasTable(tag))
            return false;
    return true;
}

void pzPDFTrueTypeFile::readDirectory() {
    Reader in(mBytes);
    const std::uint32_t count = in.u16(4);
    // The header takes 12 bytes and each record 16, so 17 tables need 12 + 272 = 284 bytes.
    // Checking them all here is what allows the direct access to mBytes in the loop.
    if (!in.ok() || !in.has(12, std::size_t{16} * count))
        return fail("Invalid font file: short table directory");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 12 + std::size_t{16} * i;
        const std::string tag(reinterpret_cast<const char*>(&mBytes[at]), 4);
        const Table table{in.u32(at + 8), in.u32(at + 12)};
        // A stored table therefore lies wholly inside the file, though it can still be too short
        // for the fields its reader wants.
        if (!in.has(table.mOffset, table.mLength))
            return fail("Invalid font file: a table lies outside the file");
        // A tag listed twice keeps its last entry.
        mTables[tag] = table;
    }
}

void pzPDFTrueTypeFile::readHead() {
    if (!hasTable("head"))
        return;
    Reader in(mBytes);
    const std::size_t at = mTables["head"].mOffset;
    const std::uint32_t unitsPerEm = in.u16(at + 18);
    // unitsPerEm becomes the divisor in scale(), so 0 has to be kept out. On failure mUnitsPerEm
    // and the box are left untouched.
    if (!in.ok() || mTables["head"].mLength < 54 || unitsPerEm < 16 || unitsPerEm > 16384)
        return fail("Invalid font file: unusable head table");
    mUnitsPerEm = unitsPerEm;
    for (std::size_t i = 0; i < 4; ++i)
        mBBox[i] = scale(in.s16(at + 36 + 2 * i), mUnitsPerEm);
    mHasBBox = true;
    mIndexToLocFormat = static_cast<std::uint32_t>(in.s16(at + 50));
}

std::map<std::uint32_t, std::string> pzPDFTrueTypeFile::readNames() const {
    // The English names of Windows and the Roman ones of the Mac, whichever the table lists first for
    // each number (its records sort the Mac's first); their text as single bytes.
    std::map<std::uint32_t, std::string> names;
    Reader in(mBytes);
    // at() throws when the tag is absent; the constructor's check of the required tables rules
    // that out.
    const Table table = mTables.at("name");
    const std::size_t at = table.mOffset;
    const std::uint32_t count = in.u16(at + 2);
    const std::size_t storage = at + in.u16(at + 4);
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        const std::size_t record = at + 6 + std::size_t{12} * i;
        // A record must end within the table as well as the file. A count that promises too many
        // ends the loop here, and the names found so far are kept.
        if (!in.has(record, 12) || record + 12 > at + table.mLength)
            break;
        const std::uint32_t platform = in.u16(record), encoding = in.u16(record + 2);
        const std::uint32_t language = in.u16(record + 4), nameID = in.u16(record + 6);
        const std::uint32_t length = in.u16(record + 8);
        const std::size_t text = storage + in.u16(record + 10);
        const bool mac = platform == 1 && encoding == 0 && language == 0;
        const bool windows = platform == 3 && encoding == 1 && language == 1033;
        // A record whose text lies outside the file is passed over, as one of another platform.
        if ((!mac && !windows) || names.count(nameID) != 0 || !in.has(text, length))
            continue;
        std::string name;
        // Windows text has two bytes per character, high byte first: 00 41 yields A, taken from
        // the odd position. Mac text has one byte per character, so each non-zero byte is taken.
        for (std::uint32_t k = 0; k < length; ++k)
            if (mBytes[text + k] != 0 && (mac || k % 2 == 1))
                name += static_cast<char>(mBytes[text + k]);
        names.emplace(nameID, std::move(name));
    }
    return names;
}

void pzPDFTrueTypeFile::readName() {
    const auto names = readNames();
    // Number 6 is the PostScript name; a font without one leaves mPostScriptName untouched.
    const auto postScript = names.find(6);
    if (postScript != names.end())
        mPostScriptName = postScript->second;
    readInstances(names);
}

void pzPDFTrueTypeFile::readInstances(const std::map<std::uint32_t, std::string>& names) {
    if (!hasTable("fvar"))
        return;
    Reader in(mBytes);
    const Table table = mTables["fvar"];
    const std::size_t at = table.mOffset;
    const std::uint32_t axisCount = in.u16(at + 8), axisSize = in.u16(at + 10);
    const std::uint32_t instanceCount = in.u16(at + 12), instanceSize = in.u16(at + 14);
    // The instances follow directly after the axis records, whose size the table itself states.
    const std::size_t first = at + in.u16(at + 4) + std::size_t{axisCount} * axisSize;
    // A record holds its style's name number, its flags, a coordinate for each axis and, where
    // it is two bytes longer, its PostScript name's number.
    const std::size_t coordinatesEnd = 4 + 4 * std::size_t{axisCount};
    if (!in.ok() || instanceSize < coordinatesEnd)
        return;
    const std::string prefix = instancePrefix(names);
    for (std::uint32_t i = 0; i < instanceCount; ++i) {
        const std::size_t record = first + std::size_t{instanceSize} * i;
        if (record + instanceSize > at + table.mLength || !in.has(record, instanceSize))
            return;
        NamedInstance instance;
        const auto style = names.find(in.u16(record));
        if (style != names.end())
            instance.mStyle = style->second;
        const auto own = instanceSize >= coordinatesEnd + 2 ? names.find(in.u16(record + coordinatesEnd)) : names.end();
        // An instance without a PostScript name of its own gets prefix, hyphen and style: Sample
        // and Semi Bold make Sample-SemiBold.
        if (own != names.end())
            instance.mPostScriptName = own->second;
        else if (!prefix.empty() && !lettersAndDigits(instance.mStyle).empty())
            instance.mPostScriptName = prefix + "-" + lettersAndDigits(instance.mStyle);
        // Added even when its names stayed empty, so that a position in mInstances still matches
        // the instance's place in the table.
        mInstances.push_back(std::move(instance));
    }
}

void pzPDFTrueTypeFile::readOS2() {
    if (!hasTable("OS/2"))
        return;
    Reader in(mBytes);
    const std::size_t at = mTables["OS/2"].mOffset;
    const std::uint32_t version = in.u16(at);
    mAvgWidth = scale(in.s16(at + 2), mUnitsPerEm);
    mWeightClass = in.u16(at + 4);
    mWidthClass = in.u16(at + 6);
    const std::uint32_t fsType = in.u16(at + 8);
    // Embedding is refused only when the bit of value 2 stands without 4 or 8: an fsType of 2
    // refuses, while 0, 6 and 8 allow.
    mEmbeddingAllowed = !((fsType & 2) != 0 && (fsType & (4 | 8)) == 0);
    const std::uint32_t length = mTables["OS/2"].mLength;
    // Older tables end early, so the length decides which fields are read; otherwise bytes of
    // whatever follows the table could be taken for them.
    if (length >= 68) {
        mFirstCharIndex = in.u16(at + 64);
        mLastCharIndex = in.u16(at + 66);
    }
    // These four fields came with version 2 and end at byte 94.
    if (version >= 2 && length >= 94) {
        mXHeight = scale(in.s16(at + 86), mUnitsPerEm);
        mCapHeight = scale(in.s16(at + 88), mUnitsPerEm);
        mDefaultChar = in.u16(at + 90);
        mBreakChar = in.u16(at + 92);
    }
}

void pzPDFTrueTypeFile::readCmap() {
    // The Unicode subtable (3,1) of format 4 serves codes whose glyph names the post table
    // lacks (CFF fonts, "uniXXXX" names).
    Reader in(mBytes);
    const Table table = mTables["cmap"];
    const std::uint32_t count = in.u16(table.mOffset + 2);
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        const std::size_t record = table.mOffset + 4 + std::size_t{8} * i;
        if (in.u16(record) != 3 || in.u16(record + 2) != 1)
            continue;
        // The offset counts from the start of the cmap table, not from the record.
        const std::size_t sub = table.mOffset + in.u32(record + 4);
        if (in.u16(sub) != 4)
            continue;
        // The field holds twice the number of segments.
        const std::uint32_t segments = in.u16(sub + 6) / 2;
        // Four parallel arrays of two-byte values follow the 14-byte header, with two bytes of
        // padding after the first: 3 segments put ends at 14, starts at 22, deltas at 28 and
        // ranges at 34.
        const std::size_t ends = sub + 14, starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
        if (!in.has(ranges, 2 * std::size_t{segments}))
            return;
        // Overlapping segments of a corrupt table could ask for billions of steps; a sound
        // table never maps more than the 65536 code units once.
        std::uint32_t budget = 0x10000;
        for (std::uint32_t s = 0; s < segments; ++s) {
            const std::uint32_t end = in.u16(ends + 2 * s), start = in.u16(starts + 2 * s);
            const std::uint32_t delta = in.u16(deltas + 2 * s), range = in.u16(ranges + 2 * s);
            // 0xFFFF closes the segment list and stands for no character, hence it is not mapped.
            for (std::uint32_t c = start; c <= end && c != 0xFFFF && budget > 0; ++c, --budget) {
                std::uint32_t glyph = 0;
                if (range == 0) {
                    // The sum wraps at 16 bits, which is how a delta can be negative: code 65 with
                    // delta 65507 gives 65572, masked to 36.
                    glyph = (c + delta) & 0xFFFF;
                } else {
                    // A non-zero range counts bytes from its own place in the ranges array to the
                    // glyph of the segment's first code; each later code lies two bytes further. A
                    // place outside the file reads as 0.
                    const std::size_t where = ranges + 2 * s + range + 2 * std::size_t{c - start};
                    glyph = in.u16(where);
                    if (glyph != 0)
                        glyph = (glyph + delta) & 0xFFFF;
                }
                // Glyph 0 is the missing glyph, so such a code stays unmapped. emplace() keeps the
                // first glyph found for a code, should segments overlap.
                if (glyph != 0)
                    mCharToGlyph.emplace(static_cast<char32_t>(c), glyph);
            }
        }
        return;
    }
}

void pzPDFTrueTypeFile::readMaxp() {
    Reader in(mBytes);
    mNumGlyphs = in.u16(mTables["maxp"].mOffset + 4);
}

void pzPDFTrueTypeFile::readHhea() {
    Reader in(mBytes);
    const std::size_t at = mTables["hhea"].mOffset;
    mAscent = scale(in.s16(at + 4), mUnitsPerEm);
    mDescent = scale(in.s16(at + 6), mUnitsPerEm);
    mNumHMetrics = in.u16(at + 34);
}

void pzPDFTrueTypeFile::readHmtx() {
    const Table table = mTables["hmtx"];
    // A full metric takes 4 bytes, the advance first, so a table shorter than hhea claims limits
    // the count.
    const std::uint32_t count = std::min<std::uint32_t>(mNumHMetrics, table.mLength / 4);
    Reader in(mBytes);
    mGlyphWidths.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        mGlyphWidths.push_back(scale(in.s16(table.mOffset + 4 * std::size_t{i}), mUnitsPerEm));
    // Glyphs past the last metric share its advance (how monospaced fonts keep hmtx short);
    // the first glyph's width would give them the missing glyph's box instead.
    if (!mGlyphWidths.empty() && mNumGlyphs > mGlyphWidths.size())
        mGlyphWidths.resize(mNumGlyphs, mGlyphWidths.back());
}

void pzPDFTrueTypeFile::readPost() {
    Reader in(mBytes);
    const Table table = mTables["post"];
    const std::size_t at = table.mOffset;
    const double version = in.fixed(at);
    mItalicAngle = in.fixed(at + 4);
    mUnderlinePosition = scale(in.s16(at + 8), mUnitsPerEm);
    mUnderlineThickness = scale(in.s16(at + 10), mUnitsPerEm);
    mFixedPitch = in.u32(at + 12) != 0;
    // Version 1.0 stores no names: glyphs 0 to 257 have the standard Macintosh ones, in order.
    if (std::fabs(version - 1.0) < 0.0001) {
        for (std::uint32_t i = 0; i < 258; ++i)
            mGlyphNames[pzPDFFontEncoding::kMacGlyphNames[i]] = i;
        return;
    }
    // Version 3.0, for one, gives no glyph names, and mGlyphNames gets no entries.
    if (std::fabs(version - 2.0) >= 0.0001)
        return;
    const std::uint32_t glyphs = in.u16(at + 32);
    const std::size_t indices = at + 34;
    if (!in.has(indices, 2 * std::size_t{glyphs}))
        return;
    // Indices below 258 mean standard names, those from 258 up the strings stored after the index
    // array. The largest one tells how many strings to read: 260 asks for 260 - 257 = 3.
    std::uint32_t largest = 0;
    for (std::uint32_t j = 0; j < glyphs; ++j) {
        const std::uint32_t index = in.u16(indices + 2 * j);
        if (index < 32768)
            largest = std::max(largest, index);
    }
    std::vector<std::string> extra;
    std::size_t cursor = indices + 2 * std::size_t{glyphs};
    const std::size_t end = at + table.mLength;
    while (largest >= 258 && extra.size() < largest - 257 && cursor < end) {
        // Each string is a length byte and then its text; one that would run past the table ends
        // the reading.
        const std::uint32_t length = in.u8(cursor);
        if (cursor + 1 + length > end)
            break;
        extra.emplace_back(reinterpret_cast<const char*>(&mBytes[cursor + 1]), length);
        cursor += 1 + length;
    }
    for (std::uint32_t j = 0; j < glyphs; ++j) {
        // Index 259, for instance, takes extra[1]. Where the strings ended early, the glyph counts
        // as .notdef.
        const std::uint32_t index = in.u16(indices + 2 * j);
        std::string name;
        if (index < 258)
            name = pzPDFFontEncoding::kMacGlyphNames[index];
        else if (index < 32768)
            name = index - 258 < extra.size() ? extra[index - 258] : ".notdef";
        else
            continue;
        // Of several glyphs with the same name, the last one stays.
        mGlyphNames[name] = j;
        // Names such as uni20AC end in the code of the euro sign. They are entered as Euro too, so
        // that a lookup by that name finds the glyph.
        if (name.size() > 3) {
            const std::string tail = name.substr(name.size() - 4);
            if (tail == "20AC" || tail == "20ac")
                mGlyphNames["Euro"] = j;
        }
    }
}

std::map<std::string, std::uint32_t> pzPDFTrueTypeFile::getTableOffsets() const {
    std::map<std::string, std::uint32_t> offsets;
    for (const auto& [tag, table] : mTables)
        offsets[tag] = table.mOffset;
    return offsets;
}

bool pzPDFTrueTypeFile::inflate(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& font) {
    font.clear();
    // The braces zero the allocator fields, which makes zlib use its default ones.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    // Grown as the data asks, up to the cap: a few hundred bytes of zeros must not become
    // gigabytes.
    std::size_t size = std::max<std::size_t>(packed.size() * 4, 4096);
    int status = Z_OK;
    for (;;) {
        size = std::min(size, kMaxInflatedSize);
        font.resize(size);
        // resize() may have moved the buffer, so the output position is worked out anew from
        // total_out on each round; the input position carries over inside stream.
        stream.next_out = font.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(size - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_BUF_ERROR)
            break; // the end, or damaged data
        if (stream.avail_out != 0 || size == kMaxInflatedSize) {
            status = Z_DATA_ERROR; // input ended early, or the font is too large
            break;
        }
        // 1000 packed bytes start with room for 4096 and go on to 8192 and 16384, until the font
        // fits or the cap is reached.
        size *= 2;
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Only a stream that reached its end counts; partial output is dropped, so the caller gets no
    // half font.
    if (status != Z_STREAM_END) {
        font.clear();
        return false;
    }
    font.resize(produced);
    return true;
}

namespace {

// Counts files actually read, not requests answered from the kept ones. Atomic because
// getFileReadCount() takes no lock.
std::atomic<std::uint64_t> gFileReads{0};

} // namespace

std::uint64_t pzPDFTrueTypeFile::getFileReadCount() {
    return gFileReads;
}

// Compressing a 760 kB program takes far longer than writing a page of labels in it: it is
// done once per parsed file, whichever document asks first.
const std::string& pzPDFTrueTypeFile::getCompressedBytes() const {
    Compressed& kept = *mCompressed;
    // Threads that arrive during the packing wait here and then see the finished bytes. A failed
    // compress() leaves the string empty and is not tried again.
    std::call_once(kept.mOnce, [this, &kept] {
        // compressBound() gives the worst case; compress() then sets size to what it used, and the
        // string is cut to that.
        uLongf size = compressBound(static_cast<uLong>(mBytes.size()));
        std::string packed(size, '\0');
        if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, mBytes.data(), static_cast<uLong>(mBytes.size())) ==
            Z_OK) {
            packed.resize(size);
            kept.mBytes = std::move(packed);
        }
    });
    return kept.mBytes;
}

namespace {

// The parsed files kept for later reads, by path, with the version of the file each was read from.
struct KeptFontFiles {
    struct Kept {
        FileVersion version;
        std::shared_ptr<const pzPDFTrueTypeFile> parsed;
    };
    std::mutex guard;
    // keep() holds the bounds, counting the bytes: the table's own bound, one above, never drops
    // an entry behind its back.
    RecentlyUsedMap<std::string, Kept> files{pzPDFTrueTypeFile::kMostFilesKept + 1};
    std::size_t bytes = 0; // of the files kept, together

    void keep(const std::string& path, const Kept& kept) {
        // An entry about to be replaced gives back its size first, while it can still be looked
        // up; otherwise its bytes would be counted for ever.
        if (const Kept* before = files.find(path))
            bytes -= before->parsed->getBytes().size();
        files.put(path, kept);
        bytes += kept.parsed->getBytes().size();
        // At least one entry stays, so a single font larger than kMostBytesKept does not empty the
        // table.
        while (files.size() > 1 && (files.size() > pzPDFTrueTypeFile::kMostFilesKept ||
                                    bytes > pzPDFTrueTypeFile::kMostBytesKept))
            bytes -= files.dropLeastRecent()->parsed->getBytes().size();
    }
};

KeptFontFiles& keptFontFiles() {
    static KeptFontFiles kept;
    return kept;
}

} // namespace

std::shared_ptr<const pzPDFTrueTypeFile> pzPDFTrueTypeFile::read(const std::string& path) {
    KeptFontFiles& kept = keptFontFiles();
    // Held through reading and parsing: a second thread asking for the same path waits and then
    // finds the file kept, instead of reading it again.
    const std::lock_guard<std::mutex> lock(kept.guard);
    // An entry counts only while the file on disk still has the version it was read from. Those
    // holding an older parse keep it alive through their shared_ptr.
    if (const KeptFontFiles::Kept* found = kept.files.find(path);
        found != nullptr && SameBytes(found->version, FileVersionAt(path)))
        return found->parsed;
    std::vector<std::uint8_t> bytes;
    FileVersion version;
    // A failed read is not remembered, so the next request tries again.
    if (ReadWholeFile(path, kMaxFileSize, bytes, &version) != 0)
        return nullptr;
    ++gFileReads;
    std::shared_ptr<const pzPDFTrueTypeFile> parsed;
    // Paths ending in .z hold a zlib stream. One that cannot be unpacked is kept along with its
    // error, so the work is not repeated while the file stays the same.
    if (path.size() > 2 && path.compare(path.size() - 2, 2, ".z") == 0) {
        std::vector<std::uint8_t> font;
        if (inflate(bytes, font))
            parsed = std::make_shared<const pzPDFTrueTypeFile>(std::move(font));
        else
            parsed = std::make_shared<const pzPDFTrueTypeFile>(std::vector<std::uint8_t>{}, "Unable to decode font file");
    } else {
        parsed = std::make_shared<const pzPDFTrueTypeFile>(std::move(bytes));
    }
    kept.keep(path, {version, parsed});
    return parsed;
}

std::shared_ptr<const pzPDFTrueTypeFile> pzPDFTrueTypeFile::find(const std::wstring& family, bool bold, bool italic,
                                                                 int& addStyle) {
    const Located found = locate(family, bold, italic);
    // Set even when the result is null, which means that no font was found or its file could not
    // be read.
    addStyle = found.mAddStyle;
    return found.mPath.empty() ? nullptr : read(found.mPath);
}

namespace {

// Bound on the remembered answers; reaching it empties the table as a whole.
constexpr std::size_t kMaxRememberedRequests = 4096;

} // namespace

pzPDFTrueTypeFile::Located pzPDFTrueTypeFile::locate(const std::wstring& family, bool bold, bool italic) {
    // Asking fontconfig costs far more than the rest of a text call: its answers are kept while the
    // font list stands, and asked again once it changed (a font installed, removed or replaced
    // under a loaded plug-in).
    static std::mutex guard;
    static std::map<std::wstring, Located> answers;
    static std::uint64_t keptFor = 0;
    // Gives Verdana|BI for bold italic and Verdana| for regular.
    const std::wstring key = family + (bold ? L"|B" : L"|") + (italic ? L"I" : L"");
    std::uint64_t askedIn = 0;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (FontNamesMoved(keptFor))
            answers.clear();
        const auto known = answers.find(key);
        if (known != answers.end())
            return known->second;
        askedIn = keptFor;
    }
    // Asked without the lock, so a slow search does not hold up requests whose answer is known.
    // Two threads may ask the same question; the later answer then replaces the earlier.
    Located found = askFontconfig(family, bold, italic);
    const std::lock_guard<std::mutex> lock(guard);
    if (askedIn != keptFor) // the font list changed meanwhile: an answer of the old one
        return found;
    // Families come from scripts: a flood of made-up names must not grow the table for ever.
    if (answers.size() >= kMaxRememberedRequests)
        answers.clear();
    // The empty answer for an unknown family is kept as well, which spares another search.
    answers[key] = found;
    return found;
}

pzPDFTrueTypeFile::Located pzPDFTrueTypeFile::askFontconfig(const std::wstring& family, bool bold,
                                                            bool italic) {
    if (family.empty())
        return {};
    const std::string name = narrow(family);
    FcConfig* const config = FontConfiguration();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // fontconfig wants both substitutions applied before FcFontMatch(), the configured ones ahead
    // of the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
        return {};
    Located found;
    // A face can list several family names, and a match with one of them is enough.
    bool sameName = false;
    FcChar8* value = nullptr;
    // fontconfig answers some family for every request; only the requested one counts.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        sameName = sameName || sameFamily(family, reinterpret_cast<const char*>(value));
    // value points into match, so the path has to be copied before FcPatternDestroy(match).
    if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        found.mPath = reinterpret_cast<const char*>(value);
    // The face of the file, a variable font's named instance in its upper 16 bits.
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && index > 0)
        found.mFaceIndex = static_cast<std::uint32_t>(index);
    // These defaults stand when the match states no weight or slant.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    found.mMadeUp = FontSynthesisOf(match);
    // A face fontconfig would embolden or slant itself lacks that style in its file.
    if (found.mMadeUp.embolden)
        weight = FC_WEIGHT_REGULAR;
    if (found.mMadeUp.slants())
        slant = FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    if (!sameName || found.mPath.empty())
        return {};
    // Bit 1 marks missing bold and bit 2 missing italic: bold italic answered by a plain regular
    // face gives 3. Semi-bold and heavier faces count as bold.
    if (bold && weight < FC_WEIGHT_DEMIBOLD)
        found.mAddStyle |= 1;
    // An oblique face counts as italic. A slant that fontconfig applies itself is reported through
    // mMadeUp and not as bit 2.
    if (italic && slant == FC_SLANT_ROMAN && !found.mMadeUp.slants())
        found.mAddStyle |= 2;
    return found;
}

} // namespace Trelvin
