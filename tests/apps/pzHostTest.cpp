#include "fmx/FMXHost.h"
#include "pzHostOptions.h"
#include "pzHostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool parse(std::vector<std::string> words, pzHostOptions& options, std::string& message) {
    words.insert(words.begin(), "kestrum-host");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    return pzParseHostOptions(static_cast<int>(argv.size()), argv.data(), options, message);
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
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
        {"\xEF\xBB\xBFOpen", u"Open"},                        // the byte-order mark goes
        {"\"\xF0\x9F\x8D\x8E\"", u"\"\xD83C\xDF4E\""},        // UTF-16 as the host keeps it
        {"x\xFFy", u"x\xFFFDy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(pzHostScriptText(c.utf8), c.units);
    }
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
    EXPECT_EQ(readAll(folder / "Sales chart.jpg"), std::string("\xFF\xD8\xFF"));
    EXPECT_EQ(readAll(folder / "Sales chart.png"), std::string("\x89PNG"));
    EXPECT_EQ(readAll(folder / "Sales chart-2.png"), std::string("\x89P"));
    EXPECT_EQ(readAll(folder / "manifest.txt"),
              "JPEG Sales chart.jpg 3\nPNGf Sales chart.png 4\nPNGf Sales chart-2.png 2\n"
              "SIZE 400 -3\nFNAM /some/where/Sales chart.png\n");

    // A later picture replaces the files whole; a folder in a file's place is an error.
    fmx::BinaryData later;
    later.Add(fmx::QuadChar('P', 'N', 'G', 'f'), 1, png);
    EXPECT_EQ(pzWriteContainer(later, folder.string(), err), kExitPicture);
    EXPECT_EQ(readAll(folder / "picture.png"), std::string("\x89"));
    EXPECT_EQ(readAll(folder / "manifest.txt"), "PNGf picture.png 1\n");
    std::filesystem::remove(folder / "picture.png");
    std::filesystem::create_directory(folder / "picture.png");
    EXPECT_EQ(pzWriteContainer(later, folder.string(), err), kExitUsage);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "picture.png"));
    std::filesystem::remove_all(folder);
}
