// What the renderer may hold while it draws a page, read from the page's resources: images of the
// page's area for the groups and soft masks it opens, the largest image it decodes. The same
// document stored as the tests write it, with its objects in compressed object streams behind a
// cross-reference stream (as qpdf writes it), and with a startxref that leads nowhere (its
// cross-references made anew) reads the same.
#include "macos/PDFPageDemand.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace {

using pdfpagedemand::PageDemand;

PageDemand demandOf(const std::string& pdf, std::size_t page = 0) {
    return pdfpagedemand::pageDemand(reinterpret_cast<const UInt8*>(pdf.data()), pdf.size(), page);
}

const char* const kForm = "/Type /XObject /Subtype /Form /BBox [0 0 100 100] ";
const char* const kGroup = "/Group << /S /Transparency >> ";

std::string form(const std::string& entries, const std::string& contents) {
    return pztest::pdfStream(kForm + entries, contents);
}

// A luminosity soft mask whose mask is object `maskForm`.
std::string softMask(int maskForm) {
    return "<< /SMask << /Type /Mask /S /Luminosity /G " + std::to_string(maskForm) + " 0 R >> >>";
}

// A band painted through a soft mask (objects 5 and 6) inside `groups` nested groups.
std::string softMaskInGroups(int groups) {
    std::vector<std::string> objects = {
        softMask(6), form(kGroup, "1 g 0 0 100 100 re f"),
        form(std::string(kGroup) + "/Resources << /ExtGState << /M 5 0 R >> >>", "/M gs 0 30 100 40 re f")};
    for (int level = 1; level < groups; ++level)
        objects.push_back(form(std::string(kGroup) + "/Resources << /XObject << /G " +
                                   std::to_string(4 + objects.size()) + " 0 R >> >>",
                               "/G Do"));
    return pztest::pdfOfOnePage("/XObject << /G " + std::to_string(4 + objects.size()) + " 0 R >>",
                                pztest::pdfStream("", "/G Do"), objects);
}

// An image XObject (object 5) of these entries and bytes on a page.
std::string pageOfImage(const std::string& entries, const std::string& bytes,
                        const std::vector<std::string>& more = {}) {
    std::vector<std::string> objects = {
        pztest::pdfStream("/Type /XObject /Subtype /Image " + entries, bytes)};
    objects.insert(objects.end(), more.begin(), more.end());
    return pztest::pdfOfOnePage("/XObject << /Im 5 0 R >>", pztest::pdfStream("", "/Im Do"), objects);
}

// The first bytes of a JPEG whose frame header (SOF0, or SOF2 for one of several scans) declares
// three components: all the reader looks at.
std::string jpegHead(bool progressive) {
    const std::string frame = {
        '\xFF', progressive ? '\xC2' : '\xC0', 0, 17, 8, 0, 10, 0, 10, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    return std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) + frame + "\xFF\xDA";
}

// Two pages under a page tree that gives them its resources: the first a plain fill, the second a
// soft mask inside a group.
std::string twoPagesInheritingResources() {
    return pztest::pdfFile(
        {"<< /Type /Catalog /Pages 2 0 R >>",
         "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Resources << /XObject << /G 7 0 R >> >> >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << >> /Contents 5 0 R >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 6 0 R >>",
         pztest::pdfStream("", "0 g"), pztest::pdfStream("", "/G Do"),
         form(std::string(kGroup) + "/Resources << /ExtGState << /M 8 0 R >> >>", "/M gs 0 0 10 10 re f"),
         softMask(9), form(kGroup, "1 g 0 0 100 100 re f")},
        "/Root 1 0 R");
}

// The document rewritten by qpdf with its objects in object streams and a cross-reference stream.
std::string withObjectStreams(const std::string& pdf) {
    const auto folder = pztest::scratchDir("pdf-page-demand");
    const std::string in = (folder / "in.pdf").string();
    const std::string out = (folder / "out.pdf").string();
    std::ofstream(in, std::ios::binary) << pdf;
    const pztest::RunResult r = pztest::run("qpdf --object-streams=generate --compress-streams=y " +
                                            pztest::shellQuote(in) + " " + pztest::shellQuote(out));
    EXPECT_TRUE(r.ok()) << r.output;
    return pztest::readText(out);
}

} // namespace

TEST(PDFPageDemand, GroupsSoftMasksAndImagesAreCountedAlongTheDeepestNesting) {
    const std::string knockout =
        pztest::pdfOfOnePage("/XObject << /K 5 0 R >>", pztest::pdfStream("", "/K Do"),
                             {form("/Group << /S /Transparency /K true >> ", "0 0 10 10 re f")});
    const std::string maskInAMask = pztest::pdfOfOnePage(
        "/ExtGState << /M 5 0 R >>", pztest::pdfStream("", "/M gs 0 0 10 10 re f"),
        {softMask(6),
         form(std::string(kGroup) + "/Resources << /ExtGState << /N 7 0 R >> >>", "/N gs 1 g 0 0 9 9 re f"),
         softMask(8), form(kGroup, "1 g 0 0 100 100 re f")});
    const std::string drawsItself = pztest::pdfOfOnePage(
        "/XObject << /F 5 0 R >>", pztest::pdfStream("", "/F Do"),
        {form(std::string(kGroup) + "/Resources << /XObject << /F 5 0 R >> >>", "/F Do")});
    const std::string tilingCell = pztest::pdfOfOnePage(
        "/Pattern << /P 5 0 R >>", pztest::pdfStream("", "/Pattern cs /P scn 0 0 100 100 re f"),
        {pztest::pdfStream("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 "
                           "/Resources << /ExtGState << /M 6 0 R >> >>",
                           "/M gs 0 0 5 5 re f"),
         softMask(7), form(kGroup, "1 g 0 0 10 10 re f")});
    const std::string annotated = pztest::pdfFile(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R /Annots [5 0 R] >>",
         pztest::pdfStream("", "0 g"),
         "<< /Type /Annot /Subtype /Square /Rect [0 0 50 50] /AP << /N 6 0 R >> >>",
         form(kGroup, "0 0 50 50 re f")},
        "/Root 1 0 R");
    const std::string imageWithMask =
        pageOfImage("/Width 1000 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8 /SMask 6 0 R", "",
                    {pztest::pdfStream("/Type /XObject /Subtype /Image /Width 500 /Height 300 /ColorSpace "
                                       "/DeviceGray /BitsPerComponent 8",
                                       "")});
    const auto jpegPage = [](bool progressive) {
        return pageOfImage(
            "/Width 1000 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
            jpegHead(progressive));
    };
    struct Case {
        const char* name;
        std::string pdf;
        std::size_t page;
        std::size_t areaImages;
        std::size_t imageBytes;
    };
    const Case cases[] = {
        {"a fill", pztest::pdfOfOnePage("", pztest::pdfStream("", "0 g 0 0 10 10 re f"), {}), 0, 0, 0},
        {"a soft mask on the page",
         pztest::pdfOfOnePage("/ExtGState << /M 5 0 R >>", pztest::pdfStream("", "/M gs"),
                              {softMask(6), form(kGroup, "1 g")}),
         0, 2, 0},
        {"a soft mask in a group", softMaskInGroups(1), 0, 3, 0},
        {"a soft mask in two groups", softMaskInGroups(2), 0, 4, 0},
        {"a soft mask in four groups", softMaskInGroups(4), 0, 6, 0},
        {"a knockout group", knockout, 0, 2, 0},
        {"a soft mask whose mask paints through one", maskInAMask, 0, 3, 0},
        {"a group that draws itself", drawsItself, 0, 1, 0},
        {"a tiling pattern whose cell paints through a soft mask", tilingCell, 0, 3, 0},
        {"Type 3 glyphs that paint through a soft mask", pztest::pdfWithSoftMaskedType3Glyphs(), 0, 2, 0},
        {"an annotation's appearance drawn as a group", annotated, 0, 1, 0},
        {"an image with a soft mask", imageWithMask, 0, 0, 4 * 1000 * 600 + 4 * 500 * 300},
        {"a JPEG of one scan", jpegPage(false), 0, 0, 4 * 1000 * 600},
        {"a JPEG of several scans, holding its coefficients", jpegPage(true), 0, 0, (4 + 6) * 1000 * 600},
        {"the first of two pages", twoPagesInheritingResources(), 0, 0, 0},
        {"the second, with the resources of its page tree", twoPagesInheritingResources(), 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string variants[] = {c.pdf, withObjectStreams(c.pdf),
                                        pztest::pdfWithStartxrefPastItsEnd(c.pdf)};
        for (std::size_t i = 0; i < std::size(variants); ++i) {
            SCOPED_TRACE(i == 0   ? "as written"
                         : i == 1 ? "in object streams"
                                  : "with its cross-references made anew");
            const PageDemand demand = demandOf(variants[i], c.page);
            EXPECT_EQ(demand.areaImages, c.areaImages);
            EXPECT_EQ(demand.imageBytes, c.imageBytes);
        }
    }
}

// Where nothing of the page can be read, the page is taken to paint a soft mask (the renderer's
// two images) and no image; nothing a file declares makes the reading run away: it passes over
// each byte of the file a bounded number of times, and a page past that is not read.
TEST(PDFPageDemand, AnUnreadablePageIsTakenToPaintASoftMaskAndNothingMakesTheReadingRunAway) {
    const std::string fill = pztest::pdfOfOnePage("", pztest::pdfStream("", "0 g"), {});
    const std::string nested = pztest::pdfOfOnePage("/XObject << /Deep [" + std::string(100'000, '[') + " >>",
                                                    pztest::pdfStream("", "0 g"), {});
    // Every page a dictionary whose string never closes, read to the end of the file.
    std::vector<std::string> manyPages = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids ["};
    for (int page = 0; page < 5000; ++page) {
        manyPages[1] += std::to_string(page + 3) + " 0 R ";
        manyPages.push_back("<< /Type /Page /Resources << /XObject << /F (unclosed >> >> >>");
    }
    manyPages[1] += "] /Count 5000 >>";
    const std::string looping =
        pztest::pdfFile({"<< /Type /Catalog /Pages 2 0 R >>", "3 0 R", "2 0 R"}, "/Root 1 0 R");
    const struct {
        const char* name;
        std::string pdf;
        std::size_t page;
        std::size_t areaImages;
    } cases[] = {
        {"no PDF", "a text file, not a document", 0, 2},
        {"no document at all", "", 0, 2},
        {"a page past the last", fill, 1, 2},
        {"a document cut short before its pages", fill.substr(0, fill.find("2 0 obj")), 0, 2},
        {"arrays nested a hundred thousand deep", nested, 0, 0},
        {"a page tree of references to each other", looping, 0, 2},
        {"the last of 5,000 pages whose strings never close", pztest::pdfFile(manyPages, "/Root 1 0 R"), 4999,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageDemand demand = demandOf(c.pdf, c.page);
        EXPECT_EQ(demand.areaImages, c.areaImages);
        EXPECT_EQ(demand.imageBytes, 0u);
    }
}
