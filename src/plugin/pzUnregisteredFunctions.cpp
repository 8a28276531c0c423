/*
 * Answers three calculation functions: a value from the last curve fits, the text of the last draw
 * error, and a change of the language id. They share the plug-in's globals: the language id goes
 * into the host information, where the error text looks it up, and the flags given for an error
 * text are kept for later requests. Wrong arguments come back as result text with code 0; an
 * exception, or a missing global that a function needs, gives -1.
 */
#include "plugin/pzPluginFunctions.h"

#include "drawing/pzPluginPlatform.h"
#include "errors/pzError.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzHostText.h"
#include "plugin/pzPluginGlobals.h"
#include "values/pzFormat.h"
#include "values/pzFormatNumber.h"
#include "values/pzStringOLD.h"

namespace {

const std::wstring kInvalidNumOfArguments = L"Invalid number of arguments.";
const std::wstring kInvalidType = L"Invalid Type.";
const std::wstring kInvalidCoefficientIndex = L"Invalid coefficient index.";
const std::wstring kDefaultCFFormat = L"|u|";

// Fit types: logarithmic -4 up to a polynomial of order 10.
constexpr std::int32_t kLowestFitType = -4;
constexpr std::int32_t kHighestFitType = 10;
// Coefficient index 1 is the correlation coefficient; 2 to 12 are coefficients 0 to 10.
constexpr std::int32_t kCorrelationIndex = 1;
constexpr std::int32_t kHighestCoefficientIndex = 12;

std::int32_t numberArgument(const fmx::DataVect& arguments, std::uint32_t position) {
    fmx::FixPtAutoPtr number;
    number->AssignFixPt(arguments.AtAsNumber(position));
    return number->AsLong();
}

// Tests the arguments from left to right and answers with the message of the first fault. The
// count comes first, because the reads below rely on positions 0 to 3 being there.
std::wstring cfValueText(const fmx::DataVect& arguments) {
    const std::uint32_t count = arguments.Size();
    if (count < 4 || count > 5)
        return kInvalidNumOfArguments;
    const std::int32_t chart = numberArgument(arguments, 0);
    const std::int32_t series = numberArgument(arguments, 1);
    const std::int32_t type = numberArgument(arguments, 2);
    if (type < kLowestFitType || type > kHighestFitType)
        return kInvalidType;
    const std::int32_t index = numberArgument(arguments, 3);
    if (index < kCorrelationIndex || index > kHighestCoefficientIndex)
        return kInvalidCoefficientIndex;
    const std::wstring separator(1, pzFormat::kSeparator);
    // The caller gives the specifier bare; it is put between two separators before it reaches the
    // formatter.
    const std::wstring format =
        count < 5 ? kDefaultCFFormat : separator + pzTextToWString(arguments.AtAsText(4)) + separator;
    // The range test above makes this narrowing lossless.
    const auto fitType = static_cast<std::int16_t>(type);
    const double value = index == kCorrelationIndex
                             ? gCFData->getCorrCoefficient(chart, series, fitType)
                             : gCFData->getNthCoefficient(chart, series, fitType, index - 2);
    pzFormatNumber formatter;
    const std::wstring text = formatter.toString(value, format);
    if (!formatter.isError())
        return text;
    // A specifier the formatter cannot use answers as if none had been given.
    pzFormatNumber fallback;
    return fallback.toString(value, kDefaultCFFormat);
}

// The first flag decides on the beep and the rest shape the message: "103" beeps and passes on
// "03". Without an error the text stays empty, unless the second flag is 1, which gives "0". A
// wrong argument count returns before the stored flags are touched.
std::wstring errorMessageText(const fmx::DataVect& arguments) {
    if (arguments.Size() != 1)
        return kInvalidNumOfArguments;
    const std::wstring flags = pzTextToWString(arguments.AtAsText(0));
    std::wstring text;
    if (gError->isError()) {
        if (flags.empty() || flags[0] == L'1')
            pzPlatformBeep();
        const auto language = static_cast<std::int16_t>(pzHostInfo().getLanguageID());
        const std::wstring messageFlags = flags.empty() ? std::wstring() : flags.substr(1);
        // Line feeds become carriage returns, the line break of the host's text.
        text = pzStringOLD::replace(gError->getErrorMessage(language, messageFlags), L"\n", L"\r");
    } else if (flags.size() >= 2 && flags[1] == L'1') {
        text = L"0";
    }
    // Every later draw request builds its error text with these flags, whatever their length.
    gErrorFlags = flags;
    return text;
}

} // namespace

fmx::errcode pzTV_GetCFValue(std::int16_t, const fmx::ExprEnv&, const fmx::DataVect& arguments, fmx::Data& result) {
    try {
        // The results exist only between an accepted init and the shutdown; outside that span
        // there is nothing to read.
        if (!gCFData)
            return -1;
        pzSetResultText(result, cfValueText(arguments));
    } catch (...) {
        return -1;   // a failure of the host itself: no answer
    }
    return 0;
}

fmx::errcode pzTV_GetErrorMessage(std::int16_t, const fmx::ExprEnv&, const fmx::DataVect& arguments,
                                  fmx::Data& result) {
    try {
        if (!gError)
            return -1;
        pzSetResultText(result, errorMessageText(arguments));
    } catch (...) {
        return -1;
    }
    return 0;
}

// Needs no test for a missing global, since pzHostInfo creates the host information on demand.
fmx::errcode pzTV_SetLanguage(std::int16_t, const fmx::ExprEnv&, const fmx::DataVect& arguments, fmx::Data& result) {
    try {
        if (arguments.Size() > 1) {
            pzSetResultText(result, kInvalidNumOfArguments);
            return 0;
        }
        fmx::FixPtAutoPtr number;
        if (!arguments.IsEmpty())
            number->AssignFixPt(arguments.AtAsNumber(0));
        // No range test: every id is kept; the sum wraps as 32-bit arithmetic does.
        pzHostInfo().setLanguageID(static_cast<std::int32_t>(static_cast<std::uint32_t>(number->AsLong()) + 1u));
        // The answer is the number as given, while the stored id is one higher: an argument of 0
        // stores 1 and answers 0.
        result.SetAsNumber(*number);
    } catch (...) {
        return -1;
    }
    return 0;
}
