#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Trelvin {

class pzStreamString;
class pzString;

// Compresses and expands bytes in the zlib format (the FlateDecode data of PDF: page
// contents, images, font programs, PNG image data). Every operation answers true on success;
// getError() holds zlib's result code of the last call. A failed call leaves the output empty.
class pzEncodeFlate {
public:
    pzEncodeFlate() = default;

    bool encode(std::vector<std::uint8_t>& output, const std::vector<std::uint8_t>& input);
    // The bytes of the file from the offset to its end; the read position is kept.
    bool encodeFile(std::vector<std::uint8_t>& output, std::istream& file, std::uint32_t offset);
    // From every whole row of the input, the kept bytes starting at the kept offset.
    bool encodeImage(std::vector<std::uint8_t>& output, const std::vector<std::uint8_t>& input,
                     std::uint32_t rowLength, std::uint32_t keptLength, std::uint32_t keptOffset);
    // The stream's content from the offset to its write position; afterwards both of the
    // stream's positions stand at the offset, ready for the compressed bytes.
    bool encode(std::vector<std::uint8_t>& output, pzStreamString& stream, std::uint32_t offset);
    // Into a caller's buffer: length holds the capacity on entry, the result on success.
    bool decode(std::uint8_t* destination, std::uint32_t& length, const std::uint8_t* source,
                std::uint32_t sourceLength);
    // Fails when the data needs more than the expected size.
    bool decode(std::vector<std::uint8_t>& output, std::uint32_t expectedSize, const std::vector<std::uint8_t>& input);

    std::int32_t getError() const { return mError; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mError = 0;
};

} // namespace Trelvin
