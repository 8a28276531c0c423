/*
 * Asks Windows for its version and for the separators and date names of the user's locale.
 * version() queries the system record and chooses by platform how it is turned into an ID and a
 * display text; on the NT line the edition comes from the record or, failing that, from the
 * registry. firstCharacter and applyLocalNames both read through localeText. Nothing is cached, so
 * each call asks the system again, and a failed query comes back as an empty optional or leaves
 * the caller's value in place.
 */
#include "windows/bodies/pzWindowsSystemSensing.h"

#include "settings/pzSystemSettings.h"

#include "windows/registry/WinReg.h"
#include "windows/system/WinNls.h"
#include "windows/system/WinVersion.h"

#include <array>
#include <string>

namespace pzWindowsSystemSensing {

namespace {

// What the version query told, from either record; the edition fields only from the
// extended one.
struct Record {
    OSVERSIONINFOEXW info{};
    // While this is false the product type and suite flags are just zeros and must not be read as
    // an edition.
    bool isExtended = false;
};

std::optional<Record> queryVersion() {
    Record record;
    // The system tells by this size which record it is to fill, so it must be set before the call;
    // one that does not know the extended record refuses it, and the basic one is tried next.
    record.info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record.info)) != 0) {
        record.isExtended = true;
        return record;
    }
    OSVERSIONINFOW basic{};
    basic.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    if (GetVersionExW(&basic) == 0)
        return std::nullopt;
    // The basic fields move into the extended layout so that the later steps read one record type;
    // isExtended stays false and sends ntVersion to the registry for the edition.
    record.info.dwMajorVersion = basic.dwMajorVersion;
    record.info.dwMinorVersion = basic.dwMinorVersion;
    record.info.dwBuildNumber = basic.dwBuildNumber;
    record.info.dwPlatformId = basic.dwPlatformId;
    std::copy(std::begin(basic.szCSDVersion), std::end(basic.szCSDVersion), std::begin(record.info.szCSDVersion));
    return record;
}

// A terminated UTF-16 text of a fixed field; a unit outside the field's end is never read.
template <std::size_t N>
std::wstring fieldText(const WCHAR (&field)[N]) {
    std::wstring text;
    for (std::size_t i = 0; i < N && field[i] != u'\0'; ++i)
        text.push_back(static_cast<wchar_t>(field[i]));
    return text;
}

struct NTRow {
    DWORD major;
    DWORD minor;
    std::int16_t id;
    const wchar_t* product;
};

// Both numbers must match exactly. A system found here does not get isNewerNT, so callers judge it
// by its ID alone.
constexpr NTRow kNTVersions[] = {
    {5, 2, pzSystemSettings::kWindowsServer2003, L"Windows Server 2003"},
    {5, 1, pzSystemSettings::kWindowsXP, L"Windows XP"},
    {5, 0, pzSystemSettings::kWindows2000, L"Windows 2000"},
    {4, 0, pzSystemSettings::kWindowsNT4, L"Windows NT"},
    {3, 51, pzSystemSettings::kWindowsNT351, L"Windows NT"},
};

// The edition an extended record tells by its product type and suite flags.
std::wstring editionOf(const OSVERSIONINFOEXW& info) {
    const DWORD major = info.dwMajorVersion;
    const auto has = [&](WORD suite) { return (info.wSuiteMask & suite) != 0; };
    if (info.wProductType == VER_NT_WORKSTATION) {
        if (major == 4)
            return L"Workstation";
        return has(VER_SUITE_PERSONAL) ? L"Home Edition" : L"Professional";
    }
    // Datacenter is tested before Enterprise, so a record that carries both flags is named by the
    // higher edition.
    if (major == 5 && info.dwMinorVersion == 2) {
        if (has(VER_SUITE_DATACENTER))
            return L"Datacenter Edition";
        if (has(VER_SUITE_ENTERPRISE))
            return L"Enterprise Edition";
        return has(VER_SUITE_BLADE) ? L"Web Edition" : L"Standard Edition";
    }
    if (major == 5) {
        if (has(VER_SUITE_DATACENTER))
            return L"Datacenter Server";
        return has(VER_SUITE_ENTERPRISE) ? L"Advanced Server" : L"Server";
    }
    return has(VER_SUITE_ENTERPRISE) ? L"Server, Enterprise Edition" : L"Server";
}

// Without the extended record the edition is the product type the machine's product options
// name in the registry; none when the key or the value is missing or not a string.
std::wstring editionFromRegistry() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return std::wstring();
    std::u16string productType;
    for (DWORD index = 0;; ++index) {
        std::array<WCHAR, 64> name{};
        std::array<BYTE, 160> data{};
        // Both lengths go in as the buffer's capacity and come back as the size used, so they are
        // set afresh for each value.
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataBytes = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LSTATUS status =
            RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &dataBytes);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;   // a value too long for the buffers is not the product type
        if (std::u16string(name.data(), nameLength) != u"ProductType")
            continue;
        // Joins two bytes, low one first, into a UTF-16 unit: 0x57 and 0x00 give W. The byte count
        // bounds the loop because a registry string may lack its terminator, and an odd last byte
        // is dropped.
        for (DWORD i = 0; i + 1 < dataBytes; i += 2) {
            const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
            if (unit == u'\0')
                break;
            productType.push_back(unit);
        }
        break;
    }
    RegCloseKey(key);
    if (productType == u"WINNT")
        return L"Workstation";
    if (productType == u"LANMANNT")
        return L"Server";
    // An unknown or missing product type gives the empty text, and ntVersion then leaves out the
    // edition with its space.
    return productType == u"SERVERNT" ? L"Advanced Server" : L"";
}

// Builds the text as product, edition, version number, service pack and build. An extended
// workstation record with the personal flag, version 5.1, Service Pack 2 and build 2600 gives
// "Windows XP Home Edition 5.1 Service Pack 2 (Build 2600)".
Version ntVersion(const Record& record) {
    const OSVERSIONINFOEXW& info = record.info;
    Version version;
    for (const NTRow& row : kNTVersions) {
        if (info.dwMajorVersion != row.major || info.dwMinorVersion != row.minor)
            continue;
        version.id = row.id;
        std::wstring text = row.product;
        const std::wstring edition = record.isExtended ? editionOf(info) : editionFromRegistry();
        if (!edition.empty())
            text += L" " + edition;
        text += L" " + std::to_wstring(info.dwMajorVersion) + L"." + std::to_wstring(info.dwMinorVersion);
        const std::wstring servicePack = fieldText(info.szCSDVersion);
        if (!servicePack.empty())
            text += L" " + servicePack;
        version.text = text + L" (Build " + std::to_wstring(info.dwBuildNumber & 0xFFFF) + L")";
        return version;
    }
    // Reached only without a matching row: 6.0 and 5.3 count as newer, 4.1 does not. ID and text
    // keep their defaults.
    version.isNewerNT = info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion > 2);
    return version;
}

Version windows9xVersion(const OSVERSIONINFOEXW& info) {
    // The release letter is the second character, after a leading space: " A" with version 4.10
    // means Windows 98 SE. An empty field gives no mark.
    const wchar_t mark = static_cast<wchar_t>(info.szCSDVersion[0] == u'\0' ? u'\0' : info.szCSDVersion[1]);
    Version version;
    if (info.dwMajorVersion != 4)
        return version;
    if (info.dwMinorVersion == 0) {
        const bool osr2 = mark == L'C' || mark == L'B';
        version.id = osr2 ? pzSystemSettings::kWindows95OSR2 : pzSystemSettings::kWindows95;
        version.text = osr2 ? L"Windows 95 OSR2" : L"Windows 95";
    } else if (info.dwMinorVersion == 10) {
        const bool secondEdition = mark == L'A';
        version.id = secondEdition ? pzSystemSettings::kWindows98SE : pzSystemSettings::kWindows98;
        version.text = secondEdition ? L"Windows 98 SE" : L"Windows 98";
    } else if (info.dwMinorVersion == 90) {
        version.id = pzSystemSettings::kWindowsME;
        version.text = L"Windows Millennium Edition";
    }
    return version;
}

// The locale text of one LCTYPE, in the 80-unit buffer the settings have always used.
std::optional<std::wstring> localeText(LCTYPE type) {
    std::array<WCHAR, 80> buffer{};
    // A text that does not fit with its terminator makes the call fail and counts as missing; it
    // is not cut short.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer.data(), static_cast<int>(buffer.size())) == 0)
        return std::nullopt;
    std::wstring text;
    for (const WCHAR unit : buffer) {
        if (unit == u'\0')
            break;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

// Replaces only an entry that exists and whose query succeeded; the list never grows, and other
// entries keep the name they had.
void replaceFrom(std::vector<std::wstring>& names, std::size_t index, LCTYPE type) {
    if (auto text = localeText(type); text && index < names.size())
        names[index] = std::move(*text);
}

} // namespace

std::optional<Version> version() {
    const auto record = queryVersion();
    if (!record)
        return std::nullopt;
    switch (record->info.dwPlatformId) {
    case VER_PLATFORM_WIN32s: return Version{pzSystemSettings::kWindows31, L"Win32s", false};
    case VER_PLATFORM_WIN32_WINDOWS: return windows9xVersion(record->info);
    case VER_PLATFORM_WIN32_NT: return ntVersion(*record);
    // An unknown platform still gives a Version with default values; the empty optional is kept
    // for a failed query.
    default: return Version{};
    }
}

std::optional<wchar_t> firstCharacter(std::uint32_t type) {
    const auto text = localeText(type);
    // A setting that is present but empty counts as missing here, so the caller's fallback applies
    // to it too.
    if (!text || text->empty())
        return std::nullopt;
    return text->front();
}

// The lists must already hold their default names, since entries are only overwritten. The locale
// constants for months and days are numbered in a row, so the index is added to the first one.
void applyLocalNames(pzDateTimeDefaults::NameLists& names) {
    for (std::size_t month = 0; month < pzDateTimeDefaults::kNumOfMonths; ++month) {
        replaceFrom(names.months, month, LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month));
        replaceFrom(names.shortMonths, month, LOCALE_SABBREVMONTHNAME1 + static_cast<LCTYPE>(month));
    }
    // Windows counts the days from Monday; the settings' lists start on Sunday, its day 7.
    for (std::size_t day = 0; day < pzDateTimeDefaults::kNumOfWeekdays; ++day) {
        // Sunday, day 0, gives (0 + 6) % 7 = 6, the seventh Windows day; Monday, day 1, gives 0.
        const auto fromMonday = static_cast<LCTYPE>((day + 6) % 7);
        replaceFrom(names.weekdays, day, LOCALE_SDAYNAME1 + fromMonday);
        replaceFrom(names.shortWeekdays, day, LOCALE_SABBREVDAYNAME1 + fromMonday);
    }
}

} // namespace pzWindowsSystemSensing
