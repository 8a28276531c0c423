// Broken scripts answer their exact error texts and write nothing; requests at the limits
// answer a picture or an error, never a crash.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool isEmptyFolder(const fs::path& folder) {
    return !fs::exists(folder) || fs::is_empty(folder);
}

} // namespace

TEST(BrokenScripts, AnswerTheirErrorTextAndWriteNothing) {
    struct Case {
        const char* name;
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"no-drawing", "AddRect(1;1;5;5)\nSaveAsPNGFile(\"x.png\")\n", "Function OpenDrawing(...) missing.\n"},
        {"range", "OpenDrawing(100;100)\nAddRect(1;1;5;5;300 0 0)\nSaveAsPNGFile(\"x.png\")\n",
         "Line 2: Function \"AddRect\": Argument #5: Value out of range.\nAddRect(1;1;5;5;--->300<--- 0 0)\n"},
        {"too-many", "OpenDrawing(100;100)\nAddEllipse(1;1;5;5;2;red;;)\nSaveAsPNGFile(\"x.png\")\n",
         "Line 2: Function \"AddEllipse\": Too many arguments.\nAddEllipse(1;1;5;5;2;red;--->;<---)\n"},
        {"unknown", "OpenDrawing(100;100)\n\nFoo(1;2)\nSaveAsPNGFile(\"x.png\")\n",
         "Line 3: Invalid function name.\n--->Foo<---(1;2)\n"},
        {"chart", "OpenDrawing(100;100)\nPieChartOptions()\nPieChart()\nSaveAsPNGFile(\"x.png\")\n",
         "No chart function defined.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(std::string("broken-") + c.name, c.script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(isEmptyFolder(run.out));
        EXPECT_TRUE(isEmptyFolder(run.database));
    }
}

TEST(RequestLimits, APolylineOfTheLargestPointCountIsDrawn) {
    std::ostringstream script;
    script << "OpenDrawing(1000;800)\nAddPolyline(xyxy;";
    for (int i = 0; i < 32767; ++i)
        script << (i == 0 ? "" : " ") << i % 1000 << " " << (i * 7) % 800;
    script << ";1;black)\n";
    const pze2e::HostRun run = pze2e::runScript("limit-polyline", script.str());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(run.out / "picture.png"));
}

namespace {

// A zig-zag of 31 points between two shapes: one drawn before it (the line lies on it) and
// one drawn after it (it covers the line).
std::string zigZagScene(int traversals) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 30; ++i)
        points.emplace_back(20.5 + 8.3 * i, i % 2 == 0 ? 30.25 : 170.75);
    std::ostringstream script;
    script << "OpenDrawing(300;200)\rBackground(white)\rAddRect(20;20;120;80;red)\rAddPolyline(xyxy;";
    for (int pass = 0; pass < traversals; ++pass) {
        for (int k = pass == 0 ? 0 : 1; k <= 30; ++k) {
            const auto& [x, y] = points[static_cast<std::size_t>(pass % 2 == 0 ? k : 30 - k)];
            script << (pass == 0 && k == 0 ? "" : " ") << x << " " << y;
        }
    }
    script << ";1;black)\rAddRect(150;60;100;80;blue)\r";
    return script.str();
}

} // namespace

// A polyline of 1,231 points that goes over a zig-zag of 31 points forth and back 41 times
// covers what the zig-zag covers (its turns at the ends lie inside the caps it ends with), in
// the same place in the drawing order: both plug-ins paint it as they paint the short one,
// to within the rounding of its edges, although they stroke so long a line in pieces.
TEST(RequestLimits, ALongPolylineOverAShortOnePaintsTheShortOnesPixelsInTheSameOrder) {
    for (const std::string options : {"", "--windows"}) {
        SCOPED_TRACE(options);
        const std::string name = options.empty() ? "zigzag" : "zigzag-windows";
        const pze2e::HostRun once = pze2e::runHost(name + "-short", zigZagScene(1), options, {});
        const pze2e::HostRun often = pze2e::runHost(name + "-long", zigZagScene(41), options, {});
        ASSERT_EQ(once.exitCode, 0) << once.err;
        ASSERT_EQ(often.exitCode, 0) << often.err;
        const pze2e::Pixels a = pze2e::decode(pze2e::entryFile(once, "PNGf"), 300, 200);
        const pze2e::Pixels b = pze2e::decode(pze2e::entryFile(often, "PNGf"), 300, 200);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(pze2e::differingShare(a, b, 3), 0.0);
        EXPECT_TRUE(pze2e::near(b, 29, 90, 255, 51, 0, 8));    // the red rectangle between two strokes
        EXPECT_TRUE(pze2e::near(b, 157, 100, 0, 0, 221, 8));  // the blue rectangle over a stroke
        EXPECT_TRUE(pze2e::near(b, 160, 22, 255, 255, 255, 8));
    }
}

// A picture file that declares 30000 x 30000 pixels in a hundred bytes: both plug-ins refuse
// it from its header, with the reader's format error, and answer no picture.
TEST(RequestLimits, APictureOverThePixelBudgetIsRefusedWithTheFormatError) {
    const std::string script =
        "OpenDrawing(100;60)\rAddPicture(0;0;50;50;file;\"huge.png\")\rSaveAsPNGFile(\"x.png\")";
    for (const std::string options : {"", "--windows"}) {
        SCOPED_TRACE(options);
        const std::string name = options.empty() ? "budget" : "budget-windows";
        const pze2e::HostRun run =
            pze2e::runHost(name, script, options, {{pztest::pngDeclaring(30000, 30000), "huge.png"}});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Unknown file format.\n");
        EXPECT_TRUE(isEmptyFolder(run.out));
        EXPECT_FALSE(fs::exists(run.database / "x.png"));
    }
}

TEST(RequestLimits, DeeplyNestedViewsAnswerAnError) {
    std::ostringstream script;
    script << "OpenDrawing(400;400)\n";
    for (int i = 0; i < 200; ++i)
        script << "OpenView(" << i << ";" << i << ";" << 400 - 2 * i << ";" << 400 - 2 * i << ")\nAddRect(0;0;10;10;blue)\n";
    const pze2e::HostRun run = pze2e::runScript("limit-views", script.str());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Too many subviews.\n");
    EXPECT_TRUE(isEmptyFolder(run.out));
}
