#include "plugin/pzHostText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
constexpr wchar_t kReplacement = 0xFFFD;

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
} // namespace

std::wstring pzTextToWString(const fmx::Text& text) {
    const std::u16string& units = text.units();
    std::wstring wide;
    // One more than the text: a script reader takes the text over and closes it with a line
    // separator, which must not make it move to a larger buffer.
    wide.reserve(units.size() + 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            wide.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            wide.push_back(kReplacement);
        } else {
            wide.push_back(static_cast<wchar_t>(u));
        }
    }
    return wide;
}

std::wstring pzTextAutoPtrToWString(const fmx::TextAutoPtr& text, fmx::Text::Encoding) {
    return pzTextToWString(*text);
}

fmx::errcode pzEvaluateFMFunction(std::wstring& text, const fmx::ExprEnv& environment) {
    fmx::TextAutoPtr expression;
    expression->AssignWide(text.c_str());
    fmx::TextAutoPtr answer;
    fmx::DataAutoPtr value;
    const fmx::errcode code = environment.Evaluate(*expression, *value);
    if (code == 0) {
        answer->SetText(value->GetAsText(), 0, value->GetAsText().GetSize());
        text = pzTextAutoPtrToWString(answer, fmx::Text::kEncoding_Native);
    }
    return code;
}

void pzSetResultText(fmx::Data& result, const std::wstring& text) {
    fmx::TextAutoPtr host;
    // With its length: an error text quotes the script, which may hold U+0000.
    const std::size_t length = std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max());
    host->AssignWideWithLength(text.data(), static_cast<std::uint32_t>(length));
    result.SetAsText(*host, result.GetLocale(), fmx::Data::kDTText);
}
