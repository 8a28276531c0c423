/*
 * Exercises the PDF writer's objects in memory, with no file written: objects are built with small
 * values and their dictionary text, stream bytes or debug text is compared with literal strings.
 * References such as "5 0 R" come from object numbers that the caller supplies, either as an
 * argument of getData or through a setter called before writing. Equality is tested beside the
 * text, since it treats an object's own number as no part of its value. The later tests cover
 * serialize, whose depth argument decides how much of an object and of what it holds is shown. The
 * time stamp test alone changes process-wide state, the TZ variable, and puts it back.
 */
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFColorSpace.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFExtGState.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFShadingPattern.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFTilingPattern.h"
#include "pdf/pzPDFXObjectForm.h"
#include "pdf/pzPDFXObjectImage.h"
#include "pdf/pzPDFXObjectImageClipboard.h"

#include "base/pzSerialize.h"
#include "base/pzString.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace Trelvin;

namespace {

// Starts from an empty string, so the result holds this object's text and nothing else. It fits
// types whose getData takes just the output string; the graphics state, shading and tiling pattern
// tests call getData themselves because theirs takes a second argument.
template <class Object> std::string dataOf(const Object& object) {
    std::string out;
    object.getData(out);
    return out;
}

TEST(PDFColorSpaceTest, TextsAndEquality) {
    // Two RGB entries of three bytes. The indexed space writes the highest index, not the number
    // of entries: 6 / 3 - 1 = 1.
    const std::vector<std::uint8_t> blackWhite = {0, 0, 0, 255, 255, 255};
    const pzPDFColorSpaceIndexed indexed(pzPDFColorSpaceDeviceRGB(false), blackWhite);
    EXPECT_EQ(dataOf(pzPDFColorSpace(pzPDFColorSpaceDeviceGray(false))), "/DeviceGray");
    EXPECT_EQ(dataOf(pzPDFColorSpace(pzPDFColorSpacePattern())), "[/Pattern/DeviceRGB]");
    EXPECT_EQ(dataOf(indexed), "[/Indexed /DeviceRGB 1 <000000ffffff>]");
    EXPECT_EQ(dataOf(pzPDFColorSpacePattern(indexed, false)),
              "[/Pattern[/Indexed /DeviceRGB 1 <000000ffffff>]]");
    // 768 bytes make 256 entries, so the highest index is 255, the largest that one byte can
    // address. The first 26 characters end just after the "<", which leaves the long run of
    // hexadecimal digits out of the comparison.
    EXPECT_EQ(dataOf(pzPDFColorSpaceIndexed(pzPDFColorSpaceDeviceRGB(false), std::vector<std::uint8_t>(768)))
                  .substr(0, 26),
              "[/Indexed /DeviceRGB 255 <");
    // Seven bytes over RGB: two entries, the last byte still written.
    EXPECT_EQ(dataOf(pzPDFColorSpaceIndexed(pzPDFColorSpaceDeviceRGB(false), {1, 2, 3, 4, 5, 6, 7})),
              "[/Indexed /DeviceRGB 1 <01020304050607>]");

    // Standard RGB and the undefined colour space both end up as DeviceRGB, so a colour without a
    // known space can still be written.
    EXPECT_EQ(pzPDFColorSpace(pzColor::kColorSpaceRGBStandard).getClassID(), pzPDFColorSpaceABC::kDeviceRGB);
    EXPECT_EQ(pzPDFColorSpace(pzColor::kColorSpaceUndefined).getClassID(), pzPDFColorSpaceABC::kDeviceRGB);
    EXPECT_EQ(pzPDFColorSpace(pzColor::kColorSpaceGrayGeneric).getClassID(), pzPDFColorSpaceABC::kDeviceGray);
    pzPDFColorSpace numbered(pzPDFColorSpaceDeviceGray(false));
    // The object number tells where an object stands in a document, not what it is. Two spaces
    // that differ in nothing else must stay equal, while the kind of space and the alpha flag do
    // count, even though the flag does not show in the written name.
    numbered.setObjectID(12);
    EXPECT_EQ(numbered, pzPDFColorSpace(pzPDFColorSpaceDeviceGray(false)));
    EXPECT_NE(numbered, pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false)));
    EXPECT_NE(pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(true)),
              pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false)));
    pzPDFColorSpacePattern pattern(indexed, true);
    // Assigning the pattern space to itself must keep the base space it holds. An assignment that
    // dropped the old base before copying the new one would lose it, and the text below would
    // change.
    pattern = *&pattern;
    EXPECT_EQ(dataOf(pattern), "[/Pattern[/Indexed /DeviceRGB 1 <000000ffffff>]]");
}

// The second argument of getData decides whether the /Type entry is written; the key and value are
// the same either way. Equality ignores the object number but compares the key with its case,
// because /CA and /ca are two different parameters in PDF (stroking and non-stroking alpha).
TEST(PDFExtGStateTest, OneKeyAndValue) {
    const pzPDFExtGState state("/CA", "0.5");
    std::string withType;
    std::string without;
    state.getData(withType, true);
    state.getData(without, false);
    EXPECT_EQ(withType, "<< /Type /ExtGState /CA 0.5 >>");
    EXPECT_EQ(without, "<< /CA 0.5 >>");
    pzPDFExtGState numbered = state;
    numbered.setObjectID(9);
    EXPECT_EQ(numbered, state);
    EXPECT_NE(state, pzPDFExtGState("/ca", "0.5"));
}

TEST(PDFShadingPatternTest, ThreeStopAxialShadingExactly) {
    // Colour stops are a flat list in groups of five: position, red, green, blue, alpha. These 15
    // numbers give stops at 0, 0.5 and 1. Three stops need two interpolating functions (type 2),
    // joined by a stitching function (type 3) whose /Bounds holds the inner position 0.5 and whose
    // /Encode has one "0 1" pair per function.
    pzPDFShadingPattern shading(pzPDFShadingPattern::kTypeAxialShading, {0, 0, 100, 0},
                                {0, 1, 0, 0, 1, 0.5, 0, 1, 0, 1, 1, 0, 0, 1, 1}, "/Cs1");
    shading.setDoExtendStartColor(true);
    shading.setDoExtendEndColor(true);
    std::string out;
    // The 5 is the object number of the colour space and becomes "/ColorSpace 5 0 R". The resource
    // name /Cs1 given to the constructor does not appear in the dictionary.
    shading.getData(out, 5);
    EXPECT_EQ(
        out,
        "<< /ShadingType 2 /ColorSpace 5 0 R /Function << /FunctionType 3 /Domain [0 1] /Encode [0 1 0 1] "
        "/Bounds [0.5] /Functions [<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >> << "
        "/FunctionType 2 /Domain [0 1] /C0 [0 1 0] /C1 [0 0 1] /N 1 >>] >> /Coords [0 0 100 0] /Extend "
        "[true true] /AntiAlias true >>");
}

TEST(PDFShadingPatternTest, OptionalEntriesAndEquality) {
    // Two stops and an incomplete third group: one function, no bounds.
    pzPDFShadingPattern shading(7, {0, 0, 1, 1}, {0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0.5}, "/Cs1");
    // The start alone is extended and the end keeps its default, which gives "[true false]". The
    // closing ">>" in the text searched for below also shows that nothing follows /Extend once
    // antialiasing is off.
    shading.setDoExtendStartColor(true);
    shading.setDoAntialiase(false);
    // A domain needs two numbers, so a list of one is left out instead of being written half
    // complete. The functions still carry their own "/Domain [0 1]", which is why the search below
    // looks for the exact text "/Domain [0.5]".
    shading.setDomain({0.5});
    // A rectangle whose last two values are 0 encloses no area; written as a /BBox it would clip
    // the whole shading away, so the entry is omitted.
    shading.setBoundingBox(pzRect2D(3, 4, 0, 0));
    std::string out;
    shading.getData(out, 5);
    EXPECT_NE(out.find("/ShadingType 2 "), std::string::npos);
    EXPECT_NE(out.find("/Encode [0 1] /Bounds [] /Functions [<<"), std::string::npos);
    EXPECT_NE(out.find(" /Extend [true false] >>"), std::string::npos);
    // Optional entries are omitted, not written with a neutral value: with antialiasing off there
    // is no "/AntiAlias false", and a background that was never set leaves no /Background.
    for (const char* absent : {"/Domain [0.5]", "/BBox", "/AntiAlias", "/Background"})
        EXPECT_EQ(out.find(absent), std::string::npos) << absent;
    // Alpha is never written, but it makes two shadings different resources.
    const pzPDFShadingPattern a(2, {0, 0, 1, 0}, {0, 1, 0, 0, 1, 1, 0, 0, 1, 1}, "/Cs1");
    // Differs from the shading above in one number, the alpha of its first stop (0.5 instead of
    // 1). Were the two equal, anything that looks shadings up by equality would take one for the
    // other.
    const pzPDFShadingPattern b(2, {0, 0, 1, 0}, {0, 1, 0, 0, 0.5, 1, 0, 0, 1, 1}, "/Cs1");
    EXPECT_NE(a, b);
}

// The pattern cell consists of drawing one image, here object 7 under the name /Im1. /Length
// counts just the bytes between the line ends around the content: "q /Im1 Do Q" has 11 characters.
TEST(PDFTilingPatternTest, UncolouredPatternBodyExactly) {
    pzPDFTilingPattern pattern("/Im1", pzPDFTilingPattern::kUncolored, pzPDFTilingPattern::kConstantSpacing,
                               pzRect2D(0, 0, 1, 1), 1.0, 1.0);
    // An image fills the unit square, so the cell is 1 by 1 and the matrix scales it to 8 by 8
    // units. /BBox, /XStep and /YStep stay in the cell's own units and keep the value 1.
    pattern.setMatrix({8, 0, 0, 8, 0, 0});
    std::string out;
    pattern.getData(out, 7);
    EXPECT_EQ(
        out, "<< /Type /Pattern /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1 "
             "/Resources << /ProcSet [/PDF /ImageB /ImageC /ImageI]  /XObject << /Im1 7 0 R >> >> /Matrix [8 "
             "0 0 8 0 0] /Length 11 >>\r\nstream\r\nq /Im1 Do Q\r\nendstream");
    // The step here is the next double above 1.0, about 2.2e-16 away. Steps are compared with a
    // tolerance, so rounding noise does not make a new pattern, while a difference of 0.001 does.
    const pzPDFTilingPattern near("/Im1", 2, 1, pzRect2D(0, 0, 1, 1), 1.0000000000000002, 1.0);
    const pzPDFTilingPattern far("/Im1", 2, 1, pzRect2D(0, 0, 1, 1), 1.001, 1.0);
    pzPDFTilingPattern plain("/Im1", 2, 1, pzRect2D(0, 0, 1, 1), 1.0, 1.0);
    EXPECT_EQ(plain, near);
    EXPECT_NE(plain, far);
    EXPECT_NE(plain, pattern); // matrices differ
}

TEST(PDFXObjectImageTest, StencilSoftMaskAndUncompressedBodies) {
    // One-bit pattern: a stencil in hexadecimal.
    const pzPDFXObjectImage stencil(8, 8, 1, 1, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeUndefined,
                                    pzPDFXObjectImage::kPDFMaskNone, pzPDFStream::kFilterASCIIHex,
                                    {0, 1, 2, 3, 4, 5, 6, 255}, {});
    // One bit per pixel with an undefined colour type is written as /ImageMask, with no
    // /ColorSpace. Eight rows of eight pixels take 8 bytes, and hexadecimal doubles them to the 16
    // characters given in /Length.
    EXPECT_EQ(dataOf(stencil),
              "<< /Type /XObject /Subtype /Image /Width 8 /Height 8 /BitsPerComponent 1 /ImageMask "
              "true /Interpolate true /Filter /ASCIIHexDecode /Length 16 >>\r\nstream\r\n"
              "00010203040506ff\r\nendstream");
    // A one-bit grey image keeps its colour space.
    const pzPDFXObjectImage grey(8, 1, 1, 1, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeGray,
                                 pzPDFXObjectImage::kPDFMaskNone, pzPDFStream::kFilterNone, {0xAA}, {});
    EXPECT_NE(dataOf(grey).find("/ColorSpace /DeviceGray"), std::string::npos);

    // RGBA data without mask data: RGB with an alpha-channel soft mask.
    pzPDFXObjectImage rgba(2, 1, 8, 3, 1, 0, 3, pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha,
                           pzPDFXObjectImage::kPDFSoftMaskAlphaChannel, pzPDFStream::kFilterNone,
                           {1, 2, 3, 40, 5, 6, 7, 80}, {});
    // The soft mask is an object of its own, so its number has to be set before the image is
    // written; it becomes "/SMask 6 0 R".
    rgba.setMaskObjectID(6);
    // The alpha bytes 40 and 80 are taken out of the pixel data. Two pixels of four bytes become
    // two of three, so /Length is 6 and the stream holds 1 2 3 5 6 7.
    EXPECT_EQ(dataOf(rgba),
              "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace "
              "/DeviceRGB /SMask 6 0 R /Interpolate true /Length 6 >>\r\nstream\r\n"
              "\x01\x02\x03\x05\x06\x07\r\nendstream");
    std::string mask;
    // The bytes removed from the image form the mask's stream, one per pixel, as a grey image of
    // the same size. They show up as "(P" because 40 and 80 are the ASCII codes of these two
    // characters.
    rgba.getMaskData(mask);
    EXPECT_EQ(mask, "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace "
                    "/DeviceGray /Interpolate true /Length 2 >>\r\nstream\r\n(P\r\nendstream");
    // With mask data of its own the colour type stays.
    const pzPDFXObjectImage kept(2, 1, 8, 3, 1, 0, 3, pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha,
                                 pzPDFXObjectImage::kPDFSoftMaskImage, pzPDFStream::kFilterNone,
                                 {1, 2, 3, 40, 5, 6, 7, 80}, {1});
    EXPECT_EQ(kept.getColorType(), pzPDFXObjectImage::kPDFColorTypeRGBWithAlpha);
    // The alpha in the colour type stays visible through getColorType, but the dictionary names
    // /DeviceRGB, as PDF has no device colour space with an alpha channel.
    EXPECT_NE(dataOf(kept).find("/ColorSpace /DeviceRGB"), std::string::npos);
}

TEST(PDFXObjectImageTest, ColourKeysAndEquality) {
    // Grey and RGB keys come as two bytes per channel, and the second of each pair is used: {0, 1,
    // 0, 2, 0, 3} gives 1, 2, 3, each written twice as a range from low to high. Indexed data
    // holds one alpha per palette entry, and the key is the index of the first 0, so {255, 0, 0}
    // gives 1. Data that is too short, or without a 0, gives empty brackets.
    const struct {
        std::int32_t colorType;
        std::vector<std::uint8_t> maskData;
        const char* key;
    } cases[] = {
        {pzPDFXObjectImage::kPDFColorTypeGray, {0, 7}, "[7 7]"},
        {pzPDFXObjectImage::kPDFColorTypeGray, {7}, "[]"},
        {pzPDFXObjectImage::kPDFColorTypeRGB, {0, 1, 0, 2, 0, 3}, "[1 1 2 2 3 3]"},
        {pzPDFXObjectImage::kPDFColorTypeIndexed, {255, 0, 0}, "[1 1]"},
        {pzPDFXObjectImage::kPDFColorTypeIndexed, {255, 255}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        pzPDFXObjectImage image(1, 1, 8, 1, 0, 0, 0, c.colorType, pzPDFXObjectImage::kPDFColorKeyMask,
                                pzPDFStream::kFilterNone, {0}, c.maskData);
        image.setMaskObjectID(5);
        std::string mask;
        image.getMaskData(mask);
        EXPECT_EQ(mask, c.key);
        // The image refers to its mask object whatever the key holds, so the reference is expected
        // for the empty keys as well.
        EXPECT_NE(dataOf(image).find(" /Mask 5 0 R"), std::string::npos);
    }
    const pzPDFXObjectImage a(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0, 4, {1, 2, 3}, {});
    pzPDFXObjectImage b(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0, 4, {1, 2, 3}, {});
    // The number set on one of two otherwise identical images must not matter, while a single
    // changed data byte (3 to 4) must.
    b.setObjectID(40);
    EXPECT_EQ(a, b);
    EXPECT_NE(
        a, pzPDFXObjectImage(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0, 4, {1, 2, 4}, {}));
}

// A 2 by 2 image with three bytes per pixel needs 12 bytes, and 3 are given. Were just those 3
// written, /Length would be wrong and a reader would take the end marker for pixel data.
TEST(PDFXObjectImageTest, DataShorterThanItsSizeStillWritesWholeStream) {
    // Missing pixels read as 0: the stream always holds what /Length says.
    const pzPDFXObjectImage image(2, 2, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0,
                                  pzPDFStream::kFilterNone, {9, 9, 9}, {});
    const std::string out = dataOf(image);
    EXPECT_NE(out.find("/Length 12 >>\r\nstream\r\n"), std::string::npos);
    // Adds up the whole output: everything before "stream", the 8 characters of "stream" and its
    // line end, 12 data bytes and the closing marker. The first match is the right one, because
    // "endstream" has no line end after it here.
    EXPECT_EQ(out.size(), out.find("stream\r\n") + 8 + 12 + std::string("\r\nendstream").size());
}

// Two default forms are equal, and the default rendering intent is the relative colorimetric one.
// A form without content is written as null, which is a valid PDF object and so can still fill a
// numbered place in a document.
TEST(PDFPlaceholderTest, EqualityRules) {
    EXPECT_EQ(pzPDFXObjectForm(), pzPDFXObjectForm());
    EXPECT_EQ(pzPDFColorRenderingIntent(),
              pzPDFColorRenderingIntent(pzPDFColorRenderingIntent::kRelativeColorimetric));
    EXPECT_NE(pzPDFColorRenderingIntent(1), pzPDFColorRenderingIntent(3));
    EXPECT_EQ(dataOf(pzPDFXObjectForm()), "null"); // never an empty object body
}

TEST(PDFCatalogTest, OpenActionAndLayout) {
    pzPDFCatalog catalog;
    // getData gives the entries with a leading space and without the brackets, so the caller adds
    // "<<" and " >>". A new catalog fits the page width and shows one column.
    EXPECT_EQ("<<" + catalog.getData() + " >>",
              "<< /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /FitH null] /PageLayout /OneColumn >>");
    // A positive zoom is a percentage: 150 gives the factor 1.5. The very large value has to come
    // out in plain digits, since PDF numbers have no exponent form. Zoom 0 writes no /OpenAction,
    // and the layouts 0 and 4 write no /PageLayout.
    const struct {
        std::int32_t zoom;
        std::int32_t layout;
        const char* text;
    } cases[] = {
        {pzPDFCatalog::kZoomFullPage, 1,
         " /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /Fit] /PageLayout /SinglePage"},
        {pzPDFCatalog::kZoomReal, 3,
         " /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /XYZ null null 1] /PageLayout /TwoColumnLeft"},
        {150, 0, " /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /XYZ null null 1.5]"},
        {2000000000, 0, " /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /XYZ null null 20000000.000000]"},
        {0, 4, " /Type /Catalog /Pages 1 0 R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One catalog serves all the cases, so both modes are set each time; a mode left alone
        // would carry over from the case before.
        catalog.setZoomMode(c.zoom);
        catalog.setLayoutMode(c.layout);
        EXPECT_EQ(catalog.getData(), c.text);
    }
}

TEST(PDFDocumentInfoTest, TextsAreHexStringsReadersShowRight) {
    pzPDFDocumentInfo info;
    // With nothing set, the title is left out instead of being written as an empty string, while
    // the producer is present from the start.
    std::string defaults;
    info.getData(defaults);
    EXPECT_EQ(defaults.find("/Title"), std::string::npos);
    EXPECT_NE(defaults.find(" /Producer <5472656c76696e20332e34>"), std::string::npos);
    info.setAuthor(L"Ann");
    info.setTitle(L"\u20AC 5");
    // The accented letter has the same code, E9, in Unicode and in PDFDocEncoding, so this text
    // stays at one byte per character and needs no mark.
    info.setSubject(L"caf\u00E9");
    std::string out;
    info.getData(out);
    EXPECT_NE(out.find(" /Author <416e6e>"), std::string::npos);
    EXPECT_NE(out.find(" /Subject <636166e9>"), std::string::npos);
    // The euro sign would read as another character in PDFDocEncoding: UTF-16 with its mark.
    EXPECT_NE(out.find(" /Title <feff20ac00200035>"), std::string::npos);
    // The soft hyphen fits into one byte, but PDFDocEncoding leaves code AD undefined. One such
    // character moves the whole text to UTF-16, plain letters included.
    EXPECT_EQ(pzPDFDocumentInfo::toTextString(L"a\u00ADb"), "<feff006100ad0062>");
    // A character above FFFF needs a surrogate pair. 1F600 less 10000 is F600; its upper ten bits,
    // 3D, give D83D and its lower ten bits, 200, give DE00.
    EXPECT_EQ(pzPDFDocumentInfo::toTextString(L"\U0001F600"), "<feffd83dde00>");
}

TEST(PDFDocumentInfoTest, StampsCarryTheZoneOffset) {
    // 10 May 2009, 12:30:05 UT.
    const std::time_t instant = 1241958605;
    const char* saved = std::getenv("TZ");
    // Keeps a copy of the text, because the pointer from getenv may no longer be valid after
    // setenv changes the variable.
    const std::string previous = saved != nullptr ? saved : "";
    // POSIX zone strings count the offset westwards, the opposite of the sign in a PDF date:
    // "<-01>1" is one hour behind UT, so 12:30:05 becomes 11:30:05-01'00'. At 14 hours ahead the
    // stamp moves to 02:30:05 on the next day. The first zone has summer time from the last Sunday
    // in March to the last Sunday in October, hence two hours in May.
    const struct {
        const char* zone;
        const char* stamp;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", "20090510143005+02'00'"},
        {"<-01>1", "20090510113005-01'00'"},
        {"<+14>-14", "20090511023005+14'00'"},
        {"<+0530>-5:30", "20090510180005+05'30'"},
        {"UTC0", "20090510123005+00'00'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        setenv("TZ", c.zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions to local time.
        tzset();
        EXPECT_EQ(pzPDFDocumentInfo::toTimeStamp(instant), c.stamp);
    }
    // An unset TZ means the system's zone and an empty one does not, so the two states are
    // restored differently. The checks above are EXPECT, not ASSERT, so a failed stamp does not
    // skip this step.
    if (saved != nullptr)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace

namespace {

TEST(PDFSerializeTest, DebugTextNamesTheFieldsAndIsEmptyAtDepthZero) {
    pzPDFTilingPattern pattern("/Im3", pzPDFTilingPattern::kColored, pzPDFTilingPattern::kConstantSpacing,
                               pzRect2D(0, 0, 1, 1), 1.0, 1.0);
    pattern.setObjectID(12);
    const pzPDFExtGState state("/ca", "0.25");
    const pzPDFShadingPattern shading(2, {0, 0, 1, 0}, {0, 1, 0, 0, 1, 1, 0, 0, 1, 1}, "/Cs2");
    const pzPDFXObjectImage image(1, 1, 8, 3, 0, 0, 0, pzPDFXObjectImage::kPDFColorTypeRGB, 0, 4, {1, 2, 3},
                                  {});
    // The objects share no type that the table could hold, so a function per case hides the type
    // and leaves the depth open. The functions that capture do so by reference, so the objects
    // above must outlive the table.
    const struct {
        const char* name;
        std::function<pzString(std::int32_t)> serialize;
        std::vector<std::string> parts;
    } cases[] = {
        {"pattern",
         [&](std::int32_t d) { return pattern.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFTilingPattern", "mImageName", "/Im3", "mObjectID", "12", "kColored"}},
        {"state",
         [&](std::int32_t d) { return state.serialize(2, 3, d, 0, pzString("x")); },
         {"mKey", "/ca", "0.25"}},
        {"shading",
         [&](std::int32_t d) { return shading.serialize(2, 3, d, 0, pzString("x")); },
         {"mColorSpaceName", "/Cs2", "kTypeRadialShading"}},
        {"image",
         [&](std::int32_t d) { return image.serialize(2, 3, d, 0, pzString("x")); },
         {"mWidth", "kPDFSoftMaskAlphaChannel", "mDoInterpolate"}},
        {"catalog",
         [](std::int32_t d) { return pzPDFCatalog().serialize(2, 3, d, 0, pzString("x")); },
         {"mZoomMode", "kLayoutTwo"}},
        {"stream",
         [](std::int32_t d) { return pzPDFStream().serialize(2, 3, d, 0, pzString("x")); },
         {"mObjectOffsets", "kFilterDCT"}},
        {"colour space",
         [](std::int32_t d) {
             return pzPDFColorSpace(pzPDFColorSpacePattern()).serialize(2, 3, d, 0, pzString("x"));
         },
         {"pzPDFColorSpace", "[/Pattern/DeviceRGB]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Depth 0 gives no text at all, not even a heading. At depth 1 both fields and constants
        // are searched for: the axial shading must also list kTypeRadialShading, which shows that
        // the constants are written whatever value the object has.
        EXPECT_TRUE(c.serialize(0).getText().empty());
        const std::string text = c.serialize(1).getString();
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// The resource kinds and the procedure-set flags, each group padded to its longest name.
TEST(PDFSerializeTest, ResourcesWriteTheirKindsAndProcedureSets) {
    // Fixes the numbers of the resource kinds, so that a kind inserted in the middle, which would
    // shift those after it, fails here under its own name.
    const struct {
        const char* name;
        std::int32_t value;
        std::int32_t expected;
    } kinds[] = {
        {"kTypeProcSet", pzPDFResources::kTypeProcSet, 1},
        {"kTypeXObjectImage", pzPDFResources::kTypeXObjectImage, 2},
        {"kTypeXObjectForm", pzPDFResources::kTypeXObjectForm, 3},
        {"kTypeXObjectPostScript", pzPDFResources::kTypeXObjectPostScript, 4},
        {"kTypeTilingPattern", pzPDFResources::kTypeTilingPattern, 5},
        {"kTypeShadingPattern", pzPDFResources::kTypeShadingPattern, 6},
        {"kTypeColorSpace", pzPDFResources::kTypeColorSpace, 7},
        {"kTypeExtGState", pzPDFResources::kTypeExtGState, 8},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.value, kind.expected);
    }
    // With constants only, no field of the object appears. The procedure-set values are powers of
    // two, so a sum stands for one combination: 1 + 8 means PDF and ImageC. The heading's dashes
    // match the 14 characters of the class name.
    EXPECT_EQ(pzPDFResources()
                  .serialize(pzSerialize::kTargetDebug, pzSerialize::kAddConstantsOnly, 1, 0, pzString())
                  .getString(),
              "--------------\n"
              "pzPDFResources\n"
              "--------------\n"
              "   const long kTypeProcSet:           1\n"
              "   const long kTypeXObjectImage:      2\n"
              "   const long kTypeXObjectForm:       3\n"
              "   const long kTypeXObjectPostScript: 4\n"
              "   const long kTypeTilingPattern:     5\n"
              "   const long kTypeShadingPattern:    6\n"
              "   const long kTypeColorSpace:        7\n"
              "   const long kTypeExtGState:         8\n"
              "   const long kProcSetPDF:    1\n"
              "   const long kProcSetText:   2\n"
              "   const long kProcSetImageB: 4\n"
              "   const long kProcSetImageC: 8\n"
              "   const long kProcSetImageI: 16\n");
}

// Every object of the writer writes its fields; what it holds (a colour space's base, a
// form's dictionaries) comes one level deeper, so that depth 1 leaves it out and every
// level (depth -1) shows it.
TEST(PDFSerializeTest, HeldObjectsAreWrittenOneLevelDeeper) {
    // pzPDFColorSpace wraps the concrete space. Depth 1 therefore shows the wrapper alone, while
    // the indexed space and, below it, its grey base with the alpha flag need more depth.
    const pzPDFColorSpace indexed(pzPDFColorSpaceIndexed(pzPDFColorSpaceDeviceGray(true), {7, 9}));
    const pzPDFColorSpace pattern(pzPDFColorSpacePattern(pzPDFColorSpaceDeviceCMYK(false), true));
    const pzPDFColorSpaceDeviceRGB rgb(true);
    const pzPDFXObjectForm form;
    const pzPDFXObjectPostScript postScript;
    const pzPDFColorRenderingIntent intent(pzPDFColorRenderingIntent::kSaturation);
    const pzPDFXObjectImageClipboard clipboard;
    // The names in "deeper" must not occur in the text at depth 1. Because pzPDFColorSpace is the
    // beginning of the concrete class names, finding it proves just the wrapper; the longer names
    // prove the held space. The "class ids" case names the base class in its call, which bypasses
    // the override and yields the constants listed there.
    const struct {
        const char* name;
        std::function<pzString(std::int32_t)> serialize;
        std::vector<std::string> top;    // at depth 1
        std::vector<std::string> deeper; // only below the top level
    } cases[] = {
        {"indexed",
         [&](std::int32_t d) { return indexed.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFColorSpace", "mObjectID"},
         {"pzPDFColorSpaceIndexed", "mColorTableData", "pzPDFColorSpaceDeviceGray", "mHasAlpha"}},
        {"pattern",
         [&](std::int32_t d) { return pattern.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFColorSpace"},
         {"pzPDFColorSpacePattern", "pzPDFColorSpaceDeviceCMYK"}},
        {"device space",
         [&](std::int32_t d) { return rgb.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFColorSpaceDeviceRGB", "mHasAlpha"},
         {}},
        {"class ids",
         [&](std::int32_t d) { return rgb.pzPDFColorSpaceABC::serialize(2, 3, d, 0, pzString("x")); },
         {"kUndefined", "kICCBased", "kPattern"},
         {}},
        {"form",
         [&](std::int32_t d) { return form.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFXObjectForm", "mBoundingBox", "mLastModified", "mXUID"},
         {"pzPDFOpenPrepressInterface", "pzPDFPieceInfo"}},
        {"PostScript",
         [&](std::int32_t d) { return postScript.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFXObjectPostScript", "mContents"},
         {}},
        {"intent",
         [&](std::int32_t d) { return intent.serialize(2, 3, d, 0, pzString("x")); },
         {"kAbsoluteColorimetric", "kSaturation", "mIntent"},
         {}},
        {"clipboard picture",
         [&](std::int32_t d) { return clipboard.serialize(2, 3, d, 0, pzString("x")); },
         {"pzPDFXObjectImageClipboard", "mFormatID", "mDoSwitchEndians", "mMatteData"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.serialize(0).getText().empty());
        const std::string one = c.serialize(1).getString();
        // Depth -1 sets no limit, so the names found at depth 1 must appear here together with
        // those of the held objects.
        const std::string two = c.serialize(-1).getString();
        for (const std::string& part : c.top) {
            EXPECT_NE(one.find(part), std::string::npos) << part << "\n" << one;
            EXPECT_NE(two.find(part), std::string::npos) << part << "\n" << two;
        }
        for (const std::string& part : c.deeper) {
            EXPECT_EQ(one.find(part), std::string::npos) << part << "\n" << one;
            EXPECT_NE(two.find(part), std::string::npos) << part << "\n" << two;
        }
    }
}

} // namespace
