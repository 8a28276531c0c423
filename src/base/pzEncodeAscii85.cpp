/*
 * Converts between bytes and marked base-85 text, one group at a time. encode gathers four bytes
 * in mTuple and lets encodeBlock write the digits; decode sums five digits, checks the range and
 * lets decodeBlock write the bytes. Both directions share mTuple and the two block buffers, so one
 * object serves one call at a time. A failure is recorded through fail and stays readable until
 * the next encode or decode.
 */
#include "base/pzEncodeAscii85.h"

#include "base/pzLogFile.h"
#include "base/pzString.h"

#include <cstring>
#include <istream>

namespace Trelvin {

namespace {

// Lies beyond the last digit "u", so it can never be taken for a digit.
constexpr std::uint8_t kZeroGroup = 'z';
constexpr std::uint8_t kLastDigit = 'u';

// Line ends and the other control bytes that may break up encoded text.
bool isSkipped(std::uint8_t c) {
    return c == 0 || c == 8 || c == 9 || c == 10 || c == 12 || c == 13;
}

void appendMark(std::vector<std::uint8_t>& output, const char* mark) {
    output.insert(output.end(), mark, mark + std::strlen(mark));
}

} // namespace

pzEncodeAscii85::pzEncodeAscii85() : mEncodedBlock(kEncodedBlockLength, 0), mDecodedBlock(kDecodedBlockLength, 0) {}

bool pzEncodeAscii85::fail(std::int32_t error) {
    mError = error;
    return false;
}

bool pzEncodeAscii85::encode(std::istream& file, std::vector<std::uint8_t>& output) {
    mError = 0;
    mTuple = 0;
    output.clear();
    appendMark(output, kPrefixMark);
    const std::istream::pos_type remembered = file.tellg();
    // Clearing comes before seeking, because seekg does nothing on a stream in a failed state.
    file.clear();
    file.seekg(0);
    std::int32_t count = 0;
    for (int byte = file.get(); byte != std::char_traits<char>::eof(); byte = file.get()) {
        // The first byte ends up most significant: "Man " gives 0x4D616E20, whose digits 24, 73,
        // 80, 78, 61 are written "9jqo^".
        mTuple = (mTuple << 8) | static_cast<std::uint32_t>(byte);
        if (++count < kDecodedBlockLength)
            continue;
        // Only a full group may become "z", which decodes to four bytes. A short final group of
        // zeros is spelled out, so a single zero byte gives "!!".
        if (mTuple == 0)
            output.push_back(kZeroGroup);
        else
            encodeBlock(output, kEncodedBlockLength);
        mTuple = 0;
        count = 0;
    }
    // Reaching the end sets the end and fail bits as well, so only the bad bit tells a real read
    // error.
    if (file.bad()) {
        output.clear();
        return fail(1);
    }
    file.clear();
    file.seekg(remembered);
    if (count > 0) {
        // A short final group is completed with zero bytes; its first count + 1 digits say it all.
        mTuple <<= 8 * (kDecodedBlockLength - count);
        // A lone byte 0x4D is shifted to 0x4D000000, and the first two of its digits, 24 and 63,
        // are written.
        encodeBlock(output, count + 1);
        mTuple = 0;
    }
    appendMark(output, kPostfixMark);
    return true;
}

bool pzEncodeAscii85::decode(const std::vector<std::uint8_t>& input, std::vector<std::uint8_t>& output) {
    mError = 0;
    mTuple = 0;
    output.clear();
    // The length test is needed because "<~>" passes both mark tests by sharing its one tilde.
    if (!doesHavePrefixMark(input) || !doesHavePostfixMark(input) || input.size() < 4)
        return fail(-1);
    // The group is summed in 64 bits so that a group beyond four bytes is caught, not wrapped.
    std::uint64_t tuple = 0;
    std::int32_t digits = 0;
    for (std::size_t i = kPrefixMarkLength; i + kPostfixMarkLength < input.size(); ++i) {
        const std::uint8_t c = input[i];
        if (isSkipped(c))
            continue;
        if (c == kZeroGroup) {
            if (digits > 0)
                return fail(-2);
            output.insert(output.end(), kDecodedBlockLength, 0);
            continue;
        }
        if (c < kAsciiOffset || c > kLastDigit)
            return fail(-3);
        tuple += static_cast<std::uint64_t>(c - kAsciiOffset) * kPower85[digits];
        if (++digits < kEncodedBlockLength)
            continue;
        // Five digits reach 4437053124 ("uuuuu"), more than 32 bits hold.
        if (tuple > 0xFFFFFFFFu)
            return fail(-5);
        mTuple = static_cast<std::uint32_t>(tuple);
        decodeBlock(output, kDecodedBlockLength);
        tuple = 0;
        digits = 0;
    }
    // One digit carries less than a byte, and the encoder writes at least two for a short group.
    if (digits == 1)
        return fail(-4);
    // A group of n digits yields n - 1 bytes. Digits 24 and 63 sum to 1291504875, which is below
    // 0x4D000000; adding 614125 gives 1292119000, whose top byte is 0x4D again.
    if (digits > 1) {
        // Rounding the missing digits up recovers the bytes the encoder cut off.
        tuple += kPower85[digits - 1];
        // Checked again, since the rounding can itself push the sum past 32 bits.
        if (tuple > 0xFFFFFFFFu)
            return fail(-5);
        mTuple = static_cast<std::uint32_t>(tuple);
        decodeBlock(output, digits - 1);
    }
    mTuple = 0;
    return true;
}

bool pzEncodeAscii85::doesHavePrefixMark(const std::vector<std::uint8_t>& bytes) const {
    return bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == '~';
}

bool pzEncodeAscii85::doesHavePostfixMark(const std::vector<std::uint8_t>& bytes) const {
    return bytes.size() >= 2 && bytes[bytes.size() - 2] == '~' && bytes.back() == '>';
}

void pzEncodeAscii85::encodeBlock(std::vector<std::uint8_t>& output, std::int32_t count) {
    // Division yields the last digit first, so the block is filled from its end. This uses mTuple
    // up: it is 0 afterwards.
    for (std::int32_t i = kEncodedBlockLength - 1; i >= 0; --i) {
        mEncodedBlock[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mTuple % 85 + kAsciiOffset);
        mTuple /= 85;
    }
    for (std::int32_t i = 0; i < count && i < kEncodedBlockLength; ++i)
        output.push_back(mEncodedBlock[static_cast<std::size_t>(i)]);
}

void pzEncodeAscii85::decodeBlock(std::vector<std::uint8_t>& output, std::int32_t count) {
    // Shifts by 24, 16, 8 and 0, the cast keeping the low byte each time; mTuple itself is left as
    // it was.
    for (std::int32_t i = 0; i < kDecodedBlockLength; ++i)
        mDecodedBlock[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mTuple >> (24 - 8 * i));
    for (std::int32_t i = 0; i < count && i < kDecodedBlockLength; ++i)
        output.push_back(mDecodedBlock[static_cast<std::size_t>(i)]);
}

void pzEncodeAscii85::dump(std::int16_t levels, const std::wstring& path) const {
    if (levels == 0)
        return;
    const std::wstring ownPath = pzLogFile::getNewPath(path, "pzEncodeAscii85");
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(ownPath, L"");
    pzLogFile::write(pzString("std::vector<unsigned char> mEncodedBlock:"), mEncodedBlock);
    pzLogFile::write(pzString("std::vector<unsigned char> mDecodedBlock:"), mDecodedBlock);
    pzLogFile::write(pzString("tUInt mTuple:"), mTuple);
    pzLogFile::write(pzString("tSInt mError:"), mError);
    pzLogFile::decreaseIndent();
}

} // namespace Trelvin
