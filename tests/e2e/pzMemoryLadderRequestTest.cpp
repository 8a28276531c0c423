// Requests under a ladder of address-space limits, as a host under strict overcommit or a limit of
// its own meets them: from a floor where little more than the plug-in fits, up to where the
// drawing draws, in steps finer than one image of the drawing, so that every place where the
// request takes memory is passed by some step. Every answer is the one the request gives without
// a limit, byte for byte, or "Out of memory." with no picture stream and every former file kept;
// never a signal, never another error text.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <span>
#include <sstream>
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
    const char* limit = "as"; // prlimit's name of the limit: the address space, or data
};

// Every output at once: the picture streams, and a file of each kind saved over a former one.
// A font every machine that runs the tests has (scripts/setup installs it).
const char* const kLadderFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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
// right) inside nested transparency groups, the outermost drawn at 80 % opacity: how a drop shadow
// or faded artwork is exported. Its objects are numbered from `first`; the page names them by its
// resources and contents.
struct SoftMaskPage {
    std::string resources;
    std::string contents;
    std::vector<std::string> objects;
};

struct SoftMaskWriting {
    int groups = 1;
    std::string key = "SMask"; // the graphics state's entry for the mask, as written
    bool inherited = false;    // the group that sets the mask names it from the page's resources
};

// A reference to the object of that number.
template <typename Number> std::string ref(Number number) {
    return std::to_string(number) + " 0 R";
}

SoftMaskPage softMaskObjects(std::size_t first, const SoftMaskWriting& writing) {
    const std::string form =
        "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S /Transparency >> ";
    const std::string own =
        writing.inherited ? "" : "/Resources << /ExtGState << /M " + ref(first + 1) + " >> >>";
    SoftMaskPage page;
    page.objects = {
        "<< /ca 0.8 /CA 0.8 >>",
        "<< /" + writing.key + " << /Type /Mask /S /Luminosity /G " + ref(first + 2) + " >> >>",
        pztest::pdfStream(form, "1 g 0 0 50 100 re f 0.5 g 50 0 50 100 re f"),
        pztest::pdfStream(form + own, "/M gs 0.9 0.5 0.1 rg 0 30 100 40 re f"),
    };
    for (int level = 1; level < writing.groups; ++level)
        page.objects.push_back(pztest::pdfStream(form + "/Resources << /XObject << /G " +
                                                     ref(first + page.objects.size() - 1) + " >> >>",
                                                 "/G Do"));
    page.resources = "/ExtGState << /O " + ref(first) + (writing.inherited ? " /M " + ref(first + 1) : "") +
                     " >> /XObject << /G " + ref(first + page.objects.size() - 1) + " >>";
    page.contents = "/O gs /G Do";
    return page;
}

std::string softMaskPage(const SoftMaskWriting& writing) {
    const SoftMaskPage page = softMaskObjects(5, writing);
    return pztest::pdfOfOnePage(page.resources, pztest::pdfStream("", page.contents), page.objects);
}

std::string softMaskInOneGroup() {
    return softMaskPage({});
}
std::string softMaskInTwoGroups() {
    return softMaskPage({.groups = 2});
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
// once and linked there (a picture's megabytes are not written again for every step), and
// variables of the host's environment beyond the ladder's own.
struct Request {
    std::string script;
    std::string options;
    std::vector<std::string> saved;
    std::vector<pze2e::DatabaseFile> files;
    std::vector<fs::path> pictures;
    std::string environment = std::string();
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
// The variables that make a host use them, kept in the folder of that name.
std::string privateFontCaches(const std::string& name = "ladder-fonts") {
    const fs::path folder = pztest::scratchDir(name);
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
    pze2e::runPrepared(host, request.options, fontEnvironment + " " + request.environment + " " + launcher);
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
// and size, not by the bytes, the second list's files being those `other` left.
testing::AssertionResult sameFiles(const std::vector<std::pair<std::string, std::string>>& limited,
                                   const std::vector<std::pair<std::string, std::string>>& unlimited,
                                   const char* other = "the unlimited request") {
    if (limited.size() != unlimited.size())
        return testing::AssertionFailure() << limited.size() << " files where " << other << " left "
                                           << unlimited.size();
    for (std::size_t i = 0; i < limited.size(); ++i)
        if (limited[i] != unlimited[i])
            return testing::AssertionFailure() << limited[i].first << " of " << limited[i].second.size()
                                               << " bytes where " << other << " left " << unlimited[i].first
                                               << " of " << unlimited[i].second.size();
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
// (22,000 KiB on Debian 12), cannot load the plug-in: no request was made there. The limit where
// it drew is kept in `drawnAt`, where one is given.
void climb(const std::string& stem, const Request& request, const Ladder& ladder,
           std::uint64_t* drawnAt = nullptr) {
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
        const Outcome limited =
            run(stem + "-limited", request,
                std::string("prlimit --") + ladder.limit + "=" + std::to_string(kib * 1024));
        if (!loaded && limited.exitCode == 2 && limited.err.find("cannot load the plug-in") != std::string::npos)
            continue;
        loaded = true;
        if (limited.exitCode == 0) {
            drawn = true;
            if (drawnAt != nullptr)
                *drawnAt = kib;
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
        for (const auto& [name, bytes] : limited.files)
            EXPECT_EQ(bytes, formerBytes(name)) << name << " changed by a request that answered an error";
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

// A ladder of each plug-in is named after it.
std::string pluginName(const testing::TestParamInfo<const char*>& plugin) {
    return *plugin.param == '\0' ? "Default" : "Windows";
}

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

// PDF pages drawn by the renderer's helper process, each a page that takes the renderer's memory
// in a way of its own or is written in a way a reader of its own could misread, made once and
// linked into each step's folder. Each fills a drawing of its own size, climbed in steps of a
// tenth of the drawing's image: the page draws wherever the helper, limited as the host is, finds
// its memory, and answers "Out of memory." below that.

std::string catalog() {
    return "<< /Type /Catalog /Pages 2 0 R >>";
}

// The soft mask page as a leaf under 40 nested page tree nodes, its box and resources inherited
// from the root node.
std::string softMaskUnderDeepPageTree() {
    constexpr int kLevels = 40;
    const SoftMaskPage page = softMaskObjects(kLevels + 4, {});
    std::vector<std::string> objects = {catalog()};
    for (int level = 0; level < kLevels; ++level) {
        const int number = 2 + level;
        objects.push_back("<< /Type /Pages /Kids [" + ref(number + 1) + "] /Count 1 " +
                          (level == 0 ? "/MediaBox [0 0 100 100] /Resources << " + page.resources + " >>"
                                      : "/Parent " + ref(number - 1)) +
                          " >>");
    }
    objects.push_back("<< /Type /Page /Parent " + ref(kLevels + 1) + " /Contents " + ref(kLevels + 3) +
                      " >>");
    objects.push_back(pztest::pdfStream("", page.contents));
    objects.insert(objects.end(), page.objects.begin(), page.objects.end());
    return pztest::pdfFile(objects, "/Root 1 0 R");
}

// The mask's entry written with a name escape (#61 is "a").
std::string softMaskUnderEscapedKey() {
    return softMaskPage({.key = "SM#61sk"});
}

std::string softMaskInheritedFromThePage() {
    return softMaskPage({.inherited = true});
}

std::string colour(int i, int count) {
    const double part = static_cast<double>(i) / count;
    return std::to_string(part) + " " + std::to_string(1 - part) + " 0.5 rg ";
}

// The place of the i-th of `count` cells of a grid `across` wide over the page of 100 x 100 pt.
std::string cellOf(int i, int count, int across) {
    const int rows = (count + across - 1) / across;
    const double width = 100.0 / across;
    const double height = 100.0 / rows;
    return "q " + std::to_string(width) + " 0 0 " + std::to_string(height) + " " +
           std::to_string(i % across * width) + " " + std::to_string(i / across * height) + " cm ";
}

// 60 transparency groups side by side, each a square and a smaller one at 70 % opacity, each with
// a resource dictionary of its own that names every form (as a writer that copies the page's
// resources into each form writes them), though none draws another.
std::string formsSideBySide() {
    constexpr int kForms = 60;
    std::string names;
    for (int i = 0; i < kForms; ++i)
        names += "/F" + std::to_string(i) + " " + ref(5 + i) + " ";
    const std::string resources = "/XObject << " + names + ">> /ExtGState << /A " + ref(5 + kForms) + " >>";
    std::vector<std::string> objects;
    std::string contents;
    for (int i = 0; i < kForms; ++i) {
        objects.push_back(
            pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Group << /S /Transparency "
                              ">> /Resources << " +
                                  resources + " >>",
                              colour(i, kForms) + "0 0 1 1 re f /A gs 0 0 0 rg 0.25 0.25 0.5 0.5 re f"));
        contents += cellOf(i, kForms, 10) + "/F" + std::to_string(i) + " Do Q\n";
    }
    objects.push_back("<< /ca 0.7 >>");
    return pztest::pdfOfOnePage(resources, pztest::pdfStream("", contents), objects);
}

// 40 transparency groups, each drawing the next at 80 % of its size over a fill of its own: the
// groups' images nest 40 deep.
std::string formsChained() {
    constexpr int kForms = 40;
    const std::string form =
        "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S /Transparency >> ";
    std::vector<std::string> objects;
    for (int i = 0; i < kForms; ++i) {
        const std::string fill = colour(i, kForms) + "0 0 100 100 re f";
        objects.push_back(
            i + 1 < kForms ? pztest::pdfStream(form + "/Resources << /XObject << /N " + ref(6 + i) + " >> >>",
                                               fill + " q 0.8 0 0 0.8 10 10 cm /N Do Q")
                           : pztest::pdfStream(form, fill));
    }
    return pztest::pdfOfOnePage("/XObject << /N 5 0 R >>", pztest::pdfStream("", "/N Do"), objects);
}

// A one-bit image mask of 20,000 x 20,000 pixels, a checkerboard of squares of 1,000, deflated.
std::string oneBitMask() {
    constexpr int kSize = 20'000;
    constexpr int kSquare = 1'000;
    std::string bands[2];
    for (int band = 0; band < 2; ++band)
        for (int i = 0; i < kSize / 8; ++i)
            bands[band] += static_cast<char>((i * 8 / kSquare + band) % 2 != 0 ? 0xFF : 0);
    std::string data;
    data.reserve(static_cast<std::size_t>(kSize) * kSize / 8);
    for (int y = 0; y < kSize; ++y)
        data += bands[y / kSquare % 2];
    return pztest::pdfOfOnePage(
        "/XObject << /Im 5 0 R >>", pztest::pdfStream("", "0.1 0.3 0.6 rg q 100 0 0 100 0 0 cm /Im Do Q"),
        {pztest::pdfStream("/Type /XObject /Subtype /Image /Width 20000 /Height 20000 /ImageMask true "
                           "/BitsPerComponent 1 /Filter /FlateDecode",
                           pztest::zlibOf(data))});
}

// A progressive JPEG of 3,000 x 2,000 pixels (made by ImageMagick): its decoder keeps every
// block's coefficients until the last scan, 36 MB, three times the image of the drawing it fills.
std::string progressiveJpeg() {
    const fs::path jpeg = pztest::scratchDir("ladder-progressive-jpeg") / "photo.jpg";
    pze2e::tool("convert -size 3000x2000 gradient:orange-navy -interlace JPEG -quality 90 " +
                pztest::shellQuote(jpeg.string()));
    return pztest::readText(jpeg);
}

// The JPEG as an image whose /Width is an indirect object.
std::string imageOfIndirectWidth() {
    return pztest::pdfOfOnePage(
        "/XObject << /Im 5 0 R >>", pztest::pdfStream("", "q 100 0 0 100 0 0 cm /Im Do Q"),
        {pztest::pdfStream("/Type /XObject /Subtype /Image /Width 6 0 R /Height 2000 /ColorSpace /DeviceRGB "
                           "/BitsPerComponent 8 /Filter /DCTDecode",
                           progressiveJpeg()),
         "3000"});
}

std::string hexOf(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes)
        hex += {kDigits[static_cast<unsigned char>(byte) >> 4], kDigits[byte & 0xF]};
    return hex;
}

// The JPEG as an inline image, written in hexadecimal.
std::string inlineImage() {
    return pztest::pdfOfOnePage(
        "",
        pztest::pdfStream("", "q 100 0 0 100 0 0 cm BI /W 3000 /H 2000 /CS /RGB /BPC 8 "
                              "/F [/AHx /DCT] ID\n" +
                                  hexOf(progressiveJpeg()) + ">\nEI Q"),
        {});
}

// Text in a TrueType font embedded whole as a CID font at four sizes, its codes the text's UTF-8
// bytes (one to three a character) as CMaps of its own tell them: the encoding maps each to the
// glyph of that number, the ToUnicode map back to its character. A code of three bytes makes the
// renderer's map of codes to text as long as the code's value (some 60 MB).
std::string cidFontPage() {
    const std::string font = pztest::readText(kLadderFont);
    struct Character {
        const char* utf8;
        const char* utf16;
        int glyph;
    };
    const Character characters[] = {{"H", "0048", 43},
                                    {"e", "0065", 72},
                                    {"l", "006C", 79},
                                    {"o", "006F", 82},
                                    {" ", "0020", 3},
                                    {"\xC3\xBC", "00FC", 0xBE},
                                    {"\xE3\x80\x81", "3001", 0x0F},
                                    {"A", "0041", 36},
                                    {"B", "0042", 37},
                                    {"C", "0043", 38},
                                    {"D", "0044", 39}};
    std::string cids;
    std::string texts;
    for (const Character& c : characters) {
        cids += "<" + hexOf(c.utf8) + "> " + std::to_string(c.glyph) + "\n";
        texts += "<" + hexOf(c.utf8) + "> <" + c.utf16 + ">\n";
    }
    const auto cmap = [&](const std::string& name, const std::string& kind, const std::string& entries) {
        return "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /" + name +
               " def\n3 begincodespacerange <00> <7F> <C080> <DFBF> <E08080> <EFBFBF> endcodespacerange\n" +
               std::to_string(std::size(characters)) + " begin" + kind + "\n" + entries + "end" + kind +
               " endcmap CMapName currentdict /CMap defineresource pop end end";
    };
    const std::string text = hexOf("Hello \xC3\xBC\xE3\x80\x81"
                                   "ABCD");
    std::string contents = "0.9 0.9 1 rg 0 0 100 100 re f 0 0 0.5 rg";
    int baseline = 80;
    for (const int size : {9, 14, 22, 30}) {
        contents += " BT /F1 " + std::to_string(size) + " Tf 4 " + std::to_string(baseline) + " Td <" + text +
                    "> Tj ET";
        baseline -= 22;
    }
    return pztest::pdfOfOnePage(
        "/Font << /F1 5 0 R >>", pztest::pdfStream("", contents),
        {"<< /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans /Encoding 9 0 R /ToUnicode 10 0 R "
         "/DescendantFonts [6 0 R] >>",
         "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans /CIDSystemInfo << /Registry (Adobe) "
         "/Ordering (Identity) /Supplement 0 >> /FontDescriptor 7 0 R /CIDToGIDMap /Identity /DW 600 >>",
         "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] "
         "/ItalicAngle 0 "
         "/Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 8 0 R >>",
         pztest::pdfStream("/Length1 " + std::to_string(font.size()) + " /Filter /FlateDecode",
                           pztest::zlibOf(font)),
         pztest::pdfStream(
             "/Type /CMap /CMapName /Utf8-H /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
             "/Supplement 0 >>",
             cmap("Utf8-H", "cidchar", cids)),
         pztest::pdfStream("", cmap("Utf8-U", "bfchar", texts))});
}

// A page (541 KB) whose one dictionary of forms names 2,650, each with a resource dictionary of
// its own that shares it (though none draws another): a walk of the resources that enters every
// form's meets every form again. The page draws the first hundred in a grid (poppler reads the
// dictionary anew for each form it draws).
std::string formsSharingResources() {
    constexpr int kForms = 2'650;
    constexpr int kDrawn = 100;
    std::string names;
    std::string contents;
    std::vector<std::string> forms;
    for (int i = 0; i < kForms; ++i) {
        names += "/F" + std::to_string(i) + " " + ref(6 + i) + " ";
        forms.push_back(
            pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject 5 0 R >>",
                              colour(i % kDrawn, kDrawn) + "0 0 1 1 re f"));
    }
    for (int i = 0; i < kDrawn; ++i)
        contents += cellOf(i, kDrawn, 10) + "/F" + std::to_string(i) + " Do Q\n";
    std::vector<std::string> objects = {catalog(), "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << "
                                        "/XObject 5 0 R >> /Contents 4 0 R >>",
                                        pztest::pdfStream("", contents), "<< " + names + ">>"};
    objects.insert(objects.end(), forms.begin(), forms.end());
    return pztest::pdfFile(objects, "/Root 1 0 R");
}

// The soft mask page (66 KB) whose trailer's /Prev, written `301.0`, leads to a deflated
// cross-reference stream of 64 Mi one-byte rows at byte 301, outside the file's own table. poppler
// follows no /Prev that is not an integer: the page is what the table holds.
std::string prevWrittenAsReal() {
    constexpr std::size_t kAt = 301;
    constexpr std::size_t kRows = std::size_t{64} << 20;
    const std::size_t header = std::string("%PDF-1.4\n").size();
    const std::string comment = "%" + std::string(kAt - header - 2, 'x') + "\n";
    const std::string xref =
        "1000 0 obj\n" +
        pztest::pdfStream("/Type /XRef /W [1 0 0] /Size " + std::to_string(kRows) + " /Filter /FlateDecode",
                          pztest::zlibOf(std::string(kRows, '\x01'))) +
        "\nendobj\n";
    const SoftMaskPage page = softMaskObjects(5, {});
    std::vector<std::string> objects = {
        catalog(), "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << " + page.resources +
            " >> /Contents 4 0 R >>",
        pztest::pdfStream("", page.contents)};
    objects.insert(objects.end(), page.objects.begin(), page.objects.end());
    return pztest::pdfFile(objects, "/Root 1 0 R /Prev 301.0", comment + xref);
}

// A document of pages of small squares, each page's contents 250 KB (400 pages make 100 MB),
// written to the file as they are made. The first page is the one drawn.
void writeDocumentOfPages(const fs::path& path, int pages) {
    constexpr std::size_t kPageBytes = 250'000;
    std::string squares;
    for (int i = 0; squares.size() < kPageBytes; ++i)
        squares += std::to_string(i * 7 % 98) + " " + std::to_string(i * 13 % 98) + " 2 2 re f\n";
    std::ofstream out(path, std::ios::binary);
    std::size_t at = 0;
    std::vector<std::size_t> offsets;
    const auto write = [&](const std::string& bytes) {
        out << bytes;
        at += bytes.size();
    };
    const auto object = [&](const std::string& body) {
        offsets.push_back(at);
        write(std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n");
    };
    write("%PDF-1.4\n");
    object(catalog());
    std::string kids;
    for (int i = 0; i < pages; ++i)
        kids += ref(3 + 2 * i) + " ";
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    for (int i = 0; i < pages; ++i) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents " + ref(4 + 2 * i) + " >>");
        object(pztest::pdfStream("",
                                 std::to_string(static_cast<double>(i) / pages) + " 0.2 0.6 rg\n" + squares));
    }
    const std::size_t table = at;
    write("xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n");
    for (const std::size_t offset : offsets) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        write(entry);
    }
    write("trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
          std::to_string(table) + "\n%%EOF\n");
}

struct PdfPage {
    const char* name;
    int width; // of the drawing the page fills, in pixels
    int height;
    std::string (*pdf)();
};

const PdfPage kPdfPages[] = {
    {"SoftMaskUnderDeepPageTree", 4000, 3000, softMaskUnderDeepPageTree},
    {"SoftMaskUnderEscapedKey", 4000, 3000, softMaskUnderEscapedKey},
    {"SoftMaskInheritedFromThePage", 4000, 3000, softMaskInheritedFromThePage},
    {"SixtyFormsSideBySide", 2000, 1500, formsSideBySide},
    {"FortyFormsChained", 2000, 1500, formsChained},
    {"OneBitMaskOf20000", 2000, 1500, oneBitMask},
    {"ImageOfIndirectWidth", 2000, 1500, imageOfIndirectWidth},
    {"InlineImage", 2000, 1500, inlineImage},
    {"CidFont", 2000, 1500, cidFontPage},
    {"FormsSharingResources", 2000, 1500, formsSharingResources},
    {"PrevWrittenAsReal", 2000, 1500, prevWrittenAsReal},
};

void PrintTo(const PdfPage& page, std::ostream* out) {
    *out << page.name;
}

class PdfPageMemoryLadder : public OnReleaseHosts<testing::TestWithParam<PdfPage>> {};

// The request that draws the page file over the whole of a drawing of its size into the picture
// streams and saves it into every file kind; its ladder's steps are a tenth of the drawing's image.
Request pageRequest(const fs::path& pdf, int width, int height, Ladder& ladder) {
    const std::string size = std::to_string(width) + ";" + std::to_string(height);
    Request request{"OpenDrawing(" + size + ")\rAddPicture(0;0;" + size + ";file;\"" +
                        pdf.filename().string() + "\")" + kSaves,
                    "",
                    {},
                    {},
                    {pdf}};
    for (const char* name : kSavedFiles)
        request.saved.emplace_back(name);
    ladder = {kFloorKiB, std::uint64_t{4} * static_cast<std::uint64_t>(width * height) / 1024 / 10};
    return request;
}

// The files a passing ladder leaves are of no more use (a large document's 100 MB among them).
void clearLadder(const std::string& stem) {
    for (const std::string& folder : {stem, stem + "-unlimited", stem + "-limited"})
        pztest::scratchDir(folder);
}

TEST_P(PdfPageMemoryLadder, EveryStepDrawsAsWithoutALimitOrAnswersOutOfMemory) {
    const PdfPage& page = GetParam();
    const std::string stem = std::string("ladder-pdf-") + page.name;
    const fs::path pdf = pztest::scratchDir(stem) / "p.pdf";
    std::ofstream(pdf, std::ios::binary) << page.pdf();
    Ladder ladder{};
    const Request request = pageRequest(pdf, page.width, page.height, ladder);
    climb(stem, request, ladder);
    if (!HasFailure())
        clearLadder(stem);
}

INSTANTIATE_TEST_SUITE_P(Pages, PdfPageMemoryLadder, testing::ValuesIn(kPdfPages),
                         [](const testing::TestParamInfo<PdfPage>& page) {
                             return std::string(page.param.name);
                         });

// A document's bytes take the room of one copy in the host and one in the helper: the host hands
// them over in a block of memory that it writes and never maps. A document of 100 MB (400 pages)
// and one of 1 MB (4 pages) of the same pages, over 2,000 x 1,500, every step of each ladder held
// to the unlimited request or "Out of memory." as the other ladders: the large one draws within
// 1.25 times the 99 MB more it holds above the limit where the small one draws.
class LargeDocumentMemoryLadder : public OnReleaseHosts<testing::Test> {};

TEST_F(LargeDocumentMemoryLadder, DrawsWithinRoomForOneCopyOfItsBytesMoreThanASmallOne) {
    std::uint64_t drawnAt[2] = {};
    std::uintmax_t bytes[2] = {};
    const int pages[2] = {4, 400};
    for (int i = 0; i < 2; ++i) {
        const std::string stem = "ladder-document-" + std::to_string(pages[i]);
        const fs::path pdf = pztest::scratchDir(stem) / "p.pdf";
        writeDocumentOfPages(pdf, pages[i]);
        bytes[i] = fs::file_size(pdf);
        Ladder ladder{};
        const Request request = pageRequest(pdf, 2000, 1500, ladder);
        climb(stem, request, ladder, &drawnAt[i]);
        ASSERT_FALSE(HasFailure());
        clearLadder(stem);
    }
    const double moreKiB = static_cast<double>(bytes[1] - bytes[0]) / 1024;
    EXPECT_LT(static_cast<double>(drawnAt[1] - drawnAt[0]), 1.25 * moreKiB)
        << "the 1 MB document draws from " << drawnAt[0] << " KiB, the 100 MB one from " << drawnAt[1];
}

// What a steps host's request left in its folder, each file by name as it compares from one host
// to the next: its error or its picture streams (answer-N.TYPE, named by TYPE), and the saved files.
std::vector<std::pair<std::string, std::string>> answered(const fs::path& folder, int request,
                                                          std::span<const char* const> saved = kSavedFiles) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::string stem = "answer-" + std::to_string(request) + ".";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem))
            files.emplace_back(name.substr(stem.size()), pztest::readText(entry.path()));
    }
    for (const char* name : saved)
        files.emplace_back(name, comparable(name, pztest::readText(folder / name), folder));
    std::sort(files.begin(), files.end());
    return files;
}

// A kept plug-in whose request ran out of memory gives back all it kept before it answers, so that
// under a limit the request after it has the room a fresh host has. Under each step of a ladder, a
// drawing of 4,000 x 3,000 with a PDF picture, which answers "Out of memory." up to where it draws
// and ends the ladder, then the soft-masked page tiled over 2,000 x 1,500 and saved into every file
// kind: that second request answers the streams and files a fresh host answers under the limit
// (drawn, or "Out of memory." where the fresh host's is), and the host holds no more of its address
// space after the first answer than before it but for less than the second drawing's image. Kept,
// the first request's image (46,875 KiB) lay beside the second's allocations, and all that were not
// a kept buffer's (cairo's, the file writers') were refused where a fresh host had room.
class KeptMemoryLadder : public OnReleaseHosts<testing::Test> {};

TEST_F(KeptMemoryLadder, AfterARequestThatRanOutOfMemoryTheNextAnswersAsAFreshHost) {
    constexpr std::int64_t kSecondImageKiB = std::int64_t{2000} * 1500 * 4 / 1024;
    const fs::path root = pztest::scratchDir("ladder-kept");
    const fs::path first = root / "first.txt";
    const fs::path second = root / "second.txt";
    std::ofstream(first) << "OpenDrawing(4000;3000)\rAddPicture(0;0;4000;3000;file;\"p.pdf\")";
    std::ofstream(second)
        << "OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"soft.pdf\";topleft;tile)" << kSaves;
    const std::vector<pze2e::DatabaseFile> pictures = {
        {pztest::pdfOfOnePage("", pztest::pdfStream("", "0 0 1 rg 0 0 100 100 re f"), {}), "p.pdf"},
        {softMaskInOneGroup(), "soft.pdf"}};
    const auto folderOf = [&](const std::string& name) {
        const fs::path folder = pztest::scratchDir("ladder-kept-" + name);
        for (const pze2e::DatabaseFile& picture : pictures)
            std::ofstream(folder / picture.name, std::ios::binary) << picture.bytes;
        return folder;
    };
    int freshDrew = 0;
    bool firstDrew = false;
    bool loaded = false;
    for (std::uint64_t kib = kFloorKiB; kib <= kCeilingKiB && !firstDrew; kib += 5'000) {
        SCOPED_TRACE(testing::Message() << "under " << kib << " KiB");
        const std::string limit = "prlimit --as=" + std::to_string(kib * 1024);
        const fs::path kept = folderOf("kept");
        const fs::path before = kept / "before.txt";
        const fs::path after = kept / "after.txt";
        const pze2e::StepsRun keptRun =
            pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, kept,
                                  {"memory=" + before.string(), "draw=" + first.string(),
                                   "memory=" + after.string(), "draw=" + second.string()},
                                  "", limit);
        // As in the ladders above, the first steps may leave no room to load the plug-in at all.
        if (!loaded && keptRun.exitCode == 1 &&
            keptRun.err.find("the plug-in did not start") != std::string::npos)
            continue;
        loaded = true;
        ASSERT_EQ(keptRun.exitCode, 0) << keptRun.err;
        firstDrew = pze2e::errorOf(kept, 1).empty();
        if (firstDrew)
            break;
        EXPECT_EQ(pze2e::errorOf(kept, 1), "Out of memory.");
        const fs::path fresh = folderOf("fresh");
        const pze2e::StepsRun freshRun =
            pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, fresh, {"draw=" + second.string()}, "", limit);
        ASSERT_EQ(freshRun.exitCode, 0) << freshRun.err;
        EXPECT_TRUE(sameFiles(answered(kept, 2), answered(fresh, 1), "a fresh host"));
        freshDrew += pze2e::errorOf(fresh, 1).empty() ? 1 : 0;
        const std::int64_t grown =
            pze2e::heldKiB(after, "host", "VmSize") - pze2e::heldKiB(before, "host", "VmSize");
        EXPECT_LT(grown, kSecondImageKiB)
            << "the host grew by " << grown << " KiB over the request that ran out";
    }
    EXPECT_TRUE(firstDrew) << "the first request answered out of memory up to " << kCeilingKiB << " KiB";
    EXPECT_GT(freshDrew, 0) << "no step drew the second request where the first ran out of memory";
}

// A picture stream holds the pages of its file alone while the request goes on: the room reserved
// for the worst case is kept apart as the file is done, with the rest of the memory kept and
// bounded as it is, so that what the request takes after its streams (the TIFF writer's copy of
// the drawing, the saved files' encoders) has the room it had when each stream copied its file out
// of that room. Held whole, the streams' rooms (24 and 46 MiB
// at 4,000 x 3,000) lay beside those buffers: the first request below answered "Out of memory."
// under 240 MiB, the second between 65 and 73 MiB, where both draw from 171 and 56 MiB, as when
// the files were copied out. Each limit lies between: a host loaded afresh draws the request under
// it as without a limit.
class StreamRoomLadder : public OnReleaseHosts<testing::Test> {};

TEST_F(StreamRoomLadder, ARequestDrawsWhereItsLaterBuffersFitBesideItsStreamsFiles) {
    const struct {
        const char* name;
        const char* script;
        std::vector<const char*> saved;
        std::uint64_t limitMiB;
    } cases[] = {
        {"a rectangle, an oval and a text over 4,000 x 3,000 saved as TIFF",
         "OpenDrawing(4000;3000)\rAddRect(200;200;1200;800;red)\rAddOval(1600;400;1500;1000;0 0 255)"
         "\rAddText(2000;2500;\"Hello, drawing\";Helvetica;120;bold;black;center)"
         "\rSaveAsTIFFile(\"saved.tif\";replace)",
         {"saved.tif"}, 200},
        {"the soft-masked page tiled over 2,000 x 1,500 saved as PNG and JPEG",
         "OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"soft.pdf\";topleft;tile)"
         "\rSaveAsPNGFile(\"saved.png\";replace)\rSaveAsJPGFile(\"saved.jpg\";replace)",
         {"saved.png", "saved.jpg"}, 69},
    };
    const std::string fonts = privateFontCaches();
    const std::string page = softMaskInOneGroup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path script = pztest::scratchDir("stream-room") / "script.txt";
        std::ofstream(script) << c.script;
        const auto drawn = [&](const std::string& name, const std::string& launcher) {
            const fs::path folder = pztest::scratchDir("stream-room-" + name);
            std::ofstream(folder / "soft.pdf", std::ios::binary) << page;
            const pze2e::StepsRun run =
                pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, folder, {"draw=" + script.string()}, fonts, launcher);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(pze2e::errorOf(folder, 1), "") << name;
            return folder;
        };
        const fs::path unlimited = drawn("unlimited", "");
        for (const char* saved : c.saved)
            pze2e::tool("identify " + pztest::shellQuote((unlimited / saved).string()));
        const fs::path limited = drawn("limited", "prlimit --as=" + std::to_string(c.limitMiB << 20));
        EXPECT_TRUE(sameFiles(answered(limited, 1, c.saved), answered(unlimited, 1, c.saved)));
    }
}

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

// An enhanced metafile of 1,500 x 1,000 pixels read by the Windows plug-in, which measures it and
// decodes it through its metafile handles (each a recording of the pixels), on a drawing of its
// size sent to the clipboard (a copy of the drawing's metafile, then a bitmap). The metafile is the
// plug-in's own (no tool here writes one), saved from the PNG picture.
TEST_F(PictureMemoryLadderWindows, AMetafilePictureSentToTheClipboardEveryStepDrawsOrAnswersOutOfMemory) {
    const PictureFile& png = kPictureFiles[0];
    Request maker{"OpenDrawing(1500;1000)\rAddPicture(0;0;1500;1000;file;\"" + nameOf(png) + "\")",
                  "--windows",
                  {},
                  {},
                  {makePicture(png)}};
    addSave(maker, "emf");
    const Outcome made = run("ladder-metafile-made", maker, "");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const fs::path metafile = pztest::scratchDir("ladder-picture-emf") / "picture.emf";
    fs::copy_file(made.database / "saved.emf", metafile, fs::copy_options::overwrite_existing);
    const Request request{
        "OpenDrawing(1500;1000)\rAddPicture(0;0;1500;1000;file;\"picture.emf\")\rSendToClipboard()",
        "--windows",
        {},
        {},
        {metafile}};
    // Steps of a tenth of the picture's 1,500 x 1,000 pixels.
    climb("ladder-metafile", request, Ladder{20'000, 586});
}

// A file of each kind the default plug-in writes, saved by one request over those of an earlier
// one, on both plug-ins: a drawing of 1,000 x 800 showing a picture of noise (megabytes to decode
// and to encode), so that memory runs out at steps between one file's writing and the next's. A
// step that answers out of memory leaves every former file, never some of each.
class SevenFilesMemoryLadder : public OnReleaseHosts<testing::TestWithParam<const char*>> {};

TEST_P(SevenFilesMemoryLadder, ARequestThatRunsOutOfMemoryChangesNoneOfItsFiles) {
    const fs::path noise = pztest::scratchDir("ladder-seven-picture") / "noise.png";
    pze2e::tool("convert -seed 1 -size 1000x800 xc: +noise Random " + pztest::shellQuote(noise.string()));
    Request request{
        "OpenDrawing(1000;800)\rAddRect(0;0;1000;800;0 0 255)\rAddPicture(10;10;100;80;file;\"noise.png\")",
        GetParam(),
        {},
        {},
        {noise}};
    for (const char* extension : {"bmp", "gif", "jpg", "pdf", "png", "svg", "tif"})
        addSave(request, extension);
    climb(std::string("ladder-seven") + GetParam(), request, {20'000, 1'000});
}

INSTANTIATE_TEST_SUITE_P(Plugins, SevenFilesMemoryLadder, testing::Values("", "--windows"), pluginName);

// A chart's labels under every limit from the plug-in's floor, on both plug-ins, each step
// loading the font configuration afresh (its font answers kept in its own folder, which each
// step makes anew): where the configuration cannot be loaded the request answers out of memory
// and keeps the former files, where the chart was drawn and saved without its labels, with
// success; where HarfBuzz cannot be loaded, out of memory too, not the text's own error.
class TextMemoryLadder : public OnReleaseHosts<testing::TestWithParam<const char*>> {};

TEST_P(TextMemoryLadder, EveryStepDrawsTheLabelsOrAnswersOutOfMemory) {
    Request request{"OpenDrawing(400;300)\rAreaChart()\rChartData(100 100 100)\rScaling(y;linear;0;100)",
                    GetParam(),
                    {},
                    {},
                    {},
                    "XDG_CACHE_HOME=\"$PWD/answers\""};
    for (const char* extension : {"png", "pdf"})
        addSave(request, extension);
    climb(std::string("ladder-text") + GetParam(), request, {20'000, 500});
}

INSTANTIATE_TEST_SUITE_P(Plugins, TextMemoryLadder, testing::Values("", "--windows"), pluginName);

// A Gantt chart lays its dates out before it shapes their text, so that HarfBuzz, and the GLib it
// brings, is loaded with little room left; GLib's library constructors end the process where one
// of their allocations fails. In steps finer than that band of limits (about 130 KiB of address
// space here), under a limit on the address space and one on data, every step draws or answers
// out of memory: the chart's font answers are recalled from the steps before, as in a host that
// has drawn text before, and a chart saved as PDF.
class ShaperMemoryLadder : public OnReleaseHosts<testing::Test> {};

TEST_F(ShaperMemoryLadder, EveryStepDrawsTheDatesOrAnswersOutOfMemoryNeverASignal) {
    Request request{"OpenDrawing(400;300)\rGanttChart()\r"
                    "ChartData(4/1/2010 8/1/2010;6/1/2010 15/1/2010;13/1/2010 22/1/2010)",
                    "",
                    {},
                    {},
                    {}};
    addSave(request, "pdf");
    climb("ladder-shaper", request, {22'000, 32});
    climb("ladder-shaper-data", request, {1'000, 32, "data"});
}

// A request's first text loads the font configuration, and fontconfig's reader of it writes
// through the null pointer where some of its allocations fail: loaded with every room from none
// to 12 MiB above what the process holds, in steps of 8 KiB, on the address space and on data
// (the writable memory, which a limit of its own may bound), it either loads or answers out of
// memory, and once it has loaded it loads under every larger limit.
class FontConfigurationLadder : public OnReleaseHosts<testing::TestWithParam<const char*>> {};

TEST_P(FontConfigurationLadder, LoadsOrAnswersOutOfMemoryUnderEveryLimitNeverASignal) {
    const pztest::RunResult climbed =
        pztest::run(privateFontCaches("configuration-fonts") + " '" + PZ_FONT_CONFIGURATION_UNDER_LIMITS +
                    "' " + GetParam() + " 8 12288");
    ASSERT_TRUE(climbed.ok()) << climbed.output;
    std::istringstream lines(climbed.output);
    bool loaded = false;
    int steps = 0;
    for (std::string line; std::getline(lines, line); ++steps) {
        const std::string outcome = line.substr(line.find(' ') + 1);
        EXPECT_TRUE(outcome == "loaded" || (!loaded && outcome == "out-of-memory")) << line;
        loaded = loaded || outcome == "loaded";
    }
    EXPECT_EQ(steps, 12288 / 8 + 1);
    EXPECT_TRUE(loaded) << "not loaded with 12 MiB of room";
}

INSTANTIATE_TEST_SUITE_P(Limits, FontConfigurationLadder, testing::Values("as", "data"),
                         [](const testing::TestParamInfo<const char*>& limit) {
                             return std::string(limit.param);
                         });

// fontconfig ends the process where some of its own allocations fail: its matching and
// substitutions read through the null pointer, and the name of the object that holds a FreeType
// face, which cairo's face of a font is made with, is kept from the process's first lookup, a copy
// that memory ran out for as none, which ends the process at the next lookup. A face made where
// the heap is full but for a few blocks given back, as many as move its want of memory through
// every allocation of the making, then again with memory back: as the process's first face, after
// one, and from the family's name as a request's text makes it. Never a signal, and the face made
// once memory is back (a family not taken for missing because memory ran out).
class FontFaceOnExhaustedMemory : public OnReleaseHosts<testing::TestWithParam<const char*>> {};

TEST_P(FontFaceOnExhaustedMemory, IsMadeOrRefusedNeverASignalAndMadeOnceMemoryIsBack) {
    const pztest::RunResult steps =
        pztest::run(privateFontCaches("exhausted-fonts") + " '" + PZ_FONT_FACE_ON_EXHAUSTED_MEMORY + "' '" +
                    kLadderFont + "' 'DejaVu Sans' " + GetParam() + " 100");
    ASSERT_TRUE(steps.ok()) << steps.output;
    std::istringstream lines(steps.output);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const std::string outcome = line.substr(line.find(' ') + 1);
        EXPECT_TRUE(outcome == "made" || outcome == "refused") << line;
    }
    EXPECT_EQ(count, 101);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFaceOnExhaustedMemory, testing::Values("first", "again", "match"),
                         [](const testing::TestParamInfo<const char*>& when) {
                             return std::string(when.param);
                         });

} // namespace
