#pragma once

#include "macos/MacTypes.h"

#include <cstddef>

using Handle = char**;

// Layout of the international resources the kernel reads: the number format (resource 0)
// starts with the decimal point and the thousands separator; the long-date resource
// (resource 1) holds 7 day names (Sunday first) and 12 month names as length-prefixed
// strings in 16-byte slots, and the abbreviation length.
constexpr std::size_t kIntl0DecimalPointOffset = 0;
constexpr std::size_t kIntl0ThousandsSeparatorOffset = 1;
constexpr std::size_t kIntl0RecordSize = 32;
constexpr std::size_t kIntl1DaysOffset = 0;
constexpr std::size_t kIntl1MonthsOffset = 112;
constexpr std::size_t kIntl1SlotSize = 16;            // one length byte and at most 15 characters
constexpr std::size_t kIntl1AbbreviationLengthOffset = 307;
constexpr std::size_t kIntl1RecordSize = 332;

// Stand-in for the Carbon international resources, answered from the C locale: "." as
// the decimal point, no thousands separator, the English day and month names and an
// abbreviation length of 3. Every name fits its slot. Each call hands out a new handle;
// ReleaseResource frees it. An id other than 0 or 1 gives a null handle.
Handle GetIntlResource(SInt16 theID);
void ReleaseResource(Handle resource);

// Not a Carbon call: the record that GetIntlResource answers for an id from now on (its
// bytes are copied); a null pointer makes the resource absent.
void SetIntlResourceForTesting(SInt16 theID, const unsigned char* record, std::size_t size);
// Not a Carbon call: back to the records of the C locale.
void ResetIntlResourcesForTesting();
