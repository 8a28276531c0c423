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

// A PDF names the time it was made twice, and an SVG the PDF picture it shows by its path in the
// request's own folder; nothing else in them changes from one request to the next.
std::string comparable(const std::string& name, std::string bytes, const fs::path& database) {
    static const std::regex date(R"(\(D:[0-9]{14}[^)]*\))");
    if (name.ends_with(".pdf"))
        return std::regex_replace(bytes, date, "(D:masked)");
    const std::string folder = database.string();
    for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
        bytes.replace(at, folder.size(), "db");
    return bytes;
}

Outcome run(const std::string& caseName, const Drawing& drawing, const std::string& pdf,
            const std::string& launcher) {
    std::vector<pze2e::DatabaseFile> files;
    for (const char* name : kSavedFiles)
        files.push_back({formerBytes(name), name});
    if (!pdf.empty())
        files.push_back({pdf, "p.pdf"});
    const std::string script = std::string("OpenDrawing(2000;1500)\r") + drawing.calls + kSaves;
    pze2e::HostRun host = pze2e::prepareHost(caseName, script, files);
    pze2e::runPrepared(host, "", launcher);
    Outcome outcome{host.exitCode, host.err, {}, {}, host.out, host.database};
    if (fs::exists(host.out))
        for (const fs::directory_entry& entry : fs::directory_iterator(host.out))
            outcome.streams.emplace_back(entry.path().filename().string(), pztest::readText(entry.path()));
    std::sort(outcome.streams.begin(), outcome.streams.end());
    for (const char* name : kSavedFiles)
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

void PrintTo(const Drawing& drawing, std::ostream* out) {
    *out << drawing.name;
}

class MemoryLadder : public testing::TestWithParam<Drawing> {};

TEST_P(MemoryLadder, EveryStepDrawsAsWithoutALimitOrAnswersOutOfMemory) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP() << "the address checker reserves more address space than any limit";
    const Drawing& drawing = GetParam();
    const std::string stem = std::string("ladder-") + drawing.name;
    const std::string pdf = drawing.pdf != nullptr ? drawing.pdf() : "";
    const Outcome unlimited = run(stem + "-unlimited", drawing, pdf, "");
    ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
    ASSERT_FALSE(unlimited.streams.empty());
    // What every limited request is held to is a picture its readers read.
    for (const fs::path& png : {unlimited.out / "picture.png", unlimited.database / "saved.png"})
        pze2e::tool("pngcheck -q " + pztest::shellQuote(png.string()));
    pze2e::tool("qpdf --check " + pztest::shellQuote((unlimited.database / "saved.pdf").string()));
    bool drawn = false;
    bool loaded = false;
    for (std::uint64_t kib = kFloorKiB; kib <= kCeilingKiB && !drawn; kib += kStepKiB) {
        SCOPED_TRACE(testing::Message() << "under " << kib << " KiB");
        const Outcome limited =
            run(stem + "-" + std::to_string(kib), drawing, pdf, "prlimit --as=" + std::to_string(kib * 1024));
        // Where the host's own libraries and the plug-in's take more of the address space than here
        // (22,000 KiB on Debian 12), the first steps cannot load the plug-in: no request was made.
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
        EXPECT_EQ(limited.err, "Out of memory.\n");
        EXPECT_TRUE(limited.streams.empty()) << "no picture stream is answered with an error";
        for (std::size_t i = 0; i < limited.files.size(); ++i) {
            const auto& [name, bytes] = limited.files[i];
            EXPECT_TRUE(bytes == formerBytes(name) || bytes == unlimited.files[i].second)
                << name << " is neither the former file nor the whole new one";
        }
    }
    EXPECT_TRUE(drawn) << "not drawn under " << kCeilingKiB << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Drawings, MemoryLadder, testing::ValuesIn(kDrawings),
                         [](const testing::TestParamInfo<Drawing>& drawing) {
                             return std::string(drawing.param.name);
                         });

} // namespace
