/*
 * Keeps one moment in up to two forms, a stored number and eight components, and converts between
 * them on demand. The setters write one form and clear the other together with its flag; the
 * readers call ensureValue or ensureComponents first, which fill the missing form from the one
 * that is there and keep both. Const methods cannot store a conversion, so they use peekValue.
 * Arithmetic runs on the number and ends in setValue, so the components and their time zone are
 * dropped by it.
 */
#include "values/pzDateTime.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "values/pzFormatDateTime.h"
#include "values/pzStringOLD.h"

#include "values/pzLocalClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr auto kComponentCount = static_cast<std::size_t>(pzDateTime::kMaxNumOfComponents);
constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr double kStoredUnit = 1e-8;   // one millisecond in the stored form

// The fraction of a large day number is only near a multiple of 1e-8: around day 2451545
// neighbouring doubles lie about 4.7e-10 apart. Rounding instead of truncating gets back the whole
// count, so 0.432 is read as 43200000, which is 12:00.
std::int64_t timeOfDayMilliseconds(double value) {
    return static_cast<std::int64_t>(std::llround(Trelvin::pzMath::frac(value) / kStoredUnit));
}

// A day number plus a time of day in milliseconds, with whole days carried over.
double storedValue(double days, std::int64_t milliseconds) {
    // Division truncates toward zero, so a negative total is rounded up in size before the sign is
    // put back; rest then stays within 0 to 86399999. For -1800000 the carry is -1 and rest is
    // 84600000, which gives 23:30 on the day before, stored as days - 1 + 0.846.
    const std::int64_t carried = milliseconds >= 0 ? milliseconds / kMillisecondsPerDay
                                                   : -((-milliseconds + kMillisecondsPerDay - 1) / kMillisecondsPerDay);
    const std::int64_t rest = milliseconds - carried * kMillisecondsPerDay;
    return (days + static_cast<double>(carried)) + static_cast<double>(rest) * kStoredUnit;
}

} // namespace

pzDateTime::pzDateTime() : mClassName(kClassName), mComponents(kComponentCount, 0) {}

pzDateTime::pzDateTime(std::int16_t mode) : pzDateTime() {
    if (mode == kNow)
        setNow();
}

pzDateTime::pzDateTime(const pzDateTime& other)
    : pzPrimitive(other),
      mClassName(kClassName),
      mComponents(other.mComponents),
      mHasComponents(other.mHasComponents),
      mValue(other.mValue),
      mHasValue(other.mHasValue) {}

pzDateTime::pzDateTime(const pzDateTime* other) : pzDateTime() {
    set(other);
}

pzDateTime::pzDateTime(const Components& components) : pzDateTime() {
    setComponents(components);
}

pzDateTime::pzDateTime(double value) : pzDateTime() {
    setValue(value);
}

pzDateTime::pzDateTime(std::int16_t year, std::int16_t month, std::int16_t day) : pzDateTime() {
    setDate(year, month, day);
}

pzDateTime::pzDateTime(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                       std::int16_t minute, std::int16_t second)
    : pzDateTime() {
    setComponents(Components{year, month, day, hour, minute, second, 0, 0});
}

// The formatter built from the settings is copied and dropped again by setDefaults, so
// the value ends as a default moment without a formatter; the settings are not kept.
pzDateTime::pzDateTime(const pzFormatSettings* settings) : pzDateTime() {
    if (settings != nullptr) {
        const pzFormatDateTime format(settings);
        setFormat(&format);
    }
    setDefaults();
}

pzDateTime::~pzDateTime() = default;

pzDateTime& pzDateTime::operator=(const pzDateTime& other) {
    mComponents = other.mComponents;
    mHasComponents = other.mHasComponents;
    mValue = other.mValue;
    mHasValue = other.mHasValue;
    return *this;
}

// Reading can change the outcome, since getValue and getComponents fill the missing form and set
// its flag: of two equal objects, one that has been read may no longer equal the other. isEqual
// compares the moment itself.
bool pzDateTime::operator==(const pzDateTime& other) const {
    return mComponents == other.mComponents && mHasComponents == other.mHasComponents &&
           mValue == other.mValue && mHasValue == other.mHasValue;
}

// --- typed-value interface -------------------------------------------------------------

std::int16_t pzDateTime::getID() const { return kDateTime; }
std::int32_t pzDateTime::getNumOfItems() const { return 1; }
std::int16_t pzDateTime::toShort() const { return 0; }
std::int32_t pzDateTime::toLong() const { return 0; }
float pzDateTime::toFloat() const { return 0.0f; }
double pzDateTime::toDouble() const { return 0.0; }
std::wstring pzDateTime::toStringNth(std::int32_t index) const { return index == 0 ? toString() : std::wstring(); }
std::int16_t pzDateTime::toShortNth(std::int32_t) const { return 0; }
std::int32_t pzDateTime::toLongNth(std::int32_t) const { return 0; }
float pzDateTime::toFloatNth(std::int32_t) const { return 0.0f; }
double pzDateTime::toDoubleNth(std::int32_t) const { return 0.0; }

double pzDateTime::peekValue() const {
    return mHasValue ? mValue : componentsToValue(mComponents);
}

// With a formatter the value is printed, without one the components are preferred.
std::wstring pzDateTime::toString() const {
    if (!mHasValue && !mHasComponents)
        return std::wstring();
    if (hasFormat())
        return formatValue(peekValue());
    if (mHasComponents)
        return pzStringOLD::toString(mComponents);
    return pzStringOLD::toString(mValue);
}

void pzDateTime::setDefaults() {
    pzPrimitive::setDefaults();
    mComponents.assign(kComponentCount, 0);
    mHasComponents = false;
    mValue = 0.0;
    mHasValue = false;
}

void pzDateTime::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] {
        pzLogFile::write(L"std::vector<short> components: ", mComponents);
        pzLogFile::write(L"double value:       ", mValue);
        pzLogFile::write(L"bool hasComponents: ", mHasComponents);
        pzLogFile::write(L"bool hasValue:      ", mHasValue);
    });
    pzPrimitive::dump(level, path);
}

void pzDateTime::set(const pzDateTime* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The assignment below leaves the formatter alone, so it is passed on separately; when other
    // has none, the one already here stays.
    if (other->hasFormat())
        setFormat(other->getFormat());
    *this = *other;
}

// --- one representation ------------------------------------------------------------------

void pzDateTime::setValue(double value) {
    mValue = value;
    mHasValue = true;
    mComponents.assign(kComponentCount, 0);
    mHasComponents = false;
}

void pzDateTime::setComponents(const Components& components) {
    // Shorter input is padded with zeros and longer input is cut. This keeps mComponents at eight
    // elements, which getNthComponent relies on when it indexes.
    mComponents.assign(kComponentCount, 0);
    std::copy_n(components.begin(), std::min(components.size(), kComponentCount), mComponents.begin());
    mHasComponents = true;
    mValue = 0.0;
    mHasValue = false;
}

void pzDateTime::setDate(std::int16_t year, std::int16_t month, std::int16_t day) {
    setComponents(Components{year, month, day, 0, 0, 0, 0, 0});
}

// With year, month and day at 0 the conversion yields no day number, so 12:30:00 becomes the value
// 0.45.
void pzDateTime::setTime(std::int16_t hour, std::int16_t minute, std::int16_t second) {
    setComponents(Components{0, 0, 0, hour, minute, second, 0, 0});
}

void pzDateTime::setNow() {
    const pzLocalClockReading now = pzReadLocalClock();
    setComponents(Components{now.year, now.month, now.day, now.hour, now.minute, now.second, 0, 0});
}

// Converts whatever mValue holds, without looking at mHasValue. On a moment set from components
// alone mValue is 0.0 and the components would be overwritten with zeros, so the readers go
// through ensureComponents, which checks its flag first.
void pzDateTime::valueToComponents() {
    valueToComponents(mValue, mComponents);
    mHasComponents = true;
}

void pzDateTime::componentsToValue() {
    mValue = componentsToValue(mComponents);
    mHasValue = true;
}

void pzDateTime::ensureValue() {
    if (!mHasValue)
        componentsToValue();
}

void pzDateTime::ensureComponents() {
    if (!mHasComponents)
        valueToComponents();
}

// --- reading -------------------------------------------------------------------------------

double pzDateTime::getValue() {
    ensureValue();
    return mValue;
}

double pzDateTime::getDateValue() { return Trelvin::pzMath::integ(getValue()); }
double pzDateTime::getTimeValue() { return Trelvin::pzMath::frac(getValue()); }

// The caller sizes out beforehand: only as many components as it has room for are copied, and an
// empty out receives none.
void pzDateTime::getComponents(Components& out) {
    ensureComponents();
    std::copy_n(mComponents.begin(), std::min(out.size(), kComponentCount), out.begin());
}

std::int16_t pzDateTime::getNthComponent(std::int32_t n) {
    if (n < 0 || n >= kMaxNumOfComponents)
        return 0;
    ensureComponents();
    return mComponents[static_cast<std::size_t>(n)];
}

std::int16_t pzDateTime::getYear() { return getNthComponent(0); }
std::int16_t pzDateTime::getMonth() { return getNthComponent(1); }
std::int16_t pzDateTime::getDay() { return getNthComponent(2); }
std::int16_t pzDateTime::getHour() { return getNthComponent(3); }
std::int16_t pzDateTime::getMinute() { return getNthComponent(4); }
std::int16_t pzDateTime::getSecond() { return getNthComponent(5); }
std::int16_t pzDateTime::getMilliSecond() { return getNthComponent(6); }
std::int16_t pzDateTime::getTimeZone() { return getNthComponent(7); }

// A held value of 1.0 (24:00 without a date) counts as a date here.
bool pzDateTime::hasDateComponent() {
    if (mHasValue)
        return Trelvin::pzMath::integ(mValue) > std::numeric_limits<double>::epsilon();
    return mComponents[0] != 0 || mComponents[1] != 0 || mComponents[2] != 0;
}

bool pzDateTime::hasTimeComponent() {
    // Midnight has a zero fraction and so counts as no time when a value is held. The static test
    // by value differs for 0.0 and 1.0, which it takes for times.
    if (mHasValue)
        return Trelvin::pzMath::frac(mValue) > std::numeric_limits<double>::epsilon();
    return hasTimeComponent(mComponents);
}

bool pzDateTime::isEqual(const Components& components) {
    ensureComponents();
    return isEqual(mComponents, components);
}

bool pzDateTime::isEqual(pzDateTime& other) {
    ensureComponents();
    other.ensureComponents();
    return isEqual(mComponents, other.mComponents);
}

// Going through components makes this a comparison by whole milliseconds, not by the bits of the
// double. The converted value has time zone 0, so a moment held with another zone is not equal to
// it.
bool pzDateTime::isEqual(double value) {
    Components other(kComponentCount, 0);
    valueToComponents(value, other);
    return isEqual(other);
}

// --- arithmetic -----------------------------------------------------------------------------

// Computed in 64 bits, so a duration of many hours cannot wrap around.
void pzDateTime::addTime(std::int16_t hours, std::int16_t minutes, std::int16_t seconds,
                         std::int16_t milliseconds) {
    const double value = getValue();
    // Example: 23:00 is 82800000, and adding 2 hours gives 90000000. storedValue carries one day
    // and keeps 3600000, so 2451545.828 becomes 2451546.036.
    const std::int64_t total = timeOfDayMilliseconds(value) + std::int64_t{hours} * 3600000 +
                               std::int64_t{minutes} * 60000 + std::int64_t{seconds} * 1000 + milliseconds;
    setValue(storedValue(Trelvin::pzMath::integ(value), total));
}

void pzDateTime::addDate(std::int16_t year, std::int16_t month, std::int16_t day) {
    // The sum takes in a full day number, not a shift by years and months: on a time-only value
    // such as 0.45 it yields that date at 12:30.
    const double value = getValue();
    setValue(value + static_cast<double>(getJulianDays(year, month, day)));
}

void pzDateTime::addDateTime(const Components& components) {
    // Fewer than eight components leave the moment unchanged.
    if (components.size() < kComponentCount)
        return;
    const double value = getValue();
    const double days = Trelvin::pzMath::integ(value) +
                        static_cast<double>(getJulianDays(components[0], components[1], components[2]));
    // The two times are added as integers before the sum becomes a fraction, because a day ends at
    // 0.864 and not at 1.0: adding the fractions directly would not carry into the date.
    const std::int64_t total = timeOfDayMilliseconds(value) +
                               getMilliSeconds(components[3], components[4], components[5], components[6]);
    setValue(storedValue(days, total));
}
