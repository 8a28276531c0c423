// Output and picture file names as the Windows plug-in's script reader takes them: "\" read
// as the separator "/", the drive's ":" kept, and the Windows writer's 260-unit name rule.
// Names holding "\" are written unquoted: inside a script's strings it escapes.
#include "drawing/pzScriptChecksFactory.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class Output : public pzScriptOutput {
public:
    void assign(pzAssign* call) override { names.push_back(call->getString(0)); }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }
    std::vector<std::wstring> names;
    pzError mError;
};

class View : public pzScriptView {
public:
    static constexpr std::int32_t kSourceNameArgument = 5;   // after x, y, width, height, kind

    pzScriptView* assign(pzAssign* call) override {
        if (call->getFnIndex() == pzFunction::kAddPicture)
            sources.push_back(call->getString(kSourceNameArgument));
        return this;
    }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }
    std::vector<std::wstring> sources;
    pzError mError;
};

class Specs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

// A name in the Windows form ("\" for every "/").
std::wstring windowsForm(const std::wstring& path) {
    std::wstring text = path;
    for (wchar_t& c : text)
        if (c == L'/')
            c = L'\\';
    return text;
}

class ScriptChecksWIN : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = std::filesystem::temp_directory_path() /
                  ("pz-winbodies-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(mFolder / "sub");
        std::ofstream(mFolder / "sub" / "pic.png") << "x";
        mSettings = std::make_unique<pzUserSettings>();
        mSettings->setFilePath(mFolder.wstring());
        mChecks = pzCreateScriptChecks();
        mScript = std::make_unique<pzScript>(mSettings.get(), &mSpecs, &mView, &mOutput, mChecks.get());
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    // The error code of the script, 0 when it ran.
    std::int16_t run(const std::wstring& text) {
        mOutput.names.clear();
        mView.sources.clear();
        mScript->resetError();
        mScript->tokenize(text);
        return mScript->isError() ? mScript->getError()->getErrorCode() : std::int16_t{0};
    }

    std::filesystem::path mFolder;
    std::unique_ptr<pzUserSettings> mSettings;
    std::unique_ptr<pzScriptChecks> mChecks;
    Output mOutput;
    View mView;
    Specs mSpecs;
    std::unique_ptr<pzScript> mScript;
};

} // namespace

TEST_F(ScriptChecksWIN, TheChecksTakeWindowsNames) {
    EXPECT_EQ(mChecks->getPathSeparatorReplaced(), L'\\');
    const std::wstring folder = windowsForm(mFolder.wstring());
    EXPECT_TRUE(mChecks->doesFileExist(folder + L"\\sub\\pic.png"));
    EXPECT_TRUE(mChecks->doesFileExist(mFolder.wstring() + L"/sub/pic.png"));
    EXPECT_FALSE(mChecks->doesFileExist(folder + L"\\sub"));   // a folder is no file
    EXPECT_FALSE(mChecks->doesFileExist(folder + L"\\sub\\none.png"));
    // Names of 260 UTF-16 units or more are refused (a character beyond U+FFFF counts twice);
    // shorter ones need their folder.
    const std::wstring prefix = folder + L"\\sub\\";
    const std::size_t room = 259 - prefix.size();
    EXPECT_EQ(mChecks->verifyFileName(prefix + std::wstring(room, L'a')), pzScriptChecks::kFileNotFoundInFolder);
    EXPECT_EQ(mChecks->verifyFileName(prefix + std::wstring(room + 1, L'a')), pzError::kFileNameError);
    EXPECT_EQ(mChecks->verifyFileName(prefix + std::wstring(room - 1, L'a') + wchar_t(0x1F34E)),
              pzError::kFileNameError);
    EXPECT_EQ(mChecks->verifyFileName(prefix + L"pic.png"), pzScriptChecks::kFileExists);
    EXPECT_EQ(mChecks->verifyFileName(L"Q:\\no such folder\\x.png"), pzError::kDirectoryNotFound);
}

TEST_F(ScriptChecksWIN, OutputFileNamesInTheWindowsForm) {
    const std::wstring folder = mFolder.wstring();
    struct Case {
        const wchar_t* argument;
        std::int16_t code;
        std::wstring name;
    };
    const Case cases[] = {
        {L"chart.png", 0, folder + L"/chart.png"},
        {L"\\sub\\chart.png", 0, folder + L"/sub/chart.png"},
        {L"sub\\chart.png", 0, folder + L"/sub/chart.png"},
        {L"\"sub/chart.png\"", 0, folder + L"/sub/chart.png"},
        // A full name keeps its drive's ":" (the other branch would read it as a separator) and
        // needs its folder, as the other branch does.
        {L"D:\\charts\\chart.png", pzError::kDirectoryNotFound, L""},
        {L"\"missing/folder/x.pdf\"", pzError::kDirectoryNotFound, L""},
        {L"\"sub//chart.png\"", pzError::kFileNameError, L""},
        {L"a\\\\b.png", pzError::kFileNameError, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.argument, c.argument + std::wcslen(c.argument)));
        ASSERT_EQ(run(std::wstring(L"SaveAsPNGFile(") + c.argument + L")"), c.code);
        if (c.code == 0) {
            ASSERT_EQ(mOutput.names.size(), 1u);
            EXPECT_EQ(mOutput.names[0], c.name);
        }
    }
    // A name of 260 units or more is refused as it stands and inside the folder alike.
    EXPECT_EQ(run(L"SaveAsPNGFile(D:\\" + std::wstring(300, L'x') + L".png)"), pzError::kDirectoryNotFound);
}

TEST_F(ScriptChecksWIN, PictureFilesAreFoundThroughWindowsNames) {
    ASSERT_EQ(run(L"OpenDrawing(100;100)\rAddPicture(1;1;;;3;sub\\pic.png)\r"), 0);
    ASSERT_EQ(mView.sources.size(), 1u);
    EXPECT_EQ(mView.sources[0], mFolder.wstring() + L"/sub/pic.png");
    EXPECT_EQ(run(L"OpenDrawing(100;100)\rAddPicture(1;1;;;3;sub\\none.png)\r"), pzError::kFileNotFound);
}
