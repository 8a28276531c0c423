// The Windows-branch output object, reached the way the request reaches it: through the
// drawing object, whose output comes from the factory this test program links.
#include "windows/pzOutputWIN.h"

#include "drawing/pzDrawingOLD.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzImageOLD.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds one drawing at a time. The tests call run first, then look at the output object that the
// drawing made for the script.
class OutputWINTest : public testing::Test {
protected:
    // Calls are separated by a carriage return, and the opening lines end with one, so the script
    // passed in starts directly with its first call. Each run replaces the drawing of an earlier
    // one.
    void run(const std::wstring& script) {
        drawing = std::make_unique<pzDrawingOLD>(&settings);
        drawing->run(L"OpenDrawing(120;80)\rAddRect(10;10;50;30;255 0 0)\r" + script);
    }
    // The cast is to a reference, so it throws if the linked factory makes some other output
    // class. It needs a drawing, so run must come first.
    const pzOutputWIN& output() const { return dynamic_cast<const pzOutputWIN&>(*drawing->getOutput()); }
    // Keeps the order of the container, because the order of the devices is itself under test.
    std::vector<std::int16_t> deviceIDs() const {
        std::vector<std::int16_t> ids;
        for (std::int32_t i = 0; i < output().getNumOfDevices(); ++i)
            ids.push_back(output().getNthDevice(i)->getID());
        return ids;
    }
    static std::wstring wide(const fs::path& path) { return path.wstring(); }
    // Needs a stream that holds data, since the pointer is used without a null check.
    static std::string bytesOf(const pzWriteStreamMAC& stream) {
        const unsigned char* data = stream.getBytePointer();
        return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(stream.getNumOfBytes()));
    }

    // Declared before the drawing, which is given its address, so the settings are destroyed after
    // it.
    pzUserSettings settings;
    std::unique_ptr<pzDrawingOLD> drawing;
};

TEST_F(OutputWINTest, PDFFilesShareOneWriterDeviceBehindTheDefaultDeviceAndGiveTheHostAPDFStream) {
    const fs::path dir = pztest::scratchDir("output-win-pdf");
    const std::wstring a = wide(dir / "a.pdf");
    const std::wstring b = wide(dir / "b.pdf");
    // A PDF call stands on each side of the bitmap calls, so the order of the devices cannot
    // simply follow the order of the script.
    run(L"SaveAsSVGFile(\"" + wide(dir / "s.svg") + L"\";replace)\r" +   //
        L"SaveAsPDFFile(\"" + a + L"\";replace;;\"First\")\r" +             //
        L"SaveAsEMFFile(\"" + wide(dir / "e.emf") + L"\";replace)\r" +     //
        L"SaveAsPNGFile(\"" + wide(dir / "p.png") + L"\";replace)\r" +     //
        L"SaveAsPDFFile(\"" + b + L"\";replace;;\"Second\")");
    ASSERT_FALSE(drawing->isError()) << drawing->getErrorMessage(1, L"");
    // The PDF device comes after the default device although the first PDF call came
    // before any bitmap call: the default device's streams lead the container.
    EXPECT_EQ(deviceIDs(), (std::vector<std::int16_t>{pzDevice_OLD::kSVG, pzDevice_OLD::kGDIPlus, pzDevice_OLD::kPDF}));
    EXPECT_EQ(output().getDefaultDevice()->getNumOfTargets(), 2);   // the EMF and the PNG
    EXPECT_EQ(output().getDevice(pzDevice_OLD::kPDF)->getNumOfTargets(), 3);   // stream and two files

    const pzOutput& out = *drawing->getOutput();
    // Two streams come from the default device and one from the PDF device; the SVG device adds
    // none.
    ASSERT_EQ(out.getNumOfStreams(), 3);
    std::vector<std::int16_t> formats;
    for (std::int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(out.getNthStream(i), nullptr) << i;
        formats.push_back(out.getNthStream(i)->getFormatID());
    }
    EXPECT_EQ(formats, (std::vector<std::int16_t>{pzImageOLD::kJPG, pzImageOLD::kPNG, pzImageOLD::kPDF}));
    const pzWriteStreamMAC& pdf = *out.getNthStream(2);
    // The size is the one given to OpenDrawing, 120 by 80.
    EXPECT_EQ(pdf.getWidth(), 120);
    EXPECT_EQ(pdf.getHeight(), 80);
    const std::string document = bytesOf(pdf);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the document.
    EXPECT_EQ(document.rfind("%PDF-1.3", 0), 0u);
    // The files are read only after this call. The two PDF calls differ in their last argument,
    // yet both files must equal the stream byte for byte, as one device makes one document for its
    // three targets.
    ASSERT_TRUE(drawing->saveFiles());
    for (const fs::path& file : {dir / "a.pdf", dir / "b.pdf"}) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), document) << file;
    }
    const pztest::RunResult emf = pztest::run("file -b " + pztest::shellQuote((dir / "e.emf").string()));
    EXPECT_NE(emf.output.find("Windows Enhanced Metafile"), std::string::npos) << emf.output;
    EXPECT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote((dir / "p.png").string())).ok());
}

TEST_F(OutputWINTest, WithoutPDFCallsThereIsNoWriterDeviceAndOnlyTheDefaultStreams) {
    run(L"SendToClipboard()");
    ASSERT_FALSE(drawing->isError());
    EXPECT_EQ(deviceIDs(), (std::vector<std::int16_t>{pzDevice_OLD::kGDIPlus}));
    // The clipboard is a target but not a stream, so only the JPG and the PNG of the default
    // device are counted.
    EXPECT_EQ(drawing->getOutput()->getNumOfStreams(), 2);
}

TEST_F(OutputWINTest, TheTargetLimitCountsTheWriterDevicesTargetsAndNamesThisOutput) {
    const fs::path dir = pztest::scratchDir("output-win-limit");
    std::wstring script;
    // The first PDF call brings the stream target with it: 1 + 99 files make 100 targets.
    for (int i = 0; i < 99; ++i)
        script += L"SaveAsPDFFile(\"" + wide(dir / "x.pdf") + L"\")\r";
    // The 100 targets still fit, and the EMF file would be the 101st. It belongs to the default
    // device, so the error shows that targets are counted over all devices together. The 99 calls
    // name the same file, and each still counts.
    run(script + L"SaveAsEMFFile(\"" + wide(dir / "x.emf") + L"\")");
    ASSERT_TRUE(drawing->isError());
    EXPECT_EQ(drawing->getError()->getErrorCode(), pzError::kTooManyTargets);
    // The location starts with the name of the Windows output class, although the call that fails
    // is an ordinary file call.
    EXPECT_EQ(drawing->getError()->getLocation(), L"pzOutputWIN/tooManyTargets/1");
}

} // namespace
