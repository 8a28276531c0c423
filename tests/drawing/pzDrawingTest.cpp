/*
 * Runs whole drawing scripts and inspects what they leave behind: error codes, output devices and
 * streams, layers with their shapes, and files on disk. A script is a string of commands separated
 * by carriage returns, and running it does all the work short of naming the files, which waits for
 * saveFiles. Most tests share a fixture that builds a new drawing for every run, so no state but
 * the settings passes from one script to the next. Where a test goes on to read results, it first
 * asserts that the run had no error.
 */
#include "drawing/pzDrawingOLD.h"

#include "drawing/pzOutputMAC.h"
#include "drawing/pzView.h"

#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzPath2DOLD.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzImageOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// The trailing carriage return ends the command, so further commands can be appended directly.
constexpr const wchar_t* kOpen = L"OpenDrawing(200;100)\r";

class DrawingTest : public testing::Test {
protected:
    // Replaces the drawing, so references and pointers taken from an earlier run are no longer
    // valid after this call.
    pzDrawingOLD& run(const std::wstring& script) {
        drawing = std::make_unique<pzDrawingOLD>(&settings);
        drawing->run(script);
        return *drawing;
    }
    // The cast is unchecked and relies on the drawing having created a pzOutputMAC; like the other
    // accessors, it needs a run first.
    const pzOutputMAC& output() const { return static_cast<const pzOutputMAC&>(*drawing->getOutput()); }
    const pzLayerManager& layers() const { return *drawing->getLayerManager(); }
    std::int16_t errorCode() const { return drawing->getError()->getErrorCode(); }

    // Declared before the drawing, which is given its address, so that the settings are destroyed
    // after it.
    pzUserSettings settings;
    std::unique_ptr<pzDrawingOLD> drawing;
};

TEST_F(DrawingTest, AFailedParseOrAMissingDrawingWritesNothing) {
    // The unknown Foo stands before the save command, yet no device is made even for the valid
    // command after it.
    run(std::wstring(kOpen) + L"Foo(1;2)\rSaveAsPNGFile(\"never.png\")");
    EXPECT_EQ(errorCode(), pzError::kInvalidFunctionName);
    EXPECT_EQ(output().getNumOfDevices(), 0);

    // An empty script is not an error: it leaves no device, and asking for a stream gives null.
    run(L"");
    EXPECT_FALSE(drawing->isError());
    EXPECT_EQ(output().getNumOfDevices(), 0);
    EXPECT_EQ(drawing->getOutput()->getNthStream(0), nullptr);
}

TEST_F(DrawingTest, TheDefaultDeviceMakesTheHostsJPEGAndPNGStreams) {
    // No save command is given, so the streams checked below come from the default device.
    run(std::wstring(L"OpenDrawing(300.4;200.5)\r") + L"AddRect(10;10;50;50;255 0 0)");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    const pzOutput& out = *drawing->getOutput();
    ASSERT_EQ(out.getNumOfStreams(), 2);
    ASSERT_NE(out.getNthStream(0), nullptr);
    EXPECT_EQ(out.getNthStream(0)->getFormatID(), pzImageOLD::kJPG);
    EXPECT_EQ(out.getNthStream(1)->getFormatID(), pzImageOLD::kPNG);
    // A PNG signature alone takes 8 bytes, so more than that means something follows it.
    EXPECT_GT(out.getNthStream(1)->getNumOfBytes(), 8);
    EXPECT_EQ(out.getNthStream(2), nullptr);
}

TEST_F(DrawingTest, ViewsNestUpToTheLimitAndPlaceShapesRelativeToThemselves) {
    std::wstring script = kOpen;
    // No view is closed, so each one opens inside the one before: 100 levels pass and the next one
    // fails.
    for (int i = 0; i < 100; ++i)
        script += L"OpenView(0;0;10;10)\r";
    run(script);
    EXPECT_FALSE(drawing->isError());
    run(script + L"OpenView(0;0;10;10)");
    EXPECT_EQ(errorCode(), pzError::kTooManySubViews);

    // Offsets add up through both views: the path starts at x = 100 + 5 + 10 = 115 and y = 50 + 5
    // + 10 = 65.
    run(std::wstring(L"OpenDrawing(400;300)\r") + L"OpenView(100;50;200;200)\rOpenView(5;5;100;100)\r" +
        L"AddPath(2 10 10 3 20 10 3 20 20 1)");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    const pzGObjectOLD* shape = nullptr;
    // The outer loop stops at the first layer holding a path; the script draws only one, so it
    // does not matter that the inner loop runs on.
    for (std::int32_t i = 0; i < layers().getNumOfLayers() && !shape; ++i) {
        const pzLayer& layer = *layers().getNthLayer(i);
        for (std::int32_t k = 0; k < layer.getNumOfShapes(); ++k)
            if (layer.getNthShape(k)->getID() == pzGObjectOLD::kPath2D)
                shape = layer.getNthShape(k);
    }
    ASSERT_NE(shape, nullptr);
    EXPECT_FLOAT_EQ(const_cast<pzGObjectOLD*>(shape)->getLeft(), 115.0f);
    EXPECT_FLOAT_EQ(const_cast<pzGObjectOLD*>(shape)->getTop(), 65.0f);
}

TEST_F(DrawingTest, DrawnShapesGatherBetweenContainersEachLayerOpeningWithAClip) {
    // The table comes between the two paths, so the second path cannot join the first one's layer
    // and starts another.
    run(std::wstring(kOpen) + L"Background()\rAddPath(2 0 0 3 5 5)\rOpenTableBeta()\r" +
        L"AddPath(2 1 1 3 6 6)");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    ASSERT_EQ(layers().getNumOfLayers(), 3);
    const std::int32_t expectedTypes[] = {pzLayer::kViewBackground, pzLayer::kAdditions, pzLayer::kAdditions};
    const std::string expectedKinds[] = {"107", "101 107", "101 107 101"};
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Layers are visited in drawing order through the indices, which need not be the order in
        // which they are stored.
        const pzLayer& layer = *layers().getNthLayer(layers().getDrawingIndices()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(layer.getTypeID(), expectedTypes[i]);
        std::string kinds;
        for (std::int32_t k = 0; k < layer.getNumOfShapes(); ++k)
            kinds += (k ? " " : "") + std::to_string(layer.getNthShape(k)->getID());
        EXPECT_EQ(kinds, expectedKinds[i]);
    }
    // The table numbers itself 1 and stamps the layer after it.
    EXPECT_EQ(layers().getObjectIndex(2), 1);
}

TEST_F(DrawingTest, ARootBackgroundKeepsItsBorderAndShadowInsideTheDrawing) {
    // Border 4 reaches 2 units out on each side, and the shadow moves 5 right and 3 up. In the 200
    // by 100 drawing that leaves left 2, top 2 + 3 = 5, width 200 - 4 - 5 = 191 and height 100 - 4
    // - 3 = 93.
    run(std::wstring(kOpen) + L"Background(255 255 255;;4;0 0 0;;5 -3)");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    pzPath2DOLD background(drawing->getView()->getBackground());
    EXPECT_FLOAT_EQ(background.getLeft(), 2.0f);
    EXPECT_FLOAT_EQ(background.getTop(), 5.0f);
    EXPECT_FLOAT_EQ(background.getWidth(), 191.0f);
    EXPECT_FLOAT_EQ(background.getHeight(), 93.0f);
    // The clip holds edges, not a size, and grows outwards by the same amounts: 0 - 2, 0 - 2 - 3,
    // 200 + 2 + 5 and 100 + 2.
    const float* clip = layers().getNthLayer(0)->getClipRect();
    EXPECT_FLOAT_EQ(clip[0], -2.0f);
    EXPECT_FLOAT_EQ(clip[1], -5.0f);
    EXPECT_FLOAT_EQ(clip[2], 207.0f);
    EXPECT_FLOAT_EQ(clip[3], 102.0f);
}

TEST_F(DrawingTest, OutputCallsChooseDevicesAndConfigureTheirTargets) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pz_drawing_output";
    std::filesystem::create_directories(folder);
    const std::wstring base = folder.wstring() + L"/";
    run(std::wstring(kOpen) + L"SaveAsSVGFile(\"" + base + L"a.svg\")\rSaveAsPNGFile(\"" + base +
        L"a.png\")\rSaveAsSVGFile(\"" + base + L"b.svg\")\rSaveAsEMFFile(\"" + base + L"a.emf\")\r" +
        L"SaveAsJPGFile(\"" + base + L"a.jpg\";replace;\"abcd\";high)\rSaveAsJPGFile(\"" + base + L"b.jpg\")");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    // Each SVG file gets a device of its own, while the PNG and both JPEG files share one Quartz
    // device. The EMF command adds neither a device nor an error.
    ASSERT_EQ(output().getNumOfDevices(), 3);
    EXPECT_EQ(output().getNthDevice(0)->getID(), pzDevice_OLD::kSVG);
    EXPECT_EQ(output().getNthDevice(1)->getID(), pzDevice_OLD::kQuartz);
    EXPECT_EQ(output().getNthDevice(2)->getID(), pzDevice_OLD::kSVG);
    EXPECT_EQ(output().getNthDevice(1)->getNumOfTargets(), 3);   // PNG and two JPEGs; no EMF
    EXPECT_FALSE(std::filesystem::exists(folder / "a.svg"));   // until the request's files take their names
    ASSERT_TRUE(drawing->saveFiles());
    EXPECT_TRUE(std::filesystem::exists(folder / "a.svg"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b.jpg"));
    // Clearing the folder matters for the next run, which expects a.svg to be absent before
    // saving.
    std::filesystem::remove_all(folder);
}

// A chart's data file waits with the output's files until the drawing saves them: no file of the
// run takes its name before, and a picture file of the same name, saved without `replace`, passes
// over the name the data file is to take.
TEST_F(DrawingTest, AChartsDataFileWaitsWithTheOutputsFilesAndHoldsItsName) {
    const std::filesystem::path folder = pztest::scratchDir("drawing-data-file");
    const std::wstring name = folder.wstring() + L"/q.png";
    // Both commands ask for the same name, the data file first, so the picture has to move to
    // q-1.png.
    run(std::wstring(kOpen) + L"BarChart()\rChartData(1 2)\rChartDataWrite(\"" + name + L"\")\rSaveAsPNGFile(\"" +
        name + L"\")");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    for (const char* file : {"q.png", "q-1.png"})
        EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
    ASSERT_TRUE(drawing->saveFiles());
    EXPECT_EQ(pztest::namesIn(folder), (std::set<std::string>{"q-1.png", "q.png"}));
    // The contents show which file got the name: values separated by a tab, with a carriage return
    // at the end of the row.
    EXPECT_EQ(pztest::readText(folder / "q.png"), "1\t2\r");
    // Runs the external pngcheck tool, which therefore has to be installed where the tests run.
    EXPECT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote((folder / "q-1.png").string())).ok());
    std::filesystem::remove_all(folder);
}

TEST(OutputFile, JPEGQualityComesInStepsOfTwentyAndAnEmptyOneKeepsTheDefault) {
    pzUserSettings settings;
    struct Case {
        const wchar_t* quality;
        std::int16_t expected;
    };
    // The empty quality expects 50, which is not one of the steps of twenty, so it cannot be
    // mistaken for a parsed value.
    for (const Case c : {Case{L"1", 20}, Case{L"high", 80}, Case{L"max", 100}, Case{L"", 50}}) {
        SCOPED_TRACE(testing::Message() << c.expected);
        pzDrawingOLD drawing(&settings);
        // Quality is the fourth argument; the two before it are left empty. The files are never
        // saved here, so only the target's settings are tested.
        drawing.run(std::wstring(L"SaveAsJPGFile(\"/tmp/q.jpg\";;;") + c.quality + L")");
        ASSERT_FALSE(drawing.isError()) << drawing.getErrorMessage(1, L"");
        const auto& out = static_cast<const pzOutputMAC&>(*drawing.getOutput());
        // The cast relies on the save command having added its file target last to the default
        // device.
        const auto* target = static_cast<const pzWriteFileMAC*>(out.getDefaultDevice()->getLastTarget());
        EXPECT_EQ(target->getCompressionQuality(), c.expected);
    }
}

} // namespace
