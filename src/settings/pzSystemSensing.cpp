/*
 * Asks the Mac system for its version, number separators and date names, and answers with plain
 * copies, so that no caller holds a system handle. Each query gives an empty optional when the
 * system has no answer, which leaves the fallback to the caller. applyLocalNames builds on
 * longDateNames and overwrites the caller's lists only when that query succeeds.
 */
#include "settings/pzSystemSensing.h"

#include "macos/Gestalt.h"
#include "macos/IntlResources.h"

#include <algorithm>
#include <cstring>

namespace pzSystemSensing {

namespace {

// Holds a resource handle and releases it.
class Resource {
public:
    explicit Resource(SInt16 id) : mHandle(GetIntlResource(id)) {}
    ~Resource() {
        if (mHandle != nullptr) {
            ReleaseResource(mHandle);
        }
    }
    // A copy would release the same handle a second time.
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    bool isPresent() const { return mHandle != nullptr && *mHandle != nullptr; }
    // Follows the handle without a test, so isPresent must have answered true before. The pointer
    // is fetched anew on each call because the block behind a handle can move.
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(*mHandle); }

private:
    Handle mHandle;
};

// The system's text encoding gives every byte the character of the same code, so a
// separator above 127 (a non-breaking space) keeps its meaning.
wchar_t widen(unsigned char byte) {
    return static_cast<wchar_t>(byte);
}

PascalName slotAt(const unsigned char* record, std::size_t offset) {
    PascalName name{};
    std::memcpy(name.data(), record + offset, name.size());
    // The first byte is the length. A value of 200 is cut to 15, so that a reader going by it
    // stays within the 16-byte array.
    name[0] = std::min<unsigned char>(name[0], static_cast<unsigned char>(name.size() - 1));
    return name;
}

} // namespace

std::optional<std::int32_t> systemVersion() {
    SInt32 version = 0;
    if (Gestalt(gestaltSystemVersion, &version) != noErr) {
        return std::nullopt;
    }
    return version;
}

std::optional<NumberSeparators> numberSeparators() {
    const Resource resource(0);
    if (!resource.isPresent()) {
        return std::nullopt;
    }
    return NumberSeparators{widen(resource.bytes()[kIntl0DecimalPointOffset]),
                            widen(resource.bytes()[kIntl0ThousandsSeparatorOffset])};
}

std::optional<LongDateNames> longDateNames() {
    const Resource resource(1);
    if (!resource.isPresent()) {
        return std::nullopt;
    }
    // The record is copied whole before it is read, as the resource may move.
    std::array<unsigned char, kIntl1RecordSize> record{};
    std::memcpy(record.data(), resource.bytes(), record.size());
    LongDateNames names{};
    for (std::size_t i = 0; i < names.weekdays.size(); ++i) {
        names.weekdays[i] = slotAt(record.data(), kIntl1DaysOffset + i * kIntl1SlotSize);
    }
    for (std::size_t i = 0; i < names.months.size(); ++i) {
        names.months[i] = slotAt(record.data(), kIntl1MonthsOffset + i * kIntl1SlotSize);
    }
    names.abbreviationLength = record[kIntl1AbbreviationLengthOffset];
    return names;
}

void applyLocalNames(pzDateTimeDefaults::NameLists& names, std::wstring (*toWide)(const unsigned char*)) {
    // Without the resource the lists stay as the caller filled them, so any defaults must be in
    // place before the call.
    const auto local = longDateNames();
    if (!local) {
        return;
    }
    const auto apply = [&](const auto& slots, std::vector<std::wstring>& longNames,
                           std::vector<std::wstring>& shortNames) {
        longNames.resize(slots.size());
        shortNames.resize(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            longNames[i] = toWide(slots[i].data());
            // With an abbreviation length of 3, "Sunday" becomes "Sun"; a length beyond the name
            // gives the whole name.
            shortNames[i] = longNames[i].substr(0, std::min<std::size_t>(local->abbreviationLength, longNames[i].size()));
        }
    };
    apply(local->weekdays, names.weekdays, names.shortWeekdays);
    apply(local->months, names.months, names.shortMonths);
}

} // namespace pzSystemSensing
