// Turning raw texts into numbers and date-times: elements, missing values, data types,
// the date order, and the values of one value series.
#include "chart/data/pzDataRawInput.h"

#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "values/pzDateTime.h"
#include "values/pzDouble.h"
#include "values/pzFormatDateTime.h"
#include "values/pzStringOLD.h"

#include <charconv>
#include <string>

using Trelvin::pzDataConstants;

namespace {

std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataRawInput::kClassName) + site;
}

bool isMissing(const std::wstring& element) {
    return !element.empty() && (element[0] == L'n' || element[0] == L'N');
}

std::wstring elementMessage(std::int32_t series, std::int32_t element, const std::wstring& text) {
    return L"Series " + std::to_wstring(series) + L", Element " + std::to_wstring(element) + L": " + text;
}

bool isNumber(const std::wstring& element) {
    return pzDouble::verifySyntax(element) == pzError::kNoError;
}

bool isDateTime(const std::wstring& element, std::wstring& order, std::int16_t* ids) {
    return pzDateTime::verifySyntax(element, order, ids) == pzError::kNoError;
}

// A text that passed the number check, read as the C library reads it, whatever the locale.
double readNumber(const std::wstring& element) {
    std::string narrow;
    narrow.reserve(element.size());
    for (wchar_t c : element)
        if (c != L'+')
            narrow.push_back(static_cast<char>(c));
    double value = 0.0;
    const auto [end, result] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (result == std::errc() && end == narrow.data() + narrow.size())
        return value;
    return pzDouble::toValue(element);   // out of range: as the stream reads it
}

void resetFormats(std::int16_t* formats) {
    for (int i = 0; i < 3; ++i)
        formats[i] = pzFormatDateTime::kUndefined;
}

} // namespace

std::vector<std::wstring> pzDataRawInput::elementsOf(const std::wstring& text) const {
    std::vector<std::wstring> elements;
    std::size_t start = text.find_first_not_of(mElementSeparator);
    while (start != std::wstring::npos) {
        const std::size_t end = text.find(mElementSeparator, start);
        elements.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        start = end == std::wstring::npos ? end : text.find_first_not_of(mElementSeparator, end);
    }
    return elements;
}

// The visitor gets each element in one reused text, which it may change.
template <class Visit>
bool pzDataRawInput::forEachElement(const std::wstring& text, Visit visit) const {
    std::wstring element;
    std::size_t start = text.find_first_not_of(mElementSeparator);
    while (start != std::wstring::npos) {
        const std::size_t end = text.find(mElementSeparator, start);
        element.assign(text, start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (visit(element))
            return true;
        start = end == std::wstring::npos ? end : text.find_first_not_of(mElementSeparator, end);
    }
    return false;
}

const std::wstring& pzDataRawInput::rawText(std::int32_t n) const {
    static const std::wstring kNone;
    return n < 0 || n >= getNumOfRawDataSeries() ? kNone : mRawDataSeries[static_cast<std::size_t>(n)];
}

bool pzDataRawInput::elementOfRow(const std::wstring& row, std::int32_t n, std::wstring& element) const {
    if (n < 0 || pzStringOLD::countPattern(row, mElementSeparator) < n)
        return false;
    const std::vector<std::wstring> elements = elementsOf(row);
    element = static_cast<std::size_t>(n) < elements.size() ? elements[static_cast<std::size_t>(n)] : std::wstring();
    return true;
}

std::int16_t& pzDataRawInput::typeSlot(std::int32_t n) {
    return mDataTypes[static_cast<std::uint32_t>(n) % mDataTypes.size()];
}

void pzDataRawInput::determineDataType(std::int32_t n, std::wstring& order) {
    if (mDataTypes.empty())
        return;
    std::int16_t& type = typeSlot(n);
    auto decide = [&](std::wstring& element) {
        if (isMissing(element))
            return false;
        pzStringOLD::commaToPoint(element);
        std::int16_t ids[3];
        resetFormats(ids);
        if (isNumber(element)) {
            type = pzDataConstants::kNumber;
            return true;
        }
        if (isDateTime(element, order, ids)) {
            type = pzDataConstants::kDateTime;
            return true;
        }
        return false;
    };
    if (!isXYXY()) {
        if (type != pzDataConstants::kUndefined)
            return;
        forEachElement(rawText(n), decide);
        return;
    }
    std::wstring element;
    for (const std::wstring& row : mRawDataSeries)
        if (elementOfRow(row, n, element) && decide(element))
            return;
}

void pzDataRawInput::determineDateOrder(std::int32_t n, std::wstring& order, std::int16_t* ids) {
    if (!isXYXY()) {
        std::int32_t e = 0;
        forEachElement(rawText(n), [&](std::wstring& element) {
            ++e;
            if (isMissing(element))
                return false;
            pzStringOLD::commaToPoint(element);
            if (isDateTime(element, order, ids))
                return false;
            setError(pzError::kInvalidChartData, std::wstring(), elementMessage(n + 1, e, element),
                     at(L"/determineDateOrder/2"));
            return true;
        });
        return;
    }
    std::wstring element;
    for (std::size_t r = 0; r < mRawDataSeries.size(); ++r) {
        if (!elementOfRow(mRawDataSeries[r], n, element) || isMissing(element))
            continue;
        pzStringOLD::commaToPoint(element);
        if (!isDateTime(element, order, ids)) {
            setError(pzError::kInvalidChartData, std::wstring(),
                     elementMessage(static_cast<std::int32_t>(r) + 1, n + 1, element), at(L"/determineDateOrder/1"));
            return;
        }
    }
}

bool pzDataRawInput::hasDateComponent(std::int32_t n) const {
    auto dated = [](const std::wstring& element) {
        return !isMissing(element) && pzDateTime::hasDateComponent(element);
    };
    if (!isXYXY()) {
        return forEachElement(rawText(n), dated);
    }
    std::wstring element;
    for (const std::wstring& row : mRawDataSeries)
        if (elementOfRow(row, n, element) && dated(element))
            return true;
    return false;
}

void pzDataRawInput::extractNthSeries(std::vector<double>& values, std::int32_t n) {
    std::wstring order = pzFormatDateTime::toDateOrder(mDateOrderID);
    determineDataType(n, order);
    const std::int16_t type = getNthDataType(n);
    if (type == pzDataConstants::kUndefined) {
        setError(pzError::kInvalidChartData, std::wstring(), L"Series " + std::to_wstring(n + 1),
                 at(L"/extractNthSeries/1"));
        return;
    }
    if (type == pzDataConstants::kDateTime) {
        std::int16_t formats[3];
        resetFormats(formats);
        determineDateOrder(n, order, formats);
        if (isError())
            return;
        if (order.find(L'?') != std::wstring::npos) {
            if (order.size() > 2 && order[2] == L'Y')
                order = L"MDY";
            else
                order = hasDateComponent(n) ? L"MDY" : L"hms";
        }
        mDateOrderID = pzFormatDateTime::toDateOrderID(order);
    }
    extractData(values, n, order);
}

void pzDataRawInput::extractData(std::vector<double>& values, std::int32_t n, std::wstring& order) {
    std::int16_t formats[3];
    resetFormats(formats);
    if (!isXYXY()) {
        // At most one element more than there are separators: the values are sized once.
        const std::wstring& text = rawText(n);
        values.reserve(values.size() + 1 +
                       static_cast<std::size_t>(pzStringOLD::countPattern(text, mElementSeparator)));
        std::int32_t e = 0;
        forEachElement(text, [&](std::wstring& element) {
            const double v = toValue(element, order, n, e++, formats);
            if (isError())
                return true;
            values.push_back(v);
            return false;
        });
        return;
    }
    std::size_t first = mRawDataSeries.size();
    std::size_t last = 0;
    for (std::size_t r = 0; r < mRawDataSeries.size(); ++r) {
        if (mRawDataSeries[r] == pzDataConstants::kMissingToken1)
            continue;
        if (first == mRawDataSeries.size())
            first = r;
        last = r;
    }
    std::wstring element;
    for (std::size_t r = first; r < mRawDataSeries.size() && r <= last; ++r) {
        if (!elementOfRow(mRawDataSeries[r], n, element)) {
            values.push_back(pzDataConstants::kMissingValue);
            continue;
        }
        const double v = toValue(element, order, static_cast<std::int32_t>(r), n, formats);
        if (isError())
            return;
        values.push_back(v);
    }
}

double pzDataRawInput::toValue(std::wstring& element, std::wstring& order, std::int32_t s, std::int32_t e,
                               std::int16_t* formats) {
    if (isMissing(element)) {
        pzStringOLD::toLowercase(element);
        if (element == pzDataConstants::kMissingToken1)
            return pzDataConstants::kMissingValue;
    } else {
        const std::int16_t type = getNthDataType(isXYXY() ? e : s);
        pzStringOLD::commaToPoint(element);
        if (type == pzDataConstants::kNumber && isNumber(element))
            return readNumber(element);
        if (type == pzDataConstants::kDateTime && isDateTime(element, order, formats)) {
            const double value = pzDateTime::toValue(element, order);
            const bool both = pzDateTime::hasDateComponent(element) && pzDateTime::hasTimeComponent(element);
            return both ? -value : value;
        }
    }
    setError(pzError::kInvalidChartData, std::wstring(), elementMessage(s + 1, e + 1, element), at(L"/toValue/1"));
    return pzDataConstants::kMissingValue;
}
