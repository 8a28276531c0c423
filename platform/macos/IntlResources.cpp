/*
 * Answers resource requests with records built from the C locale, unless an override is stored for
 * the id. Each request builds its own copy of the record and keeps it in a static map keyed by the
 * handle, so changing or clearing overrides leaves handles already given out untouched. The maps
 * have no lock.
 */
#include "macos/IntlResources.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Record = std::vector<unsigned char>;

// Puts a length-prefixed name into its slot, cut to the slot's 15 characters.
void putName(Record& record, std::size_t offset, const char* name) {
    // One byte of the slot goes to the length: "Wednesday" is stored as 9 and its nine letters,
    // the rest staying zero.
    const std::size_t length = std::min(std::strlen(name), kIntl1SlotSize - 1);
    record[offset] = static_cast<unsigned char>(length);
    std::memcpy(record.data() + offset + 1, name, length);
}

Record numberFormatOfCLocale() {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    Record record(kIntl0RecordSize, 0);
    record[kIntl0DecimalPointOffset] = static_cast<unsigned char>(nl_langinfo_l(RADIXCHAR, c)[0]);
    record[kIntl0ThousandsSeparatorOffset] = static_cast<unsigned char>(nl_langinfo_l(THOUSEP, c)[0]);
    freelocale(c);
    return record;
}

Record longDateOfCLocale() {
    static constexpr nl_item kDays[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static constexpr nl_item kMonths[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                          MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    Record record(kIntl1RecordSize, 0);
    for (std::size_t i = 0; i < std::size(kDays); ++i) {
        putName(record, kIntl1DaysOffset + i * kIntl1SlotSize, nl_langinfo_l(kDays[i], c));
    }
    for (std::size_t i = 0; i < std::size(kMonths); ++i) {
        // The last month, i = 11, starts at 112 + 11 * 16 = 288 and ends before 304, clear of the
        // abbreviation length at 307.
        putName(record, kIntl1MonthsOffset + i * kIntl1SlotSize, nl_langinfo_l(kMonths[i], c));
    }
    record[kIntl1AbbreviationLengthOffset] = 3;
    freelocale(c);
    return record;
}

// The records answered per id; an empty optional is an absent resource.
std::map<SInt16, std::optional<Record>>& overrides() {
    static std::map<SInt16, std::optional<Record>> records;
    return records;
}

// A handed-out handle: the master pointer and the bytes it points to.
struct HandleBlock {
    Record bytes;
    char* master = nullptr;
};

std::map<Handle, std::unique_ptr<HandleBlock>>& handles() {
    static std::map<Handle, std::unique_ptr<HandleBlock>> blocks;
    return blocks;
}

} // namespace

Handle GetIntlResource(SInt16 theID) {
    std::optional<Record> record;
    // A stored entry wins even when its optional is empty, which is how ids 0 and 1 can be made
    // absent.
    if (const auto found = overrides().find(theID); found != overrides().end()) {
        record = found->second;
    } else if (theID == 0) {
        record = numberFormatOfCLocale();
    } else if (theID == 1) {
        record = longDateOfCLocale();
    }
    if (!record) {
        return nullptr;
    }
    // A short record is padded with zeros, so that a reader of the full layout stays inside it.
    const std::size_t fullSize = theID == 1 ? kIntl1RecordSize : kIntl0RecordSize;
    // A longer record keeps its size.
    if (record->size() < fullSize) {
        record->resize(fullSize, 0);
    }
    auto block = std::make_unique<HandleBlock>();
    block->bytes = std::move(*record);
    block->master = reinterpret_cast<char*>(block->bytes.data());
    // The handle is the address of a member of the heap block, so moving the unique_ptr into the
    // map leaves it valid. The bytes must not be resized from here on, or master would dangle.
    Handle handle = &block->master;
    handles()[handle] = std::move(block);
    return handle;
}

void ReleaseResource(Handle resource) {
    // Frees the block and its bytes together; a handle not in the map, null included, is ignored.
    handles().erase(resource);
}

void SetIntlResourceForTesting(SInt16 theID, const unsigned char* record, std::size_t size) {
    // A non-null record of size 0 is present but empty, and is read back as all zeros.
    overrides()[theID] = record != nullptr ? std::optional<Record>(Record(record, record + size)) : std::nullopt;
}

void ResetIntlResourcesForTesting() {
    overrides().clear();
}
