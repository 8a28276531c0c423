// The texts of tick labels: values stored from the scaling (or a histogram's class bounds),
// formats from the script or chosen from the values, zero suppression, hour 24 at the end
// of a clock axis, and the range texts of histogram classes.
#include "chart/axes/pzAxisTickMarkLabels.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelArray.h"
#include "values/pzDateTime.h"
#include "values/pzFormat.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"
#include "values/pzStringOLD.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <sstream>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;

namespace {

// Null settings and settings without format settings both come out as null here, so the two makers
// below have one case to handle.
const pzFormatSettings* formatSettingsOf(const pzUserSettings* settings) {
    return settings != nullptr ? settings->getFormatSettings() : nullptr;
}

// Formatters are made afresh for every use: a formatter keeps the error of a bad text.
pzFormatNumber makeNumberFormat(const pzUserSettings* settings) {
    const pzFormatSettings* formats = formatSettingsOf(settings);
    // This constructor takes the format settings by reference, so a null pointer must be caught
    // before it is dereferenced; the default constructor stands in.
    return formats != nullptr ? pzFormatNumber(*formats) : pzFormatNumber();
}

// Passes the pointer on as it is, null included, unlike makeNumberFormat.
pzFormatDateTime makeDateTimeFormat(const pzUserSettings* settings) {
    return pzFormatDateTime(formatSettingsOf(settings));
}

std::wstring bracketed(const std::wstring& specifier) {
    return std::wstring(1, pzFormat::kSeparator) + specifier + pzFormat::kSeparator;
}

// Intervals and plain numbers share the number formatter; date-times have their own, and other
// types get an empty text in formatValue.
bool isNumeric(std::int16_t dataType) {
    return dataType == pzDataConstants::kInterval || dataType == pzDataConstants::kNumber;
}

} // namespace

// ---- values ------------------------------------------------------------------------------

void pzAxisTickMarkLabels::storeScalingValues(const pzAxisScaling* scaling, std::int16_t dataType,
                                              std::int16_t shift, bool shiftIntervalValues) {
    // Old values go before the null check, so a missing scaling leaves no values, yet the data
    // type and the shift flag are already the new ones.
    mValuesUC.clear();
    mIntervals.clear();
    mDataType = dataType;
    mDoShiftLabels = shift == 1;
    if (scaling == nullptr)
        return;
    // Moves interval values up by one: 0, 1, 2 are stored as 1, 2, 3. Other data types ignore it.
    const double d = shiftIntervalValues ? 1.0 : 0.0;
    const bool minor = mOrder == pzScalingUnits::kMinor;
    try {
        std::int32_t n = 0;
        // Minor date-time units can differ in length, so their interval counts come as a list, one
        // per run; the other cases store a single count.
        if (minor) {
            n = scaling->getNumOfMinorValues();
            if (dataType == pzDataConstants::kDateTime)
                mIntervals = scaling->getNumOfMinorDateTimeIntervals();
            else
                mIntervals.push_back(scaling->getNumOfMinorIntervals());
        } else {
            mIntervals.push_back(scaling->getNumOfMajorIntervals());
            // A shifted label stands midway between two marks, so there is one label fewer than
            // marks: 5 marks give 4 values.
            n = scaling->getNumOfMajorValues() - (mDoShiftLabels ? 1 : 0);
        }
        // With no major values and shifted labels n is -1, which would turn into a huge size in
        // the cast; the loop below simply does not run then.
        mValuesUC.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (std::int32_t i = 0; i < n; ++i) {
            double v = minor ? scaling->getMinorValueUC(i) : scaling->getMajorValueUC(i);
            // Date-time values are stored already converted. chooseFormat relies on this and
            // converts only the values it fetches from the scaling itself.
            if (dataType == pzDataConstants::kDateTime)
                v = pzDateTime::fromDecimal(v);
            else if (dataType == pzDataConstants::kInterval)
                v += d;
            mValuesUC.push_back(v);
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"storeScalingValues", 1);
    }
}

// An open last class gets the bound one spacing beyond the last; with fewer than two
// bounds there is no spacing to repeat and nothing is added.
void pzAxisTickMarkLabels::storeCategoryValues(const std::vector<double>& categories, bool closed) {
    try {
        mValuesUC = categories;
        const std::size_t n = mValuesUC.size();
        // Bounds 10, 20, 30 of an open set get 2 * 30 - 20 = 40 as the closing bound.
        if (!closed && n >= 2)
            mValuesUC.push_back(2.0 * mValuesUC[n - 1] - mValuesUC[n - 2]);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"storeCategoryValues", 1);
    }
}

// ---- texts -------------------------------------------------------------------------------

void pzAxisTickMarkLabels::setUpTexts(const pzAxisScaling* scaling, std::int16_t dataType) {
    // setUpFormats may have left a chosen format in mFormats during an earlier run. Going back to
    // mOrigFormats keeps that choice from being taken for a script text, and lets a new one be
    // made for the present values.
    setFormats(mOrigFormats);
    if (isError())
        return;
    // The order matters: the flags decide which values are shown, the labels must exist before
    // setLabelText fills them, and the formats must be ready before the first text is made.
    setUpVisibilityFlags();
    if (isError())
        return;
    createLabels();
    if (isError())
        return;
    // This runs before the scaling is tested, so script formats are checked for syntax even when
    // there is no scaling to take texts from.
    setUpFormats(scaling, dataType);
    if (isError() || scaling == nullptr)
        return;
    const bool suppress = scaling->getDoSuppressZeroLabel();
    if (getNumOfLabels() <= 0)
        return;
    mDoRecalcBounds = true;
    // Index of the last visible value, not of the last value: only that label may read as hour 24.
    // It stays -1 when nothing is visible, which no i can equal.
    std::int64_t last = -1;
    for (std::size_t i = 0; i < mVisibilityFlags.size(); ++i)
        if (mVisibilityFlags[i] == kVisible)
            last = static_cast<std::int64_t>(i);
    const std::int16_t unit =
        mOrder == pzScalingUnits::kMinor ? scaling->getMinorScalingBase() : scaling->getMajorScalingBase();
    // Here i counts values and k counts labels, and k moves on for shown values alone. With the
    // middle one of three values hidden, values 0 and 2 go to labels 0 and 1 and take formats 0
    // and 1.
    std::int32_t k = 0;
    for (std::size_t i = 0; i < mValuesUC.size() && i < mVisibilityFlags.size(); ++i) {
        if (mVisibilityFlags[i] == kInvisible)
            continue;
        const double v = mValuesUC[i];
        const std::wstring f = getNthFormat(k);
        std::wstring text;
        // Zero suppression is tested first, so a suppressed label stays empty even where the hour
        // 24 rule would apply. That rule needs a unit below a day, a value without a time part and
        // the last visible label; one day is then taken off, so a date in the same text names the
        // day that ends.
        if (suppress && isZeroLabel(dataType, v, f))
            text.clear();
        else if (dataType == pzDataConstants::kDateTime && unit < pzScalingUnits::kDay &&
                 !pzDateTime::hasTimeComponent(v) && static_cast<std::int64_t>(i) == last)
            text = formatValue(dataType, v - 1.0, prepare24HourFormat(f));   // midnight closes the day before
        else
            text = formatValue(dataType, v, f);
        if (!setLabelText(k, text))
            return;
        ++k;
    }
}

// Two ways through: formats already present are only checked, and the first bad one stops the
// set-up with an error; without formats one is chosen from the values and stored in mFormats. A
// second call therefore finds the stored choice and merely checks it.
void pzAxisTickMarkLabels::setUpFormats(const pzAxisScaling* scaling, std::int16_t dataType) {
    if (!mFormats.empty()) {
        const bool dateTime = dataType == pzDataConstants::kDateTime;
        const pzFormatNumber numbers = makeNumberFormat(mUserSettings);
        const pzFormatDateTime dates = makeDateTimeFormat(mUserSettings);
        for (const std::wstring& format : mFormats) {
            const std::int16_t code = dateTime ? dates.verifySyntax(format) : numbers.verifySyntax(format);
            // One bad text fails the whole set, whether or not a label would have used it.
            if (code == pzError::kNoError)
                continue;
            if (dateTime)
                setError(pzError::kInvalidDateTimeFormat, std::wstring(kClassName) + L"/setUpFormats/2");
            else
                setError(pzError::kInvalidNumberFormat, std::wstring(kClassName) + L"/setUpFormats/3");
            return;
        }
        return;
    }
    if (scaling == nullptr)
        return;
    try {
        setFormats({chooseFormat(scaling, dataType)});
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpFormats", 1);
    }
}

// The format of labels without script texts. Minor labels of number axes get the empty
// format: they show nothing unless the script gives them texts.
std::wstring pzAxisTickMarkLabels::chooseFormat(const pzAxisScaling* scaling, std::int16_t dataType) const {
    const bool major = mOrder != pzScalingUnits::kMinor;
    if (dataType == pzDataConstants::kDateTime) {
        // A copy, because the fallback below may fill it while this method leaves the stored
        // values alone. doShiftDateTimeLabels can get here before any values were stored; the
        // scaling's own values are then converted as storeScalingValues would do it.
        std::vector<double> values = mValuesUC;
        if (values.empty()) {
            const std::vector<double>& w = major ? scaling->getMajorValueUC() : scaling->getMinorValueUC();
            for (double x : w)
                values.push_back(pzDateTime::fromDecimal(x));
        }
        const pzFormatDateTime dates = makeDateTimeFormat(mUserSettings);
        return bracketed(dates.find(values, scaling->getMajorScalingBase(), scaling->getMinorScalingBase(), mOrder));
    }
    if (!major || !isNumeric(dataType) || mValuesUC.empty())
        return kDefaultFormat;
    // Tested before the interval case, so an interval axis with percent scaling gets the percent
    // format too. The format is found from all the values together, which gives the labels one
    // common format.
    if (scaling->isPercentScaling())
        return bracketed(makeNumberFormat(mUserSettings).find(mValuesUC)) + L"%";
    if (dataType == pzDataConstants::kInterval)
        return L"|u|";
    return bracketed(makeNumberFormat(mUserSettings).find(mValuesUC));
}

// Makes a new formatter per call, so a bad format in one label cannot spoil the next.
std::wstring pzAxisTickMarkLabels::formatValue(std::int16_t dataType, double value, const std::wstring& format) const {
    if (isNumeric(dataType))
        return makeNumberFormat(mUserSettings).toString(value, format);
    if (dataType == pzDataConstants::kDateTime)
        return makeDateTimeFormat(mUserSettings).toString(value, format);
    return L"";
}

// A value whose text under the format reads as zero: numbers read back (0.04 with one
// decimal is zero), date-times made only of zeros and separators. A text that does not
// start with a number is not a zero.
bool pzAxisTickMarkLabels::isZeroLabel(std::int16_t dataType, double value, const std::wstring& format) const {
    if (isNumeric(dataType)) {
        pzFormatNumber numbers = makeNumberFormat(mUserSettings);
        numbers.setFormat(format);
        // A format without a specifier prints the same fixed text for any value, so it says
        // nothing about zero and must not be suppressed.
        if (numbers.isError() || !numbers.hasFormatSpecifier())
            return false;
        // Prefix and postfix are dropped before the text is read back: a currency sign in front
        // would make the read fail, and the zero behind it would go unnoticed.
        numbers.setPrefixString(L"");
        numbers.setPostfixString(L"");
        const std::wstring t = numbers.toString(value);
        if (t.empty())
            return true;
        std::wistringstream in(t);
        double read = 0.0;
        if (!(in >> read))
            return false;
        // The absolute value lets a text such as -0.0 count as zero as well.
        return std::fabs(read) < pzMath::kEpsilon;
    }
    if (dataType == pzDataConstants::kDateTime) {
        pzFormatDateTime dates = makeDateTimeFormat(mUserSettings);
        dates.setFormat(format);
        if (dates.isError() || !dates.hasFormatSpecifier())
            return false;
        dates.setPrefixString(L"");
        dates.setPostfixString(L"");
        const std::wstring t = dates.toString(value);
        // A clock text 00:00 passes as zero, while 01.01 does not because of its ones.
        return t.empty() || pzStringOLD::containsOnly(t, L"0:.'");
    }
    // For the remaining data types formatValue returns an empty text anyway, so the answer changes
    // nothing in the label.
    return true;
}

// Builds a format that prints the literal 24 in place of the hour, keeping prefix and postfix. A
// bad format, or one with a 12-hour specifier, comes back unchanged, since 24 has no place on a
// 12-hour clock.
std::wstring pzAxisTickMarkLabels::prepare24HourFormat(const std::wstring& format) const {
    pzFormatDateTime dates = makeDateTimeFormat(mUserSettings);
    dates.setFormat(format);
    if (dates.isError())
        return format;
    std::wstring s = dates.getFormatSpecifier();
    const std::wstring h12 = pzFormatDateTime::kSpecifiers[static_cast<std::size_t>(pzFormatDateTime::kh12)];
    const std::wstring hh12 = pzFormatDateTime::kSpecifiers[static_cast<std::size_t>(pzFormatDateTime::khh12)];
    if (s.find(h12) != std::wstring::npos || s.find(hh12) != std::wstring::npos)
        return format;
    // The khh specifier is replaced before kh; the other way round, a kh contained in it would be
    // matched first and could leave 24 twice.
    s = pzStringOLD::replace(s, pzFormatDateTime::kSpecifiers[static_cast<std::size_t>(pzFormatDateTime::khh)], L"24");
    s = pzStringOLD::replace(s, pzFormatDateTime::kSpecifiers[static_cast<std::size_t>(pzFormatDateTime::kh)], L"24");
    return dates.getPrefixString() + bracketed(s) + dates.getPostfixString();
}

// Tells whether labels belong between the marks instead of at them. It says yes only if every
// format agrees for the axis unit, and no for year steps of two or more. It is not const: without
// formats it chooses one and leaves it in mFormats.
bool pzAxisTickMarkLabels::doShiftDateTimeLabels(const pzAxisScaling* scaling, std::int16_t dataType) {
    if (scaling == nullptr || scaling->getYearIncrement() >= 2)
        return false;
    const std::int16_t unit =
        mOrder == pzScalingUnits::kMinor ? scaling->getMinorScalingBase() : scaling->getMajorScalingBase();
    if (mFormats.empty()) {
        setUpFormats(scaling, dataType);
        if (isError())
            return false;
    }
    for (const std::wstring& format : mFormats) {
        // The whole format goes in through the middle slot; after splitFormat the same slot holds
        // the specifier, which is what doShiftLabels judges.
        pzFormat::Parts parts{std::wstring(), format, std::wstring()};
        if (pzFormat::splitFormat(parts) != pzError::kNoError)
            return false;
        if (!pzFormatDateTime::doShiftLabels(unit, parts[1]))
            return false;
    }
    return true;
}

// ---- histogram classes -------------------------------------------------------------------

void pzAxisTickMarkLabels::setUpHistogramTexts(const pzAxisScaling* scaling,
                                               const std::vector<std::int32_t>& classOrder, bool countData,
                                               bool includeEnds, bool moveHigher) {
    // Unlike setUpTexts, this works without a scaling, which is asked for zero suppression alone;
    // the bounds come from mValuesUC.
    const bool suppress = scaling != nullptr && scaling->getDoSuppressZeroLabel();
    setFormats(mOrigFormats);
    if (isError())
        return;
    setUpVisibilityFlags();
    if (isError())
        return;
    std::size_t n = mValuesUC.size();
    // Bounds 0, 10, 20 without open ends make two classes, so the third bound gets no label. Its
    // flag is cleared before createLabels, so that labels and visible bounds stay in step; this
    // needs one flag per value from setUpVisibilityFlags.
    if (!includeEnds && n > 0) {
        --n;   // the last bound only closes the last class
        mVisibilityFlags[n] = kInvisible;
    }
    createLabels();
    if (isError() || getNumOfLabels() <= 0)
        return;
    mDoRecalcBounds = true;
    const std::int32_t step = mVisibilityIntervals.empty() || mVisibilityIntervals[0] == 0 ? 1 : mVisibilityIntervals[0];
    std::int32_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (mVisibilityFlags[i] == kInvisible)
            continue;
        // Turns the bound's index into the number of the shown class, then into its format through
        // classOrder. With start index 1 and step 2, bound 5 is class (5 - 1) / 2 = 2, and a
        // classOrder of 2, 0, 1 gives it format 1. Classes beyond classOrder use their own number.
        const std::int32_t c = (static_cast<std::int32_t>(i) - mStartIndex) / step;
        const std::int32_t formatIndex =
            c >= 0 && static_cast<std::size_t>(c) < classOrder.size() ? classOrder[static_cast<std::size_t>(c)] : c;
        const std::wstring text = histogramText(mValuesUC[i], static_cast<std::int32_t>(i), formatIndex, countData,
                                                includeEnds, moveHigher, suppress);
        if (!setLabelText(k, text))
            return;
        ++k;
    }
    mDoRecalcBounds = true;
}

std::wstring pzAxisTickMarkLabels::histogramText(double value, std::int32_t index, std::int32_t formatIndex,
                                                 bool countData, bool includeEnds, bool moveHigher,
                                                 bool suppress) const {
    // Class ranges ignore zero suppression; it applies only to count data, where a label shows a
    // single value.
    if (!countData)
        return formatHistogramLabel(index, formatIndex, includeEnds, moveHigher);
    if (mFormats.empty()) {
        pzFormatNumber numbers = makeNumberFormat(mUserSettings);
        return L"[" + numbers.toString(value) + L"]";
    }
    const std::wstring f = getNthFormat(formatIndex);
    if (suppress && isZeroLabel(pzDataConstants::kInterval, value, f))
        return L"";
    return formatValue(pzDataConstants::kInterval, value, f);
}

// The range text of the class at bound `index`: open classes at both ends when the ends
// are included, else the two bounds in brackets that say which bound belongs to the class.
// A script text prints the lower bound, and what it leaves behind its specifier becomes
// the format of the upper bound.
std::wstring pzAxisTickMarkLabels::formatHistogramLabel(std::int32_t index, std::int32_t formatIndex,
                                                        bool includeEnds, bool moveHigher) const {
    // With ends included, the labels run one ahead of the bounds, so j, the lower bound's index,
    // is index - 1. Take bounds 0, 10, 20 and the closing 30, so m is 4: label 0 is the open class
    // at 0, label 1 runs from 0 to 10, label 2 from 10 to 20, and label 3 is the open class at 20.
    const auto m = static_cast<std::int32_t>(mValuesUC.size());
    const std::int32_t j = includeEnds ? index - 1 : index;
    const auto at = [this](std::int32_t i) { return mValuesUC[static_cast<std::size_t>(i)]; };
    const bool scripted = !mFormats.empty();
    const std::wstring f = scripted ? getNthFormat(formatIndex) : std::wstring();
    pzFormatNumber numbers = makeNumberFormat(mUserSettings);
    const auto print = [this](double v, const std::wstring& format) {
        return makeNumberFormat(mUserSettings).toString(v, format);
    };
    const auto range = [](std::size_t n) { return std::wstring(1, kRangeCharacters[n]); };
    if (index == 0 && includeEnds && m >= 1) {
        if (scripted)
            return print(at(0), f);
        return range(moveHigher ? 0 : 1) + print(at(0), bracketed(numbers.find(at(0))));
    }
    // The open upper class prints the last but one bound, because the last one merely closes the
    // list and never shows in a text here.
    if (index == m - 1 && includeEnds && m >= 2) {
        if (scripted)
            return print(at(m - 2), f);
        return range(moveHigher ? 6 : 7) + print(at(m - 2), bracketed(numbers.find(at(m - 2))));
    }
    // Both j and j + 1 must be bounds; this also covers an empty list, which the two cases above
    // let through.
    if (j < 0 || j + 1 >= m)
        return L"";
    // The inner call must come first: it consumes the first specifier and returns a text that
    // still holds the second. A script text of specifier, " to ", specifier becomes "10 to " plus
    // specifier, and then "10 to 20".
    if (scripted)
        return print(at(j + 1), print(at(j), f));
    // One format is found for both bounds, so the two numbers of a range are written alike.
    const std::wstring bounds = bracketed(numbers.find(std::vector<double>{at(j), at(j + 1)}));
    // Opening and closing characters are picked by the same flag, 2 with 4 or 3 with 5. Mixing the
    // pairs would let two neighbouring classes both claim, or both refuse, the bound they share.
    return range(moveHigher ? 2 : 3) + print(at(j), bounds) + L"," + print(at(j + 1), bounds) +
           range(moveHigher ? 4 : 5);
}
