/*
 * Drives a device through adding targets, opening, drawing and closing, and checks that this
 * leaves the outside world unchanged: no file, no stream, no clipboard change. Targets are added
 * and set up before open, and errors are read from the device after close. The one failure
 * exercised is a file target whose file already exists while its flag asks for an error.
 */
#include "devices/swf/pzDeviceSWF_OLD.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzShadowOLD.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/pzExternal.h"
#include "io/pzWriteFile.h"
#include "macos/Clipboard.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using S = std::int16_t;

TEST(DeviceSWF, AcceptsTargetsAndDrawsNothing) {
    pzDeviceSWF_OLD device(nullptr);
    EXPECT_EQ(device.getID(), pzDevice_OLD::kSWF);
    EXPECT_EQ(device.getLastTarget(), nullptr);
    EXPECT_EQ(device.getNumOfTargets(), 1);   // whatever the list holds
    device.addTarget(pzExternal::kStream);
    device.addTarget(pzExternal::kFile);
    device.addTarget(9);                      // unknown kinds add nothing
    EXPECT_EQ(device.getNumOfTargets(), 1);
    EXPECT_EQ(device.getLastTarget()->getTargetID(), pzExternal::kFile);

    const std::filesystem::path dir = pztest::scratchDir("swf");
    const std::filesystem::path file = dir / "out.swf";
    // The cast is unchecked and relies on the file target being the last one added.
    static_cast<pzWriteFileMAC*>(device.getLastTarget())->setFileName(file.wstring());
    device.open();
    const pzBasicStroke stroke(1.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const pzShadowOLD shadow(&black, 3, 3);
    const float bounds[4] = {0, 0, 10, 10};
    device.drawLine2D(&stroke, &black, 0, 0, 10, 10, bounds);
    device.drawLine2D(&stroke, &shadow, 0, 0, 10, 10, bounds);
    device.drawSymbol(&stroke, &black, &black, 2, 5, 5, 5);
    device.setClipRect(bounds, pzDevice_OLD::kRegionNew);
    device.close();
    EXPECT_FALSE(device.isError());
    EXPECT_FALSE(std::filesystem::exists(file));   // a name is chosen, nothing is written
    // The directory starts out empty, so this also catches output written under another name.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_EQ(device.getNumOfStreams(), 0);
    EXPECT_EQ(device.getNthStream(0), nullptr);
}

TEST(DeviceSWF, AnExistingFileWithTheThrowFlagIsAnError) {
    const std::filesystem::path file = pztest::scratchDir("swf-exists") / "out.swf";
    // The temporary stream closes at the end of this statement, so the x is on disk before the
    // device opens.
    std::ofstream(file) << "x";
    pzDeviceSWF_OLD device(nullptr);
    device.addTarget(pzExternal::kFile);
    auto* target = static_cast<pzWriteFileMAC*>(device.getLastTarget());
    target->setFileName(file.wstring());
    target->setFileFlag(pzWriteFile::kThrowError);
    device.open();
    device.close();
    // ASSERT stops the test here, because the next line dereferences the error.
    ASSERT_TRUE(device.isError());
    EXPECT_EQ(device.getError()->getErrorCode(), pzError::kFileExistError);
    std::ifstream in(file);
    std::string content;
    in >> content;
    // The file must be neither truncated nor overwritten.
    EXPECT_EQ(content, "x");
}

TEST(DeviceSWF, TheClipboardIsLeftAsItWas) {
    ClipboardClear();
    const UInt8 bytes[3] = {1, 2, 3};
    // Seeds one flavor of three bytes, so that clearing, replacing or adding to the clipboard
    // would show in the checks below.
    ClipboardPut("public.png", bytes, 3);
    pzDeviceSWF_OLD device(nullptr);
    device.addTarget(pzExternal::kClipboard);
    device.open();
    device.close();
    EXPECT_FALSE(device.isError());
    // Must hold before element 0 is read.
    ASSERT_EQ(ClipboardGetFlavors().size(), 1u);
    EXPECT_EQ(ClipboardGetFlavors()[0].type, "public.png");
    EXPECT_EQ(ClipboardGetFlavors()[0].bytes.size(), 3u);
    ClipboardClear();
}

} // namespace
