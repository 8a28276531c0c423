#include "plugin/pzPluginFunctions.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "plugin/pzAddStreams.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzHostText.h"
#include "plugin/pzInterface.h"
#include "plugin/pzPluginGlobals.h"

#include "linux/KeptMemory.h"
#include "linux/Requests.h"
#include "macos/PDFHelperClient.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace {

const std::wstring kInvalidNumOfArguments = L"Invalid number of arguments.";
const std::wstring kMissingScript = L"Missing script.";
const std::wstring kCannotCreateInterface = L"Can't create <interface> instance.";
const std::wstring kStreamError = L"Stream error.";
const std::wstring kNotStarted = L"Plug-in not started.";

// Application type whose empty script leaves the result as the host passed it.
constexpr std::int16_t kAppTypeKeepsResult = 4;

struct FolderMissing {};   // the path lacks a "/" its form needs

// The error text of a failed run: the flags less their first character (the beep
// switch), each line ending in a carriage return as the host's texts do.
std::wstring runErrorText() {
    const std::wstring flags = gErrorFlags.empty() ? std::wstring() : gErrorFlags.substr(1);
    const auto language = static_cast<std::int16_t>(pzHostInfo().getLanguageID());
    std::wstring text = gError->getErrorMessage(language, flags);
    std::replace(text.begin(), text.end(), L'\n', L'\r');   // in place: the excerpt may be megabytes
    return text;
}

// Everything before the drawing runs: the database folder, the system language and the
// request object. Throws on any failure.
std::unique_ptr<pzInterface> prepare(const fmx::ExprEnv& environment, fmx::errcode& code) {
    Trelvin::pzFMPluginInterface& host = pzHostInfo();
    std::wstring path = pzHostCalculation::kFilePath;
    std::wstring folder;
    code = pzEvaluateFMFunction(path, environment);
    if (code == 0 && !pzDatabaseFolder(path, host.getID(), folder))
        throw FolderMissing();
    host.setFilePath(folder);
    pzLogFile::write(L"[pzTV_DrawChart] FM version: ", host.getFMV());
    pzLogFile::write(L"[pzTV_DrawChart] filePath: ", folder);
    std::wstring language = pzHostCalculation::kSystemLanguage;
    code = pzEvaluateFMFunction(language, environment);
    if (code != 0)
        language.clear();
    const auto languageID = static_cast<std::int16_t>(host.getLanguageID());
    return std::make_unique<pzInterface>(folder, language, languageID, std::int16_t{1});
}

// Packs the streams into the result, or answers the empty text when there is nothing to
// show: a container without a single entry is no picture. Without streams nothing was
// packed, so the code stays the host's, of the last question the request asked it. False where
// the streams could not be packed: the answer is then "Stream error.".
bool answerStreams(const pzInterface& driver, const fmx::ExprEnv& environment, fmx::Data& result,
                   fmx::errcode& code) {
    if (driver.getNumOfStreams() < 1) {
        pzSetResultText(result, L"");
        return true;
    }
    fmx::BinaryDataAutoPtr container;
    code = pzAddStreams(&driver, container, environment);
    pzLogFile::write(L"[pzTV_DrawChart] PASSED: pzAddStreams()");
    if (code != 0) {
        gError->set(kStreamError);
        pzSetResultText(result, kStreamError);
        return false;
    }
    if (container->GetCount() == 0)
        pzSetResultText(result, L"");
    else
        result.SetBinaryData(*container, true);
    return true;
}

// The run's error, which the driver holds, as the answer; the driver goes first.
void answerRunError(std::unique_ptr<pzInterface>& driver, fmx::Data& result) {
    driver->getError(gError.get());
    driver.reset();
    pzSetResultText(result, runErrorText());
}

// A failure the drawing did not answer itself (one nothing else caught, or a want of memory a
// part of it went on without): the request's error becomes the failure's code, and its message
// the answer.
void answerFailure(fmx::Data& result, std::int16_t code) noexcept {
    try {
        gError->set(code, std::wstring(L"pzTV_DrawChart/1"));
        pzSetResultText(result, runErrorText());
    } catch (...) {
        // Not even the message could be made: the result stays as it was.
    }
}

fmx::errcode drawChart(const fmx::ExprEnv& environment, const fmx::DataVect& arguments, fmx::Data& result) {
    if (arguments.Size() != 2) {
        pzSetResultText(result, kInvalidNumOfArguments);
        return 0;
    }
    pzInitialize(environment);
    gError->reset();
    StartRequest();
    PDFHelperReapEnded();
    // The script is read where the host keeps it, as UTF-16: a script of many megabytes is
    // neither copied nor widened.
    const fmx::Text& scriptText = arguments.AtAsText(0);
    if (scriptText.GetSize() == 0) {
        if (gAppType == kAppTypeKeepsResult) {
            gError->set(kMissingScript);
            return 0;
        }
        pzSetResultText(result, kMissingScript);
        return 0;
    }

    fmx::errcode code = 0;
    std::unique_ptr<pzInterface> driver;
    try {
        driver = prepare(environment, code);
    } catch (...) {
        gError->set(kCannotCreateInterface);
        pzSetResultText(result, kCannotCreateInterface);
        return code;
    }
    if (driver->isError()) {
        driver->getError(gError.get());
        const std::wstring message = driver->getErrorMessage(std::wstring());
        driver.reset();
        pzSetResultText(result, message);
        return code;
    }
    driver->runScript(std::u16string_view(scriptText.units()));
    // A part of the drawing went on without what memory denied it (the fonts), and may have
    // answered an error of its own for what it missed: the request ran out of memory.
    if (RequestRanOutOfMemory()) {
        driver.reset();
        answerFailure(result, pzError::kOutOfMemory);
        return code;
    }
    if (driver->isError()) {
        answerRunError(driver, result);
        return code;
    }
    if (driver->hasCurveFittings())
        driver->getCurveFittingData(gCFData.get());
    if (!answerStreams(*driver, environment, result, code))
        return code;
    pzLogFile::write(L"[pzTV_DrawChart] FINISHED --------------------------------");
    pzLogFile::writeTickCount();
    // The files take their names last, when nothing else of the request can fail (a log line
    // asks for memory too): a request that answers an error changes none of the files it names.
    if (!driver->saveFiles())
        answerRunError(driver, result);
    return code;
}

} // namespace

void pzInitialize(const fmx::ExprEnv&) {
    pzLogFile::clear();
    pzLogFile::initDebugging(false);
    pzLogFile::initTracing(false);
    pzLogFile::writeTimeStamp();
    pzLogFile::writeDivider();
    pzLogFile::writeTickCount();
    pzLogFile::write(L"[pzTV_DrawChart] START -------------------------------");
}

bool pzDatabaseFolder(const std::wstring& path, std::int32_t appType, std::wstring& folder) {
    constexpr wchar_t kSlash = L'/';
    const std::size_t p = path.find(kSlash);
    if (p == std::wstring::npos)
        return false;
    std::size_t start = 0;
    if ((appType == 3 || appType == 4) && p == path.size() - 1) {
        start = p;
    } else if (appType == 3 || appType == 4) {
        // Served files name their host first: the folder starts after it.
        const std::size_t p2 = path.find(kSlash, p + 1);
        if (p2 == std::wstring::npos)
            return false;
        start = path.find_first_not_of(kSlash, p2);
    } else {
        start = path.find_first_not_of(kSlash, p);
    }
    std::wstring trimmed = start == std::wstring::npos ? std::wstring() : path.substr(start);
    const std::size_t last = trimmed.rfind(kSlash);
    trimmed = last == std::wstring::npos ? std::wstring() : trimmed.substr(0, last);
    // The host's path names the folder from the root without the leading separator; the
    // script places relative file names in this folder, so it must be absolute here.
    folder = trimmed.empty() ? std::wstring() : std::wstring(1, kSlash) + trimmed;
    return true;
}

fmx::errcode pzTV_DrawChart(std::int16_t, const fmx::ExprEnv& environment, const fmx::DataVect& arguments,
                            fmx::Data& result) {
    fmx::errcode code = 0;
    std::int16_t failure = pzError::kNoError;
    try {
        if (!gError || !gCFData) {
            pzSetResultText(result, kNotStarted);
            return 0;
        }
        code = drawChart(environment, arguments, result);
    } catch (const std::bad_alloc&) {
        failure = pzError::kOutOfMemory;
    } catch (...) {
        failure = pzError::kUnknownError;
    }
    // Memory ran short: what the request kept for the next one may be the very room the next one
    // needs (a host under a limit asks again, smaller), so all of it goes back before the answer,
    // which then has room to be made too.
    if (failure == pzError::kOutOfMemory ||
        (failure == pzError::kNoError && gError->getErrorCode() == pzError::kOutOfMemory))
        GiveBackKeptMemory();
    if (failure != pzError::kNoError)
        answerFailure(result, failure);
    return code;
}
