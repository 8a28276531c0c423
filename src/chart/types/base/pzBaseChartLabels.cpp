// Value label texts and anchor points. A label text is a format text (prefix, specifier
// between two '|', postfix); the labelled value is formatted with it.
#include "chart/types/base/pzBaseChart.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzDateTime.h"
#include "values/pzFormat.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"

#include <memory>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;

namespace {
// The label text that asks for the default format of the value's data type.
const std::wstring kDefaultLabelFormat = L"DEFAULT_FORMAT";

// A missing settings object, or one without format settings, leads to the default-constructed
// formatter, so formatValue can use the result without a null check.
std::unique_ptr<pzFormatNumber> makeNumberFormatter(const pzUserSettings* settings) {
    const pzFormatSettings* format = settings ? settings->getFormatSettings() : nullptr;
    return format ? std::make_unique<pzFormatNumber>(*format) : std::make_unique<pzFormatNumber>();
}

std::unique_ptr<pzFormatDateTime> makeDateTimeFormatter(const pzUserSettings* settings) {
    const pzFormatSettings* format = settings ? settings->getFormatSettings() : nullptr;
    return format ? std::make_unique<pzFormatDateTime>(format) : std::make_unique<pzFormatDateTime>();
}

// Turns a bare specifier into a complete format text with an empty prefix and postfix, so the
// specifier 0 becomes |0|. The formatters' default specifiers come without separators and have to
// pass through here.
std::wstring separated(const std::wstring& specifier) {
    return std::wstring(1, pzFormat::kSeparator) + specifier + pzFormat::kSeparator;
}
} // namespace

// Returns the raw format text, with no value filled in. A missing label and a label without a text
// both give the empty string, which evaluateLabelString hands back without formatting.
std::wstring pzBaseChart::getLabelString(std::int32_t s, std::int32_t i) const {
    const pzLabelOLD* label = getLabel(s, i);
    if (label == nullptr || label->getText() == nullptr)
        return std::wstring();
    return label->getText()->getInputString();
}

// Interval and number values share the number formatter; every other type is treated as date-time.
// Both callers therefore filter with isFormattedType first. A format with bad syntax sets the
// chart's error and yields an empty string.
std::wstring pzBaseChart::formatValue(std::int16_t dataType, double value, const std::wstring& format,
                                      const wchar_t* method) {
    if (dataType == pzDataConstants::kInterval || dataType == pzDataConstants::kNumber) {
        auto formatter = makeNumberFormatter(getUserSettings());
        if (format == kDefaultLabelFormat)
            return formatter->toString(value, separated(pzFormatNumber::kDefaultFormat));
        if (formatter->verifySyntax(format) == pzError::kNoError)
            return formatter->toString(value, format);
        // The number given to location tells the failing case apart: 1 for an interval, 2 for a
        // number, 3 for a date-time value.
        setError(pzError::kInvalidNumberFormat,
                 location(method, dataType == pzDataConstants::kInterval ? 1 : 2));
        return std::wstring();
    }
    // The chart holds a time of day as a fraction of the day; the formatter reads its stored form.
    const double stored = pzDateTime::fromDecimal(value);
    auto formatter = makeDateTimeFormatter(getUserSettings());
    // Unlike the fixed default for numbers, this default specifier is looked up from the stored
    // value itself.
    if (format == kDefaultLabelFormat)
        return formatter->toString(stored, separated(formatter->find(stored)));
    if (formatter->verifySyntax(format) == pzError::kNoError)
        return formatter->toString(stored, format);
    setError(pzError::kInvalidDateTimeFormat, location(method, 3));
    return std::wstring();
}

namespace {
bool isFormattedType(std::int16_t dataType) {
    return dataType == pzDataConstants::kInterval || dataType == pzDataConstants::kNumber ||
           dataType == pzDataConstants::kDateTime;
}
} // namespace

// An empty format means no label. For a data type without a formatter the format text itself
// becomes the label, unchanged.
std::wstring pzBaseChart::formatLabelString(std::int16_t dataType, double value, const std::wstring& format) {
    if (format.empty())
        return std::wstring();
    if (!isFormattedType(dataType))
        return format;
    return formatValue(dataType, value, format, L"formatLabelString");
}

// Takes the format from the label of series s and item i, then goes through the indices in order.
// With indices {0, 1}, where only value 1 has a known type, value 1 is formatted; if no index
// qualifies, the text is returned as it stands.
std::wstring pzBaseChart::evaluateLabelString(std::int32_t s, std::int32_t i,
                                              const std::vector<std::int32_t>& indices) {
    const std::wstring text = getLabelString(s, i);
    if (text.empty())
        return text;
    // Only the first value index of a known data type is formatted.
    for (std::int32_t v : indices) {
        const std::int16_t dataType = getDataType(v);
        if (isFormattedType(dataType))
            return formatValue(dataType, getValue(s, v, i), text, L"evaluateLabelString");
    }
    return text;
}

// Moves the anchor from the symbol's middle to the edge or corner of its box, so the label does
// not cover the symbol. Device y grows downwards, hence -h for the top. A symbol 10 wide and 6
// high with kTopRight moves (100, 50) to (105, 47).
void pzBaseChart::fineTuneLabelPosition(std::int32_t s, std::int32_t /*i*/, std::int16_t location, float* point) {
    if (!getHasSymbol())
        return;
    // The size is that of the series' symbol, not of the single item's. A series without a symbol
    // measures 0 and gets no shift.
    const float w = 0.5f * getSymbolWidth(s);
    const float h = 0.5f * getSymbolHeight(s);
    pzLogFile::write(L"symbolWidthHalf,symbolHeightHalf: ", w, h);
    float dx = 0.0f;
    float dy = 0.0f;
    switch (location) {
    case pzAlignment::kTopLeft: dx = -w; dy = -h; break;
    case pzAlignment::kTopCenter: dy = -h; break;
    case pzAlignment::kTopRight: dx = w; dy = -h; break;
    case pzAlignment::kCenterLeft: dx = -w; break;
    case pzAlignment::kCenterRight: dx = w; break;
    case pzAlignment::kBottomLeft: dx = -w; dy = h; break;
    case pzAlignment::kBottomCenter: dy = h; break;
    case pzAlignment::kBottomRight: dx = w; dy = h; break;
    // A location not listed above leaves the point where it is.
    default: return;
    }
    point[0] += dx;
    point[1] += dy;
}
