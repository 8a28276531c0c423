// Files a script names, through whole requests on both plug-ins. A relative name, ".." included,
// starts in the database's folder and nowhere else, and the file checked is the file written or
// read. A save that fails (a read-only folder, the file-size limit, a folder in the file's
// place) leaves the former file whole and nothing beside it, and the request answers its error
// text; a request that answers an error changes none of the files it names; a link in the
// file's place is replaced, not followed; twenty hosts saving one name leave one whole file. The
// host's own picture files are written the same way.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pze2e::HostRun;

struct Plugin {
    const char* label;
    const char* options;
};
const Plugin kPlugins[] = {{"default", ""}, {"windows", "--windows"}};

// What a request answers on each plug-in where its picture file meets a folder in its place: the
// write error of that plug-in's writer of the file.
struct PluginAnswer {
    Plugin plugin;
    const char* err;
};
const PluginAnswer kFolderInPlace[] = {{kPlugins[0], "File write error. (-36)\n"},
                                       {kPlugins[1], "File write error. (7)\n"}};

// A picture that makes PNG and JPEG files larger than the file-size limit lets the host write;
// an error text fits in it (standard error goes to a file as well).
const std::string kDrawing =
    "OpenDrawing(300;200)\nAddRect(5;5;290;190;0 0 255)\nAddText(20;90;\"Whole or nothing\")\n";
const char* const kFileSizeLimit = "prlimit --fsize=512";
const std::string kOldBytes = "the former file";

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool isWholePng(const fs::path& path) { return pztest::run("pngcheck -q " + quoted(path)).ok(); }

// The case's folder holds the database's folder: ".." from there is the case's folder. The
// host runs in the case's folder, from which ".." would be a folder other cases share.
fs::path caseFolderOf(const HostRun& run) { return run.database.parent_path(); }

} // namespace

TEST(ScriptFilesRequest, RelativeNamesStartInTheDatabaseFolder) {
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        const std::string up = std::string("up-") + plugin.label + ".png";
        const std::string data = std::string("data-") + plugin.label + ".txt";
        HostRun run = pze2e::prepareHost(std::string("relative-") + plugin.label,
                                         kDrawing + "AddPicture(1;1;10;10;file;\"../in.png\")\n"
                                                    "SaveAsPNGFile(\"../" + up + "\";replace)\n"
                                                    "SaveAsPNGFile(\"sub/../../sub/" + up + "\";replace)\n"
                                                    "BarChart()\nChartData(1 2 3)\n"
                                                    "ChartDataWrite(\"../" + data + "\";replace)\n",
                                         {});
        const fs::path folder = caseFolderOf(run);
        fs::copy_file(fs::path(PZ_EXAMPLES_DIR) / "primitives.png", folder / "in.png");
        fs::create_directory(folder / "sub");
        fs::create_directory(run.database / "sub");
        pze2e::runPrepared(run, plugin.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(isWholePng(folder / up));
        EXPECT_TRUE(isWholePng(folder / "sub" / up));
        EXPECT_NE(pze2e::readText(folder / data).find('3'), std::string::npos);
        EXPECT_FALSE(fs::exists(folder.parent_path() / up));
        EXPECT_FALSE(fs::exists(folder.parent_path() / data));
        EXPECT_EQ(pztest::namesIn(run.database), std::set<std::string>{"sub"});
        EXPECT_TRUE(fs::is_empty(run.database / "sub"));
    }
}

// The host runs in the case's folder, which holds sub/ and sub/in.png; the database's folder
// holds neither, and neither is read or written.
TEST(ScriptFilesRequest, TheHostsOwnFolderIsNeverWhereANameStarts) {
    struct Case {
        const char* label;
        std::string call;
        std::string err;
    };
    const Case cases[] = {
        {"save", "SaveAsPNGFile(\"sub/out.png\";replace)",
         "Line 4: Function \"SaveAsPNGFile\": Argument #1: Directory not found.\n"
         "SaveAsPNGFile(--->\"sub/out.png\"<---;replace)\n"},
        {"data", "BarChart()\nChartData(1 2 3)\nChartDataWrite(\"sub/out.txt\";replace)",
         "Line 6: Function \"ChartDataWrite\": Argument #1: Directory not found.\n"
         "ChartDataWrite(--->\"sub/out.txt\"<---;replace)\n"},
        {"picture", "AddPicture(1;1;10;10;file;\"sub/in.png\")",
         "Line 4: Function \"AddPicture\": Argument #6: File not found.\n"
         "AddPicture(1;1;10;10;file;--->\"sub/in.png\"<---)\n"},
    };
    for (const Plugin& plugin : kPlugins) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(plugin.label) + " " + c.label);
            HostRun run = pze2e::prepareHost(std::string("host-folder-") + plugin.label + "-" + c.label,
                                             kDrawing + c.call + "\n", {});
            const fs::path folder = caseFolderOf(run);
            fs::create_directory(folder / "sub");
            fs::copy_file(fs::path(PZ_EXAMPLES_DIR) / "primitives.png", folder / "sub" / "in.png");
            pze2e::runPrepared(run, plugin.options);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, c.err);
            EXPECT_EQ(pztest::namesIn(folder / "sub"), std::set<std::string>{"in.png"});
            EXPECT_TRUE(fs::is_empty(run.database));
        }
    }
}

// Each failure keeps the former item at the name as it was (a file, or a folder with its
// file), leaves nothing beside it, and answers the write error.
TEST(ScriptFilesRequest, AFailedSaveLeavesTheFormerFileWholeAndNothingBesideIt) {
    // Root writes into a read-only folder unless it gives up the right to override permissions.
    const std::string asOwner = ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
    struct Case {
        const char* label;
        std::string launcher;
        bool readOnlyFolder;
        bool folderInPlace;
    };
    const Case cases[] = {
        {"read-only-folder", asOwner, true, false},
        {"file-size-limit", kFileSizeLimit, false, false},
        {"folder-in-place", "", false, true},
    };
    for (const Plugin& plugin : kPlugins) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(plugin.label) + " " + c.label);
            HostRun run = pze2e::prepareHost(std::string("failed-save-") + plugin.label + "-" + c.label,
                                             kDrawing + "SaveAsPNGFile(\"keep.png\";replace)\n", {});
            const fs::path keep = run.database / "keep.png";
            if (c.folderInPlace) {
                fs::create_directory(keep);
                put(keep / "inside.txt", kOldBytes);
            } else {
                put(keep, kOldBytes);
            }
            if (c.readOnlyFolder)
                fs::permissions(run.database, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
            pze2e::runPrepared(run, plugin.options, c.launcher);
            fs::permissions(run.database, fs::perms::owner_write, fs::perm_options::add);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("File write error.", 0), 0u) << run.err;
            EXPECT_EQ(pze2e::readText(c.folderInPlace ? keep / "inside.txt" : keep), kOldBytes);
            EXPECT_EQ(pztest::namesIn(run.database), std::set<std::string>{"keep.png"});
            EXPECT_FALSE(fs::exists(run.out / "manifest.txt"));
        }
    }
}

// A request whose last file cannot take its name (a folder stands in its place) answers that
// file's write error, as each plug-in's writer of it does, and changes none of the files it names:
// the files the other devices made never replace the former ones, no numbered copy is made beside
// one, and nothing else is left. Without the folder the same request replaces them all.
TEST(ScriptFilesRequest, ARequestThatAnswersAnErrorChangesNoneOfTheFilesItNames) {
    const std::string script = kDrawing +
                               "SaveAsSVGFile(\"a.svg\";replace)\nSaveAsSVGFile(\"a.svg\")\n"
                               "SaveAsPDFFile(\"b.pdf\";replace)\nSaveAsPNGFile(\"c.png\";replace)\n";
    for (const PluginAnswer& c : kFolderInPlace) {
        SCOPED_TRACE(c.plugin.label);
        HostRun run = pze2e::prepareHost(std::string("all-or-none-") + c.plugin.label, script,
                                         {{kOldBytes, "a.svg"}, {kOldBytes, "b.pdf"}});
        const fs::path folder = run.database / "c.png";
        fs::create_directory(folder);
        put(folder / "inside.txt", kOldBytes);
        pze2e::runPrepared(run, c.plugin.options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        for (const fs::path& former : {run.database / "a.svg", run.database / "b.pdf", folder / "inside.txt"})
            EXPECT_EQ(pze2e::readText(former), kOldBytes) << former;
        EXPECT_EQ(pztest::namesIn(run.database), (std::set<std::string>{"a.svg", "b.pdf", "c.png"}));
        EXPECT_FALSE(fs::exists(run.out / "manifest.txt"));

        fs::remove_all(folder);
        pze2e::runPrepared(run, c.plugin.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pztest::namesIn(run.database),
                  (std::set<std::string>{"a-1.svg", "a.svg", "b.pdf", "c.png"}));
        for (const char* svg : {"a.svg", "a-1.svg"})
            pze2e::tool("xmllint --noout --nonet " + quoted(run.database / svg));
        pze2e::tool("qpdf --check " + quoted(run.database / "b.pdf"));
        EXPECT_TRUE(isWholePng(run.database / "c.png"));
    }
}

// A chart's data file waits for the request's other files as they wait for each other. Where the
// picture file meets a folder the request answers that file's error, as before, the data file
// keeps its former bytes, and the second chart's data file, saved without `replace`, makes no
// numbered copy; without the folder all three take their names, and the data file reads back.
TEST(ScriptFilesRequest, AChartsDataFileTakesItsNameOnlyWithTheRequestsOtherFiles) {
    const std::string script = "OpenDrawing(300;200)\n"
                               "OpenChart()\nBarChart()\nChartData(1 2 3;4 5)\nChartDataWrite(\"d.txt\";replace)\n"
                               "CloseChart()\nOpenChart()\nBarChart()\nChartData(7 8 9)\nChartDataWrite(\"d.txt\")\n"
                               "CloseChart()\nSaveAsPNGFile(\"p.png\";replace)\n";
    for (const PluginAnswer& c : kFolderInPlace) {
        SCOPED_TRACE(c.plugin.label);
        HostRun run = pze2e::prepareHost(std::string("data-file-") + c.plugin.label, script, {{kOldBytes, "d.txt"}});
        const fs::path picture = run.database / "p.png";
        fs::create_directory(picture);
        pze2e::runPrepared(run, c.plugin.options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(pze2e::readText(run.database / "d.txt"), kOldBytes);
        EXPECT_EQ(pztest::namesIn(run.database), (std::set<std::string>{"d.txt", "p.png"}));
        EXPECT_FALSE(fs::exists(run.out / "manifest.txt"));

        fs::remove(picture);
        pze2e::runPrepared(run, c.plugin.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pztest::namesIn(run.database), (std::set<std::string>{"d-1.txt", "d.txt", "p.png"}));
        EXPECT_EQ(pze2e::readText(run.database / "d.txt"), "1\t2\t3\r4\t5\r");
        EXPECT_EQ(pze2e::readText(run.database / "d-1.txt"), "7\t8\t9\r");
        EXPECT_TRUE(isWholePng(picture));

        put(caseFolderOf(run) / "script.txt",
            "OpenDrawing(300;200)\nBarChart()\nChartDataRead(\"d.txt\")\nChartDataWrite(\"e.txt\";replace)\n");
        pze2e::runPrepared(run, c.plugin.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pze2e::readText(run.database / "e.txt"), "1\t2\t3\r4\t5\r");
    }
}

TEST(ScriptFilesRequest, ALinkInTheFilesPlaceIsReplacedNotFollowed) {
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        HostRun run = pze2e::prepareHost(std::string("link-") + plugin.label,
                                         kDrawing + "SaveAsPNGFile(\"link.png\";replace)\n", {});
        const fs::path outside = caseFolderOf(run) / "outside.png";
        put(outside, kOldBytes);
        fs::create_symlink("../outside.png", run.database / "link.png");
        pze2e::runPrepared(run, plugin.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(fs::is_symlink(run.database / "link.png"));
        EXPECT_TRUE(isWholePng(run.database / "link.png"));
        EXPECT_EQ(pze2e::readText(outside), kOldBytes);
        EXPECT_EQ(pztest::namesIn(run.database), std::set<std::string>{"link.png"});
    }
}

// Every host replaces the file whole, so whichever comes last leaves a whole picture. The
// leak checker stays out: twenty at once on a busy machine is not what it is for.
TEST(ScriptFilesRequest, TwentyHostsSavingOneNameLeaveOneWholeFile) {
    constexpr int kHosts = 20;
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        HostRun run = pze2e::prepareHost(std::string("twenty-") + plugin.label,
                                         "OpenDrawing(600;400)\nAddRect(10;10;580;380;0 0 255)\n"
                                         "AddText(20;200;\"Twenty hosts write one picture\")\n"
                                         "SaveAsPNGFile(\"same.png\";replace)\n",
                                         {});
        const std::string host =
            pze2e::hostCommand(plugin.options, "out$i", "env ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=0");
        const pztest::RunResult all =
            pztest::run("cd " + quoted(caseFolderOf(run)) + " && for i in $(seq 1 " + std::to_string(kHosts) +
                        "); do (" + host + " > /dev/null 2> err$i.txt; echo $? > rc$i.txt) & done; wait");
        ASSERT_TRUE(all.ok()) << all.output;
        for (int i = 1; i <= kHosts; ++i) {
            const fs::path rc = caseFolderOf(run) / ("rc" + std::to_string(i) + ".txt");
            EXPECT_EQ(pze2e::readText(rc), "0\n") << pze2e::readText(caseFolderOf(run) / ("err" + std::to_string(i) + ".txt"));
        }
        EXPECT_EQ(pztest::namesIn(run.database), std::set<std::string>{"same.png"});
        EXPECT_TRUE(isWholePng(run.database / "same.png"));
    }
}

// A U+0000 in a file name refuses the name; the error text quotes the script on past it.
TEST(ScriptFilesRequest, AZeroCharacterInANameReachesTheErrorTextWhole) {
    const std::string name = std::string("ev") + '\0' + "il.png";
    for (const Plugin& plugin : kPlugins) {
        SCOPED_TRACE(plugin.label);
        HostRun run = pze2e::prepareHost(std::string("zero-") + plugin.label,
                                         kDrawing + "SaveAsPNGFile(\"" + name + "\";replace)\n", {});
        pze2e::runPrepared(run, plugin.options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Line 4: Function \"SaveAsPNGFile\": Argument #1: File name error.\n"
                           "SaveAsPNGFile(--->\"" + name + "\"<---;replace)\n");
        EXPECT_TRUE(fs::is_empty(run.database));
    }
}

// The host's picture files: over the file-size limit the host says which file it could not
// write, and the files of an earlier run stay whole, with nothing beside them.
TEST(ScriptFilesRequest, TheHostsPictureFilesAreWrittenWholeOrNotAtAll) {
    HostRun run = pze2e::prepareHost("host-files", kDrawing, {});
    fs::create_directories(run.out);
    for (const char* file : {"picture.jpg", "picture.png", "manifest.txt"})
        put(run.out / file, kOldBytes);
    pze2e::runPrepared(run, "", kFileSizeLimit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("kestrum-host: cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(pztest::namesIn(run.out), (std::set<std::string>{"manifest.txt", "picture.jpg", "picture.png"}));
    for (const char* file : {"picture.jpg", "picture.png", "manifest.txt"})
        EXPECT_EQ(pze2e::readText(run.out / file), kOldBytes) << file;
}
