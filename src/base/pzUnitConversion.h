#pragma once

#include "base/pzCharUtils.h"
#include "base/pzString.h"
#include "base/pzStringUtils.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "settings/pzSettingsConfiguration.h"

#include <cstdint>
#include <string>

namespace Trelvin {

// The unit conversions that pzUnitLength and pzUnitTime share, over a class's name table and
// factor table. Internal to the two classes' sources.
namespace pzUnitConversion {

template <typename Units>
double toBase(double value, std::int32_t unitId) {
    if (unitId < 1 || unitId > Units::kNumOfMetrics)
        throw pzExceptionRuntime(pzErrorConstants::kInvalidMetric, __LINE__, "toBase", __FILE__,
                                 pzString(std::to_wstring(unitId)));
    return value * Units::kMetricFactors[unitId - 1][Units::kBaseMetricID - 1];
}

// A number followed by an optional unit name: the name is what follows the last digit.
template <typename Units>
double toBase(const pzString& text) {
    const std::wstring& chars = text.getText();
    if (chars.empty() || pzCharUtils::isDigit(chars.back()))
        return pzStringUtils::toDouble(text);   // no unit: already in the base unit
    const std::size_t lastDigit = chars.find_last_of(L"0123456789");
    if (lastDigit == std::wstring::npos)
        throw pzExceptionRuntime(pzErrorConstants::kInvalidMetric, __LINE__, "toBase", __FILE__, text);
    pzString name = text.getSubString(static_cast<std::uint32_t>(lastDigit + 1));
    if (!pzSettingsConfiguration::doAllowWhiteSpace())
        name = name.trim(pzString::kTrimEnding, pzString::kTrimWhiteSpaces);
    for (std::int32_t index = 0; index < Units::kNumOfMetrics; ++index) {
        if (name == pzString(Units::kMetrics[index])) {
            const double number = pzStringUtils::toDouble(text.getSubString(0, static_cast<std::uint32_t>(lastDigit + 1)));
            return number * Units::kMetricFactors[index][Units::kBaseMetricID - 1];
        }
    }
    throw pzExceptionRuntime(pzErrorConstants::kInvalidMetric, __LINE__, "toBase", __FILE__, name);
}

} // namespace pzUnitConversion
} // namespace Trelvin
