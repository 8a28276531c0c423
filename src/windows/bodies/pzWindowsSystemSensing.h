#pragma once

#include "settings/pzDateTimeDefaults.h"

#include <cstdint>
#include <optional>
#include <string>

// What the system settings of both generations ask Windows: the version (an id of the
// settings' version table and a product text) and the user locale's separators and names.
// Every call asks anew.
namespace pzWindowsSystemSensing {

struct Version {
    std::int16_t id = 0;          // 0 for a version the table does not know
    std::wstring text;            // empty for a version the table does not know
    bool isNewerNT = false;       // an NT system newer than every row of the table
};

// The version from the extended record, else from the basic one; none when both fail.
std::optional<Version> version();

// The first character of a locale text (LOCALE_SDECIMAL, LOCALE_STHOUSAND); none when the
// query fails or the text is empty.
std::optional<wchar_t> firstCharacter(std::uint32_t type);

// Replaces the names by the user locale's, Sunday first; a name whose query fails keeps
// the name it had.
void applyLocalNames(pzDateTimeDefaults::NameLists& names);

// The directory separator of Windows paths.
constexpr wchar_t kDirectorySeparator = L'\\';

} // namespace pzWindowsSystemSensing
