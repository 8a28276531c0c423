// Linked while the plug-in is built without the drawing: reads the script, so that a
// script's faults are reported exactly as the drawing would report them, and answers
// that no picture can be made. pzInterfaceDrawing.cpp replaces this file once the
// drawing object exists.
#include "plugin/pzDrawingRun.h"

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"

#include <filesystem>
#include <system_error>

namespace {

const std::wstring kNoDrawing = L"This plug-in was built without the drawing engine: the script is valid, "
                                L"but no picture can be made.";

// The folder of a target is missing (the File Manager's code).
constexpr std::int32_t kFolderNotFound = -120;

// Receivers that take every call and keep nothing.
class TakeAllView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign*) override { return this; }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }

private:
    pzError mError;
};

class TakeAllOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }

private:
    pzError mError;
};

class TakeAllSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

// Files are looked up in the file system; fonts, pictures and gradients are taken as
// given, since the parts that own them are not built.
class FileChecks : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring& path) const override {
        std::error_code ec;
        return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
    }
    std::int32_t verifyFileName(const std::wstring& path) const override {
        if (doesFileExist(path))
            return kFileExists;
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        return std::filesystem::is_directory(folder, ec) ? kFileNotFoundInFolder : kFolderNotFound;
    }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t index) const override { return index >= 1; }
    bool verifyGradient(const std::vector<float>&, std::int32_t* info) const override {
        info[0] = pzError::kNoError;
        info[1] = -1;
        return true;
    }
};

class NoFittingResults : public pzFittingResults {
public:
    bool isEmpty() const override { return true; }
    void clear() override {}
    void set(const pzFittingResults*) override {}
    double getCorrCoefficient(std::int32_t, std::int32_t, std::int16_t) const override { return 0.0; }
    double getNthCoefficient(std::int32_t, std::int32_t, std::int16_t, std::int32_t) const override { return 0.0; }
};

class ScriptOnlyDrawing : public pzDrawingRun, private pzErrorOwner {
public:
    explicit ScriptOnlyDrawing(pzUserSettings* settings)
        : mScript(std::make_unique<pzScript>(settings, &mSpecs, &mView, &mOutput, &mChecks)) {
        if (mScript->isError())
            pzErrorOwner::setError(mScript->getError());
    }

    void run(const std::wstring& script) override {
        mScript->tokenize(script);
        if (mScript->isError()) {
            pzErrorOwner::setError(mScript->getError());
            return;
        }
        if (pzError* error = getOwnError())
            error->set(kNoDrawing);
    }
    bool isError() const override { return pzErrorOwner::isError(); }
    const pzError* getError() const override { return pzErrorOwner::getError(); }
    std::int32_t getNumOfStreams() const override { return 0; }
    bool getNthStream(std::int32_t, pzPictureStreamData&) const override { return false; }
    const pzFittingResults* getCurveFittingData() const override { return &mResults; }

private:
    TakeAllView mView;
    TakeAllOutput mOutput;
    TakeAllSpecs mSpecs;
    FileChecks mChecks;
    NoFittingResults mResults;
    std::unique_ptr<pzScript> mScript;
};

} // namespace

std::unique_ptr<pzDrawingRun> pzCreateDrawing(pzUserSettings* settings) {
    return std::make_unique<ScriptOnlyDrawing>(settings);
}

std::unique_ptr<pzFittingResults> pzCreateFittingResults() {
    return std::make_unique<NoFittingResults>();
}
