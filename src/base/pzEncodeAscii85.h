#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Trelvin {

// Turns bytes into the ASCII base-85 text between "<~" and "~>" and back. Four bytes make
// a group of five digits "!" to "u"; a group of four zero bytes is written "z".
// getError() after a failed call: 1 the file could not be read; -1 a mark is missing;
// -2 "z" inside a group; -3 a character outside the digits; -4 a final group of one digit;
// -5 a group whose value does not fit four bytes.
class pzEncodeAscii85 {
public:
    static constexpr const char* kPrefixMark = "<~";
    static constexpr const char* kPostfixMark = "~>";
    static constexpr std::int16_t kPrefixMarkLength = 2;
    static constexpr std::int16_t kPostfixMarkLength = 2;
    static constexpr std::int32_t kDecodedBlockLength = 4;
    static constexpr std::int32_t kEncodedBlockLength = 5;
    static constexpr std::uint32_t kPower85[kEncodedBlockLength] = {52200625, 614125, 7225, 85, 1};
    static constexpr std::int16_t kAsciiOffset = 33;   // "!"
    static constexpr bool kDoEnforceMarks = true;

    pzEncodeAscii85();

    // Encodes the whole file; its read position is kept.
    bool encode(std::istream& file, std::vector<std::uint8_t>& output);
    // Decodes a marked text; bytes decoded before a failure stay in the output.
    bool decode(const std::vector<std::uint8_t>& input, std::vector<std::uint8_t>& output);
    std::int32_t getError() const { return mError; }

    bool doesHavePrefixMark(const std::vector<std::uint8_t>& bytes) const;
    bool doesHavePostfixMark(const std::vector<std::uint8_t>& bytes) const;
    // The five digits of the current group; appends the first count of them.
    void encodeBlock(std::vector<std::uint8_t>& output, std::int32_t count);
    // The four bytes of the current group, most significant first; appends the first count.
    void decodeBlock(std::vector<std::uint8_t>& output, std::int32_t count);
    // Writes the fields to the debug log (nothing for levels 0 or while the log is off).
    void dump(std::int16_t levels, const std::wstring& path) const;

private:
    bool fail(std::int32_t error);

    std::vector<std::uint8_t> mEncodedBlock;
    std::vector<std::uint8_t> mDecodedBlock;
    std::uint32_t mTuple = 0;
    std::int32_t mError = 0;
};

} // namespace Trelvin
