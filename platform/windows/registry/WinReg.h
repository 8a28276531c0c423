#pragma once

// Stand-in for the registry calls the Windows back end makes: opening a key, walking its
// values and closing it. The one key it knows lists the installed fonts as Windows does
// (value name "<face> (TrueType)", data the font file's name as a UTF-16 string), filled on
// first use from the machine's font configuration; file names are relative to the fonts
// folder (FontsFolder) when the file lies below it, full paths otherwise (as Windows lists
// fonts installed outside its fonts folder). Texts are UTF-16, as on Windows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct HKEY__;
using HKEY = HKEY__*;
using LSTATUS = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;
using BYTE = unsigned char;
using WCHAR = char16_t;

extern const HKEY HKEY_LOCAL_MACHINE;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;
inline constexpr LSTATUS ERROR_NO_MORE_ITEMS = 259;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;

// Where Windows lists its installed fonts, under HKEY_LOCAL_MACHINE.
inline constexpr const char16_t* kFontsKeyPath = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// Opens a key below root. Only the fonts key exists; it may be read but not written, so an
// access mask asking for more than reading is denied, as for a process without the rights.
LSTATUS RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD options, REGSAM access, HKEY* result);
// Value number index of an open key: its name (nameLength in units, terminator included on
// entry, excluded on return), type and data (dataBytes in bytes). A name or data that does
// not fit gives ERROR_MORE_DATA; the end of the list ERROR_NO_MORE_ITEMS.
LSTATUS RegEnumValueW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD* reserved, DWORD* type,
                      BYTE* data, DWORD* dataBytes);
LSTATUS RegCloseKey(HKEY key);

namespace winreg::host {
struct Value {
    std::u16string name;
    std::vector<BYTE> data;   // as stored: a string value holds UTF-16 units and its terminator
    DWORD type = REG_SZ;
};
// The fonts folder that relative file names in the fonts key start from, ending in "/": the
// first folder of the font configuration that exists.
std::string FontsFolder();
// Replaces the fonts key's values (tests); UseInstalledFonts goes back to the machine's.
void SetFontValues(std::vector<Value> values);
void UseInstalledFonts();
// A string value as the registry stores it (UTF-16, terminated).
Value StringValue(const std::u16string& name, const std::u16string& text);
// Keys opened and not yet closed.
int OpenKeys();
} // namespace winreg::host
