// Turning raw texts into numbers and date-times: elements, missing values, data types,
// the date order, and the values of one value series.
#include "chart/data/pzDataRawInput.h"

#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "values/pzDateTime.h"
#include "values/pzDouble.h"
#include "values/pzFormatDateTime.h"
#include "values/pzScalar.h"
#include "values/pzStringOLD.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

using Trelvin::pzDataConstants;

namespace {

// Prefixes the class name, so "/toValue/1" is reported as "pzDataRawInput/toValue/1".
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataRawInput::kClassName) + site;
}

constexpr char kSeparator = ' ';   // pzDataConstants::kElementSeparator, as the texts hold it

// Looks at the first character alone, so "null", "N" and "nothing" all count as missing while
// types and date order are detected. The strict check comes in toValue, which accepts one spelling
// and reports the rest. An empty element is not missing.
template <class Text>
bool isMissing(const Text& element) {
    return !element.empty() && (element[0] == 'n' || element[0] == 'N');
}

// The element's UTF-8 as wide text, in a reused text.
void widen(std::string_view bytes, std::wstring& element) {
    element.clear();
    pzStringOLD::convertUTF8ToUTF16(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<std::int32_t>(bytes.size()), element,
                                    pzStringOLD::kUnicodeLenientConversion);
}

// The cast matters where char is signed: a byte from 0x80 up would be negative there and pass the
// comparison.
bool isASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Both numbers are printed as given, so callers add one to their zero-based indices first.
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
template <class Text>
double readNumber(const Text& element) {
    // Texts of up to 64 characters are read from the stack; a longer one needs the heap string.
    std::array<char, 64> small{};
    std::string large;
    char* narrow = small.data();
    if (element.size() > small.size()) {
        large.resize(element.size());
        narrow = large.data();
    }
    std::size_t length = 0;
    // std::from_chars takes no leading plus sign, so each plus is dropped: "+1e+5" is read as
    // "1e5". Narrowing to char loses nothing as long as the text has passed the number check.
    for (const auto c : element)
        if (c != '+')
            narrow[length++] = static_cast<char>(c);
    double value = 0.0;
    const auto [end, result] = std::from_chars(narrow, narrow + length, value);
    if (result == std::errc() && end == narrow + length)
        return value;
    // Out of range: as the stream reads it.
    return pzDouble::toValue(std::wstring(element.begin(), element.end()));
}

// Writes three entries, so the array passed in must hold at least three.
void resetFormats(std::int16_t* formats) {
    for (int i = 0; i < 3; ++i)
        formats[i] = pzFormatDateTime::kUndefined;
}

} // namespace

std::int32_t pzDataRawInput::countSeparators(std::string_view text) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), kSeparator));
}

// Leading, trailing and repeated blanks yield no empty elements: "  4 7 " hands over "4" and "7",
// and an empty text hands over nothing. Each view points into the given text and is valid only as
// long as that text is.
template <class Visit>
bool pzDataRawInput::forEachElement(std::string_view text, Visit visit) {
    std::size_t start = text.find_first_not_of(kSeparator);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find(kSeparator, start);
        if (visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)))
            return true;
        start = end == std::string_view::npos ? end : text.find_first_not_of(kSeparator, end);
    }
    return false;
}

// The wide text is overwritten for the next element, so a visitor must copy what it wants to keep.
template <class Visit>
bool pzDataRawInput::forEachWideElement(std::string_view text, Visit visit) {
    std::wstring element;
    return forEachElement(text, [&](std::string_view bytes) {
        widen(bytes, element);
        return visit(element);
    });
}

// The static empty string lets an index outside the list return a reference that stays valid, and
// callers then simply visit no elements.
const std::string& pzDataRawInput::rawText(std::int32_t n) const {
    static const std::string kNone;
    return n < 0 || n >= getNumOfRawDataSeries() ? kNone : mRawDataSeries[static_cast<std::size_t>(n)];
}

bool pzDataRawInput::elementOfRow(std::string_view row, std::int32_t n, std::string_view& element) {
    // The count of blanks, not of elements, decides whether the row reaches n. A row with a
    // trailing blank, such as "5 ", therefore answers true for n = 1 with an empty element, while
    // "5" answers false.
    if (n < 0 || countSeparators(row) < n)
        return false;
    std::int32_t k = 0;
    element = std::string_view();
    forEachElement(row, [&](std::string_view found) {
        if (k++ < n)
            return false;
        element = found;
        return true;
    });
    return true;
}

bool pzDataRawInput::elementOfRow(std::string_view row, std::int32_t n, std::wstring& element) {
    std::string_view bytes;
    if (!elementOfRow(row, n, bytes))
        return false;
    widen(bytes, element);
    return true;
}

// The type list is reused cyclically: with two types, series 3 shares slot 1 with series 1, and a
// type detected for one is then seen by the other. The list must not be empty, or the modulo
// divides by zero; determineDataType checks that first.
std::int16_t& pzDataRawInput::typeSlot(std::int32_t n) {
    return mDataTypes[static_cast<std::uint32_t>(n) % mDataTypes.size()];
}

// The first element that reads as a number or a date-time decides the type; missing and unreadable
// ones are passed over. If none decides, the slot keeps its value, and extractNthSeries reports an
// error if that is undefined.
void pzDataRawInput::determineDataType(std::int32_t n, std::wstring& order) {
    if (mDataTypes.empty())
        return;
    std::int16_t& type = typeSlot(n);
    auto decide = [&](std::wstring& element) {
        if (isMissing(element))
            return false;
        pzStringOLD::commaToPoint(element);
        std::int16_t ids[3];
        // Cleared for each candidate, so a format noted for one element cannot influence the check
        // of the next.
        resetFormats(ids);
        // Numbers are tried first, so a text valid as both counts as a number.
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
    // Here a type that is already set ends the search. In the XYXY layout below, the column is
    // scanned regardless and its first readable element overwrites the slot.
    if (!isXYXY()) {
        if (type != pzDataConstants::kUndefined)
            return;
        forEachWideElement(rawText(n), decide);
        return;
    }
    std::wstring element;
    for (const std::string& row : mRawDataSeries)
        if (elementOfRow(row, n, element) && decide(element))
            return;
}

// Checks the whole series rather than stopping at the first good element, with order and ids
// carried from one element to the next. The first bad element sets the error and ends the scan.
void pzDataRawInput::determineDateOrder(std::int32_t n, std::wstring& order, std::int16_t* ids) {
    if (!isXYXY()) {
        std::int32_t e = 0;
        forEachWideElement(rawText(n), [&](std::wstring& element) {
            // Counted before the missing check, so missing elements keep their place in the number
            // reported.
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

// Stops at the first element with a date part; a series with none, or with missing elements only,
// gives false.
bool pzDataRawInput::hasDateComponent(std::int32_t n) const {
    auto dated = [](const std::wstring& element) {
        return !isMissing(element) && pzDateTime::hasDateComponent(element);
    };
    if (!isXYXY()) {
        return forEachWideElement(rawText(n), dated);
    }
    std::wstring element;
    for (const std::string& row : mRawDataSeries)
        if (elementOfRow(row, n, element) && dated(element))
            return true;
    return false;
}

// Settles the type, then for date-times the order, and only then converts, because extractData
// needs both. The order text is passed by reference through all these steps.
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
        // A question mark means the elements left the order open. A year in third place gives
        // "MDY", as does any element with a date part; otherwise the series is taken as times,
        // "hms".
        if (order.find(L'?') != std::wstring::npos) {
            if (order.size() > 2 && order[2] == L'Y')
                order = L"MDY";
            else
                order = hasDateComponent(n) ? L"MDY" : L"hms";
        }
        // Stored in the object, so the next series extracted starts from this order.
        mDateOrderID = pzFormatDateTime::toDateOrderID(order);
    }
    extractData(values, n, order);
}

void pzDataRawInput::extractData(std::vector<double>& values, std::int32_t n, std::wstring& order) {
    std::int16_t formats[3];
    resetFormats(formats);
    if (!isXYXY()) {
        // At most one element more than there are separators: the values are sized once.
        const std::string& text = rawText(n);
        values.reserve(values.size() + 1 + static_cast<std::size_t>(countSeparators(text)));
        std::int32_t e = 0;
        // The visitor's true stops the scan at the first error; values appended before it stay in
        // the list.
        forEachElement(text, [&](std::string_view element) {
            const double v = valueOf(element, order, n, e++, formats);
            if (isError())
                return true;
            values.push_back(v);
            return false;
        });
        return;
    }
    // Finds the first and last rows that are not just "null", so that such rows at either end add
    // no values. If all rows are "null", first stays at the row count and the loop below does not
    // run.
    std::size_t first = mRawDataSeries.size();
    std::size_t last = 0;
    for (std::size_t r = 0; r < mRawDataSeries.size(); ++r) {
        if (mRawDataSeries[r] == "null")   // pzDataConstants::kMissingToken1
            continue;
        if (first == mRawDataSeries.size())
            first = r;
        last = r;
    }
    std::string_view element;
    // Rows "null", "1 2", "null", "3 4", "null" give first = 1 and last = 3; column 1 then yields
    // 2, a missing value and 4. The inner "null" row has no column 1 and so becomes missing, which
    // keeps the columns aligned.
    for (std::size_t r = first; r < mRawDataSeries.size() && r <= last; ++r) {
        if (!elementOfRow(mRawDataSeries[r], n, element)) {
            values.push_back(pzDataConstants::kMissingValue);
            continue;
        }
        const double v = valueOf(element, order, static_cast<std::int32_t>(r), n, formats);
        if (isError())
            return;
        values.push_back(v);
    }
}

// Tries the cheap readings first and leaves whatever they cannot settle to toValue, which also
// reports errors. In the XYXY layout s is the row and e the column, so the type is looked up by e.
double pzDataRawInput::valueOf(std::string_view element, std::wstring& order, std::int32_t s, std::int32_t e,
                               std::int16_t* formats) {
    const bool plainNumber = !isMissing(element) && getNthDataType(isXYXY() ? e : s) == pzDataConstants::kNumber &&
                             isASCII(element);
    // Most elements need neither a decimal comma turned nor a sign dropped: read where they lie.
    if (plainNumber && element.find_first_of(",+") == std::string_view::npos &&
        pzNumberSyntax::real(element) == pzError::kNoError) {
        double value = 0.0;
        const char* end = element.data() + element.size();
        const auto [last, result] = std::from_chars(element.data(), end, value);
        return result == std::errc() && last == end ? value : readNumber(element);
    }
    if (plainNumber) {
        // The member string keeps its capacity between elements, which saves an allocation for
        // each one.
        mElementText.assign(element);
        const std::size_t comma = mElementText.find(',');
        if (comma != std::string::npos)
            mElementText[comma] = '.';   // "2,5" is 2.5
        if (pzNumberSyntax::real(mElementText) == pzError::kNoError)
            return readNumber(mElementText);
    }
    std::wstring wide;
    widen(element, wide);
    return toValue(wide, order, s, e, formats);
}

// Needs the type settled beforehand. After an error it returns the missing value too, so the
// caller has to test isError to tell the two apart.
double pzDataRawInput::toValue(std::wstring& element, std::wstring& order, std::int32_t s, std::int32_t e,
                               std::int16_t* formats) {
    if (isMissing(element)) {
        // "Null" and "NULL" pass as missing, whereas another word starting with n, such as "nan",
        // falls through to the error.
        pzStringOLD::toLowercase(element);
        if (element == pzDataConstants::kMissingToken1)
            return pzDataConstants::kMissingValue;
    } else {
        const std::int16_t type = getNthDataType(isXYXY() ? e : s);
        pzStringOLD::commaToPoint(element);
        if (type == pzDataConstants::kNumber && isNumber(element))
            return readNumber(element);
        if (type == pzDataConstants::kDateTime && isDateTime(element, order, formats)) {
            // Kept as the script's own date-times are: the time of day as a fraction of the day.
            const double value = pzDateTime::toDecimal(pzDateTime::toValue(element, order));
            // An element with both a date and a time comes back negated; one with a single part
            // keeps its sign.
            const bool both = pzDateTime::hasDateComponent(element) && pzDateTime::hasTimeComponent(element);
            return both ? -value : value;
        }
    }
    setError(pzError::kInvalidChartData, std::wstring(), elementMessage(s + 1, e + 1, element), at(L"/toValue/1"));
    return pzDataConstants::kMissingValue;
}
