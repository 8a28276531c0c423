/*
 * Starts the date-time settings with no component chosen and writes their state as text. The
 * output shows the stored ids, not the fallbacks the getters would answer, and leaves out the
 * month and weekday names.
 */
#include "settings/pzSettingsFormatDateTime.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

using namespace pzDateTimeDefaults;

// mNames has no initialiser here, so it starts as its own default constructor leaves it.
pzSettingsFormatDateTime::pzSettingsFormatDateTime() : mIds(kAllUndefined), mWeekStartIndex(kDefaultWeekStartIndex) {}

pzSettingsFormatDateTime::pzSettingsFormatDateTime(const pzSettingsFormatDateTime& other) = default;

pzSettingsFormatDateTime& pzSettingsFormatDateTime::operator=(const pzSettingsFormatDateTime& other) = default;

pzSettingsFormatDateTime::~pzSettingsFormatDateTime() = default;

pzString pzSettingsFormatDateTime::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                             std::int32_t level, const pzString& path) const {
    // Both callbacks capture this label by reference, so it is declared outside them and outlives
    // the call to write().
    const pzString sInt(L"tSInt");
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsFormatDateTime.cpp",
        [&sInt](const pzSerialize& out, pzStreamStringOut& stream) {
            out.addConstant(stream, sInt, pzString(L"kDefaultWeekStartIndex"), kDefaultWeekStartIndex);
        },
        [this, &sInt](const pzSerialize& out, pzStreamStringOut& stream) {
            // The first nine names must follow the order of the Component values that index mIds,
            // and the week start comes last. The loop uses kNumOfComponents as its bound and the
            // final call uses it as an index.
            const auto names = pzSettingsSerialize::padded(
                {L"mDateOrderID", L"mDateSeparatorID", L"mTimeSeparatorID", L"mYearFormatID", L"mMonthFormatID",
                 L"mDayFormatID", L"mHourFormatID", L"mMinuteFormatID", L"mSecondFormatID", L"mWeekStartIndex"});
            for (std::size_t i = 0; i < kNumOfComponents; ++i) {
                out.addVariable(stream, sInt, names[i], static_cast<std::int32_t>(mIds[i]));
            }
            out.addVariable(stream, sInt, names[kNumOfComponents], mWeekStartIndex);
        });
}

} // namespace Trelvin
