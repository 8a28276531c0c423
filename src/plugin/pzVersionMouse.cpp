#include "plugin/pzPluginFunctions.h"

#include "drawing/pzPluginPlatform.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzHostText.h"
#include "plugin/pzPluginGlobals.h"
#include "values/pzStringOLD.h"

#include <cwctype>

namespace {

const std::wstring kProductVersion = L"Kestrum 1.0.0";
const std::wstring kVersion = L"1.0.0";
const std::wstring kDefaultMousePattern = L"%1 %2";
constexpr std::int32_t kNoZoom = 100;

// The host calculation behind each question the mouse reading asks.
const std::wstring& calculationOf(pzMouseQuestion question) {
    switch (question) {
    case pzMouseQuestion::kStatusAreaVisible: return pzHostCalculation::kStatusAreaVisible;
    case pzMouseQuestion::kStatusAreaCompact: return pzHostCalculation::kStatusAreaCompact;
    case pzMouseQuestion::kTextRulerVisible: return pzHostCalculation::kTextRulerVisible;
    case pzMouseQuestion::kWindowHeight: return pzHostCalculation::kWindowHeight;
    case pzMouseQuestion::kContentHeight: break;
    }
    return pzHostCalculation::kWindowContentHeight;
}

// The zoom percent at the start of the host's answer; 100 when it has none.
std::int32_t windowZoom(const fmx::ExprEnv& environment) {
    std::wstring answer = pzHostCalculation::kWindowZoomLevel;
    if (pzEvaluateFMFunction(answer, environment) != 0)
        return kNoZoom;
    std::size_t i = 0;
    while (i < answer.size() && std::iswspace(static_cast<wint_t>(answer[i])))
        ++i;
    const bool negative = i < answer.size() && answer[i] == L'-';
    if (i < answer.size() && (answer[i] == L'-' || answer[i] == L'+'))
        ++i;
    if (i >= answer.size() || answer[i] < L'0' || answer[i] > L'9')
        return kNoZoom;
    std::int32_t value = 0;
    for (; i < answer.size() && answer[i] >= L'0' && answer[i] <= L'9'; ++i) {
        value = value * 10 + (answer[i] - L'0');
        if (value > 32767)
            return kNoZoom;   // no short integer
    }
    return negative ? -value : value;
}

fmx::errcode getVersion(const fmx::ExprEnv& environment, const fmx::DataVect& arguments, fmx::Data& result) {
    std::int32_t selector = 0;
    if (!arguments.IsEmpty()) {
        fmx::FixPtAutoPtr number;
        number->AssignFixPt(arguments.AtAsNumber(0));
        selector = number->AsLong();
    }
    std::wstring text;
    fmx::errcode code = 0;
    const Trelvin::pzFMPluginInterface& host = pzHostInfo();
    auto ask = [&](const std::wstring& calculation) {
        std::wstring answer = calculation;
        const fmx::errcode answerCode = pzEvaluateFMFunction(answer, environment);
        if (answerCode == 0)
            text = answer;
        return answerCode;
    };
    switch (selector) {
    case 1: text = kProductVersion; break;
    case 2: text = kVersion; break;
    case -1: text = pzStringOLD::toString(host.getID()) + L" " + host.getFMV(); break;
    case -2: ask(pzHostCalculation::kSystemPlatform); break;
    case -3: code = ask(pzHostCalculation::kSystemVersion); break;
    case -4: code = ask(pzHostCalculation::kHostName); break;
    default: break;
    }
    pzSetResultText(result, text);
    return code;
}

fmx::errcode getMouse(const fmx::ExprEnv& environment, const fmx::DataVect& arguments, fmx::Data& result) {
    std::wstring pattern = kDefaultMousePattern;
    if (!arguments.IsEmpty() && arguments.AtAsText(0).GetSize() > 0)
        pattern = pzTextToWString(arguments.AtAsText(0));
    std::wstring version;
    if (const fmx::errcode code = pzGetFMVersion(environment, version); code != 0)
        return code;   // the host could not say which it is: nothing to correct by
    const pzMouseAsk ask = [&environment](pzMouseQuestion question, std::wstring& answer) {
        answer = calculationOf(question);
        return pzEvaluateFMFunction(answer, environment) == 0;
    };
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!pzPlatformMousePosition(version, ask, x, y)) {
        pzSetResultText(result, L"");
        pzPlatformBeep();
        return -1;
    }
    pzUnzoomMouse(windowZoom(environment), x, y);
    pzSetResultText(result, pzStringOLD::toParamString(pattern, pzStringOLD::toString(x), pzStringOLD::toString(y)));
    return 0;
}

} // namespace

fmx::errcode pzGetFMVersion(const fmx::ExprEnv& environment, std::wstring& version) {
    version.clear();
    std::wstring answer = pzHostCalculation::kApplicationVersion;
    if (const fmx::errcode code = pzEvaluateFMFunction(answer, environment); code != 0)
        return code;
    version = pzVersionNumber(answer);
    return 0;
}

std::wstring pzVersionNumber(const std::wstring& answer) {
    const std::size_t blank = answer.find(L' ');
    if (blank == std::wstring::npos)
        return std::wstring();
    std::size_t end = blank + 1;
    while (end < answer.size() && ((answer[end] >= L'0' && answer[end] <= L'9') || answer[end] == L'.'))
        ++end;
    return answer.substr(blank + 1, end - blank - 1);
}

void pzUnzoomMouse(std::int32_t zoom, std::int32_t& x, std::int32_t& y) {
    // Integer division truncates toward zero.
    switch (zoom) {
    case 25: x *= 4; y *= 4; break;
    case 50: x *= 2; y *= 2; break;
    case 75: x = (x * 4) / 3; y = (y * 4) / 3; break;
    case 150: x = (x * 2) / 3; y = (y * 2) / 3; break;
    case 200: x = (x + 1) / 2; y = (y + 1) / 2; break;
    case 300: x = (x + 1) / 3; y = (y + 1) / 3; break;
    case 400: x = (x + 2) / 4; y = (y + 2) / 4; break;
    default: break;
    }
}

fmx::errcode pzTV_GetVersion(std::int16_t, const fmx::ExprEnv& environment, const fmx::DataVect& arguments,
                             fmx::Data& result) {
    try {
        return getVersion(environment, arguments, result);
    } catch (...) {
        return -1;   // a failure of the host itself: no answer
    }
}

fmx::errcode pzTV_GetMouse(std::int16_t, const fmx::ExprEnv& environment, const fmx::DataVect& arguments,
                           fmx::Data& result) {
    try {
        return getMouse(environment, arguments, result);
    } catch (...) {
        return -1;   // a failure of the host itself: no answer
    }
}
