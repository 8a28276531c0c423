#include "fmx/FMXHost.h"
#include "pzHostOptions.h"
#include "pzHostRun.h"
#include "pzHostScriptFile.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool parse(std::vector<std::string> words, pzHostOptions& options, std::string& message) {
    words.insert(words.begin(), "kestrum-host");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    return pzParseHostOptions(static_cast<int>(argv.size()), argv.data(), options, message);
}

// A script's bytes of random pieces: plain runs, line ends of every kind, characters of every
// length, sequences broken off, runs of continuation bytes and byte-order marks; the first
// piece may be a mark.
std::string randomScriptBytes(std::mt19937& random, int pieceCount) {
    const std::string pieces[] = {"ChartData(", "1 2 3 ", "\n", "\r\n", "\r", "\r\r", "\xC3\xA4", "\xE2\x82\xAC",
                                  "\xF0\x9F\x8D\x8E", "\xFF", "\xE2\x82", "\xF0\x9F\x8D", "\x80\x80\x80\x80\x80",
                                  "\xBF", "\xEF\xBB\xBF", "0123456789.5;", ")", "\t"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string bytes;
    for (int n = 0; n < pieceCount; ++n)
        bytes += pieces[pick(random)];
    return bytes;
}

} // namespace

TEST(HostOptions, AcceptedCommandLines) {
    pzHostOptions o;
    std::string message;
    ASSERT_TRUE(parse({"--out", "pics", "s.txt", "--database", "/d/db.kst", "--language", "de",
                       "--plugin", "/p.so", "--host-version", "Host 9.0"},
                      o, message));
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.outFolder, "pics");
    EXPECT_EQ(o.database, "/d/db.kst");
    EXPECT_EQ(o.language, "de");
    EXPECT_EQ(o.plugin, "/p.so");
    EXPECT_EQ(o.hostVersion, "Host 9.0");

    pzHostOptions stdinScript;
    ASSERT_TRUE(parse({"-"}, stdinScript, message));
    EXPECT_EQ(stdinScript.script, "-");
    EXPECT_EQ(stdinScript.outFolder, ".");
    EXPECT_EQ(stdinScript.language, "en");
    EXPECT_EQ(stdinScript.plugin, PZ_DEFAULT_PLUGIN);

    pzHostOptions help;
    ASSERT_TRUE(parse({"--help"}, help, message));
    EXPECT_TRUE(help.help);
}

TEST(HostOptions, RefusedCommandLines) {
    struct Case { std::vector<std::string> words; std::string message; };
    const Case cases[] = {
        {{}, "no SCRIPT given"},
        {{"a.txt", "b.txt"}, "only one SCRIPT, please"},
        {{"--out"}, "option --out needs a value"},
        {{"a.txt", "--language", "fr"}, "--language takes en or de"},
        {{"--verbose", "a.txt"}, "unknown option --verbose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        pzHostOptions o;
        std::string message;
        EXPECT_FALSE(parse(c.words, o, message));
        EXPECT_EQ(message, c.message);
    }
}

TEST(HostScriptText, LineEndsBecomeCarriageReturnsAsInHostTexts) {
    struct Case { std::string utf8; std::u16string units; };
    const Case cases[] = {
        {"a\nb", u"a\rb"},
        {"a\r\nb\r\n", u"a\rb\r"},
        {"a\rb", u"a\rb"},
        {"\r\r\n\n\r", u"\r\r\r\r"},                          // CR, CR LF, LF, CR: four breaks
        {"\n\r", u"\r\r"},                                    // LF CR is two breaks
        {"", u""},
        {"\xEF\xBB\xBFOpen", u"Open"},                        // the byte-order mark goes
        {"\xEF\xBB\xBF", u""},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", u"\xFEFFx"},            // only the first one
        {"a\xEF\xBB\xBF", u"a\xFEFF"},                        // one inside the text stays
        {"\xEF\xBBOpen", u"\xFFFDOpen"},                      // a mark broken off is one fault
        {"\"\xF0\x9F\x8D\x8E\"", u"\"\xD83C\xDF4E\""},        // UTF-16 as the host keeps it
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},                // the last code point
        {"\xF0\x90\x80\x80\r\n", u"\xD800\xDC00\r"},          // the first beyond the basic plane
        {"x\xFFy", u"x\xFFFDy"},
        {"\xF4\x90\x80\x80", u"\xFFFD"},                      // beyond U+10FFFF
        {"\xED\xA0\x80z", u"\xFFFDz"},                        // a surrogate's code
        {"\xE0\x80\xAF", u"\xFFFD"},                          // overlong
        {"\xC0\xAF", u"\xFFFD\xFFFD"},                        // C0 never leads
        {"\x80\xBF", u"\xFFFD\xFFFD"},                        // continuations alone
        {"\xF0\x9F\x8D\r\n", u"\xFFFD\r"},                    // broken off by a line end
        {"\xE2\x82\n", u"\xFFFD\r"},
        {"\xC3", u"\xFFFD"},                                  // cut off at the end
        {"\xC3\xA4\xC3\xA4", u"\xE4\xE4"},
        // Plain runs across eight-byte words, with line ends and other characters at their edges.
        {"OpenDrawing(1;1)\nAddRect(0;0;1;1)\r\n", u"OpenDrawing(1;1)\rAddRect(0;0;1;1)\r"},
        {"1234567\n1234567\r\n12345678\xC3\xA4", u"1234567\r1234567\r12345678\xE4"},
        {"12345678\r", u"12345678\r"},
        {"1234567\r\n", u"1234567\r"},
        {"123456789012345\xF0\x9F\x8D\x8E" "9", u"123456789012345\xD83C\xDF4E" "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(pzHostScriptText(c.utf8), c.units);
    }
}

// A text converted whole reads as its pieces converted one by one, when it is cut between
// whole sequences and never inside a CR LF: the long plain runs, taken eight bytes at a time,
// read as the short ones, taken a byte at a time.
TEST(HostScriptText, LongRunsReadAsTheirPieces) {
    const std::string pieces[] = {"ChartData(", "1 2 3 ", "\n", "\r\n", "\r", "\xC3\xA4", "\xE2\x82\xAC",
                                  "\xF0\x9F\x8D\x8E", "\xFF", "\xE2\x82", "0123456789.5;", ")", "\t"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 200; ++round) {
        std::string whole;
        std::u16string byPieces;
        for (int n = 0; n < 60; ++n) {
            const std::string& piece = pieces[pick(random)];
            // A CR at the end of the text so far would meet an LF that starts this piece.
            if (!whole.empty() && whole.back() == '\r' && piece.front() == '\n')
                continue;
            whole += piece;
            byPieces += pzHostScriptText(piece);
        }
        SCOPED_TRACE(testing::PrintToString(whole));
        ASSERT_EQ(pzHostScriptText(whole), byPieces);
    }
}

// The host reads a script a buffer at a time and turns each buffer into text up to its cut:
// with buffers of a few bytes, cuts land at every kind of place, and the pieces' text must be
// the text of the whole.
TEST(HostScriptText, BuffersCutWhereTheCutSaysReadAsTheWhole) {
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> bufferSize(6, 13);
    for (int round = 0; round < 300; ++round) {
        const std::string whole = randomScriptBytes(random, 40);
        const std::size_t buffer = bufferSize(random);
        SCOPED_TRACE(testing::Message() << testing::PrintToString(whole) << " in buffers of " << buffer);
        std::u16string text;
        std::size_t at = 0;
        for (; whole.size() - at > buffer;) {
            const std::string_view piece = std::string_view(whole).substr(at, buffer);
            const std::size_t cut = pzHostScriptTextCut(piece);
            ASSERT_GT(cut, 0u);
            ASSERT_LE(cut, piece.size());
            pzAppendHostScriptText(text, piece.substr(0, cut), at == 0);
            at += cut;
        }
        pzAppendHostScriptText(text, std::string_view(whole).substr(at), at == 0);
        ASSERT_EQ(text, pzHostScriptText(whole));
    }
}

// A script of many of the host's buffers, from a regular file and from a FIFO (read as it
// comes), reads as its bytes turned into text at once.
TEST(HostScriptFile, AScriptOfManyBuffersReadsAsItsWholeText) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pz-host-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::mt19937 random(5);
    const std::string bytes = "\xEF\xBB\xBF" + randomScriptBytes(random, 150000);
    ASSERT_GT(bytes.size(), 300000u);
    const std::u16string expected = pzHostScriptText(bytes);

    const std::filesystem::path file = folder / "script.txt";
    std::ofstream(file, std::ios::binary) << bytes;
    pzHostScriptFile fromFile;
    ASSERT_TRUE(fromFile.open(file.string()));
    EXPECT_TRUE(fromFile.takeText() == expected);

    const std::filesystem::path fifo = folder / "script.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << bytes; });
    pzHostScriptFile fromFifo;
    const bool read = fromFifo.open(fifo.string());
    writer.join();
    ASSERT_TRUE(read);
    EXPECT_TRUE(fromFifo.takeText() == expected);
    std::filesystem::remove_all(folder);
}

TEST(HostContainer, PicturesAndManifestAreWritten) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pz-host-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    fmx::BinaryData container;
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF};
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    container.Add(fmx::QuadChar('J', 'P', 'E', 'G'), 3, jpeg);
    container.Add(fmx::QuadChar('P', 'N', 'G', 'f'), 4, png);
    container.Add(fmx::QuadChar('P', 'N', 'G', 'f'), 2, png);
    container.AddSIZEData(400, -3);
    fmx::Text name;
    name.AssignWide(L"/some/where/Sales chart.png");
    container.AddFNAMData(name);
    std::ostringstream err;
    EXPECT_EQ(pzWriteContainer(container, folder.string(), err), kExitPicture);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(pztest::readText(folder / "Sales chart.jpg"), std::string("\xFF\xD8\xFF"));
    EXPECT_EQ(pztest::readText(folder / "Sales chart.png"), std::string("\x89PNG"));
    EXPECT_EQ(pztest::readText(folder / "Sales chart-2.png"), std::string("\x89P"));
    EXPECT_EQ(pztest::readText(folder / "manifest.txt"),
              "JPEG Sales chart.jpg 3\nPNGf Sales chart.png 4\nPNGf Sales chart-2.png 2\n"
              "SIZE 400 -3\nFNAM /some/where/Sales chart.png\n");

    // A later picture replaces the files whole; a folder in a file's place is an error.
    fmx::BinaryData later;
    later.Add(fmx::QuadChar('P', 'N', 'G', 'f'), 1, png);
    EXPECT_EQ(pzWriteContainer(later, folder.string(), err), kExitPicture);
    EXPECT_EQ(pztest::readText(folder / "picture.png"), std::string("\x89"));
    EXPECT_EQ(pztest::readText(folder / "manifest.txt"), "PNGf picture.png 1\n");
    std::filesystem::remove(folder / "picture.png");
    std::filesystem::create_directory(folder / "picture.png");
    EXPECT_EQ(pzWriteContainer(later, folder.string(), err), kExitUsage);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "picture.png"));
    std::filesystem::remove_all(folder);
}
