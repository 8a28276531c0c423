/*
 * Turns the bytes of one file into integers, fixed-point numbers, text and blocks, all drawn from
 * a single std::ifstream whose position and state the methods share. Integer reads go through
 * readUnsigned, and the signed, fixed-point and length-prefixed reads are built on those. A short
 * read doesn't throw: it marks the stream, after which numbers come back as 0 and strings as
 * empty, so the state has to be tested afterwards. Exceptions come from readAll, when memory or
 * bytes run out, and from readBlock, when memory runs out.
 */
#include "base/pzStreamParserBinary.h"

#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace Trelvin {

namespace {

// Moves the lowest byte of wide onto the end of result once per byte of the type. For the 16-bit
// 0x1234 the result goes 0x34, then 0x3412; a single byte comes back unchanged. The 32-bit work
// variables limit it to types of at most four bytes.
template <typename Unsigned>
Unsigned reversed(Unsigned value) {
    std::uint32_t wide = value;
    std::uint32_t result = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        result = (result << 8) | (wide & 0xFFu);
        wide >>= 8;
    }
    return static_cast<Unsigned>(result);
}

// Detail text for the exceptions below, such as "100 40".
pzString decimalPair(std::uint64_t first, std::uint64_t second) {
    return pzString(std::to_wstring(first) + L" " + std::to_wstring(second));
}

} // namespace

pzStreamParserBinary::pzStreamParserBinary(const pzString& path, bool doSwitchEndians)
    : mFile(path.getString(), std::ios_base::in | std::ios_base::binary), mDoSwitchEndians(doSwitchEndians) {}

pzStreamParserBinary::~pzStreamParserBinary() = default;   // the stream closes its file

void pzStreamParserBinary::close() {
    // Closing a file that isn't open would itself set the failed state, so a repeated close()
    // leaves the state as it was.
    if (mFile.is_open())
        mFile.close();   // a failing close sets the failed state
}

template <typename Unsigned>
Unsigned pzStreamParserBinary::readUnsigned() {
    // Zeroed so that a short read has a defined result: the missing bytes count as 0. The bytes 12
    // 34 (hex) give 0x3412 on a little-endian host, and 0x1234 with the switch on.
    unsigned char bytes[sizeof(Unsigned)] = {};
    mFile.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    Unsigned value = 0;
    std::memcpy(&value, bytes, sizeof value);   // the host's byte order
    return mDoSwitchEndians ? reversed(value) : value;
}

std::uint8_t pzStreamParserBinary::readUInt8() { return readUnsigned<std::uint8_t>(); }
std::int8_t pzStreamParserBinary::readSInt8() { return static_cast<std::int8_t>(readUInt8()); }
std::uint16_t pzStreamParserBinary::readUInt16() { return readUnsigned<std::uint16_t>(); }
std::int16_t pzStreamParserBinary::readSInt16() { return static_cast<std::int16_t>(readUInt16()); }
std::uint32_t pzStreamParserBinary::readUInt32() { return readUnsigned<std::uint32_t>(); }
std::int32_t pzStreamParserBinary::readSInt32() { return static_cast<std::int32_t>(readUInt32()); }

double pzStreamParserBinary::readFixed() {
    // Two statements fix the order, high half first; inside one expression the compiler could call
    // the reads in either order. The switch reverses bytes within each half only. Halves 0x0001
    // and 0x8000 give 98304 / 65536 = 1.5; 0xFFFF and 0x8000 give -0.5.
    const std::uint32_t high = readUInt16();
    const std::uint32_t low = readUInt16();
    return static_cast<std::int32_t>((high << 16) | low) / 65536.0;
}

pzString pzStreamParserBinary::readString(std::uint32_t count) {
    // A length read from the file may be anything: never allocate more than the file holds.
    const std::streamoff position = mFile.tellg();
    const std::uint32_t size = getSize();
    // The minimum keeps the subtraction from wrapping when the position lies beyond the end. With
    // size 100 and position 96, a count of 4 is read and a count of 5 is refused.
    if (position < 0 || count > size - std::min<std::uint32_t>(size, static_cast<std::uint32_t>(position))) {
        mFile.ignore(count);   // runs into the end of the file, which fails the parser
        return pzString();
    }
    std::string bytes(count, '\0');
    mFile.read(bytes.data(), count);
    return pzString(bytes);   // ends at the first zero byte
}

pzString pzStreamParserBinary::readWString(std::uint32_t count) {
    // The count is in bytes, skipped zeros included: 00 41 00 42 with count 4 gives "AB".
    std::wstring text;
    for (std::uint32_t i = 0; i < count; ++i) {
        const int byte = mFile.get();
        if (byte == std::char_traits<char>::eof())
            break;
        if (byte != 0)
            text.push_back(static_cast<wchar_t>(byte));
    }
    return pzString(text);
}

pzString pzStreamParserBinary::readPString() {
    // When the length byte can't be read it counts as 0, and the result is empty.
    return readString(readUInt8());
}

void pzStreamParserBinary::readAll(std::vector<std::uint8_t>& bytes) {
    // Clear the state before measuring: a failed parser would report 4294967295 bytes.
    std::streamoff position = mFile.tellg();
    mFile.clear();
    // A failed stream reports position -1. Its old place is lost, so the parser ends up at the
    // first byte, usable again.
    if (position < 0)
        position = 0;
    const std::uint32_t size = getSize();
    mFile.seekg(0);
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "readAll", __FILE__,
                                 pzString(std::to_wstring(size)));
    }
    for (std::uint32_t i = 0; i < size; ++i) {
        // Reading byte by byte lets the exception tell how far it got: a 100-byte file that stops
        // after 40 reports "100 40".
        const int byte = mFile.get();
        if (byte == std::char_traits<char>::eof())
            throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "readAll", __FILE__,
                                     decimalPair(size, i));
        bytes[i] = static_cast<std::uint8_t>(byte);
    }
    mFile.clear();
    mFile.seekg(position);
}

template <typename Element>
void pzStreamParserBinary::readBlockInto(std::uint32_t count, std::vector<Element>& array, std::uint32_t start) {
    try {
        // Widening start first keeps the sum from wrapping at 32 bits. The resize counts elements
        // while the read counts bytes: for 16-bit units, start 2 and count 6 give 8 elements, of
        // which 2 to 4 are filled. An array that was longer is cut to this length.
        array.resize(std::size_t{start} + count);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "readBlock", __FILE__,
                                 decimalPair(start, count));
    }
    mFile.read(reinterpret_cast<char*>(array.data() + start), count);
}

void pzStreamParserBinary::readBlock(std::uint32_t count, std::vector<std::uint8_t>& bytes, std::uint32_t start) {
    readBlockInto(count, bytes, start);
}

void pzStreamParserBinary::readBlock(std::uint32_t count, std::vector<std::uint16_t>& units, std::uint32_t start) {
    readBlockInto(count, units, start);
}

void pzStreamParserBinary::resetPointer() {
    // The state is cleared first because seekg does nothing on a failed stream.
    mFile.clear();
    mFile.seekg(0);
}

void pzStreamParserBinary::setPointerAbs(std::uint32_t offset) {
    if (mFile.good())
        mFile.seekg(offset);
}

void pzStreamParserBinary::setPointerRel(std::uint32_t offset) {
    // The offset is unsigned, so this moves forward only.
    if (mFile.good())
        mFile.seekg(offset, std::ios_base::cur);
}

std::uint32_t pzStreamParserBinary::getSize() {
    if (!mFile.good())
        return 0xFFFFFFFFu;
    // Measuring moves the read position to the end, so it is saved and put back; readString relies
    // on that. The 32-bit result presumes a file smaller than 4 GiB.
    const std::streamoff position = mFile.tellg();
    mFile.seekg(0, std::ios_base::end);
    const std::streamoff size = mFile.tellg();
    mFile.seekg(position);
    return static_cast<std::uint32_t>(size);
}

} // namespace Trelvin
