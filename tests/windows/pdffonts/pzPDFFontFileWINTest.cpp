// The Windows branch's PDF font file lookup: the font collection's registered files by key,
// a default face for families it does not list, and the style the file in use lacks.
#include "linux/FontConfiguration.h"
#include "pdf/encodings/pzPDFFontEncoding.h"
#include "pdf/fonts/pzPDFFontABC.h"
#include "pdf/fonts/pzPDFFontAttributes.h"
#include "pdf/fonts/pzPDFFontFile.h"
#include "pdf/fonts/pzPDFFontName.h"
#include "pdf/fonts/pzPDFFontTestSupport.h"
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFConstants.h"
#include "support/pzTestTools.h"
#include "text/pzFontCollection.h"
#include "windows/registry/WinReg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

using Trelvin::pzFontCollection;
using Trelvin::pzPDFConstants;
using Trelvin::pzPDFFontABC;
using Trelvin::pzPDFFontAttributes;
using Trelvin::pzPDFFontEncoding;
using Trelvin::pzPDFFontFile;
using Trelvin::pzPDFFontHandle;
using Trelvin::pzPDFFontName;
using Trelvin::pzString;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct Found {
    std::string mPath;
    std::int32_t mAddStyle;
    std::string mPostScriptName;
};

// The default face below the collection's fonts folder, and whether it is there.
std::string defaultFace() {
    return pzFontCollection::getInstance().getFontFilePath().getString() + "truetype/dejavu/DejaVuSans.ttf";
}
bool hasDefaultFace() { return std::filesystem::is_regular_file(defaultFace()); }

Found lookUp(const wchar_t* family, bool bold, bool italic, std::int32_t type = pzPDFFontABC::kTrueType) {
    pzPDFFontFile file(type, pzPDFFontName(pzString(family), bold, italic), false);
    pzPDFFontAttributes attributes{pzPDFFontEncoding()};
    file.setUp(attributes);
    return {file.getFilePath(), file.getAddStyleFlag(), attributes.getFontName()};
}

// A family registered as Windows lists a font installed outside its fonts folder: by the
// file's full path.
class PDFFontFileWINTest : public testing::Test {
protected:
    void SetUp() override {
        using winreg::host::StringValue;
        winreg::host::SetFontValues({
            StringValue(u"Oracle Sans (TrueType)", std::filesystem::path(kDejaVu + "DejaVuSans.ttf").u16string()),
            StringValue(u"Oracle Sans Bold (TrueType)", std::filesystem::path(kDejaVu + "DejaVuSans-Bold.ttf").u16string()),
        });
        pzFontCollection::getInstance().setUpFontFileNameMap();
    }
    void TearDown() override { winreg::host::UseInstalledFonts(); }
};

TEST_F(PDFFontFileWINTest, RegisteredKeysAndTheDefaultFace) {
    const struct {
        const wchar_t* mFamily;
        bool mBold, mItalic;
        std::string mPath;
        std::int32_t mAddStyle;
        const char* mName;
    } cases[] = {
        {L"Oracle Sans", false, false, kDejaVu + "DejaVuSans.ttf", pzPDFFontFile::kAddStyleFlagNone, "DejaVuSans"},
        {L"Oracle Sans", true, false, kDejaVu + "DejaVuSans-Bold.ttf", pzPDFFontFile::kAddStyleFlagNone,
         "DejaVuSans-Bold"},
        // The collection's keys are lower case, however the script spells the family.
        {L"ORACLE SANS", true, false, kDejaVu + "DejaVuSans-Bold.ttf", pzPDFFontFile::kAddStyleFlagNone,
         "DejaVuSans-Bold"},
        // Families the collection does not list take the default face, lacking the whole style
        // (no font at all where the fonts folder lacks that face).
        {L"Oracle Sans", false, true, defaultFace(), pzPDFFontFile::kAddStyleFlagItalic, "DejaVuSans,Italic"},
        {L"No Such Family", true, true, defaultFace(), pzPDFFontFile::kAddStyleFlagBoldItalic, "DejaVuSans,BoldItalic"},
        {L"No Such Family", true, false, defaultFace(), pzPDFFontFile::kAddStyleFlagBold, "DejaVuSans,Bold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.mFamily) << " bold " << c.mBold << " italic " << c.mItalic);
        const Found found = lookUp(c.mFamily, c.mBold, c.mItalic);
        EXPECT_EQ(found.mPath, c.mPath);
        EXPECT_EQ(found.mAddStyle, c.mAddStyle);
        const bool there = std::filesystem::is_regular_file(c.mPath);
        EXPECT_EQ(found.mPostScriptName, there ? c.mName : "") << c.mPath;
    }
    // A file registered by its full path is named as it is, without the fonts folder.
    EXPECT_EQ(pzFontCollection::getInstance().getFontFileNameWithPath(pzString(L"oracle sansB")).getString(),
              kDejaVu + "DejaVuSans-Bold.ttf");
    // Only TrueType fonts have files.
    const Found type1 = lookUp(L"Oracle Sans", false, false, pzPDFFontABC::kType1);
    EXPECT_EQ(type1.mPath, "");
    EXPECT_EQ(type1.mPostScriptName, "");
}

// A listed family without the requested face gives its regular file and the style it lacks,
// spelt as the script spells it or in lower case, as the drawing's fonts name their families
// (which found no listed family, so took the default face under the family's style). The list
// comes from the installed families, so the expectation follows what it holds.
TEST_F(PDFFontFileWINTest, ListedFamilyLackingTheStyle) {
    const bool listed = pzFontCollection::getInstance().isFontFamilyAvailable(pzString(L"DejaVu Math TeX Gyre"));
    for (const wchar_t* family : {L"DejaVu Math TeX Gyre", L"dejavu math tex gyre"}) {
        SCOPED_TRACE(testing::Message() << std::wstring(family));
        const Found bold = lookUp(family, true, false);
        const Found boldItalic = lookUp(family, true, true);
        EXPECT_EQ(bold.mAddStyle, pzPDFFontFile::kAddStyleFlagBold);
        // Italic that the font configuration's match slants the family's own face for is drawn by
        // the text matrix, not stated as well; of another face (the default one) it is stated.
        const Trelvin::pzPDFTrueTypeFile::Located match =
            Trelvin::pzPDFTrueTypeFile::locate(family, true, true);
        const bool slanted = listed && match.mMadeUp.slants() &&
                             match.mPath == pzFontCollection::getInstance()
                                                .getFontFileNameWithPath(pzString(L"dejavu math tex gyre"))
                                                .getString();
        EXPECT_EQ(boldItalic.mAddStyle,
                  slanted ? pzPDFFontFile::kAddStyleFlagBold : pzPDFFontFile::kAddStyleFlagBoldItalic);
        if (listed) {
            // The family's regular file, under the collection's folder unless registered whole.
            const pzFontCollection& fonts = pzFontCollection::getInstance();
            const pzString key(L"dejavu math tex gyre");
            const std::string file = fonts.getFontFileNameWithPath(key).getString();
            EXPECT_EQ(bold.mPath, file);
            EXPECT_EQ(boldItalic.mPath, file);
            if (std::filesystem::is_regular_file(file)) {
                EXPECT_EQ(bold.mPostScriptName, "DejaVuMathTeXGyre-Regular,Bold");
                EXPECT_EQ(boldItalic.mPostScriptName, slanted ? "DejaVuMathTeXGyre-Regular,Bold"
                                                              : "DejaVuMathTeXGyre-Regular,BoldItalic");
            }
        } else {
            EXPECT_EQ(bold.mPath, defaultFace());
            EXPECT_EQ(boldItalic.mPath, defaultFace());
        }
    }
}

// Windows registers fonts below its fonts folder by the file's name alone: the collection's
// fonts folder is the one those names start from, so such a file is found and read, and the
// default face is looked for there too.
TEST_F(PDFFontFileWINTest, RelativeNamesStartFromTheRegistrysFontsFolder) {
    namespace fs = std::filesystem;
    const pzFontCollection& fonts = pzFontCollection::getInstance();
    const std::string folder = fonts.getFontFilePath().getString();
    ASSERT_EQ(folder, winreg::host::FontsFolder());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // The DejaVu file named from the fonts folder, however far apart the two lie here.
    const fs::path file = kDejaVu + "DejaVuSans-Oblique.ttf";
    const fs::path relative = file.lexically_relative(fs::path(folder).parent_path());
    ASSERT_FALSE(relative.empty());
    ASSERT_TRUE(relative.is_relative()) << relative;
    using winreg::host::StringValue;
    winreg::host::SetFontValues({StringValue(u"Relative Sans (TrueType)", relative.u16string())});
    fonts.setUpFontFileNameMap();
    const std::string named = fonts.getFontFileNameWithPath(pzString(L"relative sans")).getString();
    EXPECT_EQ(named, folder + relative.string());
    if (!fs::is_regular_file(file))
        GTEST_SKIP() << "no " << file;
    EXPECT_TRUE(fs::equivalent(named, file)) << named;
    const Found found = lookUp(L"Relative Sans", false, false);
    EXPECT_EQ(found.mPath, named);
    EXPECT_EQ(found.mAddStyle, pzPDFFontFile::kAddStyleFlagNone);
    EXPECT_EQ(found.mPostScriptName, "DejaVuSans-Oblique");
    EXPECT_EQ(lookUp(L"No Such Family", false, false).mPath, folder + "truetype/dejavu/DejaVuSans.ttf");
}

// The whole road through the font handle into a document that qpdf and poppler read: the
// registered bold file embedded under its own name, the default face under the styled one
// (Helvetica where the fonts folder lacks it).
TEST_F(PDFFontFileWINTest, HandlesFindTheirFilesAndEmbedThem) {
    const std::vector<pzPDFFontHandle> fonts = {
        pzPDFFontHandle(L"Oracle Sans", true, false, pzPDFConstants::kFontEmbedAllButStandard),
        pzPDFFontHandle(L"No Such Family", true, true, pzPDFConstants::kFontEmbedAllButStandard),
    };
    const auto path = pdffonttest::writeChecked(
        "windows-lookup", pdffonttest::documentWith(fonts, {{0, L"Bold \u20AC 12,5 %"}, {1, L"Default face"}}));
    const std::string listing = pdffonttest::pdffontsOf(path);
    EXPECT_TRUE(std::regex_search(listing, std::regex("DejaVuSans-Bold +TrueType +WinAnsi +yes +no"))) << listing;
    const char* const fallback = hasDefaultFace() ? "DejaVuSans,BoldItalic +TrueType +WinAnsi +yes +no"
                                                  : "Helvetica-BoldOblique +Type 1 +WinAnsi +no +no";
    EXPECT_TRUE(std::regex_search(listing, std::regex(fallback))) << listing;
    const std::string text = pdffonttest::pdftotextOf(path);
    EXPECT_NE(text.find("Bold \u20AC 12,5 %"), std::string::npos) << text;
    EXPECT_NE(text.find("Default face"), std::string::npos) << text;
}

} // namespace

// A family installed after the writer first looked it up, under a plug-in kept loaded: it is
// written from its own file, as a fresh plug-in writes it, where before it was written as missing.
TEST(PDFFontFileWINLookup, AFamilyInstalledAfterItWasLookedUpIsWrittenFromItsOwnFile) {
    winreg::host::UseInstalledFonts();
    const std::filesystem::path file =
        pztest::renamedDejaVuSans(pztest::scratchDir("pdf-win-installed-later"), "Qzxwin");
    EXPECT_NE(lookUp(L"Qzxwin Sans", false, false).mPath, file.string());
    ASSERT_TRUE(AddFontFileToConfiguration(file.string()));
    const Found after = lookUp(L"Qzxwin Sans", false, false);
    EXPECT_EQ(after.mPath, file.string());
    EXPECT_EQ(after.mAddStyle, pzPDFFontFile::kAddStyleFlagNone);
}
