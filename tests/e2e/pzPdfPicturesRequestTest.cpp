// PDF pictures through whole requests. The default plug-in draws a page as poppler reads it, on
// the drawing itself, so that what the page paints with a blend mode, a soft mask or a group
// meets what lies beneath it, and answers the format error for a page that poppler's cairo output
// cannot draw, instead of losing whatever the request draws after it; the --windows plug-in reads
// no PDF picture at all.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlugins[] = {"", "--windows"};

const char* pluginName(const char* options) { return *options == '\0' ? "default plug-in" : options; }

struct Rgb {
    int red, green, blue;
};

// A colour as a PDF fill operator.
std::string pdfFill(const Rgb& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f %.6f %.6f rg ", c.red / 255.0, c.green / 255.0, c.blue / 255.0);
    return text;
}

// A PDF of one page of the box's size with these entries in its dictionary beside its resources
// and its contents (object 4), and the objects that follow from 5 on.
std::string pageWith(const std::string& entries, const std::string& resources, const std::string& contents,
                     const std::vector<std::string>& moreObjects, const std::string& box = "0 0 100 100") {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Resources << " + resources +
            " >> /Contents 4 0 R " + entries + " >>",
        pztest::pdfStream("", contents),
    };
    objects.insert(objects.end(), moreObjects.begin(), moreObjects.end());
    return pztest::pdfFile(objects, "/Root 1 0 R");
}

// An 8-bit RGB PNG of width x height whose columns take the colours in turn, `band` columns each:
// a backdrop the request draws exactly, pixel for pixel (a rectangle the script adds has a border).
std::string bandsPng(int width, int height, const std::vector<Rgb>& colours, int band) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';   // no filter
        for (int x = 0; x < width; ++x) {
            const Rgb& c = colours[static_cast<std::size_t>(x / band) % colours.size()];
            rows += {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
        }
    }
    return pztest::pngFile(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8, 2,
                           pztest::zlibOf(rows));
}

// What pdftocairo draws of the first page of a PDF at one pixel a point, as ImageMagick decodes it.
pze2e::Pixels drawnByPoppler(const fs::path& pdf, int width, int height) {
    const std::string stem = pdf.string() + "-poppler";
    pze2e::tool("pdftocairo -png -r 72 -singlefile " + pztest::shellQuote(pdf.string()) + " " +
                pztest::shellQuote(stem));
    return pze2e::decode(stem + ".png", width, height);
}

// A band across a page of 100 x 100 pt painted with Multiply through a luminosity soft mask that
// lets all of its left half through and half of its right half.
std::string softMaskedPage() {
    return pageWith("", "/ExtGState << /G 5 0 R >>", "/G gs 0.9 0.5 0.1 rg 0 30 100 40 re f",
                    {"<< /BM /Multiply /SMask << /Type /Mask /S /Luminosity /G 6 0 R >> >>",
                     pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S "
                                       "/Transparency /CS /DeviceRGB >>",
                                       "1 g 0 0 50 100 re f 0.5 g 50 0 50 100 re f")});
}

// An 8-bit RGB image XObject of width x height pixels, deflated, each pixel of the colour
// `colour(x, y)` answers.
template <typename Colour> std::string imageStream(int width, int height, const Colour& colour) {
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            pixels += {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
        }
    return pztest::pdfStream("/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                                 std::to_string(height) +
                                 " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
                             pztest::zlibOf(pixels));
}

// A page of 200 x 100 pt filled by one image of width x height pixels: red rising from left to
// right, green from top to bottom, blue even. A photograph's pixels cost as much to decode and
// hold, in a file of a few hundred kilobytes.
std::string imagePage(int width, int height) {
    const auto gradient = [&](int x, int y) {
        return Rgb{x * 255 / (width - 1), y * 255 / (height - 1), 96};
    };
    return pageWith("", "/XObject << /Im 5 0 R >>", "q 200 0 0 100 0 0 cm /Im Do Q",
                    {imageStream(width, height, gradient)}, "0 0 200 100");
}

// A page of 200 x 100 pt showing two small images enlarged, one of 641 x 397 pixels and one of
// 7 x 5, each pixel far in colour from the pixels beside it and above it: a row of an image drawn
// a device row off shows.
std::string enlargedImagesPage() {
    const auto checks = [](int x, int y) { return Rgb{x % 2 * 255, y % 2 * 255, (x / 2 + y) % 3 * 120}; };
    return pageWith("", "/XObject << /A 5 0 R /B 6 0 R >>",
                    "q 120 0 0 80 10 10 cm /A Do Q q 50 0 0 40 140 40 cm /B Do Q",
                    {imageStream(641, 397, checks), imageStream(7, 5, checks)}, "0 0 200 100");
}

// A closed path of four Bezier quarters through the extremes of the oval in the box, in a PDF's
// space (y upwards).
std::string pdfOval(double left, double bottom, double width, double height) {
    const double k = 0.5522847498;
    const double rx = width / 2;
    const double ry = height / 2;
    const double cx = left + rx;
    const double cy = bottom + ry;
    std::ostringstream path;
    path.precision(10);
    path << cx + rx << ' ' << cy << " m " << cx + rx << ' ' << cy + k * ry << ' ' << cx + k * rx << ' '
         << cy + ry << ' ' << cx << ' ' << cy + ry << " c " << cx - k * rx << ' ' << cy + ry << ' ' << cx - rx
         << ' ' << cy + k * ry << ' ' << cx - rx << ' ' << cy << " c " << cx - rx << ' ' << cy - k * ry << ' '
         << cx - k * rx << ' ' << cy - ry << ' ' << cx << ' ' << cy - ry << " c " << cx + k * rx << ' '
         << cy - ry << ' ' << cx + rx << ' ' << cy - k * ry << ' ' << cx + rx << ' ' << cy << " c h ";
    return path.str();
}

// A page of 100 x 200 pt turned a quarter (/Rotate 90), so shown as 200 x 100, filled by a
// radial shading between two circles neither of which holds the other, extended both ways.
std::string turnedShadingPage() {
    return pageWith(
        "/Rotate 90", "/Shading << /Sh 5 0 R >>", "/Sh sh",
        {"<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [20 50 10 80 150 30] /Function << "
         "/FunctionType 2 /Domain [0 1] /C0 [1 0.2 0] /C1 [0 0.3 1] /N 1 >> /Extend [true true] >>"},
        "0 0 100 200");
}

// A page of 200 x 100 pt filled with a tiling pattern of red and blue squares, turned by its
// matrix, under an oval clip.
std::string ovalPatternPage() {
    return pageWith(
        "", "/Pattern << /P 5 0 R >>", pdfOval(10, 5, 180, 90) + "W n /Pattern cs /P scn 0 0 200 100 re f",
        {pztest::pdfStream("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 "
                           "/YStep 10 /Matrix [0.7 0.7 -0.7 0.7 0 0] /Resources << >>",
                           "1 0 0 rg 0 0 5 5 re f 0 0 1 rg 5 5 5 5 re f")},
        "0 0 200 100");
}

} // namespace

// A page whose Type 3 glyphs paint through a luminosity soft mask puts poppler's cairo output
// into an error state: the request answered success with the rectangle after the picture missing,
// and "Out of memory." where it saved a PNG file.
TEST(PdfPicturesRequest, APageTheRendererCannotDrawAnswersTheFormatError) {
    const std::string file = pztest::pdfWithSoftMaskedType3Glyphs();
    const std::string drawing = "OpenDrawing(200;100)\rAddPicture(0;0;100;100;file;\"f.pdf\")\rAddRect(120;20;60;60)";
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"picture streams", drawing},
        {"a PNG file saved", drawing + "\rSaveAsPNGFile(\"saved.png\")"},
        {"a PDF file saved", drawing + "\rSaveAsPDFFile(\"saved.pdf\")"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        for (const char* options : kPlugins) {
            SCOPED_TRACE(pluginName(options));
            const std::string name = "pdf-undrawable-" + std::to_string(i) + (*options ? "-windows" : "");
            pze2e::HostRun run = pze2e::prepareHost(name, cases[i].script, {{file, "f.pdf"}});
            pze2e::runPrepared(run, options);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
        }
    }
}

// The same page in a plug-in that stays loaded: the request answers the format error, and a plain
// request after it draws as a plug-in that never drew the page does, nothing of the failed drawing
// kept.
TEST(PdfPicturesRequest, ARequestAfterAPageTheRendererCannotDrawDrawsAsBefore) {
    const fs::path folder = pztest::scratchDir("pdf_undrawable_loaded");
    fs::create_directories(folder);
    std::ofstream(folder / "f.pdf", std::ios::binary) << pztest::pdfWithSoftMaskedType3Glyphs();
    const std::string plain = "OpenDrawing(200;100)\rAddRect(120;20;60;60)\rAddOval(10;10;80;60)";
    std::ofstream(folder / "broken.txt", std::ios::binary)
        << "OpenDrawing(200;100)\rAddPicture(0;0;100;100;file;\"f.pdf\")\rAddRect(120;20;60;60)";
    std::ofstream(folder / "plain.txt", std::ios::binary) << plain;
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, folder,
        {"draw=" + (folder / "broken.txt").string(), "draw=" + (folder / "plain.txt").string()});
    EXPECT_EQ(run.err.rfind("request 1 answered error: Unknown file format.", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("request 2"), std::string::npos) << run.err;
    const pze2e::HostRun fresh = pze2e::runScript("pdf-undrawable-fresh", plain);
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    const pze2e::Pixels expected = pze2e::decode(pze2e::entryFile(fresh, "JPEG"), 200, 100);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(pze2e::differingShare(pze2e::decode(folder / "answer-2.jpeg", 200, 100), expected, 0), 0.0);
}

// The renderer is loaded by the PDF helper the first PDF picture starts, under the host's limits,
// and its libraries take tens of megabytes of address space: a plug-in kept loaded whose helper
// found no room for them answers that memory ran out, and draws the page once the room is back (the
// next request's helper takes the host's limits as they stand). Before the helper, its first
// failure answered that the file does not decode, for good: the failure to load was kept for the
// rest of the process.
TEST(PdfPicturesRequest, ARendererThatFoundNoMemoryToLoadIsLoadedForALaterRequest) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP() << "the address checker reserves more address space than any limit";
    const fs::path folder = pztest::scratchDir("pdf_renderer_reloaded");
    fs::create_directories(folder);
    std::ofstream(folder / "f.pdf", std::ios::binary) << softMaskedPage();
    const std::string script = "OpenDrawing(200;100)\rAddPicture(0;0;100;100;file;\"f.pdf\")";
    std::ofstream(folder / "page.txt", std::ios::binary) << script;
    const std::string draw = "draw=" + (folder / "page.txt").string();
    // Room for the host and the plug-in, not for the helper's renderer and its libraries (the
    // loader cannot map them), under a soft limit that the command lifts for the host that runs it.
    const std::string limit = "prlimit --as=" + std::to_string(26'000 * 1024) + ":unlimited";
    const pze2e::StepsRun run = pze2e::runLoadedSteps(
        PZ_PLUGIN_LIBRARY, folder, {draw, "run=prlimit --pid $PPID --as=unlimited", draw}, "", limit);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.rfind("request 1 answered error: Out of memory.", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("request 2"), std::string::npos) << run.err;
    const pze2e::HostRun fresh =
        pze2e::runHost("pdf-renderer-fresh", script, "", {{softMaskedPage(), "f.pdf"}});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(pze2e::readText(folder / "answer-2.pngf"), pze2e::readText(pze2e::entryFile(fresh, "PNGf")));
}

// The picture is measured and laid out in whole points: a page under a point a side (real pages of
// half a point down to 1e-40 pt, filled to their edges) measures nothing and answers as a page
// without area does, where the request answered success with the picture left out; a page of a
// point, or of a point and a half, is drawn scaled to its frame.
TEST(PdfPicturesRequest, APageUnderAPointASideAnswersUnknownFormatOneOfAPointFillsItsFrame) {
    const std::string tiny = "0." + std::string(39, '0') + "1";   // 1e-40, written as PDF writes numbers
    const struct {
        std::string box;
        bool drawn;
    } cases[] = {
        {"0 0 0.5 0.5", false}, {"0 0 200 0.5", false}, {"0 0 0.999 100", false},
        {"0 0 " + tiny + " " + tiny, false}, {"0 0 1 1", true}, {"0 0 1.5 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string page = pageWith("", "", "0 0 1 rg -1 -1 1000 1000 re f", {}, c.box);
        const pze2e::HostRun run = pze2e::runHost(
            "pdf-under-a-point", "OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;\"p.pdf\")", "",
            {{page, "p.pdf"}});
        if (!c.drawn) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const pze2e::Pixels picture = pze2e::decode(pze2e::entryFile(run, "PNGf"), 300, 200);
        ASSERT_FALSE(picture.empty());
        for (const auto& [x, y] : {std::pair{52, 52}, std::pair{150, 100}, std::pair{247, 147}})
            EXPECT_TRUE(pze2e::near(picture, x, y, 0, 0, 255, 0)) << "inside the frame at " << x << "," << y;
        EXPECT_FALSE(pze2e::near(picture, 150, 40, 0, 0, 255, 0)) << "above the frame";
    }
}

// A PDF is refused as encrypted exactly when poppler reads it so. An unencrypted page whose text
// shows "(/Encrypt)" was refused as if encrypted: the bytes stood in its content stream, not in
// its trailer; and so was one whose trailer's /Encrypt names a stream, which poppler reads as no
// encryption. An encrypted document is refused, its user password empty (which poppler opens)
// or not, when the trailer its last startxref leads to names no encryption but poppler reads a
// linearized file's first trailer, and when its cross-reference stream is not typed as one.
TEST(PdfPicturesRequest, APdfIsRefusedAsEncryptedExactlyWhenPopplerReadsItSo) {
    const fs::path folder = pztest::scratchDir("pdf_trailers_request");
    const fs::path plain = folder / "plain.pdf";
    std::ofstream(plain, std::ios::binary) << pztest::pdfShowingText("/Encrypt");
    int written = 0;
    const auto byQpdf = [&](const std::string& options) {
        const fs::path path = folder / ("qpdf" + std::to_string(++written) + ".pdf");
        EXPECT_TRUE(pztest::run("qpdf " + options + " " + pztest::shellQuote(plain.string()) + " " +
                                pztest::shellQuote(path.string()))
                        .ok())
            << options;
        return pze2e::readText(path);
    };
    const struct {
        const char* name;
        std::string file;
        bool drawn;
    } cases[] = {
        {"showing (/Encrypt)", pze2e::readText(plain), true},
        {"showing (Encrypt)", pztest::pdfShowingText("Encrypt"), true},
        {"a trailer whose /Encrypt names a stream",
         pztest::pdfShowingText("Encrypt", {pztest::pdfStream("/Filter /Standard /V 1 /R 2", "x")}, "/Encrypt 6 0 R"),
         true},
        {"encrypted with an empty user password", byQpdf("--allow-weak-crypto --encrypt '' owner 128 --"), false},
        {"linearized and encrypted, its last startxref at the main section",
         pztest::pdfWithLastStartxrefAtMainSection(byQpdf("--allow-weak-crypto --linearize --encrypt '' owner 128 --")),
         false},
        {"the same in cross-reference streams, AES-128",
         pztest::pdfWithLastStartxrefAtMainSection(
             byQpdf("--linearize --object-streams=generate --encrypt '' owner 128 --use-aes=y --")),
         false},
        {"encrypted, its cross-reference stream without /Type /XRef",
         pztest::pdfWithUntypedCrossReferenceStream(byQpdf("--object-streams=generate --encrypt '' owner 256 --")),
         false},
    };
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"p.pdf\")";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        for (const char* options : kPlugins) {
            SCOPED_TRACE(pluginName(options));
            const std::string name = "pdf-trailer-" + std::to_string(i) + (*options ? "-windows" : "");
            pze2e::HostRun run = pze2e::prepareHost(name, script, {{cases[i].file, "p.pdf"}});
            pze2e::runPrepared(run, options);
            if (cases[i].drawn && *options == '\0') {
                pze2e::expectRedAndBlueHalves(run);
            } else {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
            }
        }
    }
}

// A page paints with a blend mode, a soft mask, groups of each kind, knockout, a constant alpha
// and a highlight annotation (which poppler paints with Multiply) over a backdrop of five
// colours: each picture, drawn in one request, shows what poppler itself draws of the page over
// the same backdrop (the backdrop's page laid under the page by qpdf). The page drawn on a
// transparent picture of its own and laid over the drawing, as an isolated group, blended with
// nothing: Multiply over lime showed the page's yellow.
TEST(PdfPicturesRequest, APageBlendsWithTheDrawingBeneathItAsPopplerDrawsItOverTheSame) {
    const std::vector<Rgb> backdrop = {{0, 255, 0}, {230, 60, 40}, {40, 80, 220}, {128, 128, 128}, {250, 230, 90}};
    constexpr int kBand = 20;   // each colour's width across the page of 100 x 100 pt
    constexpr int kPage = 100;
    // A band across every colour of the backdrop, and a second one across it, both in ExtGState /G.
    const std::string bands = "0.9 0.5 0.1 rg 0 30 100 40 re f 0.2 0.6 0.9 rg 40 10 20 80 re f";
    const auto painting = [&](const std::string& state) {
        return pageWith("", "/ExtGState << /G 5 0 R >>", "/G gs " + bands, {"<< " + state + " >>"});
    };
    // The bands painted with Multiply inside a form of this group, drawn with ExtGState /G.
    const auto grouped = [&](const std::string& group, const std::string& state) {
        return pageWith("", "/ExtGState << /G 6 0 R >> /XObject << /Fm 5 0 R >>", "/G gs /Fm Do",
                        {pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S "
                                           "/Transparency " + group + " >> /Resources << /ExtGState << /M 7 0 R >> >>",
                                           "/M gs " + bands),
                         "<< " + state + " >>", "<< /BM /Multiply >>"});
    };
    struct Case {
        std::string name;
        std::string pdf;
    };
    std::vector<Case> cases;
    for (const char* mode : {"Normal", "Multiply", "Screen", "Overlay", "Darken", "Lighten", "ColorDodge", "ColorBurn",
                             "HardLight", "SoftLight", "Difference", "Exclusion", "Hue", "Saturation", "Color",
                             "Luminosity"})
        cases.push_back({std::string("/BM /") + mode, painting(std::string("/BM /") + mode)});
    cases.push_back({"a luminosity soft mask, with Multiply", softMaskedPage()});
    cases.push_back({"/ca 0.5", painting("/ca 0.5")});
    cases.push_back({"a non-isolated group, painted with Screen", grouped("/I false", "/BM /Screen")});
    cases.push_back({"an isolated group, painted with Multiply", grouped("/I true", "/BM /Multiply")});
    cases.push_back({"a knockout group, painted with Darken", grouped("/K true", "/BM /Darken")});
    cases.push_back({"a highlight annotation",
                     pageWith("/Annots [5 0 R]", "", "0.2 0.6 0.9 rg 40 10 20 80 re f",
                              {"<< /Type /Annot /Subtype /Highlight /Rect [5 30 95 70] /QuadPoints [5 70 95 70 5 30 95 "
                               "30] /C [1 1 0] >>"})});

    std::string backdropContents;
    std::string script = "OpenDrawing(" + std::to_string(kPage * static_cast<int>(cases.size())) + ";" +
                         std::to_string(kPage) + ")";
    std::vector<pze2e::DatabaseFile> files = {{bandsPng(kPage, kPage, backdrop, kBand), "backdrop.png"}};
    for (std::size_t b = 0; b < backdrop.size(); ++b)
        backdropContents += pdfFill(backdrop[b]) + std::to_string(static_cast<int>(b) * kBand) + " 0 20 100 re f ";
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        const std::string left = std::to_string(i * kPage);
        script += "\rAddPicture(" + left + ";0;100;100;file;\"backdrop.png\")";
        const std::string name = "p" + std::to_string(i) + ".pdf";
        script += "\rAddPicture(" + left + ";0;100;100;file;\"" + name + "\")";
        files.push_back({cases[static_cast<std::size_t>(i)].pdf, name});
    }
    const pze2e::HostRun run = pze2e::runHost("pdf-blends", script, "", files);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels drawing =
        pze2e::decode(pze2e::entryFile(run, "PNGf"), kPage * static_cast<int>(cases.size()), kPage);
    ASSERT_FALSE(drawing.empty());

    const fs::path folder = run.database.parent_path();
    const fs::path under = folder / "backdrop.pdf";
    std::ofstream(under, std::ios::binary) << pageWith("", "", backdropContents, {});
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
        SCOPED_TRACE(cases[static_cast<std::size_t>(i)].name);
        const fs::path page = run.database / ("p" + std::to_string(i) + ".pdf");
        const fs::path laid = folder / ("laid" + std::to_string(i) + ".pdf");
        pze2e::tool("qpdf " + pztest::shellQuote(page.string()) + " --underlay " + pztest::shellQuote(under.string()) +
                    " -- " + pztest::shellQuote(laid.string()));
        const pze2e::Pixels poppler = drawnByPoppler(laid, kPage, kPage);
        ASSERT_FALSE(poppler.empty());
        const pze2e::Pixels ours = pze2e::crop(drawing, i * kPage, 0, (i + 1) * kPage, kPage);
        EXPECT_EQ(pze2e::differingShare(ours, poppler, 3), 0.0);
    }
}

// A page placed at fractional places, scaled, cut by an oval clip, partly off the canvas and tiled,
// over lime, against poppler's drawing of a page that draws the same page as a form at the same
// transform, inside the same clip. Its paint runs past its media box, so that the box alone cuts
// it: each pixel along the box's edges shows the share of it the box covers, as when the page was
// drawn on the drawing itself, where laying it over the drawing from a picture of its own through
// the box's clip cut those pixels twice. The drawing puts a picture's corner on the nearest whole
// point and keeps its size.
TEST(PdfPicturesRequest, APlacedPageIsCutByItsBoxAsPopplerDrawsItAtTheSamePlace) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 120;
    constexpr double kPageWidth = 60;
    constexpr double kPageHeight = 40;
    const std::string contents = "0.9 0.1 0.1 rg -10 -10 80 60 re f";
    const std::string page = pageWith("", "", contents, {}, "0 0 60 40");
    const std::string lime = bandsPng(kWidth, kHeight, {{0, 255, 0}}, kWidth);
    struct Box {
        double left, top, width, height;
    };
    struct Case {
        const char* name;
        Box box;
        bool tiled;
        Box oval;   // the clip's, where it has one
    };
    const Box fractional{10.5, 10.25, 133.3, 71.7};
    const Case cases[] = {
        {"at fractional places", fractional, false, {}},
        {"scaled up unevenly", {20.2, 5.6, 170.5, 105.9}, false, {}},
        {"scaled down", {50.5, 40.5, 23.3, 11.1}, false, {}},
        {"cut by an oval clip", fractional, false, {30, 20, 120, 70}},
        {"off the canvas to the top left", {-30.4, -20.25, 133.3, 71.7}, false, {}},
        {"off the canvas to the bottom right", {120.3, 80.6, 133.3, 71.7}, false, {}},
        {"tiled", fractional, true, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const bool oval = c.oval.width > 0;
        std::ostringstream script;
        script << "OpenDrawing(" << kWidth << ';' << kHeight << ")\rAddPicture(0;0;" << kWidth << ';' << kHeight
               << ";file;\"lime.png\")\r";
        if (oval)
            script << "AddClipOval(sect;" << c.oval.left << ';' << c.oval.top << ';' << c.oval.width << ';'
                   << c.oval.height << ")\r";
        script << "AddPicture(" << c.box.left << ';' << c.box.top << ';' << c.box.width << ';' << c.box.height
               << ";file;\"p.pdf\"" << (c.tiled ? ";topleft;tile" : "") << ')';
        const pze2e::HostRun run =
            pze2e::runHost("pdf-placed-" + std::to_string(i), script.str(), "", {{page, "p.pdf"}, {lime, "lime.png"}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const pze2e::Pixels ours = pze2e::decode(pze2e::entryFile(run, "PNGf"), kWidth, kHeight);
        ASSERT_FALSE(ours.empty());

        // The same in a PDF's space, y upwards from the page's bottom.
        const Box at{std::floor(c.box.left + 0.5), std::floor(c.box.top + 0.5), c.box.width, c.box.height};
        const auto bottom = [&](const Box& b) { return kHeight - b.top - b.height; };
        std::ostringstream drawn;
        drawn.precision(10);
        drawn << "0 1 0 rg 0 0 " << kWidth << ' ' << kHeight << " re f ";
        if (oval)
            drawn << pdfOval(c.oval.left, bottom(c.oval), c.oval.width, c.oval.height) << "W n ";
        std::vector<Box> cells = {at};
        if (c.tiled) {
            drawn << at.left << ' ' << bottom(at) << ' ' << at.width << ' ' << at.height << " re W n ";
            cells.clear();
            for (int row = 0; row * kPageHeight < at.height; ++row)
                for (int column = 0; column * kPageWidth < at.width; ++column)
                    cells.push_back(
                        {at.left + column * kPageWidth, at.top + row * kPageHeight, kPageWidth, kPageHeight});
        }
        for (const Box& cell : cells)
            drawn << "q " << cell.width / kPageWidth << " 0 0 " << cell.height / kPageHeight << ' ' << cell.left
                  << ' ' << bottom(cell) << " cm /P Do Q ";
        const fs::path reference = run.database.parent_path() / "reference.pdf";
        std::ofstream(reference, std::ios::binary)
            << pageWith("", "/XObject << /P 5 0 R >>", drawn.str(),
                        {pztest::pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 60 40]", contents)},
                        "0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight));
        pze2e::Pixels poppler = drawnByPoppler(reference, kWidth, kHeight);
        ASSERT_FALSE(poppler.empty());
        if (oval) {
            // The oval's own edge is left out: the drawing's curve is not the four quarters above.
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const double dx = (x + 0.5 - c.oval.left) / (c.oval.width / 2) - 1;
                    const double dy = (y + 0.5 - c.oval.top) / (c.oval.height / 2) - 1;
                    if (std::abs(std::sqrt(dx * dx + dy * dy) - 1) * c.oval.height / 2 < 1.5)
                        for (int ch = 0; ch < 3; ++ch)
                            poppler.rgb[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3 +
                                        static_cast<std::size_t>(ch)] = ours.channel(x, y, ch);
                }
        }
        EXPECT_EQ(pze2e::differingShare(ours, poppler, 3), 0.0);
    }
}

// A page of 10 x 10 pt over the whole of a drawing of 10,000 x 5,000: the page is drawn on the
// drawing, with no second image of what it covers. Laid over the drawing from a picture of its
// own, it took about as much again as the drawing's 200 MB. The page paints every pixel of the
// drawing, so the drawing's bytes count in the peak on any machine, and a second image's would
// count too; the tiny drawing beside it holds no memory a machine may or may not count (rows
// never written read as zeros, and some kernels give them no pages of their own).
TEST(PdfPicturesRequest, APageOverAVastDrawingTakesNoSecondImageOfIt) {
    constexpr std::uint64_t kDrawingBytes = std::uint64_t{10000} * 5000 * 4;
    const std::string page =
        pageWith("", "", "1 0 0 rg -1 -1 6 12 re f 0 0 1 rg 5 -1 6 12 re f", {}, "0 0 10 10");
    const auto peakBytes = [&](const std::string& name, const std::string& drawing, const std::string& box) {
        const std::string script = "OpenDrawing(" + drawing + ")\rAddPicture(" + box + ";file;\"p.pdf\")";
        pze2e::HostRun run = pze2e::prepareHost(name, script, {{page, "p.pdf"}});
        const std::uint64_t peak = pze2e::runTimed(run, "").peakBytes;
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return peak;
    };
    const std::uint64_t tiny = peakBytes("pdf-vast-base", "10;10", "0;0;10;10");
    const std::uint64_t vast = peakBytes("pdf-vast", "10000;5000", "0;0;10000;5000");
    ASSERT_GT(tiny, 0u);
    if (pze2e::kReleaseHosts) {
        EXPECT_LT(vast, tiny + kDrawingBytes * 5 / 4)
            << "peak " << vast << " where a tiny drawing took " << tiny;
    }
}

// A page of one photo-sized image (8,000 x 5,000 pixels) drawn small: it is drawn once, holding
// no copy of its image beside poppler's own decoding of it, as pdftocairo draws it. A trial of the
// page on a recording held a copy of every image it painted: the request took twice pdftocairo's
// memory and time.
TEST(PdfPicturesRequest, APhotoSizedImagePageIsDrawnOnceWithNoCopyOfItsImage) {
    pze2e::HostRun run =
        pze2e::prepareHost("pdf-photo", "OpenDrawing(300;200)\rAddPicture(20;20;200;100;file;\"p.pdf\")",
                           {{imagePage(8000, 5000), "p.pdf"}});
    const pze2e::Usage ours = pze2e::runTimed(run, "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "p.pdf";
    const fs::path stem = run.database.parent_path() / "poppler";
    pze2e::tool("/usr/bin/time -f %M -o " + pztest::shellQuote(stem.string() + ".usage") +
                " pdftocairo -png -r 72 -singlefile " + pztest::shellQuote(pdf.string()) + " " +
                pztest::shellQuote(stem.string()));
    const pze2e::Pixels poppler = pze2e::decode(stem.string() + ".png", 200, 100);
    ASSERT_FALSE(poppler.empty());
    const pze2e::Pixels drawn = pze2e::decode(pze2e::entryFile(run, "PNGf"), 300, 200);
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(pze2e::differingShare(pze2e::crop(drawn, 20, 20, 220, 120), poppler, 3), 0.01);
    if (pze2e::kReleaseHosts) {
        const std::uint64_t popplerPeak = std::stoull(pze2e::readText(stem.string() + ".usage")) * 1024;
        EXPECT_LT(ours.peakBytes, popplerPeak + (std::uint64_t{20} << 20))
            << "peak " << ours.peakBytes << " where pdftocairo took " << popplerPeak;
    }
}

// Requests under an address-space limit draw what they draw without it, pixel for pixel, or
// answer "Out of memory.", and never end the host. The photo page at 2,000 x 1,000 under a limit
// that leaves room for poppler's decoding of it but not for a copy besides ended the host inside
// cairo when the page was first tried on a recording. poppler paints a luminosity soft mask
// through two images of the clip's size, writing into the second unchecked: over a drawing of
// 10,000 x 5,000 that left no room for both, the host ended or the request answered that the file
// does not decode; the soft mask is tried as well just above the least limit it was seen to draw
// under (626,000 KiB), where the second image is the last that fits. Drawn in bands of rows where
// the two images did not fit, each band under a clip of its own, pages answered success with
// another picture: poppler places an image by the clip it is given (rows of the enlarged images a
// device row off, pixels of the turned shading and of the pattern off where bands met). Four
// nested transparency groups over the same drawing need four such images, more than the limit
// leaves: the memory that ran out is answered as such (read from the page's resources before the
// renderer starts, and cairo's out-of-memory status after the page), where any status answered
// that the file does not decode.
TEST(PdfPicturesRequest, UnderAnAddressSpaceLimitAPageDrawsAsWithoutOrAnswersOutOfMemory) {
    if (!pze2e::kReleaseHosts)
        GTEST_SKIP() << "the address checker reserves more address space than any limit";
    std::vector<std::string> forms;
    for (int level = 0; level < 4; ++level)
        forms.push_back(pztest::pdfStream(
            "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S /Transparency /I true >> "
            "/Resources << " +
                std::string(level == 0 ? "/ExtGState << /M 9 0 R >>"
                                       : "/XObject << /F" + std::to_string(level - 1) + " " +
                                             std::to_string(5 + level - 1) + " 0 R >>") +
                " >>",
            level == 0 ? "/M gs 0.9 0.5 0.1 rg 0 30 100 40 re f" : "/F" + std::to_string(level - 1) + " Do"));
    forms.push_back("<< /BM /Multiply >>");
    const std::string nestedGroups = pageWith("", "/XObject << /F3 8 0 R >>", "/F3 Do", forms);
    enum class Answer { kDrawn, kOutOfMemory, kEither };
    const struct {
        const char* name;
        std::string page;
        int width, height;
        std::uint64_t kilobytes;
        Answer answer;
    } cases[] = {
        {"a photo-sized image at 2,000 x 1,000", imagePage(8000, 5000), 2000, 1000, 300'000, Answer::kDrawn},
        {"a soft mask over 10,000 x 5,000", softMaskedPage(), 10000, 5000, 500'000, Answer::kEither},
        {"a soft mask with room for its two images", softMaskedPage(), 10000, 5000, 640'000, Answer::kEither},
        {"four nested groups over 10,000 x 5,000", nestedGroups, 10000, 5000, 850'000, Answer::kOutOfMemory},
        {"two images enlarged over 10,000 x 5,000", enlargedImagesPage(), 10000, 5000, 400'000,
         Answer::kEither},
        {"a turned page's radial shading", turnedShadingPage(), 8000, 6000, 400'000, Answer::kEither},
        {"a tiling pattern under an oval clip", ovalPatternPage(), 10000, 5000, 400'000, Answer::kEither},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string size = std::to_string(c.width) + ";" + std::to_string(c.height);
        const std::string script = "OpenDrawing(" + size + ")\rAddPicture(0;0;" + size + ";file;\"p.pdf\")";
        pze2e::HostRun limited =
            pze2e::prepareHost("pdf-limited-" + std::to_string(i), script, {{c.page, "p.pdf"}});
        pze2e::runPrepared(limited, "", "prlimit --as=" + std::to_string(c.kilobytes * 1024));
        const bool outOfMemory = limited.exitCode == 1 && limited.err.rfind("Out of memory.", 0) == 0;
        if (c.answer != Answer::kEither) {
            EXPECT_EQ(outOfMemory, c.answer == Answer::kOutOfMemory) << limited.err;
        }
        if (outOfMemory)
            continue;
        EXPECT_EQ(limited.exitCode, 0) << limited.err;   // no signal, no other error
        if (limited.exitCode != 0)
            continue;
        const pze2e::HostRun unlimited =
            pze2e::runHost("pdf-unlimited-" + std::to_string(i), script, "", {{c.page, "p.pdf"}});
        ASSERT_EQ(unlimited.exitCode, 0) << unlimited.err;
        const pze2e::Pixels expected = pze2e::decode(pze2e::entryFile(unlimited, "PNGf"), c.width, c.height);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(pze2e::differingShare(pze2e::decode(pze2e::entryFile(limited, "PNGf"), c.width, c.height),
                                        expected, 0),
                  0.0);
    }
}
