/*
 * Drives one request from settings to finished picture. The constructor builds the user settings
 * and fills in the defaults, a run creates a drawing on those settings and feeds it the script,
 * and the end of the run takes over the drawing's error or its curve-fitting results. The drawing
 * stays alive after a good run, because the picture streams and the saving of files are answered
 * from it. An error set at one step makes the later steps stop, so callers test isError() between
 * them.
 */
#include "plugin/pzInterface.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "plugin/pzDrawingRun.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFontSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzSystemSettings.h"
#include "settings/pzUserSettings.h"

#include <new>
#include <stdexcept>
#include <utility>

const std::wstring pzInterface::kClassName = L"pzInterface";
// Ends a script rather than merely parting two: runFile() runs only text that a separator follows.
const std::wstring pzInterface::kScriptSeparator = L"@@";

namespace {
// The font constants of the text folder's font class and of the PDF writer, which sit
// above the plug-in's settings work: plain style, use the defaults for a missing font,
// embed no PDF font.
constexpr std::int16_t kPlainStyle = 0;          // pzFontOLD::kPlain
constexpr std::int16_t kUseDefaultFonts = 0;     // pzFontOLD::kUseDefaults
constexpr std::int16_t kFontEmbedNone = 0;       // Trelvin::pzPDFConstants::kFontEmbedNone

// While null, createDrawing() uses the linked drawing.
pzDrawingFactory gDrawingFactoryForTesting = nullptr;

// Japanese systems lack the Mac OS X default face; the host names the language in English.
const std::wstring kJapanese = L"Japanese";
} // namespace

// Each step runs only if the one before left no error, since init() uses the settings without
// testing that they exist.
pzInterface::pzInterface(const std::wstring& filePath, const std::wstring& systemLanguage,
                         std::int16_t languageID, std::int16_t m) {
    // pzErrorOwner made the error object; without it the driver stays in error.
    if (isError())
        return;
    createUserSettings(filePath, systemLanguage, languageID, m);
    if (isError())
        return;
    init();
    if (!isError())
        mScripts.clear();
}

// The drawing goes first because it borrows the user settings and may still use them while it is
// destroyed.
pzInterface::~pzInterface() {
    deleteDrawing();
    deleteUserSettings();
    deleteCurveFittingData();
}

void pzInterface::createUserSettings(const std::wstring& filePath, const std::wstring& systemLanguage,
                                     std::int16_t languageID, std::int16_t m) {
    deleteUserSettings();
    try {
        auto settings = std::make_unique<pzUserSettings>();
        settings->setFilePath(filePath);
        settings->setSystemLanguage(systemLanguage);
        settings->setLanguageID(languageID);
        mM = m;
        // Settings that report an error are still kept, so getErrorMessage() can answer in their
        // language.
        if (settings->isError())
            setError(settings->getError());
        mUserSettings = std::move(settings);
    } catch (const std::exception&) {
        // Every standard exception ends here as the out-of-memory code. The old settings are
        // already gone, so the driver is then left with none.
        setError(pzError::kOutOfMemory, mClassName + L"/createUserSettings/1");
    }
}

void pzInterface::init() {
    setUpRenderingSettings();
    setUpFontSettings();
    setUpFormatSettings();
    setUpStyleSettings();
    setUpErrorSettings();
}

void pzInterface::setUpRenderingSettings() {
    pzRenderingSettings* rendering = mUserSettings->getRenderingSettings();
    if (!rendering)
        return;
    rendering->setShapeAntialiasing(pzRenderingSettings::kOn);
    rendering->setTextAntialiasing(pzRenderingSettings::kOn);
    rendering->setFractionalMetrics(pzRenderingSettings::kOn);
}

void pzInterface::setUpFontSettings() {
    pzFontSettings* fonts = mUserSettings->getFontSettings();
    if (!fonts)
        return;
    fonts->setNameWinOS(L"Verdana");
    fonts->setSizeWinOS(10.0f);
    fonts->setStyleWinOS(kPlainStyle);
    // The match is exact, so an empty language, as the request passes when the host could not name
    // one, gives Geneva.
    fonts->setNameMacOSX(mUserSettings->getSystemLanguage() == kJapanese ? L"Osaka" : L"Geneva");
    fonts->setSizeMacOSX(9.0f);
    fonts->setStyleMacOSX(kPlainStyle);
    fonts->setNameMacOSClassic(L"Geneva");
    fonts->setSizeMacOSClassic(9.0f);
    fonts->setStyleMacOSClassic(kPlainStyle);
    fonts->setMissingFontFlag(kUseDefaultFonts);
    fonts->setEmbedPDFFontFlag(kFontEmbedNone);
}

void pzInterface::setUpFormatSettings() {
    pzFormatSettings* formats = mUserSettings->getFormatSettings();
    if (!formats)
        return;
    formats->setDefaultNumberFormat(L"u");
    formats->setDecimalPointCharacter(L'.');
    formats->setThousandsSeparator(0);
    formats->setThousandsGroupSize(3);
    const pzSystemSettings system;
    formats->setMonthNames(system.getMonthNames());
    formats->setShortMonthNames(system.getShortMonthNames());
    formats->setWeekdayNames(system.getWeekdayNames());
    formats->setShortWeekdayNames(system.getShortWeekdayNames());
}

void pzInterface::setUpStyleSettings() {
    // The style settings keep their defaults.
}

// storeError() hands these settings to the driver's own error after a failed drawing.
void pzInterface::setUpErrorSettings() {
    pzErrorSettings* errors = mUserSettings->getErrorSettings();
    if (!errors)
        return;
    errors->setDoPlayAlertSound(true);
    errors->setDoShowErrorCode(false);
    errors->setDoShowDescription(true);
    errors->setDoShowLocation(true);
    errors->setDoShowAddlInfo(true);
    errors->setDoShowParsingErrorLocation(true);
    errors->setDoShowErrScriptPart(true);
    errors->setDoShowSystemErrorCode(true);
    errors->setMaxCharsOfErrScriptPart(pzErrorSettings::kOneLine);
    errors->setMessagePrefix(L"");
    errors->setErrPartPrefix(L"--->");
    errors->setErrPartPostfix(L"<---");
}

// Replaces any earlier drawing, which ends the life of the stream bytes it owned. A drawing that
// reports an error is kept, but its error becomes the driver's and stops the run.
void pzInterface::createDrawing() {
    deleteDrawing();
    try {
        mDrawing = gDrawingFactoryForTesting ? gDrawingFactoryForTesting(mUserSettings.get())
                                             : pzCreateDrawing(mUserSettings.get());
        if (mDrawing->isError())
            setError(mDrawing->getError());
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, mClassName + L"/createDrawing/1");
    }
}

// Takes effect at the next createDrawing(); a drawing that already exists is not replaced.
void pzSetDrawingFactoryForTesting(pzDrawingFactory factory) {
    gDrawingFactoryForTesting = factory;
}

// On failure no table is left, so the caller must test isError() before filling it.
void pzInterface::createCurveFittingData() {
    deleteCurveFittingData();
    try {
        mCurveFittingData = pzCreateFittingResults();
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, mClassName + L"/createCurveFittingData/1");
    }
}

void pzInterface::runScript(std::wstring script) {
    createDrawing();
    if (isError())
        return;   // a drawing made with an error stays until the driver goes
    runDrawing(std::move(script));
}

// The script is not copied here, so the caller's text must stay in place until the run returns.
void pzInterface::runScript(std::u16string_view script) {
    createDrawing();
    if (isError())
        return;
    runDrawing(script);
}

void pzInterface::runDrawing(std::wstring script) {
    mDrawing->run(std::move(script));
    finishRun();
}

void pzInterface::runDrawing(std::u16string_view script) {
    mDrawing->run(script);
    finishRun();
}

// Error and results are taken while the drawing still exists. A failed run then drops the drawing,
// so the driver reports no streams; a good one keeps it for getNthStream() and saveFiles().
void pzInterface::finishRun() {
    storeError();
    if (isError()) {
        deleteDrawing();
        return;
    }
    storeCurveFittingData();
    if (isError())
        deleteDrawing();
}

// The first error wins: one the driver already holds is not replaced by the drawing's.
void pzInterface::storeError() {
    if (isError() || !mDrawing || !mDrawing->isError())
        return;
    setError(mDrawing->getError());
    if (pzError* error = getOwnError())
        error->set(mUserSettings->getErrorSettings());
}

// Results of an earlier run are dropped even when this one has none. A non-empty table is copied
// into the driver's own, which therefore outlives the drawing.
void pzInterface::storeCurveFittingData() {
    deleteCurveFittingData();
    if (!mDrawing)
        return;
    const pzFittingResults* results = mDrawing->getCurveFittingData();
    if (!results || results->isEmpty())
        return;
    createCurveFittingData();
    if (!isError())
        mCurveFittingData->set(results);
}

void pzInterface::readScripts(const std::wstring&) {
    // The file-driven runs have no reader: nothing is read and the scripts stay.
}

void pzInterface::runFile(const std::wstring& fileName) {
    readScripts(fileName);
    std::size_t position = 0;
    // With the scripts "a@@b@@c", the separator at 1 gives "a" and moves the position to 3, the
    // one at 4 gives "b" and moves it to 6, and "c" is left out. Each script saves its files
    // before the next starts, so a later failure does not undo them.
    while (!isError()) {
        const std::size_t separator = mScripts.find(kScriptSeparator, position);
        if (separator == std::wstring::npos)
            return;   // text after the last separator is not run
        createDrawing();
        if (isError())
            return;
        runDrawing(mScripts.substr(position, separator - position));
        if (isError() || !saveFiles())
            return;
        deleteDrawing();
        position = separator + kScriptSeparator.size();
    }
}

void pzInterface::runConsole(const std::wstring&, bool, std::int32_t) {}

std::int32_t pzInterface::getNumOfStreams() const {
    return mDrawing ? mDrawing->getNumOfStreams() : 0;
}

// The bytes handed out belong to the drawing and are valid only until it is deleted or replaced.
bool pzInterface::getNthStream(std::int32_t n, pzPictureStreamData& stream) const {
    return mDrawing && mDrawing->getNthStream(n, stream);
}

bool pzInterface::saveFiles() {
    if (isError())
        return false;
    // Without a drawing there is nothing to save, which counts as success.
    if (!mDrawing || mDrawing->saveFiles())
        return true;
    // The drawing set its error while saving, after finishRun() had looked, so it is fetched again
    // for the caller to read.
    storeError();
    return false;
}

void pzInterface::getCurveFittingData(pzFittingResults* target) const {
    if (!target)
        return;
    // Emptied first, so the target never keeps an earlier request's results when this driver has
    // none.
    target->clear();
    if (mCurveFittingData)
        target->set(mCurveFittingData.get());
}

void pzInterface::getError(pzError* target) const {
    if (!target)
        return;
    target->reset();
    // No error object at all means it could not be made, which is answered as a lack of memory.
    if (const pzError* error = getError())
        target->set(error);
    else
        target->set(pzError::kOutOfMemory, mClassName + L"/createError/1");
}

std::wstring pzInterface::getErrorMessage(const std::wstring& flags) const {
    // Without settings the language falls back to 1, English.
    const std::int16_t language = mUserSettings ? mUserSettings->getLanguageID() : std::int16_t{1};
    return getErrorMessage(language, flags);
}

void pzInterface::dump(std::int16_t indent, const std::wstring& path) const {
    // The indent counts down as the depth left: with 1 this object writes its own fields, and its
    // children, given 0, are asked for none.
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzInterface");
    pzLogFile::write("wstring scripts: ", mScripts);
    const auto child = static_cast<std::int16_t>(indent - 1);
    if (mUserSettings)
        mUserSettings->dump(child, scope.getPath());
    if (const pzError* error = getError())
        error->dump(child, scope.getPath());
}

void pzInterface::deleteDrawing() { mDrawing.reset(); }
void pzInterface::deleteUserSettings() { mUserSettings.reset(); }
void pzInterface::deleteCurveFittingData() { mCurveFittingData.reset(); }
