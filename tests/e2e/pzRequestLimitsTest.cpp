// Broken scripts answer their exact error texts and write nothing; requests at the limits
// answer a picture or an error, never a crash.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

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
