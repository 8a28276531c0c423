/*
 * Turns a script into a laid-out drawing and its output, and passes interactive edits on to the
 * view. The constructor builds the parts in order of dependency; run() then lets the script fill
 * them, sets up the view and its layers, and writes the layers through the output. Files made on
 * the way are collected in mSaves and take effect when saveFiles() commits them, so it has to
 * follow a run. Failures of the parts become the drawing's own error, which ends the sequence and
 * discards the collected files.
 */
#include "drawing/pzDrawingOLD.h"

#include "drawing/pzOutput.h"
#include "drawing/pzOutputFactory.h"
#include "drawing/pzScriptChecksFactory.h"
#include "drawing/pzSelection.h"
#include "drawing/pzView.h"

#include "base/pzLogFile.h"
#include "chart/overlays/pzCurveFittingData.h"
#include "errors/pzError.h"
#include "graphics/pzDrawingFormat.h"
#include "io/pzWriteFile.h"
#include "layers/pzLayerManager.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Gives the place of an error as class name plus suffix, for example the class name followed by
// "/run/1".
std::wstring at(const wchar_t* suffix) { return std::wstring(pzDrawingOLD::kClassName) + suffix; }

constexpr float kMinDrawingExtent = 1.0f;

} // namespace

// The parts reach the request's saved files through the settings they are made on.
pzDrawingOLD::pzDrawingOLD(pzUserSettings* settings) : mUserSettings(settings) {
    // Comes before the parts are created, since they are given these settings.
    if (mUserSettings != nullptr)
        mUserSettings->setSavedFiles(&mSaves);
    if (isError())
        return;
    // The chain stops at the first step that returns false, leaving the later parts null. Specs,
    // view and output must precede the script, which receives pointers to them.
    createView() && createOutput() && createDrawingSpecs() && createLayerManager() && createScript() &&
        createSelection() && createCurveFittingData();
}

// A drawing made on the same settings since then keeps its own.
pzDrawingOLD::~pzDrawingOLD() {
    if (mUserSettings != nullptr && mUserSettings->getSavedFiles() == &mSaves)
        mUserSettings->setSavedFiles(nullptr);
}

// Copies a part's error into the drawing and returns true if there was one, so callers can leave
// at once.
template <class Part>
bool pzDrawingOLD::isPartError(const Part& part) {
    if (!part.isError())
        return false;
    setError(part.getError());
    return true;
}

// Construction steps --------------------------------------------------------------------------

bool pzDrawingOLD::createView() {
    try {
        mView = std::make_unique<pzView>(mUserSettings);
        mView->setIndex(0);
    } catch (...) {
        // Whatever exception the construction throws is reported as lack of memory; an error the
        // finished part holds itself is taken over below.
        setError(pzError::kOutOfMemory, at(L"/createView/1"));
        return false;
    }
    return !isPartError(*mView);
}

bool pzDrawingOLD::createOutput() {
    try {
        mOutput = pzCreateOutput(mUserSettings);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createOutput/1"));
        return false;
    }
    return !isPartError(*mOutput);
}

bool pzDrawingOLD::createDrawingSpecs() {
    try {
        mDrawingSpecs = std::make_unique<pzDrawingSpecs>();
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createDrawingSpecs/1"));
        return false;
    }
    return true;
}

bool pzDrawingOLD::createLayerManager() {
    try {
        mLayerManager = std::make_unique<pzLayerManager>(mUserSettings);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createLayerManager/1"));
        return false;
    }
    return true;
}

bool pzDrawingOLD::createScript() {
    try {
        mChecks = pzCreateScriptChecks();
        // The script gets plain pointers; this object keeps ownership of the specs, view, output
        // and checks, which must stay alive while the script uses them.
        mScript = std::make_unique<pzScript>(mUserSettings, mDrawingSpecs.get(), mView.get(), mOutput.get(),
                                             mChecks.get());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createScript/1"));
        return false;
    }
    return !isPartError(*mScript);
}

bool pzDrawingOLD::createSelection() {
    try {
        mSelection = std::make_unique<pzSelection>();
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createSelection/1"));
        return false;
    }
    return !isPartError(*mSelection);
}

bool pzDrawingOLD::createCurveFittingData() {
    try {
        mCurveFittingData = std::make_unique<pzCurveFittingData>();
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createCurveFittingData/1"));
        return false;
    }
    return true;
}

// Running ---------------------------------------------------------------------------------------

void pzDrawingOLD::init() {
    // Files collected by an earlier run that were not committed are dropped here, so they cannot
    // mix with those of the new run.
    mSaves.clear();   // before the output's sinks go
    if (mOutput)
        mOutput->reset();
    if (mCurveFittingData)
        mCurveFittingData->clear();
}

void pzDrawingOLD::run(std::wstring script) {
    // The lambda runs before this call returns, so capturing the parameter by reference is sound
    // and its text can be moved instead of copied.
    runGuarded([&] { mScript->tokenize(std::move(script)); });
}

void pzDrawingOLD::run(std::u16string_view script) {
    runGuarded([&] { mScript->tokenize(script); });
}

// An exception that leaves a step ends the run with an error, never with success.
template <class Read>
void pzDrawingOLD::runGuarded(Read read) {
    pzLogFile::trace(__LINE__, "run", __FILE__, L"");
    try {
        // The specific handlers come before the general one so that memory and index failures keep
        // their own error codes.
        runSteps(read);
    } catch (const std::bad_alloc&) {
        pzLogFile::write("[pzDrawingOLD::run] ERROR: std::bad_alloc.");
        setError(pzError::kOutOfMemory, at(L"/run/1"));
    } catch (const std::out_of_range&) {
        pzLogFile::write("[pzDrawingOLD::run] ERROR: std::out_of_range.");
        setError(pzError::kIndexOutOfRange, at(L"/run/1"));
    } catch (...) {
        pzLogFile::write("[pzDrawingOLD::run] ERROR: unknown error.");
        setError(pzError::kUnknownError, at(L"/run/1"));
    }
    if (isError())
        mSaves.clear();   // the new files go at once; every file the script names stays as it was
}

template <class Read>
void pzDrawingOLD::runSteps(Read read) {
    init();
    // An error held from construction also ends the run here, before parts that may be null are
    // used.
    if (isError())
        return;
    pzLogFile::trace(__LINE__, "run", __FILE__, L"init() passed");
    if (!mScript)
        return;
    // Reads the script; the drawing's size is looked at only afterwards, because the script works
    // on the specs it was given.
    read();
    pzLogFile::trace(__LINE__, "run", __FILE__, L"script->tokenize(s) passed");
    pzLogFile::write("[pzDrawingOLD::run] PASSED: script->tokenize(s)");
    if (isPartError(*mScript) || !mView)
        return;
    // Without a drawing of at least one unit each way there is nothing to lay out or write.
    if (mDrawingSpecs->getWidth() < kMinDrawingExtent || mDrawingSpecs->getHeight() < kMinDrawingExtent)
        return;
    // In the order left, top, right, bottom: a drawing of 300 by 200 gives 0, 0, 300, 200. One of
    // 300 by 0.5 has already left above without an error, so such a run succeeds with nothing
    // written.
    const float bounds[4] = {0.0f, 0.0f, mDrawingSpecs->getWidth(), mDrawingSpecs->getHeight()};
    mView->setUp(bounds);
    pzLogFile::write("[pzDrawingOLD::run] PASSED: view->setUp(bounds)");
    if (isPartError(*mView))
        return;
    // Layers are built from the view once it has its bounds, and the output later writes from the
    // layer manager, so this order must hold.
    mView->setUpLayers(mLayerManager.get());
    pzLogFile::write("[pzDrawingOLD::run] PASSED: view->setUpLayers(layerMng)");
    if (isPartError(*mView))
        return;
    mView->collectCurveFittingData(mCurveFittingData.get());
    if (isPartError(*mView) || !mOutput)
        return;
    // The output takes its setup from the specs before it writes, and an error here keeps the
    // write from starting.
    mOutput->setUp(mDrawingSpecs.get());
    pzLogFile::write("[pzDrawingOLD::run] PASSED: output->setUp(drawingSpecs)");
    if (isPartError(*mOutput))
        return;
    mOutput->write(mLayerManager.get());
    if (isPartError(*mOutput))
        return;
    pzLogFile::write("[pzDrawingOLD::run] PASSED: output->write(layerMng)");
}

// Commits the files of the last run. After an error they are dropped instead and the result is
// false. A null result from commit() means no file was refused; otherwise the refused file
// supplies the error.
bool pzDrawingOLD::saveFiles() {
    if (isError()) {
        mSaves.clear();
        return false;
    }
    const pzWriteFile* refused = mSaves.commit();
    if (refused == nullptr)
        return true;
    setError(refused->getError());   // the file's error becomes the drawing's
    return false;
}

// Interactive operations ------------------------------------------------------------------------

void pzDrawingOLD::draw() {
    if (!mOutput)
        return;
    // Writes the existing layers again without reading the script. Resetting the clip first
    // removes a rectangle left by an earlier draw(clipRect).
    mLayerManager->resetCurrentClipRect();
    mOutput->write(mLayerManager.get());
}

void pzDrawingOLD::draw(const float* clipRect) {
    if (!mOutput)
        return;
    mLayerManager->setCurrentClipRect(clipRect);
    mOutput->write(mLayerManager.get());
}

// The frame and the add flag are stored in the selection first, because the view reads its request
// from that object.
void pzDrawingOLD::select(const float* frame, bool doAdd) {
    if (!mSelection)
        return;
    mSelection->setFrame(frame);
    mSelection->setDoAdd(doAdd);
    if (mView)
        mView->select(mSelection.get());
}

// Without a view the answer is false and specs stays untouched.
bool pzDrawingOLD::getObjectSpecs(pzObjectSpecs* specs) { return mView ? mView->getSpecs(specs) : false; }

void pzDrawingOLD::transform(const pzTransform2DOLD* t) {
    if (mView)
        mView->transform(t);
}

void pzDrawingOLD::translate(float dx, float dy) {
    if (mView)
        mView->translate(dx, dy);
}

void pzDrawingOLD::translate(float d, bool horizontal) {
    if (mView)
        mView->translate(d, horizontal);
}

void pzDrawingOLD::rotate(float angle, float cx, float cy) {
    if (mView)
        mView->rotate(angle, cx, cy);
}

void pzDrawingOLD::rotate(float angle) {
    if (mView)
        mView->rotate(angle);
}

void pzDrawingOLD::flip(std::int16_t kind, float cx, float cy) {
    if (mView)
        mView->flip(kind, cx, cy);
}

void pzDrawingOLD::flip(std::int16_t kind) {
    if (mView)
        mView->flip(kind);
}

void pzDrawingOLD::dump(std::int16_t depth, const std::wstring& path) const {
    // Parts receive one level less, so a depth of 2 reaches them as 1; nothing is written at depth
    // 0 or with debugging off.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzDrawingOLD");
    const auto childDepth = static_cast<std::int16_t>(depth - 1);
    if (mScript)
        mScript->dump(childDepth, scope.getPath());
    if (mView)
        mView->dump(childDepth, scope.getPath());
    if (mOutput)
        mOutput->dump(childDepth, scope.getPath());
    if (mSelection)
        mSelection->dump(childDepth, scope.getPath());
    if (mDrawingSpecs)
        mDrawingSpecs->dump(childDepth, scope.getPath());
    // The error is dumped last and only if the drawing holds one.
    if (const pzError* error = getError())
        error->dump(childDepth, scope.getPath());
}
