// Requests under a ladder of address-space limits, as a host under strict overcommit or a limit of
// its own meets them: from a floor where little more than the plug-in fits, up to where the
// drawing draws, in steps finer than one image of the drawing, so that every place where the
// request takes memory is passed by some step. Every answer is the one the request gives without
// a limit, byte for byte, or "Out of memory." with no picture stream and every former file kept
// or replaced whole; never a signal, never another error text.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One image of the drawing is 11,719 KiB: steps of a tenth of it meet every allocation of that
// size, and most smaller ones, with a limit that lets the ones before it through (a request
// under a limit takes a few hundred milliseconds at most). The floor leaves room for the host and
// the plug-in it loads, little more.
constexpr std::uint64_t kFloorKiB = 30'000;
constexpr std::uint64_t kStepKiB = 1'000;
// Far above where any drawing below draws: a drawing that has not drawn by here fails the test
// instead of climbing on.
constexpr std::uint64_t kCeilingKiB = 600'000;

// Where a ladder starts and how far it climbs at a time, in KiB.
struct Ladder {
    std::uint64_t floorKiB;
    std::uint64_t stepKiB;
};

// Every output at once: the picture streams, and a file of each kind saved over a former one.
const char* const kSavedFiles[] = {"saved.png", "saved.jpg", "saved.pdf", "saved.svg"};
const char* const kSaves = "\rSaveAsPNGFile(\"saved.png\";replace)\rSaveAsJPGFile(\"saved.jpg\";replace)"
                           "\rSaveAsPDFFile(\"saved.pdf\";replace)\rSaveAsSVGFile(\"saved.svg\";replace)";

std::string formerBytes(const std::string& name) {
    return "the former " + name + " of an earlier request";
}

// A page of 100 x 100 pt filled by one image XObject of these entries and bytes.
std::string pageOfImage(const std::string& entries, const std::string& bytes) {
    return pztest::pdfOfOnePage("/XObject << /Im 5 0 R >>",
                                pztest::pdfStream("", "q 100 0 0 100 0 0 cm /Im Do Q"),
                                {pztest::pdfStream("/Type /XObject /Subtype /Image " + entries, bytes)});
}

// An image of 1,000 x 600 pixels, red rising to the right and green downwards, deflated.
std::string flateImagePage() {
    constexpr int kImageWidth = 1000;
    constexpr int kImageHeight = 600;
    std::string pixels;
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            pixels += {static_cast<char>(x * 255 / (kImageWidth - 1)),
                       static_cast<char>(y * 255 / (kImageHeight - 1)), static_cast<char>(96)};
    return pageOfImage(
        "/Width 1000 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
        pztest::zlibOf(pixels));
}

// A photograph-sized JPEG of 4,000 x 3,000 pixels (made by ImageMagick), as a page's image.
std::string jpegImagePage() {
    const fs::path jpeg = pztest::scratchDir("ladder-jpeg") / "photo.jpg";
    pze2e::tool("convert -size 4000x3000 gradient:orange-navy -quality 90 " +
                pztest::shellQuote(jpeg.string()));
    return pageOfImage(
        "/Width 4000 /Height 3000 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
        pztest::readText(jpeg));
}

// A band painted through a luminosity soft mask (all of it through on the left, half on the
// right) inside `groups` nested transparency groups, the outermost drawn at 80 % opacity: how a
// drop shadow or faded artwork is exported.
std::string softMaskInGroups(int groups) {
    const std::string form =
        "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S /Transparency >> ";
    std::vector<std::string> objects = {
        "<< /ca 0.8 /CA 0.8 >>",
        "<< /SMask << /Type /Mask /S /Luminosity /G 7 0 R >> >>",
        pztest::pdfStream(form, "1 g 0 0 50 100 re f 0.5 g 50 0 50 100 re f"),
        pztest::pdfStream(form + "/Resources << /ExtGState << /M 6 0 R >> >>",
                          "/M gs 0.9 0.5 0.1 rg 0 30 100 40 re f"),
    };
    for (int level = 1; level < groups; ++level)
        objects.push_back(pztest::pdfStream(form + "/Resources << /XObject << /G " +
                                                std::to_string(4 + objects.size()) + " 0 R >> >>",
                                            "/G Do"));
    return pztest::pdfOfOnePage("/ExtGState << /O 5 0 R >> /XObject << /G " +
                                    std::to_string(4 + objects.size()) + " 0 R >>",
                                pztest::pdfStream("", "/O gs /G Do"), objects);
}

std::string softMaskInOneGroup() {
    return softMaskInGroups(1);
}
std::string softMaskInTwoGroups() {
    return softMaskInGroups(2);
}

struct Drawing {
    const char* name;
    const char* calls;    // after OpenDrawing, before the saves
    std::string (*pdf)(); // p.pdf in the database's folder, made when the case runs; or none
};

const char* const kWhole = "AddPicture(0;0;2000;1500;file;\"p.pdf\")";

// Drawings of 2,000 x 1,500 pixels.
const Drawing kDrawings[] = {
    {"Plain", "Background(255 250 240)\rAddOval(100;100;1800;1300;0 0 255)\rAddRect(300;200;400;300;red)",
     nullptr},
    {"ImagePageScaledAndTiled",
     "AddPicture(0;0;1000;750;file;\"p.pdf\")\rAddPicture(1000;0;1000;750;file;\"p.pdf\")"
     "\rAddPicture(0;750;500;375;file;\"p.pdf\")\rAddPicture(600;800;1800;1000;file;\"p.pdf\")",
     flateImagePage},
    {"SoftMaskInOneGroup", kWhole, softMaskInOneGroup},
    {"SoftMaskInTwoGroups", kWhole, softMaskInTwoGroups},
    {"LargeJpegPage", kWhole, jpegImagePage},
};

// A request of a ladder: its script, the host's options (the plug-in it loads), the files it
// saves over former ones, the files put in the database's folder for it, and picture files made
// once and linked there (a picture's megabytes are not written again for every step).
struct Request {
    std::string script;
    std::string options;
    std::vector<std::string> saved;
    std::vector<pze2e::DatabaseFile> files;
    std::vector<fs::path> pictures;
};

// What a request left: its exit code and error text, its picture streams (manifest.txt and each
// file it names) and the saved files, each by name, as they compare from one request to the next.
struct Outcome {
    int exitCode = -1;
    std::string err;
    std::vector<std::pair<std::string, std::string>> streams;
    std::vector<std::pair<std::string, std::string>> files;
    fs::path out;
    fs::path database;
};

// A PDF (a file or a stream) names the time it was made twice, and an SVG the picture files it
// shows by their paths in the request's own folder; nothing else in them changes from one request
// to the next.
std::string comparable(const std::string& name, std::string bytes, const fs::path& database) {
    static const std::regex date(R"(\(D:[0-9]{14}[^)]*\))");
    if (name.ends_with(".pdf"))
        return std::regex_replace(bytes, date, "(D:masked)");
    const std::string folder = database.string();
    for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
        bytes.replace(at, folder.size(), "db");
    return bytes;
}

// The machine's font configuration with a cache folder of the ladder's own first: fontconfig, its
// allocations failing under a limit, may write the cache files it holds empty, and it writes only
// into the first cache folder it can. The plug-in's font answers are kept in a folder of its own.
// The variables that make a host use them.
std::string privateFontCaches() {
    const fs::path folder = pztest::scratchDir("ladder-fonts");
    const fs::path configuration = folder / "fonts.conf";
    // Made here: fontconfig passes over a cache folder it could not make under a limit.
    fs::create_directories(folder / "fontconfig");
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                    "<fontconfig>\n  <cachedir>"
                                 << (folder / "fontconfig").string()
                                 << "</cachedir>\n  <include>/etc/fonts/fonts.conf</include>\n</fontconfig>\n";
    return "FONTCONFIG_FILE=" + pztest::shellQuote(configuration.string()) +
           " XDG_CACHE_HOME=" + pztest::shellQuote((folder / "cache").string());
}

Outcome run(const std::string& caseName, const Request& request, const std::string& launcher) {
    std::vector<pze2e::DatabaseFile> files = request.files;
    for (const std::string& name : request.saved)
        files.push_back({formerBytes(name), name});
    pze2e::HostRun host = pze2e::prepareHost(caseName, request.script, files);
    for (const fs::path& picture : request.pictures)
        fs::create_hard_link(picture, host.database / picture.filename());
    static const std::string fontEnvironment = privateFontCaches();
    pze2e::runPrepared(host, request.options, fontEnvironment + " " + launcher);
    Outcome outcome{host.exitCode, host.err, {}, {}, host.out, host.database};
    if (fs::exists(host.out))
        for (const fs::directory_entry& entry : fs::directory_iterator(host.out)) {
            const std::string name = entry.path().filename().string();
            outcome.streams.emplace_back(name,
                                         comparable(name, pztest::readText(entry.path()), host.database));
        }
    std::sort(outcome.streams.begin(), outcome.streams.end());
    for (const std::string& name : request.saved)
        outcome.files.emplace_back(name,
                                   comparable(name, pztest::readText(host.database / name), host.database));
    return outcome;
}

// Whether two lists of named files hold the same names and bytes; what differs is said by name
// and size, not by the bytes.
testing::AssertionResult sameFiles(const std::vector<std::pair<std::string, std::string>>& limited,
                                   const std::vector<std::pair<std::string, std::string>>& unlimited) {
    if (limited.size() != unlimited.size())
        return testing::AssertionFailure()
               << limited.size() << " files where the unlimited request left " << unlimited.size();
    for (std::size_t i = 0; i < limited.size(); ++i)
        if (limited[i] != unlimited[i])
            return testing::AssertionFailure() << limited[i].first << " of " << limited[i].second.size()
                                               << " bytes where the unlimited request left "
                                               << unlimited[i].first << " of " << unlimited[i].second.size();
    return testing::AssertionSuccess();
}

// Where their allocations fail, fontconfig's own routines print lines of their own on the
// process's standard error ("Fontconfig error: ..."); the request's answer is the host's last line.
// Answered out of memory: that line is "Out of memory.", or on the Windows plug-in its form with the
// drawing interface's status, "Out of memory. (3)".
testing::AssertionResult answersOutOfMemory(const std::string& err, bool windows) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = err.find('\n', at);
        lines.push_back(err.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? err.size() : end + 1;
    }
    if (lines.empty() || !err.ends_with('\n'))
        return testing::AssertionFailure() << "answered \"" << err << "\"";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (!lines[i].starts_with("Fontconfig error: "))
            return testing::AssertionFailure() << "answered \"" << err << "\"";
    if (lines.back() == "Out of memory." || (windows && lines.back() == "Out of memory. (3)"))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "answered \"" << err << "\"";
}

// Each saved file the request made without a limit, read by a tool that reads its kind: what
// every limited request is held to is a file its readers read.
void checkSavedFiles(const Outcome& unlimited) {
    for (const auto& [name, bytes] : unlimited.files) {
        const std::string path = pztest::shellQuote((unlimited.database / name).string());
        if (name.ends_with(".png"))
            pze2e::tool("pngcheck -q " + path);
        else if (name.ends_with(".pdf"))
            pze2e::tool("qpdf --check " + path);
        else if (name.ends_with(".svg"))
            pze2e::tool("xmllint --noout --nonet " + path);
        else if (!name.ends_with(".emf"))   // no tool here reads an enhanced metafile
            pze2e::tool("identify " + path);
    }
}

// The request under each limit of the ladder, a fresh host each time, from its floor up until it
// draws as without a limit; every step below that answers out of memory. The first steps, where
// the host's own libraries and the plug-in's take more of the address space than the limit
// (22,000 KiB on Debian 12), cannot load the plug-in: no request was made there.
void climb(const std::string& stem, const Request& request, const Ladder& ladder) {
    const Outcome unlimited = run(stem + "-unlimited", request, "");
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
    ASSERT_FALSE(unlimited.streams.empty());
    pze2e::tool("pngcheck -q " + pztest::shellQuote((unlimited.out / "picture.png").string()));
    checkSavedFiles(unlimited);
    const bool windows = request.options.find("--windows") != std::string::npos;
    bool drawn = false;
    bool loaded = false;
    for (std::uint64_t kib = ladder.floorKiB; kib <= kCeilingKiB && !drawn; kib += ladder.stepKiB) {
        SCOPED_TRACE(testing::Message() << "under " << kib << " KiB");
        // Each step's folder takes the place of the one before: a ladder keeps one request's files.
        const Outcome limited = run(stem + "-limited", request, "prlimit --as=" + std::to_string(kib * 1024));
        if (!loaded && limited.exitCode == 2 && limited.err.find("cannot load the plug-in") != std::string::npos)
            continue;
        loaded = true;
        if (limited.exitCode == 0) {
            drawn = true;
            EXPECT_TRUE(sameFiles(limited.streams, unlimited.streams));
            EXPECT_TRUE(sameFiles(limited.files, unlimited.files));
            continue;
        }
        if (limited.exitCode != 1) {
            ADD_FAILURE() << "the host ended with exit code " << limited.exitCode << ": " << limited.err;
            continue;
        }
        EXPECT_TRUE(answersOutOfMemory(limited.err, windows));
        EXPECT_TRUE(limited.streams.empty()) << "no picture stream is answered with an error";
        for (std::size_t i = 0; i < limited.files.size(); ++i) {
            const auto& [name, bytes] = limited.files[i];
            EXPECT_TRUE(bytes == formerBytes(name) || bytes == unlimited.files[i].second)
                << name << " is neither the former file nor the whole new one";
        }
    }
    EXPECT_TRUE(drawn) << "not drawn under " << kCeilingKiB << " KiB";
}

// Ladders are climbed by the release build's hosts alone.
template <typename Base>
class OnReleaseHosts : public Base {
protected:
    void SetUp() override {
        if (!pze2e::kReleaseHosts)
            GTEST_SKIP() << "the address checker reserves more address space than any limit";
    }
};

void PrintTo(const Drawing& drawing, std::ostream* out) {
    *out << drawing.name;
}

class MemoryLadder : public OnReleaseHosts<testing::TestWithParam<Drawing>> {};

TEST_P(MemoryLadder, EveryStepDrawsAsWithoutALimitOrAnswersOutOfMemory) {
    const Drawing& drawing = GetParam();
    Request request{std::string("OpenDrawing(2000;1500)\r") + drawing.calls + kSaves, "", {}, {}, {}};
    for (const char* name : kSavedFiles)
        request.saved.emplace_back(name);
    if (drawing.pdf != nullptr)
        request.files.push_back({drawing.pdf(), "p.pdf"});
    climb(std::string("ladder-") + drawing.name, request, {kFloorKiB, kStepKiB});
}

INSTANTIATE_TEST_SUITE_P(Drawings, MemoryLadder, testing::ValuesIn(kDrawings),
                         [](const testing::TestParamInfo<Drawing>& drawing) {
                             return std::string(drawing.param.name);
                         });

// The files a drawing saves: each kind's extension and the script function that saves it.
struct FileKind {
    const char* extension;
    const char* save;
};

const FileKind kFileKinds[] = {
    {"png", "SaveAsPNGFile"}, {"jpg", "SaveAsJPGFile"}, {"gif", "SaveAsGIFFile"}, {"bmp", "SaveAsBMPFile"},
    {"tif", "SaveAsTIFFile"}, {"pdf", "SaveAsPDFFile"}, {"svg", "SaveAsSVGFile"}, {"emf", "SaveAsEMFFile"},
};

// The drawing saved over a former file of that kind, after the calls.
void addSave(Request& request, const std::string& extension) {
    const auto kind = std::find_if(std::begin(kFileKinds), std::end(kFileKinds),
                                   [&](const FileKind& k) { return k.extension == extension; });
    ASSERT_NE(kind, std::end(kFileKinds)) << extension;
    const std::string saved = "saved." + extension;
    request.script += std::string("\r") + kind->save + "(\"" + saved + "\";replace)";
    request.saved.push_back(saved);
}

// Pictures of 3,000 x 2,000 pixels, one in each format the readers take, made by ImageMagick. The
// JPEG is progressive and the TIFF one strip of LZW, so that libjpeg (for the coefficients) and
// libtiff (for the strip decoded) take memory of their own as large as the picture, which some
// step finds missing, besides the picture's own.
struct PictureFile {
    const char* extension;
    const char* options;   // ImageMagick's
};

const PictureFile kPictureFiles[] = {
    {"png", ""},
    {"jpg", "-interlace JPEG -quality 90"},
    {"gif", ""},
    {"bmp", ""},
    {"tif", "-compress lzw -define tiff:rows-per-strip=2000"},
};

std::string nameOf(const PictureFile& picture) {
    return std::string("picture.") + picture.extension;
}

// The picture, made in a folder of its own and linked into each request's.
fs::path makePicture(const PictureFile& picture) {
    const fs::path folder = pztest::scratchDir(std::string("ladder-picture-") + picture.extension);
    const fs::path path = folder / nameOf(picture);
    pze2e::tool(std::string("convert -size 3000x2000 gradient:orange-navy -depth 8 ") + picture.options +
                " " + pztest::shellQuote(path.string()));
    return path;
}

// Steps of a tenth of one image of 3,000 x 2,000 pixels: of each picture, and of the drawing that
// shows one at its size (the Windows drawing's image is twice a step's tenfold).
constexpr Ladder kPictureLadder{20'000, 2'344};

void PrintTo(const PictureFile& picture, std::ostream* out) {
    *out << nameOf(picture);
}

class PictureMemoryLadder : public OnReleaseHosts<testing::TestWithParam<PictureFile>> {};

// The picture drawn at its own size, measured and then decoded by the default plug-in's reader of
// its format, and the drawing saved as a file of that format by its writer.
TEST_P(PictureMemoryLadder, ReadAndSavedEveryStepDrawsAsWithoutALimitOrAnswersOutOfMemory) {
    const PictureFile& picture = GetParam();
    Request request{"OpenDrawing(3000;2000)\rAddPicture(0;0;3000;2000;file;\"" + nameOf(picture) + "\")",
                    "", {}, {}, {makePicture(picture)}};
    addSave(request, picture.extension);
    climb(std::string("ladder-") + picture.extension, request, kPictureLadder);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureMemoryLadder, testing::ValuesIn(kPictureFiles),
                         [](const testing::TestParamInfo<PictureFile>& picture) {
                             return std::string(picture.param.extension);
                         });

// The Windows plug-in reads pictures and writes files through its drawing interface's own roads:
// the progressive JPEG and the TIFF of one strip, each on a quarter of a drawing of 2,000 x 1,500,
// saved into every file it writes (its PDF writer draws the pictures again, into its pages).
class PictureMemoryLadderWindows : public OnReleaseHosts<testing::Test> {};

TEST_F(PictureMemoryLadderWindows, PicturesSavedIntoEveryFileEveryStepDrawAsWithoutALimitOrAnswerOutOfMemory) {
    const PictureFile& jpeg = kPictureFiles[1];
    const PictureFile& tiff = kPictureFiles[4];
    Request request{"OpenDrawing(2000;1500)\rAddPicture(0;0;1000;750;file;\"" + nameOf(jpeg) +
                        "\")\rAddPicture(1000;750;1000;750;file;\"" + nameOf(tiff) + "\")",
                    "--windows", {}, {}, {makePicture(jpeg), makePicture(tiff)}};
    for (const FileKind& kind : kFileKinds)
        addSave(request, kind.extension);
    climb("ladder-windows", request, kPictureLadder);
}

} // namespace
