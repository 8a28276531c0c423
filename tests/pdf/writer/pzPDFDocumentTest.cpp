/*
 * Checks the document as a file: its exact bytes, object numbers and cross-reference offsets, the
 * resources it lists, and its delivery to file and stream targets. Most tests drive a
 * pzDevicePDF_OLD through open, drawing and close, while the resource tests fill a pzPDFResources
 * and write it through a pzPDFStream or assembleDocument. Literal fragments pin the writer's own
 * layout, and pdfinfo and qpdf give an independent reading of the same file. Objects 1 to 4 are
 * the page tree, the resource dictionary, the page and its contents, so resource objects start at
 * 5.
 */
#include "pzPDFWriterTestSupport.h"

#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFFormat.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFStream.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace Trelvin;
using pdftest::documentOf;

namespace {

using S = std::int16_t;

// Every cross-reference entry must point at the line that opens its object, and startxref
// at the table: checked by reading the file, not by repeating the writer's bookkeeping.
void expectExactOffsets(const std::string& document) {
    // The last occurrence is wanted, since a reader finds the table from the end of the file.
    const std::size_t startxref = document.rfind("startxref\r\n");
    // A failed ASSERT in this helper leaves only the helper; the test that called it carries on.
    ASSERT_NE(startxref, std::string::npos);
    // "startxref" with its line end is 11 characters. The conversion stops at the carriage return
    // after the number.
    const std::size_t xref = std::stoul(document.substr(startxref + 11));
    ASSERT_EQ(document.compare(xref, 6, "xref\r\n"), 0);
    std::istringstream table(document.substr(xref + 6));
    std::size_t first = 0;
    std::size_t count = 0;
    table >> first >> count;
    ASSERT_EQ(first, 0U);
    // Entry 0 is the head of the free list and marks where the entries begin. Its 20 bytes are the
    // fixed size of every entry, which the arithmetic below depends on.
    const std::size_t entries = document.find("0000000000 65535 f\r\n", xref);
    ASSERT_NE(entries, std::string::npos);
    // Entry n sits 20 * n bytes after entry 0 and must lead to "n 0 obj". The loop starts at 1
    // because object 0 is free and has no body.
    for (std::size_t n = 1; n < count; ++n) {
        const std::string entry = document.substr(entries + 20 * n, 20);
        SCOPED_TRACE(entry);
        ASSERT_EQ(entry.substr(10), " 00000 n\r\n");
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        // The 8 added to the digits is the length of " 0 obj" with its line end, so object 12
        // compares 10 characters. Including the number keeps an offset that points to another
        // object from passing.
        EXPECT_EQ(document.compare(offset, std::to_string(n).size() + 8, std::to_string(n) + " 0 obj\r\n"),
                  0);
    }
    // The catalog is the last object and the information dictionary the one before it: a count of
    // 7 means /Root 6 and /Info 5.
    const std::string trailer = document.substr(document.find("trailer\r\n"));
    EXPECT_NE(trailer.find("/Size " + std::to_string(count) + " /Root " + std::to_string(count - 1) +
                           " 0 R /Info " + std::to_string(count - 2) + " 0 R"),
              std::string::npos);
}

// A constant clock for pzPDFDocumentInfo::setClock, so that two documents can be compared byte for
// byte.
std::time_t fixedNow() {
    return 1241958605;
}

TEST(PDFDocumentTest, EmptyDeviceWritesTheSixObjectFile) {
    const std::string document = documentOf(400, 300, [](pzDevicePDF_OLD&) {});
    // The version line is 10 bytes and the comment with its four high bytes is 7, so the first
    // object starts at 17. The same number must appear as an offset in the table further down.
    EXPECT_EQ(document.substr(0, 17), std::string("%PDF-1.3\r\n%\xE2\x80\x9A\xE2\r\n"));
    EXPECT_EQ(document.compare(17, 9, "3 0 obj\r\n"), 0);
    EXPECT_NE(document.find("<< /Type /Page /Parent 1 0 R /Resources 2 0 R /Contents 4 0 R >>"),
              std::string::npos);
    // The length counts the 17 characters of the matrix and its line end, 19 in all, but not the
    // line end before endstream. The matrix turns y into 300 - y, so drawing coordinates run down
    // from the top of the page.
    EXPECT_NE(document.find("<< /Length 19 >>\r\nstream\r\n1 0 0 -1 0 300 cm\r\n\r\nendstream"),
              std::string::npos);
    EXPECT_NE(document.find("<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 400 300] >>"),
              std::string::npos);
    EXPECT_NE(document.find("2 0 obj\r\n<<\r\n/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\r\n>>\r\nendobj"),
              std::string::npos);
    EXPECT_NE(document.find("0000000017 00000 n\r\n"), std::string::npos);
    EXPECT_NE(document.find("trailer\r\n<< /Size 7 /Root 6 0 R /Info 5 0 R >>\r\n"), std::string::npos);
    EXPECT_NE(document.find("6 0 obj\r\n<< /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /FitH null] "
                            "/PageLayout /OneColumn >>"),
              std::string::npos);
    EXPECT_EQ(document.substr(document.size() - 7), "%%EOF\r\n");
    expectExactOffsets(document);

    const auto path = pdftest::writeFile("empty", document);
    pdftest::expectValidPDF(path);
    const pztest::RunResult info = pztest::run("pdfinfo " + pztest::shellQuote(path.string()));
    EXPECT_TRUE(std::regex_search(info.output, std::regex("PDF version: +1\\.3\n"))) << info.output;
    EXPECT_TRUE(std::regex_search(info.output, std::regex("Page size: +400 x 300 pts"))) << info.output;
    EXPECT_TRUE(std::regex_search(info.output, std::regex("Producer: +Trelvin 3\\.4\n"))) << info.output;
}

// The first device never gets a size and must still produce a document, with zeros in the media
// box and in the page matrix. Only the second one, which has a size, goes to the outside tools.
TEST(PDFDocumentTest, ZeroSizedDeviceAndInformationTexts) {
    pzDevicePDF_OLD device(nullptr);
    device.setTitle(L"\u20AC 5");
    device.setTitle(L""); // an empty text keeps the title
    device.setAuthor(L"Ann");
    device.setKeywords(L"a, b");
    device.open();
    device.close();
    const std::string& document = device.getDocument();
    EXPECT_NE(document.find("/MediaBox [0 0 0 0]"), std::string::npos);
    EXPECT_NE(document.find("1 0 0 -1 0 0 cm"), std::string::npos);
    // Information texts are written as hexadecimal codes: A, n, n become 41, 6e, 6e.
    EXPECT_NE(document.find(" /Author <416e6e>"), std::string::npos);

    pzDevicePDF_OLD sized(nullptr);
    sized.setWidth(100);
    sized.setHeight(100);
    sized.setTitle(L"\u20AC 5");
    sized.setSubject(L"Gr\u00FC\u00DFe");
    sized.open();
    sized.close();
    const auto path = pdftest::writeFile("info", sized.getDocument());
    pdftest::expectValidPDF(path);
    const pztest::RunResult info = pztest::run("pdfinfo " + pztest::shellQuote(path.string()));
    // Pdfinfo decodes the texts by itself, so the euro sign and the German letters show that the
    // encoding chosen for them is one a reader understands.
    EXPECT_TRUE(std::regex_search(info.output, std::regex("Title: +\u20AC 5\n"))) << info.output;
    EXPECT_TRUE(std::regex_search(info.output, std::regex("Subject: +Gr\u00FC\u00DFe\n"))) << info.output;
}

// Each kind has its own counter starting at 1, and adding an equal resource again returns the name
// it already has. Objects are then numbered kind after kind: colour spaces 5 and 6, graphics state
// 7, font 8, image 9.
TEST(PDFDocumentTest, ResourcesAreNumberedKindAfterKind) {
    pzPDFResources resources;
    resources.setProcSets(pzPDFResources::kProcSetPDF + pzPDFResources::kProcSetImageC);
    EXPECT_EQ(resources.getProcSetArray(), "/ProcSet [/PDF /ImageC]\r\n");
    EXPECT_EQ(resources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false))), "/Cs1");
    EXPECT_EQ(resources.add(pzPDFColorSpace(pzPDFColorSpacePattern())), "/Cs2");
    // Equality goes by content: this is a new colour space object, yet it gets the first one's
    // name.
    EXPECT_EQ(resources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false))), "/Cs1");
    EXPECT_EQ(resources.add(pzPDFExtGState("/ca", "0.5")), "/Gs1");
    EXPECT_EQ(resources.add(pzPDFExtGState("/ca", "0.5")), "/Gs1");
    EXPECT_EQ(resources.add(pzPDFFont(L"arial", true, false, 1)), "/F1");
    EXPECT_EQ(resources.add(pzPDFXObjectImage(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0,
                                              pzPDFStream::kFilterFlate, {1, 2, 3}, {})),
              "/Im1");
    // The header and pages are written before the resources, as the object numbers expected below
    // assume that numbers 1 to 4 are taken.
    pzPDFStream stream;
    stream.writeHeader();
    pzPDFPage page;
    stream.writePages(page);
    stream.writeResources(resources);
    const std::string& document = stream.getBuffer();
    EXPECT_NE(document.find("/ColorSpace << /Cs1 5 0 R /Cs2 6 0 R >>\r\n"), std::string::npos);
    EXPECT_NE(document.find("/ExtGState << /Gs1 7 0 R >>\r\n"), std::string::npos);
    EXPECT_NE(document.find("/Font << /F1 8 0 R >>\r\n"), std::string::npos);
    EXPECT_NE(document.find("/XObject << /Im1 9 0 R >>\r\n"), std::string::npos);
    EXPECT_NE(document.find("8 0 obj\r\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding "
                            "/WinAnsiEncoding >>"),
              std::string::npos);
    // A kind without entries gets no dictionary at all.
    EXPECT_EQ(document.find("/Pattern <<"), std::string::npos);
    // The debug text also names kProcSetImageI, which was not among the two sets chosen above.
    const std::string debug = resources.serialize(2, 3, 1, 0, pzString("x")).getString();
    for (const char* part : {"/ImageC", "/Cs2", "/Gs1", "/F1", "/Im1", "kProcSetImageI"})
        EXPECT_NE(debug.find(part), std::string::npos) << part << "\n" << debug;
}

// Names are ordered as text, so /Cs10 and /Cs11 come between /Cs1 and /Cs2. Object numbers follow
// that order and not the order of adding: the tenth colour space becomes object 6.
TEST(PDFDocumentTest, ElevenColourSpacesAreWrittenInNameOrder) {
    pzPDFResources resources;
    // Each palette holds a different single colour; equal ones would share a name and there would
    // be fewer than eleven.
    for (std::uint8_t i = 0; i < 11; ++i)
        resources.add(pzPDFColorSpace(pzPDFColorSpaceIndexed(pzPDFColorSpaceDeviceRGB(false), {i, i, i})));
    pzPDFStream stream;
    stream.writeHeader();
    pzPDFPage page;
    stream.writePages(page);
    stream.writeResources(resources);
    EXPECT_NE(
        stream.getBuffer().find("/ColorSpace << /Cs1 5 0 R /Cs10 6 0 R /Cs11 7 0 R /Cs2 8 0 R /Cs3 9 0 R"),
        std::string::npos);
    // /Cs10 holds the tenth palette (index 9).
    EXPECT_NE(stream.getBuffer().find("6 0 obj\r\n[/Indexed /DeviceRGB 0 <090909>]"), std::string::npos);
}

// The expected values follow from the drawing: alpha 128 / 255 is 0.501961, and a gradient at
// angle 0 across the bounds 10 to 90 gives the axis [10, 10, 90, 10]. The hatch is an uncoloured
// tiling pattern, paint type 2, with an image mask 8 pixels wide scaled to an 8 by 8 cell.
TEST(PDFDocumentTest, ObjectsReadBackByMeaning) {
    // A drawing with a graphics state, a shading with its colour space, a pattern with its
    // image, and a font: qpdf's own reading of the objects must match what was drawn.
    const std::string document = documentOf(200, 100, [](pzDevicePDF_OLD& device) {
        const pzBasicPaint half(S{255}, S{0}, S{0}, S{128});
        pzLinearGradient gradient(0.0, true);
        gradient.addColor(255, 0, 0, 255, 0.0f);
        gradient.addColor(0, 0, 255, 255, 1.0f);
        pzBasicPaint hatched(S{0}, S{0}, S{255});
        hatched.setPatternIndex(5);
        const float bounds[4] = {10, 10, 90, 90};
        device.fillPolygon2D(&half, {10, 90, 90}, {10, 10, 90}, bounds, 1);
        device.fillPolygon2D(&gradient, {10, 90, 90, 10}, {10, 10, 90, 90}, bounds, 1);
        device.fillPolygon2D(&hatched, {100, 190, 190}, {10, 10, 90}, nullptr, 2);
        pdftest::FixedFont font(12, 0, 14, 3, 6);
        const float box[4] = {10, 20, 110, 60};
        device.drawText2D(L"Hi", &font, &half, box, 1, 1, 0.0f);
    });
    expectExactOffsets(document);
    const auto path = pdftest::writeFile("meaning", document);
    pdftest::expectValidPDF(path);
    const std::string file = pztest::shellQuote(path.string());
    // The script follows references from the resource dictionary, object 2, and get returns either
    // a plain value or the dictionary of a stream. A missing name raises an error in Python, so
    // the run fails and the assertion below prints its output.
    const pztest::RunResult oracle =
        pztest::runPython("import json, subprocess\n"
                          "out = subprocess.run(['qpdf', '--json=2', '--json-key=qpdf', " +
                          pztest::shellQuote(path.string()) +
                          "], capture_output=True, text=True).stdout\n"
                          "objs = json.loads(out)['qpdf'][1]\n"
                          "def get(ref):\n"
                          "    o = objs['obj:' + ref]\n"
                          "    return o['value'] if 'value' in o else o['stream']['dict']\n"
                          "res = get('2 0 R')\n"
                          "print('gs', get(res['/ExtGState']['/Gs1'])['/ca'])\n"
                          "sh = get(res['/Shading']['/Sh1'])\n"
                          "print('sh', sh['/ShadingType'], get(sh['/ColorSpace']), sh['/Coords'])\n"
                          "pa = get(res['/Pattern']['/Pa1'])\n"
                          "im = get(pa['/Resources']['/XObject']['/Im1'])\n"
                          "print('pa', pa['/PaintType'], pa['/Matrix'], im['/ImageMask'], im['/Width'])\n"
                          "print('font', get(res['/Font']['/F1'])['/BaseFont'])\n"
                          "print('cs', sorted(res['/ColorSpace'].keys()))\n");
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    EXPECT_NE(oracle.output.find("gs 0.501961"), std::string::npos) << oracle.output;
    EXPECT_NE(oracle.output.find("sh 2 /DeviceRGB [10, 10, 90, 10]"), std::string::npos) << oracle.output;
    EXPECT_NE(oracle.output.find("pa 2 [8, 0, 0, 8, 0, 0] True 8"), std::string::npos) << oracle.output;
    EXPECT_NE(oracle.output.find("font /Helvetica"), std::string::npos) << oracle.output;
    EXPECT_NE(oracle.output.find("cs ['/Cs1', '/Cs2']"), std::string::npos) << oracle.output;
}

// The comparison has two halves: with the real clock the date stamps are replaced first, and with
// a fixed clock the bytes must be equal as they stand.
TEST(PDFDocumentTest, OneDrawingWrittenTwiceIsTheSameApartFromTheStamps) {
    const auto draw = [](pzDevicePDF_OLD& device) {
        const pzBasicPaint red(S{255}, S{0}, S{0});
        const pzBasicStroke stroke(2.0f);
        device.drawLine2D(&stroke, &red, 0, 0, 50, 50, nullptr);
        device.fillPolygon2D(&red, {0, 10, 10}, {0, 0, 10}, nullptr, 2);
    };
    const std::string first = documentOf(100, 100, draw);
    const std::string second = documentOf(100, 100, draw);
    // Matches a date of 14 digits with a signed offset in hours and minutes, so differences
    // anywhere else still count.
    const std::regex stamp("\\(D:[0-9]{14}[-+][0-9]{2}'[0-9]{2}'\\)");
    EXPECT_EQ(std::regex_replace(first, stamp, "(D:)"), std::regex_replace(second, stamp, "(D:)"));
    pzPDFDocumentInfo::setClock(&fixedNow);
    const std::string fixedA = documentOf(100, 100, draw);
    const std::string fixedB = documentOf(100, 100, draw);
    // The clock belongs to the class and not to one device, so it is put back before the
    // comparison; later tests would otherwise keep the fixed time.
    pzPDFDocumentInfo::resetClock();
    EXPECT_EQ(fixedA, fixedB);
}

TEST(PDFDocumentTest, TargetsReceiveTheDocument) {
    const auto dir = pztest::scratchDir("writer-targets");
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(50);
    device.setHeight(40);
    device.addTarget(pzExternal::kFile);
    // The target has to be fetched before the next addTarget, which changes what getLastTarget
    // returns. The cast is unchecked and relies on the kind just requested.
    auto* file = static_cast<pzWriteFileMAC*>(device.getLastTarget());
    file->setFileName((dir / "out.pdf").wstring());
    file->setFileFlag(pzWriteFile::kReplace);
    device.addTarget(pzExternal::kStream);
    device.addTarget(pzExternal::kStream); // a second stream replaces the first
    device.addTarget(99);                  // unknown kinds add nothing
    // The count of 3 stands for one file and two stream requests, although only one stream is
    // reported.
    EXPECT_EQ(device.getNumOfTargets(), 3);
    EXPECT_EQ(device.getNumOfStreams(), 1);
    // No stream is handed out until close has delivered the document.
    EXPECT_EQ(device.getNthStream(0), nullptr);
    device.open();
    device.close();
    ASSERT_FALSE(device.isError());
    std::ifstream in(dir / "out.pdf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, device.getDocument());
    // Index 7 is beyond the single stream and still yields it. Its data must equal both the file
    // on disk and getDocument.
    const auto* stream = static_cast<const pzWriteStreamMAC*>(device.getNthStream(7));
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(stream->getDataRef(), nullptr);
    EXPECT_EQ(std::string(stream->getDataRef()->begin(), stream->getDataRef()->end()), bytes);
    EXPECT_EQ(stream->getWidth(), 50.0f);
    EXPECT_EQ(stream->getHeight(), 40.0f);
    EXPECT_EQ(stream->getFormatID(), pzImageOLD::kPDF);
    pdftest::expectValidPDF(dir / "out.pdf");

    // A second close appends nothing and says so.
    const std::size_t size = device.getDocument().size();
    device.close();
    EXPECT_TRUE(device.isError());
    EXPECT_EQ(device.getDocument().size(), size);
}

// Targets are served in the order they were added. The first one fails because its file exists and
// its flag forbids replacing, so neither the second file nor the stream may receive anything.
TEST(PDFDocumentTest, AFailingFileTargetStopsLaterTargets) {
    const auto dir = pztest::scratchDir("writer-failing");
    // The temporary stream closes at the end of this statement, so the file is already on disk
    // when the device tries to write it.
    std::ofstream(dir / "taken.pdf") << "x";
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(10);
    device.addTarget(pzExternal::kFile);
    auto* taken = static_cast<pzWriteFileMAC*>(device.getLastTarget());
    taken->setFileName((dir / "taken.pdf").wstring());
    taken->setFileFlag(pzWriteFile::kThrowError);
    device.addTarget(pzExternal::kFile);
    auto* later = static_cast<pzWriteFileMAC*>(device.getLastTarget());
    later->setFileName((dir / "later.pdf").wstring());
    // This target would succeed on its own; its missing file can therefore only come from the
    // earlier failure.
    later->setFileFlag(pzWriteFile::kReplace);
    device.addTarget(pzExternal::kStream);
    device.open();
    device.close();
    EXPECT_TRUE(device.isError());
    // The device passes on the error of the target that failed, not one of its own.
    EXPECT_EQ(device.getError()->getErrorCode(), taken->getError()->getErrorCode());
    EXPECT_FALSE(std::filesystem::exists(dir / "later.pdf"));
    EXPECT_EQ(device.getNthStream(0), nullptr);
    EXPECT_FALSE(device.getDocument().empty()); // assembled all the same
}

} // namespace

namespace {

TEST(PDFDocumentTest, NoObjectHasAnEmptyBody) {
    // A colour space handle that lost its space and a form are the null object; a font
    // handle without a font is left out. The file stays valid.
    pzPDFResources resources;
    pzPDFColorSpace none;
    // The handle is still added to the resources and still takes an object number, so its object
    // needs a body: null.
    none.deleteColorSpace();
    resources.add(none);
    // The empty font uses up no number. The colour space is object 5, and the form follows
    // directly as object 6.
    resources.add(pzPDFFont());
    resources.add(pzPDFXObjectForm());
    pzPDFPage page;
    page.setMediaBox(pzRect2D(0, 0, 10, 10));
    const std::string document = pdftest::assembleDocument(page, resources);
    for (const char* object : {"5 0 obj\r\nnull\r\nendobj", "6 0 obj\r\nnull\r\nendobj"})
        EXPECT_NE(document.find(object), std::string::npos) << object;
    EXPECT_EQ(document.find("/Font"), std::string::npos);
    EXPECT_NE(document.find("/XObject << /Fm1 6 0 R >>"), std::string::npos);
    // Leaving out the font must not leave a hole in the table, so every offset is checked again
    // here.
    expectExactOffsets(document);
    pdftest::expectValidPDF(pdftest::writeFile("null-bodies", document));
}

} // namespace
