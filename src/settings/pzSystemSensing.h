#pragma once

#include "settings/pzDateTimeDefaults.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the system settings of both generations ask the Mac system: its version and its
// international resources (number separators, day and month names). Every call asks anew.
namespace pzSystemSensing {

// The system version in binary-coded decimal (0x1039 for 10.3.9), when the system tells it.
std::optional<std::int32_t> systemVersion();

// The first two bytes of the number-format resource, as characters of the system's encoding.
struct NumberSeparators {
    wchar_t decimalPoint;
    wchar_t thousandsSeparator;
};
std::optional<NumberSeparators> numberSeparators();

// A length-prefixed name of the long-date resource, its length cut to its 15-byte slot.
using PascalName = std::array<unsigned char, 16>;

struct LongDateNames {
    std::array<PascalName, 7> weekdays;   // Sunday first
    std::array<PascalName, 12> months;
    std::uint8_t abbreviationLength;
};
std::optional<LongDateNames> longDateNames();

// Replaces the names by the local names of the long-date resource, when the system has
// one; each short name is the first abbreviation-length characters of its long name.
void applyLocalNames(pzDateTimeDefaults::NameLists& names, std::wstring (*toWide)(const unsigned char*));

} // namespace pzSystemSensing
