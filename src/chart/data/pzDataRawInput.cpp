/*
 * Keeps what the script passes in its data calls until the chart series are built from it.
 * assign() sends each call to a method that replaces one list: texts, data types, limits or series
 * flags. setUp() then works out from the texts and the scan direction how many value series and
 * chart series there are, so it has to run after the calls. The getNth methods answer by raw
 * series index; types and limits repeat when their list is shorter than the data, series flags do
 * not.
 */
#include "chart/data/pzDataRawInput.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzFormatDateTime.h"
#include "values/pzStringOLD.h"

#include <new>
#include <typeinfo>

using Trelvin::pzDataConstants;

namespace {

// Gives locations such as "pzDataRawInput/assignData/1".
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataRawInput::kClassName) + site;
}

} // namespace

// The settings pointer is set before the body runs, which setDefaults() relies on to read the date
// order.
pzDataRawInput::pzDataRawInput(const pzUserSettings* userSettings) : mUserSettings(userSettings) {
    if (!isError())
        setDefaults();
}

// Starts with no settings, so copying from null leaves a valid null pointer, which the other
// methods test for.
pzDataRawInput::pzDataRawInput(const pzDataRawInput* other) : mUserSettings(nullptr) {
    set(other);
}

pzDataRawInput::~pzDataRawInput() = default;

void pzDataRawInput::setDefaults() {
    const pzFormatSettings* format = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    // A date order from the user's settings is taken over only if one is defined; otherwise the
    // order stays undefined.
    mDateOrderID = format != nullptr && format->isDateOrderDefined() ? format->getDateOrderID()
                                                                      : pzFormatDateTime::kUndefined;
    mNumOfChartSeries = 0;
    mNumOfValueSeries = 0;
    mScanDirection = kScanDirectionXXYY;
    mElementSeparator = pzDataConstants::kElementSeparator;
    mRawDataSeries.clear();
    mDataTypes.clear();
    mLowerLimits.clear();
    mUpperLimits.clear();
    mSeriesFlags.clear();
}

void pzDataRawInput::set(const pzDataRawInput* other) {
    // Null or the object itself changes nothing.
    if (other == nullptr || other == this)
        return;
    // Both objects then point to the same settings, which neither of them owns.
    mUserSettings = other->mUserSettings;
    mElementSeparator = other->mElementSeparator;
    mDateOrderID = other->mDateOrderID;
    mScanDirection = other->mScanDirection;
    mNumOfChartSeries = other->mNumOfChartSeries;
    mNumOfValueSeries = other->mNumOfValueSeries;
}

// Does nothing if there is no error object to fill. A function of this name in the derived class
// hides the base class's, so the two-argument calls below name pzErrorOwner in full.
void pzDataRawInput::setError(std::int16_t code, const std::wstring& fnName, const std::wstring& scriptPart,
                              const std::wstring& location) {
    if (pzError* error = getOwnError())
        error->set(code, std::int32_t{-1}, fnName, scriptPart, location);
}

// ---- script calls --------------------------------------------------------------------

void pzDataRawInput::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // A call with any other function index is ignored without an error.
    switch (call->getFnIndex()) {
    case pzFunction::kChartData: assignData(call); break;
    case pzFunction::kChartDataLowerLimits: assignLowerLimits(call); break;
    case pzFunction::kChartDataOptions: assignOptions(call); break;
    case pzFunction::kChartDataTypes: assignDataTypes(call); break;
    case pzFunction::kChartDataUpperLimits: assignUpperLimits(call); break;
    default: break;
    }
}

// A long data list comes as a text of one byte a character, which is taken over; the data
// the script checked is ASCII, so it is UTF-8 as it stands.
void pzDataRawInput::assignData(pzAssign* call) {
    // A second data call replaces the first instead of adding to it.
    mRawDataSeries.clear();
    try {
        // Arguments before the offset are not data, so the first raw series comes from the
        // argument at the offset.
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i) {
            std::string text;
            // On success the text has been moved out of the call, so this argument cannot be read
            // a second time. Otherwise the wide string is converted and appended to the still
            // empty text.
            if (call->takeLatin1String(i, text))
                text = pzStringOLD::latin1ToUTF8(std::move(text));
            else
                pzStringOLD::appendAsUTF8(call->getString(i, std::wstring()), text);
            // An empty argument adds an empty text too, so the series after it keep their numbers.
            mRawDataSeries.push_back(std::move(text));
        }
    } catch (const std::bad_alloc&) {
        // Texts stored before memory ran out stay in the list; the error is what tells the caller
        // that the data is incomplete.
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/assignData/1"));
    }
}

void pzDataRawInput::assignDataTypes(pzAssign* call) {
    mDataTypes.clear();
    try {
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i)
            mDataTypes.push_back(call->getShort(i, pzDataConstants::kDefaultDataType));
    } catch (const std::bad_alloc&) {
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/assignDataTypes/1"));
    }
}

void pzDataRawInput::assignLowerLimits(pzAssign* call) {
    mLowerLimits.clear();
    try {
        // An argument that is left out becomes the negative default limit, which keeps the limits
        // after it on their own series.
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i)
            mLowerLimits.push_back(call->getDouble(i, -pzDataConstants::kDefaultNumberLimit));
    } catch (const std::bad_alloc&) {
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/assignLowerLimits/1"));
    }
}

void pzDataRawInput::assignUpperLimits(pzAssign* call) {
    mUpperLimits.clear();
    try {
        for (std::int32_t i = call->getArgumentOffset(); i < call->getNumOfArguments(); ++i)
            mUpperLimits.push_back(call->getDouble(i, pzDataConstants::kDefaultNumberLimit));
    } catch (const std::bad_alloc&) {
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/assignUpperLimits/1"));
    }
}

void pzDataRawInput::assignOptions(pzAssign* call) {
    mSeriesFlags.clear();
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    // The first argument is the scan direction and is set before the early return below, so it
    // takes effect even without flags. The arguments after it are series flags, the first of them
    // for raw series 0.
    mScanDirection = call->getShort(o, kScanDirectionXXYY);
    // With no flags given the list stays empty and getNthSeriesFlag() answers the default for each
    // series.
    if (call->isEmpty(o + 1) || n <= o + 1)
        return;
    try {
        for (std::int32_t i = o + 1; i < n; ++i)
            mSeriesFlags.push_back(call->getShort(i, pzDataConstants::kDefaultSeriesFlag));
    } catch (const std::bad_alloc&) {
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/assignOptions/1"));
    }
}

// ---- set-up and queries --------------------------------------------------------------

bool pzDataRawInput::isXYXY() const {
    // Only this one value selects rows of points; any other number the script gives is treated as
    // one text per value series.
    return mScanDirection == kScanDirectionXYXY;
}

void pzDataRawInput::setUp(const pzBaseChartParameters* parameters) {
    // At least 1, so the division below cannot be by zero, even without parameters.
    const std::int32_t p = parameters != nullptr ? Trelvin::pzMath::max(parameters->getMinNumOfDataSeries(), 1) : 1;
    if (isXYXY()) {
        // Here each text is a row across all value series, so the widest row sets their number:
        // rows with 1 and 3 separators give 4.
        mNumOfValueSeries = 0;
        for (const std::string& row : mRawDataSeries)
            if (!row.empty())
                mNumOfValueSeries = Trelvin::pzMath::max(mNumOfValueSeries, countSeparators(row) + 1);
    } else {
        mNumOfValueSeries = getNumOfRawDataSeries();
    }
    // Whole groups only: 5 value series with p = 2 make 2 chart series, and the fifth is not
    // counted.
    mNumOfChartSeries = mNumOfValueSeries / p;
    try {
        mDataTypes.assign(static_cast<std::size_t>(p), pzDataConstants::kUndefined);
    } catch (const std::bad_alloc&) {
        pzErrorOwner::setError(pzError::kOutOfMemory, at(L"/setUp/1"));
    }
}

// Passes the date order on to the user's settings. The month and day formats are changed only if
// dates are written with hyphens; with another separator they keep what the user chose.
void pzDataRawInput::updateFormatSettings() {
    pzFormatSettings* format = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    if (format == nullptr)
        return;
    format->setDateOrderID(mDateOrderID);
    if (format->getDateSeparatorID() == pzFormatDateTime::kDateSeparatorHyphen) {
        format->setMonthFormatID(pzFormatDateTime::kMM);
        format->setDayFormatID(pzFormatDateTime::kDD);
    }
}

std::wstring pzDataRawInput::getNthRawDataSeries(std::int32_t n) const {
    const std::string& text = rawText(n);
    std::wstring wide;
    // The length is passed along with the data, so the conversion does not depend on a closing
    // zero.
    pzStringOLD::convertUTF8ToUTF16(reinterpret_cast<const unsigned char*>(text.data()),
                                    static_cast<std::int32_t>(text.size()), wide,
                                    pzStringOLD::kUnicodeLenientConversion);
    return wide;
}

std::int32_t pzDataRawInput::getNthNumOfItems(std::int32_t n) const {
    const std::string& text = rawText(n);
    // A text without separators still holds one item, so only the empty text has to be caught to
    // answer 0.
    return text.empty() ? 0 : countSeparators(text) + 1;
}

std::int16_t pzDataRawInput::getNthDataType(std::int32_t n) const {
    if (mDataTypes.empty())
        return pzDataConstants::kUndefined;
    // Types repeat over the raw series: with 2 types, n = 5 uses entry 1. The cast turns a
    // negative n into a large number, so the remainder is still a valid index; the check above
    // rules out a remainder by zero.
    return mDataTypes[static_cast<std::uint32_t>(n) % mDataTypes.size()];
}

double pzDataRawInput::getNthLowerLimit(std::int32_t n) const {
    if (mLowerLimits.empty())
        return -pzDataConstants::kDefaultNumberLimit;
    // Limits repeat in the same way: with lower limits 0 and 10, raw series 0, 2 and 4 get 0, and
    // 1, 3 and 5 get 10.
    return mLowerLimits[static_cast<std::uint32_t>(n) % mLowerLimits.size()];
}

double pzDataRawInput::getNthUpperLimit(std::int32_t n) const {
    if (mUpperLimits.empty())
        return pzDataConstants::kDefaultNumberLimit;
    return mUpperLimits[static_cast<std::uint32_t>(n) % mUpperLimits.size()];
}

std::int16_t pzDataRawInput::getNthSeriesFlag(std::int32_t n) const {
    // Flags do not repeat: with 2 flags, n = 2 gets the default, where a type or limit would start
    // again at entry 0.
    if (n < 0 || static_cast<std::size_t>(n) >= mSeriesFlags.size())
        return pzDataConstants::kDefaultSeriesFlag;
    return mSeriesFlags[static_cast<std::size_t>(n)];
}

void pzDataRawInput::dump(std::int16_t level, const std::wstring& path) const {
    // The level drops by one on the way down to the error object, so level 1 writes this header
    // and passes 0 on.
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
