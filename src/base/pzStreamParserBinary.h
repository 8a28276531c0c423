#pragma once

#include <cstdint>
#include <fstream>
#include <vector>

namespace Trelvin {

class pzString;

// Reads a binary file field by field (image and font files). Multi-byte numbers are combined
// in the host's byte order, reversed when the switch is on: on this little-endian host a
// big-endian file (PNG, TrueType) is read with the switch on.
// A read past the end or a seek that can't be made leaves the parser failed until
// resetPointer(); callers test isOpen() after construction and isGood() after reading.
class pzStreamParserBinary {
public:
    pzStreamParserBinary(const pzString& path, bool doSwitchEndians);
    ~pzStreamParserBinary();
    pzStreamParserBinary(const pzStreamParserBinary&) = delete;
    pzStreamParserBinary& operator=(const pzStreamParserBinary&) = delete;

    bool isOpen() const { return mFile.is_open(); }
    bool isGood() const { return mFile.good(); }
    void close();

    std::uint8_t readUInt8();
    std::int8_t readSInt8();
    std::uint16_t readUInt16();
    std::int16_t readSInt16();
    std::uint32_t readUInt32();
    std::int32_t readSInt32();
    double readFixed();   // signed 16.16
    // The next count bytes up to the first zero byte; empty when fewer remain.
    pzString readString(std::uint32_t count);
    // Up to count bytes, zero bytes skipped; stops at the end of the file.
    pzString readWString(std::uint32_t count);
    pzString readPString();   // a length byte, then that many bytes
    // The whole file, whatever the read position, which is kept.
    void readAll(std::vector<std::uint8_t>& bytes);
    void readBlock(std::uint32_t count, std::vector<std::uint8_t>& bytes, std::uint32_t start);
    // Reads count bytes (not elements) into the memory of the elements from start on, in the
    // host's byte order; the array grows to start + count elements.
    void readBlock(std::uint32_t count, std::vector<std::uint16_t>& units, std::uint32_t start);

    void resetPointer();
    void setPointerAbs(std::uint32_t offset);
    void setPointerRel(std::uint32_t offset);
    // The file size; 4294967295 while the parser is failed.
    std::uint32_t getSize();

private:
    template <typename Unsigned>
    Unsigned readUnsigned();
    template <typename Element>
    void readBlockInto(std::uint32_t count, std::vector<Element>& array, std::uint32_t start);

    std::ifstream mFile;
    bool mDoSwitchEndians;
};

} // namespace Trelvin
