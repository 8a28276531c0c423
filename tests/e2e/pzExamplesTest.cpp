// The example scripts run whole through the command-line host and the real plug-in library:
// the container's entries, every written file under the tool that reads its format, pixels
// well inside drawn shapes, and the vector outputs rasterised against the PNG stream.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pze2e::rasterisePdf;
using pze2e::decode;
using pze2e::near;

struct Probe {
    int x, y, r, g, b;
};

// The container holds the Quartz device's streams in its order, then the size.
void expectStreamsAndSize(const pze2e::HostRun& run, int width, int height) {
    const std::string manifest = pze2e::readText(run.out / "manifest.txt");
    const auto jpegSize = fs::file_size(run.out / "picture.jpg");
    const auto pngSize = fs::file_size(run.out / "picture.png");
    EXPECT_EQ(manifest, "JPEG picture.jpg " + std::to_string(jpegSize) + "\nPNGf picture.png " +
                            std::to_string(pngSize) + "\nSIZE " + std::to_string(width) + " " +
                            std::to_string(height) + "\n");
    EXPECT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote((run.out / "picture.png").string())).ok());
    const pztest::RunResult jpeg = pztest::run("identify -format '%m %w %h' " +
                                               pztest::shellQuote((run.out / "picture.jpg").string()));
    EXPECT_EQ(jpeg.output, "JPEG " + std::to_string(width) + " " + std::to_string(height));
}

void expectProbes(const pze2e::Pixels& pixels, const std::vector<Probe>& probes, int tolerance) {
    ASSERT_FALSE(pixels.empty());
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_TRUE(near(pixels, p.x, p.y, p.r, p.g, p.b, tolerance))
            << int(pixels.channel(p.x, p.y, 0)) << " " << int(pixels.channel(p.x, p.y, 1)) << " "
            << int(pixels.channel(p.x, p.y, 2));
    }
}

std::string pdfInfo(const fs::path& pdf) {
    return pztest::run("pdfinfo " + pztest::shellQuote(pdf.string())).output;
}

} // namespace

TEST(Examples, PrimitivesToPng) {
    const pze2e::HostRun run = pze2e::runScript("primitives", pze2e::exampleScript("primitives.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectStreamsAndSize(run, 400, 300);
    const fs::path file = run.database / "primitives.png";
    ASSERT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote(file.string())).ok());
    const std::vector<Probe> probes = {
        {80, 60, 255, 51, 0},     // red rectangle
        {210, 60, 0, 0, 255},     // blue oval
        {330, 60, 255, 250, 240}, // inside the frame: the background
        {330, 20, 0, 102, 0},     // the frame's top edge, dark green
        {200, 130, 0, 0, 0},      // the black line
        {80, 180, 255, 165, 0},   // orange round rectangle
        {210, 180, 255, 250, 240},// inside the ellipse's border
        {300, 180, 0, 128, 128},  // teal diamond's centre
        {5, 5, 255, 250, 240},    // background
        {1, 150, 70, 70, 70},     // background's border
    };
    expectProbes(decode(file, 400, 300), probes, 2);
    // The stream and the file are the same picture.
    EXPECT_EQ(pze2e::differingShare(decode(file, 400, 300), decode(run.out / "picture.png", 400, 300), 0), 0.0);
    expectProbes(decode(run.out / "picture.jpg", 400, 300), {{80, 60, 255, 51, 0}, {210, 60, 0, 0, 255}}, 24);
}

TEST(Examples, ClippedViewsToPdfWithInfoTexts) {
    const pze2e::HostRun run = pze2e::runScript("views", pze2e::exampleScript("views.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectStreamsAndSize(run, 400, 200);
    const fs::path pdf = run.database / "views.pdf";
    EXPECT_TRUE(pztest::run("qpdf --check " + pztest::shellQuote(pdf.string())).ok());
    const std::string info = pdfInfo(pdf);
    for (const char* line : {"Title:           Two views\n", "Subject:         Clipping, polygons and slices\n",
                             "Keywords:        views clip pdf\n", "Author:          Example author\n",
                             "Creator:         Example creator\n", "Pages:           1\n",
                             "Page size:       400 x 200 pts\n"}) {
        EXPECT_NE(info.find(line), std::string::npos) << line << info;
    }
    const pze2e::Pixels png = decode(run.out / "picture.png", 400, 200);
    const std::vector<Probe> probes = {
        {100, 120, 46, 139, 87},   // the triangle
        {100, 172, 153, 204, 255}, // the square below the triangle
        {8, 8, 255, 255, 255},     // the background
        {210, 100, 255, 255, 255}, // the background between the views' squares
    };
    expectProbes(png, probes, 2);
    const pze2e::Pixels page = decode(rasterisePdf(pdf), 400, 200);
    expectProbes(page, probes, 6);
    // Only edges may differ, where the rasterisers smooth differently.
    EXPECT_LT(pze2e::differingShare(png, page, 40), 0.04);   // the slices add edges
}

TEST(Examples, ShapesToSvgWithItsTexts) {
    const pze2e::HostRun run = pze2e::runScript("shapes", pze2e::exampleScript("shapes.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectStreamsAndSize(run, 400, 300);
    const fs::path svg = run.database / "shapes.svg";
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + pztest::shellQuote(svg.string())).ok());
    const std::string text = pze2e::readText(svg);
    for (const char* part : {"Shapes", "Arrows, arcs, smooth lines, paths, round rectangles and ellipses",
                             "An example drawing"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    const fs::path raster = svg.string() + ".png";
    ASSERT_TRUE(pztest::run("rsvg-convert -b white -o " + pztest::shellQuote(raster.string()) + " " +
                            pztest::shellQuote(svg.string()))
                    .ok());
    const pze2e::Pixels png = decode(run.out / "picture.png", 400, 300);
    const std::vector<Probe> probes = {
        {300, 215, 255, 215, 0},   // the path's fill
        {230, 170, 0, 0, 0},       // its border's corner
        {373, 255, 136, 136, 136}, // its shadow, right of the path
        {60, 255, 221, 160, 221},  // plum round rectangle
        {300, 60, 255, 255, 255},  // inside the arc: nothing
        {100, 40, 0, 0, 0},        // the first arrow's shaft
    };
    expectProbes(png, probes, 2);
    const pze2e::Pixels fromSvg = decode(raster, 400, 300);
    expectProbes(fromSvg, probes, 6);
    EXPECT_LT(pze2e::differingShare(png, fromSvg, 40), 0.02);
}

TEST(Examples, AGradientInSixFormatsAtOnce) {
    const pze2e::HostRun run = pze2e::runScript("gradient", pze2e::exampleScript("gradient.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectStreamsAndSize(run, 300, 200);
    const fs::path db = run.database;
    EXPECT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote((db / "gradient.png").string())).ok());
    EXPECT_TRUE(pztest::run("tiffinfo " + pztest::shellQuote((db / "gradient.tif").string())).ok());
    EXPECT_TRUE(pztest::run("qpdf --check " + pztest::shellQuote((db / "gradient.pdf").string())).ok());
    EXPECT_NE(pdfInfo(db / "gradient.pdf").find("Page size:       300 x 200 pts\n"), std::string::npos);
    struct Format { const char* file; const char* magick; int tolerance; };
    const Format formats[] = {{"gradient.jpg", "JPEG", 24}, {"gradient.png", "PNG", 3}, {"gradient.tif", "TIFF", 3},
                              {"gradient.gif", "GIF", 24},  {"gradient.bmp", "BMP3", 3}};
    // Red at the top, blue at the bottom, in proportion between them (pixel centres), inside
    // the background's one-pixel black border.
    const std::vector<Probe> probes = {{150, 10, 242, 0, 13}, {150, 190, 12, 0, 243}, {20, 100, 127, 0, 128},
                                       {150, 100, 255, 255, 255}};
    const pze2e::Pixels stream = decode(run.out / "picture.png", 300, 200);
    for (const Format& f : formats) {
        SCOPED_TRACE(f.file);
        const fs::path file = db / f.file;
        EXPECT_EQ(pztest::run("identify -format '%m %w %h' " + pztest::shellQuote(file.string())).output,
                  std::string(f.magick) + " 300 200");
        const pze2e::Pixels pixels = decode(file, 300, 200);
        expectProbes(pixels, probes, f.tolerance);
        // JPEG rings next to the black border: the edges are left out.
        EXPECT_LT(pze2e::differingShare(stream, pixels, f.tolerance, 4), 0.01);
    }
    const pze2e::Pixels page = decode(rasterisePdf(db / "gradient.pdf"), 300, 200);
    expectProbes(page, probes, 8);
    EXPECT_LT(pze2e::differingShare(stream, page, 12), 0.02);
}

TEST(Examples, TheLexicalFeatures) {
    const pze2e::HostRun run = pze2e::runScript("lexical", pze2e::exampleScript("lexical.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectStreamsAndSize(run, 300, 150);
    const pze2e::Pixels png = decode(run.database / "lexical.png", 300, 150);
    // The rectangle's decimal commas: 20.5 to 80.75 across, 100.5 to 131.25 down.
    const std::vector<Probe> probes = {
        {50, 115, 0, 128, 128}, {19, 115, 245, 245, 245}, {82, 115, 245, 245, 245}, {50, 98, 245, 245, 245},
        {200, 116, 0, 0, 0},    {5, 5, 245, 245, 245},
    };
    expectProbes(png, probes, 2);
    // Both texts were drawn: dark pixels in the escaped text's two lines, red ones in the curly-quoted text.
    auto countNear = [&](int top, int bottom, int r, int g, int b) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < png.width; ++x)
                n += near(png, x, y, r, g, b, 60) ? 1 : 0;
        return n;
    };
    EXPECT_GT(countNear(15, 30, 0, 0, 0), 20);
    EXPECT_GT(countNear(32, 48, 0, 0, 0), 20);
    EXPECT_GT(countNear(62, 85, 204, 51, 0), 20);
}

// The second view is drawn: its square and its three slices (a view opened before the
// first is closed would nest inside it and lie outside its content, clipped away).
TEST(Examples, TheSecondViewIsDrawn) {
    const pze2e::HostRun run = pze2e::runScript("views-second", pze2e::exampleScript("views.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectProbes(decode(run.out / "picture.png", 400, 200),
                 {{226, 26, 255, 255, 153}, {330, 70, 255, 99, 71}, {300, 150, 70, 130, 180}, {250, 100, 255, 215, 0}},
                 2);
}

// A clip shape holds inside its own view: the view drawn after it stays visible, and a clip
// in a view away from the page's origin is placed in that view.
TEST(Examples, AClipShapeHoldsInsideItsView) {
    const pze2e::HostRun run = pze2e::runScript(
        "view-clips", "OpenDrawing(400;200)\nBackground(white)\nOpenView(0;0;200;200)\n"
                      "AddClipOval(sect;20;20;160;160)\nAddRect(0;0;200;200;lightblue)\nCloseView()\n"
                      "OpenView(200;0;200;200)\nAddClipRect(sect;20;20;160;160)\nAddRect(0;0;200;200;lightyellow)\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectProbes(decode(run.out / "picture.png", 400, 200),
                 {{100, 100, 153, 204, 255}, {8, 8, 255, 255, 255}, {300, 100, 255, 255, 153}, {210, 100, 255, 255, 255}},
                 2);
}

// A PDF the plug-in wrote comes back as a picture: its page is drawn by the PDF renderer,
// which the plug-in loads only then and which must draw with the plug-in's own cairo, also in
// a host that loaded the system's cairo before the plug-in (as every GTK program has).
TEST(Examples, APdfPageComesBackAsAPictureWhateverCairoTheHostLoaded) {
    const pze2e::HostRun first = pze2e::runScript("pdf-picture-source", pze2e::exampleScript("pdf-chart.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const pze2e::Pixels drawn = decode(first.out / "picture.png", 500, 360);
    // The sanitizers' runtime refuses to start after a preloaded library unless told to.
    const std::string cairoFirst = "LD_PRELOAD=" PZ_SYSTEM_CAIRO " " + std::string(pztest::sanitizedProgramEnvironment()) +
                                   ":verify_asan_link_order=0";
    struct Case {
        const char* name;
        std::string environment;
    };
    for (const Case& c : {Case{"pdf-picture", ""}, Case{"pdf-picture-system-cairo", cairoFirst}}) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun again =
            pze2e::runHost(c.name, "OpenDrawing(500;360)\rAddPicture(0;0;500;360;file;\"pdf-chart.pdf\")", "",
                           {{pze2e::readText(first.database / "pdf-chart.pdf"), "pdf-chart.pdf"}}, c.environment);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        const pze2e::Pixels picture = decode(again.out / "picture.png", 500, 360);
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(drawn, 4), pze2e::blockAverages(picture, 4), 40), 0.03);
    }
}

namespace {

// Every example script in examples/, by file name.
std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PZ_EXAMPLES_DIR))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Checks a written picture or document with the tool that reads its format.
void expectReadable(const fs::path& file) {
    SCOPED_TRACE(file.filename().string());
    const std::string ext = file.extension().string();
    const std::string quoted = pztest::shellQuote(file.string());
    if (ext == ".png") {
        pze2e::tool("pngcheck -q " + quoted);
    } else if (ext == ".pdf") {
        pze2e::tool("qpdf --check " + quoted);
        EXPECT_NE(pdfInfo(file).find("Pages:"), std::string::npos);
    } else if (ext == ".svg") {
        pze2e::tool("xmllint --noout --nonet " + quoted);
        EXPECT_TRUE(fs::exists(pze2e::rasteriseSvg(file)));
    } else if (ext == ".jpg" || ext == ".jpeg" || ext == ".tif" || ext == ".tiff" || ext == ".gif" ||
               ext == ".bmp") {
        EXPECT_FALSE(pze2e::tool("identify -format '%m %w %h\\n' " + quoted).empty());
    } else {
        ADD_FAILURE() << "no checker for this kind of file";
    }
}

class EveryExample : public testing::TestWithParam<std::string> {};

// The container holds the picture streams first (JPEG, then PNG), then the size and at most
// one file name; every stream and every file the script saves passes its format's reader.
TEST_P(EveryExample, AnswersItsStreamsAndFilesInReadableFormats) {
    const std::string& name = GetParam();
    const pze2e::HostRun run = pze2e::runScript("every-" + name, pze2e::exampleScript(name));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> types = pze2e::entryTypes(run);
    if (!types.empty() && types.back() == "FNAM")
        types.pop_back();
    EXPECT_EQ(types, (std::vector<std::string>{"JPEG", "PNGf", "SIZE"}));
    expectReadable(pze2e::entryFile(run, "JPEG"));
    expectReadable(pze2e::entryFile(run, "PNGf"));
    // Listed before any is checked: a checker may leave a rendering beside its file.
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(run.database))
        if (entry.is_regular_file() && entry.path().extension() != ".kst")
            saved.push_back(entry.path());
    for (const fs::path& file : saved)
        expectReadable(file);
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryExample, testing::ValuesIn(exampleNames()),
                         [](const testing::TestParamInfo<std::string>& example) {
                             std::string id = fs::path(example.param).stem().string();
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

} // namespace
