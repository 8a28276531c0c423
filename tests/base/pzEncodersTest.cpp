/*
 * Checks the Flate and ASCII85 encoders by round trips, by tables of exact texts and error codes,
 * and against outside programs. The Flate tests pack data, unpack it under a size limit, and hand
 * the packed files to the zlib-flate tool. The ASCII85 tests read bytes from a stream, compare the
 * marked text, decode it again and let a Python script repeat both directions. Random input comes
 * from generators with fixed seeds, so a failure can be repeated. The last test uses the log
 * fixture to look at what a dump writes.
 */
#include "base/pzEncodeAscii85.h"
#include "base/pzEncodeFlate.h"
#include "base/pzSerialize.h"
#include "base/pzString.h"
#include "base/pzStreamString.h"
#include "support/pzTestTools.h"
#include "base/pzLogFileFixture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using Trelvin::pzEncodeAscii85;
using Trelvin::pzEncodeFlate;
using Trelvin::pzStreamString;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The generator is passed by reference, so successive calls go on through one sequence instead of
// repeating it.
std::vector<std::uint8_t> randomBytes(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(count);
    // A first draw below 64, one in four, gives a zero; otherwise a second draw picks the value.
    // Plain uniform bytes would hardly ever give four zeros in a row, which ASCII85 shortens to
    // "z".
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random) < 64 ? 0 : byte(random));   // runs of zeros too
    return bytes;
}

// Writes two lower-case digits per byte, high half first, as Python's hex() does: 0xE9 gives 14
// and 9, so "e9". The results can therefore be compared as text.
std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    std::ostringstream hex;
    for (std::uint8_t b : bytes)
        hex << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
    return hex.str();
}

} // namespace

TEST(EncodeFlate, RoundTripAndAnExternalReader) {
    pzEncodeFlate flate;
    std::mt19937 random(7);
    const std::vector<std::uint8_t> input = randomBytes(random, 5000);
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(flate.encode(packed, input));
    std::vector<std::uint8_t> unpacked;
    // The limit equals the unpacked size, so an exact fit has to succeed.
    ASSERT_TRUE(flate.decode(unpacked, 5000, packed));
    EXPECT_EQ(unpacked, input);
    EXPECT_EQ(flate.getError(), Z_OK);

    std::vector<std::uint8_t> empty;
    ASSERT_TRUE(flate.encode(empty, {}));
    EXPECT_EQ(empty.size(), 8u);   // zlib's stream of nothing
    const auto dir = pztest::scratchDir("flate");
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before the tool reads them.
    std::ofstream(dir / "empty.z", std::ios::binary).write(reinterpret_cast<const char*>(empty.data()), 8);
    std::ofstream(dir / "data.z", std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    const auto emptyResult = pztest::run("zlib-flate -uncompress < " + pztest::shellQuote((dir / "empty.z").string()));
    EXPECT_TRUE(emptyResult.ok()) << emptyResult.output;
    EXPECT_EQ(emptyResult.output, "");
    const auto dataResult = pztest::run("zlib-flate -uncompress < " + pztest::shellQuote((dir / "data.z").string()));
    EXPECT_TRUE(dataResult.ok());
    EXPECT_EQ(dataResult.output, textOf(input));
}

// The text has 19 bytes, so a limit of 18 is one too few. The vector starts with old content to
// show that a failed decode empties it.
TEST(EncodeFlate, DecodeIntoTooSmallASizeFails) {
    pzEncodeFlate flate;
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(flate.encode(packed, bytesOf("hello, hello, hello")));
    std::vector<std::uint8_t> unpacked{1, 2, 3};
    EXPECT_FALSE(flate.decode(unpacked, 18, packed));
    EXPECT_TRUE(unpacked.empty());
    EXPECT_EQ(flate.getError(), Z_BUF_ERROR);
    // The limit of 100 is ample here, so the error must come from the data and not from the size.
    EXPECT_FALSE(flate.decode(unpacked, 100, bytesOf("not zlib data")));
    EXPECT_EQ(flate.getError(), Z_DATA_ERROR);

    std::uint8_t buffer[32];
    // The length goes in as the room in the buffer, 32, and comes back as the number of bytes
    // written, 19.
    std::uint32_t length = sizeof buffer;
    EXPECT_TRUE(flate.decode(buffer, length, packed.data(), static_cast<std::uint32_t>(packed.size())));
    EXPECT_EQ(length, 19u);
}

// The first argument selects the target: 2 gives an empty string, while the debug target lists the
// error field, still 0 in a fresh object.
TEST(EncodeFlate, SerializesItsError) {
    pzEncodeFlate flate;
    EXPECT_TRUE(flate.serialize(2, 3, 0, 0, Trelvin::pzString()).isEmpty());
    const std::wstring text = flate.serialize(Trelvin::pzSerialize::kTargetDebug, 3, 1, 0, Trelvin::pzString()).getWString();
    EXPECT_EQ(text, L"-----------------\npzEncodeFlate.cpp\n-----------------\n   tSInt mError: 0\n");
}

TEST(EncodeFlate, ImagesFilesAndStreams) {
    pzEncodeFlate flate;
    std::vector<std::uint8_t> packed;
    std::vector<std::uint8_t> unpacked;
    // The result holds the bytes at positions 3 and 7, the last of each run of four.
    ASSERT_TRUE(flate.encodeImage(packed, bytesOf("abcdefgh"), 4, 1, 3));
    ASSERT_TRUE(flate.decode(unpacked, 10, packed));
    EXPECT_EQ(textOf(unpacked), "dh");

    std::istringstream file("0123456789");
    // The offset of 7 counts from the start of the file, not from the position 2 set here, and
    // that position is restored afterwards.
    file.seekg(2);
    ASSERT_TRUE(flate.encodeFile(packed, file, 7));
    ASSERT_TRUE(flate.decode(unpacked, 10, packed));
    EXPECT_EQ(textOf(unpacked), "789");
    EXPECT_EQ(file.tellg(), 2);

    pzStreamString stream;
    stream << "0123456789";
    ASSERT_TRUE(flate.encode(packed, stream, 4));
    ASSERT_TRUE(flate.decode(unpacked, 10, packed));
    EXPECT_EQ(textOf(unpacked), "456789");
    EXPECT_EQ(stream.getSize(), 5u);   // the write position waits at the offset
}

TEST(EncodeAscii85, EncodesFilesWithMarks) {
    struct Case { std::string bytes, text; };
    // A full group is a big-endian number written as five base-85 digits, each added to "!". "Man
    // " is 1298230816, with the digits 24, 73, 80, 78 and 61, hence "9jqo^". A short group of n
    // bytes gives n + 1 digits, so "M" gives two.
    const Case cases[] = {
        {std::string(4, '\0'), "<~z~>"},
        {"", "<~~>"},
        {"Man ", "<~9jqo^~>"},
        {"M", "<~9`~>"},
        {std::string("\0\0\0\0\0", 5), "<~z!!~>"},   // a short zero group is never "z"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pzEncodeAscii85 encoder;
        std::istringstream file(c.bytes);
        std::vector<std::uint8_t> text;
        ASSERT_TRUE(encoder.encode(file, text));
        EXPECT_EQ(textOf(text), c.text);
    }
}

TEST(EncodeAscii85, DecodingFailures) {
    struct Case { std::string text; std::int32_t error; std::string decoded; };
    // Error -1 means a missing mark, -2 a "z" inside a group, -3 a character outside the alphabet,
    // -4 a single leftover digit, and -5 a group above 4294967295. "s8W-!" is exactly that largest
    // value, while "uuuuu" is 4437053124. A line feed is skipped, but a blank is an error.
    const Case cases[] = {
        {"<~z~>", 0, std::string(4, '\0')},
        {"<~~>", 0, ""},
        {"<~9jqo^\n9`~>", 0, "Man M"},
        {"9jqo^~>", -1, ""},
        {"<~9jqo^", -1, ""},
        {"<~>", -1, ""},
        {"<~!~>", -4, ""},
        {"<~!z~>", -2, ""},
        {"<~!v~>", -3, ""},
        {"<~9jqo^ ~>", -3, "Man "},   // the bytes before a failure stay
        {"<~uuuuu~>", -5, ""},         // beyond four bytes
        {"<~s8W-!~>", 0, "\xFF\xFF\xFF\xFF"},
        {"<~uuuu~>", -5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pzEncodeAscii85 decoder;
        std::vector<std::uint8_t> bytes;
        EXPECT_EQ(decoder.decode(bytesOf(c.text), bytes), c.error == 0);
        EXPECT_EQ(decoder.getError(), c.error);
        EXPECT_EQ(textOf(bytes), c.decoded);
        decoder.dump(1, L"");   // the log is off: writes nothing
    }
}

TEST(EncodeAscii85, AgreesWithPythonAndRoundTrips) {
    std::mt19937 random(85);
    std::ostringstream script;
    script << "import base64, binascii\n";
    std::vector<std::vector<std::uint8_t>> inputs;
    // Lengths 0 to 39 cover each possible size of the last group ten times.
    for (std::size_t length = 0; length < 40; ++length)
        inputs.push_back(randomBytes(random, length));
    std::vector<std::string> encoded;
    for (const auto& input : inputs) {
        pzEncodeAscii85 encoder;
        std::istringstream file(textOf(input));
        std::vector<std::uint8_t> text;
        ASSERT_TRUE(encoder.encode(file, text));
        std::vector<std::uint8_t> back;
        pzEncodeAscii85 decoder;
        ASSERT_TRUE(decoder.decode(text, back));
        EXPECT_EQ(back, input);
        encoded.push_back(textOf(text));
        // The text travels as hex because ASCII85 may contain quotes and backslashes, which would
        // break a Python string literal.
        script << "print(base64.a85decode(bytes.fromhex('" << hexOf(text) << "'), adobe=True).hex())\n";
    }
    // Python's own encoder should agree on the text as well.
    for (const auto& input : inputs)
        script << "print(base64.a85encode(binascii.unhexlify('" << hexOf(input) << "'), adobe=True).decode())\n";
    const auto result = pztest::runPython(script.str());
    ASSERT_TRUE(result.ok()) << result.output;
    // The script prints all decoded inputs first and then all encoded texts, so one reader runs
    // through both loops in that order. Empty input still prints a line, which keeps the two sides
    // in step.
    std::istringstream lines(result.output);
    std::string line;
    for (const auto& input : inputs) {
        std::getline(lines, line);
        EXPECT_EQ(line, hexOf(input));
    }
    for (const auto& text : encoded) {
        std::getline(lines, line);
        EXPECT_EQ(line, text);
    }
}

// Outside input: damaged text and data fail cleanly, never beyond the buffers (sanitizers watch).
TEST(EncodeAscii85, DamagedInputFailsCleanly) {
    std::mt19937 random(1985);
    std::uniform_int_distribution<int> length(0, 24);
    // The range goes past "u" (117), the last ASCII85 digit, and past 127, so characters outside
    // the alphabet occur too.
    std::uniform_int_distribution<int> character(0, 130);
    // Both objects serve all rounds, so an error left over from one round would show up in the
    // next.
    pzEncodeAscii85 decoder;
    pzEncodeFlate flate;
    for (int round = 0; round < 2000; ++round) {
        std::string text = "<~";
        for (int i = length(random); i > 0; --i)
            text.push_back(static_cast<char>(character(random)));
        text += "~>";
        std::vector<std::uint8_t> bytes;
        const bool decoded = decoder.decode(bytesOf(text), bytes);
        const std::int32_t error = decoder.getError();
        // Both marks are always present, so -1 cannot be a valid answer here.
        EXPECT_TRUE(decoded ? error == 0 : (error <= -2 && error >= -5)) << text;
        std::vector<std::uint8_t> expanded;
        const bool expandedOk = flate.decode(expanded, 64, bytesOf(text));
        EXPECT_TRUE(expandedOk || expanded.empty());
    }
}

// The dump writes a header and the four fields, in order, once the log is on.
TEST_F(LogFile, Ascii85DumpWritesItsFields) {
    pzEncodeAscii85 encoder;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(encoder.decode(bytesOf("<~9jqo^~>"), bytes));
    encoder.dump(0, L"root");
    startDebugging();
    encoder.dump(1, L"root");
    std::string text;
    for (const std::string& line : lines())
        text += line + "\n";
    // Gives the position of the first match, so comparing two positions checks the order of the
    // fields.
    const auto at = [&text](const char* piece) { return text.find(piece); };
    EXPECT_NE(at("root/pzEncodeAscii85"), std::string::npos) << text;
    ASSERT_NE(at("mEncodedBlock:"), std::string::npos) << text;
    EXPECT_LT(at("mEncodedBlock:"), at("mDecodedBlock:"));
    EXPECT_LT(at("mDecodedBlock:"), at("mTuple:"));
    EXPECT_LT(at("mTuple:"), at("mError:"));
    // The dump has to take back any indent it adds, or later log lines would be shifted.
    EXPECT_EQ(pzLogFile::getIndent(), 0);
}
