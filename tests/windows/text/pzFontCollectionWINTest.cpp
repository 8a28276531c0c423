// The font collection of the Windows branch: font keys and files from the registry's list
// of installed TrueType fonts.
#include "text/pzFontCollection.h"

#include "windows/registry/WinReg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Trelvin::pzFontCollection;
using Trelvin::pzString;

std::wstring fileOf(const std::wstring& key) {
    return pzFontCollection::getInstance().getFontFileName(pzString(key)).getWString();
}

class FontCollectionWINTest : public testing::Test {
protected:
    void TearDown() override {
        winreg::host::UseInstalledFonts();
        EXPECT_EQ(winreg::host::OpenKeys(), 0);   // the walk closed its key
    }
};

TEST_F(FontCollectionWINTest, TrueTypeRegistrationsBecomeKeysOfFamilyAndStyle) {
    using winreg::host::StringValue;
    winreg::host::Value binary = StringValue(u"Binary Sans (TrueType)", u"binary.ttf");
    binary.type = REG_BINARY;
    winreg::host::SetFontValues({
        StringValue(u"Arial Bold Italic (TrueType)", u"arialbi.ttf"),
        StringValue(u"Arial (TrueType)", u"arial.ttf"),
        StringValue(u"Times New Roman Italic (TrueType)", u"timesi.ttf"),
        StringValue(u"Lucida Oblique (TrueType)", u"lucidao.ttf"),
        StringValue(u"Orderly Italic Bold (TrueType)", u"orderly.ttf"),
        StringValue(u"Courier New (TrueType)", u"COUR.TTF"),
        StringValue(u"Modern (All res)", u"modern.fon"),
        StringValue(u"Segoe Script (OpenType)", u"segoesc.ttf"),
        binary,
        StringValue(u"Long Path Sans (TrueType)", std::u16string(140, u'x') + u".ttf"),
        StringValue(u"Verdana (TrueType)", u"verdana.ttf"),
        StringValue(u"Verdana (TrueType)", u"verdana2.ttf"),
    });
    pzFontCollection::getInstance().setUpFontFileNameMap();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"arialBI", L"arialbi.ttf"},
        {L"arial", L"arial.ttf"},
        {L"times new romanI", L"timesi.ttf"},
        {L"lucidaI", L"lucidao.ttf"},
        // Only the last style word is cut: italic before bold keeps its word.
        {L"orderly italicB", L"orderly.ttf"},
        // A value too long for the walk's buffer is skipped and the walk goes on; a later
        // registration of the same key replaces the earlier one.
        {L"verdana", L"verdana2.ttf"},
    };
    for (const auto& [key, file] : expected) {
        SCOPED_TRACE(testing::Message() << std::wstring(key));
        EXPECT_EQ(fileOf(key), file);
    }
    for (const wchar_t* key : {L"courier new", L"modern", L"segoe script", L"binary sans", L"long path sans"}) {
        SCOPED_TRACE(testing::Message() << std::wstring(key));
        EXPECT_EQ(fileOf(key), L"");
    }
}

TEST_F(FontCollectionWINTest, TheInstalledFontsAreRegisteredWithTheirFiles) {
    const pzFontCollection& fonts = pzFontCollection::getInstance();
    fonts.setUpFontFileNameMap();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {{L"dejavu sans", L"DejaVuSans.ttf"},
                                                                  {L"dejavu sansB", L"DejaVuSans-Bold.ttf"},
                                                                  {L"dejavu sansBI", L"DejaVuSans-BoldOblique.ttf"},
                                                                  {L"dejavu sansI", L"DejaVuSans-Oblique.ttf"}};
    for (const auto& [key, name] : expected) {
        SCOPED_TRACE(testing::Message() << std::wstring(key));
        ASSERT_TRUE(fonts.isFontKeyAvailable(pzString(key)));
        // Relative names start from the fonts folder, as on Windows.
        std::filesystem::path file(fileOf(key));
        if (file.is_relative())
            file = std::filesystem::path(winreg::host::FontsFolder()) / file;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_EQ(file.filename(), name);
    }
}

TEST_F(FontCollectionWINTest, InstalledFamiliesComeFromTheDrawingInterfacesCollection) {
    const pzFontCollection& fonts = pzFontCollection::getInstance();
    EXPECT_TRUE(fonts.isFontFamilyAvailable(pzString(L"DejaVu Sans")));
    EXPECT_TRUE(fonts.isFontFamilyAvailable(pzString(L"Liberation Serif")));
    EXPECT_FALSE(fonts.isFontFamilyAvailable(pzString(L"dejavu sans")));   // names compare exactly
    EXPECT_FALSE(fonts.isFontFamilyAvailable(pzString(L"No Such Family Sans")));
}

} // namespace
