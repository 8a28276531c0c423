/*
 * Answers registry calls for a single fonts key out of memory. An open returns the address of a
 * static object, an enumeration copies out one value per call by its index, and a close lowers a
 * shared count. The values are built on demand from the fontconfig list, or stand as the host gave
 * them.
 */
#include "windows/registry/WinReg.h"
#include "linux/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

// Handles are compared by address, so each key is one static object and nothing is allocated for
// an open.
struct HKEY__ {
    int id;
};

namespace {

HKEY__ gLocalMachine{1};
HKEY__ gFontsKey{2};
// Opens minus closes. Every successful open returns the same handle, so only the count tells them
// apart.
int gOpenKeys = 0;
std::optional<std::vector<winreg::host::Value>> gValues;   // empty until first use
bool gValuesSet = false; // the host's own list (SetFontValues), which stands until it is let go

// The lead byte tells how many continuation bytes follow, and each adds six bits: C3 A9 gives (3
// << 6) | 0x29 = 0xE9. The input must be valid UTF-8, as malformed bytes are not reported.
std::u16string utf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
        // The bound keeps a sequence cut off at the end from being read past the string.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        i += static_cast<std::size_t>(extra) + 1;
        // Beyond the 16-bit range a surrogate pair is needed: 0x1F600 leaves 0xF600, which gives
        // D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// Index 0 asks for the first value. A property the pattern lacks gives an empty string, and the
// text is copied because fontconfig keeps ownership of it.
std::string firstString(FcPattern* font, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// A face's registration name: the family and, unless it is the regular face, its style.
std::string registrationName(const std::string& family, const std::string& style, const std::string& format) {
    // The empty entry covers a font without a style, which would otherwise get a trailing space in
    // its name.
    static const char* const kRegular[] = {"Regular", "Book", "Normal", "Roman", ""};
    std::string name = family;
    if (std::find(std::begin(kRegular), std::end(kRegular), style) == std::end(kRegular))
        name += " " + style;
    // Any format but "TrueType", a missing one included, is labelled OpenType.
    return name + (format == "TrueType" ? " (TrueType)" : " (OpenType)");
}

std::vector<winreg::host::Value> installedFonts() {
    std::vector<winreg::host::Value> values;
    const FontList fonts = ListInstalledFonts("", {FC_FAMILY, FC_STYLE, FC_FILE, FC_FONTFORMAT});
    const std::string folder = winreg::host::FontsFolder();
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        std::string file = firstString(font, FC_FILE);
        // Only a match at position 0 counts. With the folder "/fonts/", "/fonts/a/b.ttf" becomes
        // "a/b.ttf", while a file elsewhere keeps its full path.
        if (!folder.empty() && file.rfind(folder, 0) == 0)
            file.erase(0, folder.size());
        const std::string name =
            registrationName(firstString(font, FC_FAMILY), firstString(font, FC_STYLE), firstString(font, FC_FONTFORMAT));
        values.push_back(winreg::host::StringValue(utf16(name), utf16(file)));
    }
    // The order decides which index each value has in RegEnumValueW.
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return values;
}

// Listed again once the font list has changed (a font installed, removed or replaced under a
// loaded plug-in), as the installed fonts are on a machine whose registry follows them.
const std::vector<winreg::host::Value>& fontValues() {
    static std::uint64_t listedFor = 0;
    // A host list blocks the refresh but not the first fill. A host list without entries still
    // counts as set, so the key then has no values.
    if ((FontNamesMoved(listedFor) && !gValuesSet) || !gValues)
        gValues = installedFonts();
    // The reference holds only until gValues is next replaced or reset.
    return *gValues;
}

// Compares without regard to case, but folds only ASCII a to z.
bool equalKeyPath(const WCHAR* a, const char16_t* b) {
    for (; *a != 0 && *b != 0; ++a, ++b) {
        const char16_t x = (*a >= u'a' && *a <= u'z') ? static_cast<char16_t>(*a - 32) : *a;
        const char16_t y = (*b >= u'a' && *b <= u'z') ? static_cast<char16_t>(*b - 32) : *b;
        if (x != y)
            return false;
    }
    // Both must have ended here, so a mere prefix of the path is no match.
    return *a == *b;
}

} // namespace

const HKEY HKEY_LOCAL_MACHINE = &gLocalMachine;

LSTATUS RegOpenKeyExW(HKEY root, const WCHAR* subKey, DWORD, REGSAM access, HKEY* result) {
    if (result == nullptr)
        return ERROR_INVALID_HANDLE;
    *result = nullptr;
    // The path is tested before the access mask, so an unknown key is reported as not found even
    // when write access is asked for.
    if (root != HKEY_LOCAL_MACHINE || subKey == nullptr || !equalKeyPath(subKey, kFontsKeyPath))
        return ERROR_FILE_NOT_FOUND;
    // Any bit outside KEY_READ denies the open: KEY_QUERY_VALUE passes, KEY_ALL_ACCESS leaves
    // 0xD0026 and fails.
    if ((access & ~KEY_READ) != 0)
        return ERROR_ACCESS_DENIED;
    *result = &gFontsKey;
    ++gOpenKeys;
    return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataBytes) {
    if (key != &gFontsKey || name == nullptr || nameLength == nullptr)
        return ERROR_INVALID_HANDLE;
    const std::vector<winreg::host::Value>& values = fontValues();
    if (index >= values.size())
        return ERROR_NO_MORE_ITEMS;
    const winreg::host::Value& value = values[index];
    // Both size checks come before the first write, so a call that fails leaves the caller's
    // buffers and lengths as they were. A name of 10 units needs room for 11.
    if (value.name.size() + 1 > *nameLength)
        return ERROR_MORE_DATA;
    if (data != nullptr && dataBytes != nullptr && value.data.size() > *dataBytes)
        return ERROR_MORE_DATA;
    std::copy(value.name.begin(), value.name.end(), name);
    name[value.name.size()] = 0;
    *nameLength = static_cast<DWORD>(value.name.size());
    if (type)
        *type = value.type;
    if (data != nullptr && dataBytes != nullptr) {
        if (!value.data.empty())
            std::memcpy(data, value.data.data(), value.data.size());
        *dataBytes = static_cast<DWORD>(value.data.size());
    }
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    // The handle is valid only while at least one open is outstanding, which also keeps the count
    // from going below zero.
    if (key != &gFontsKey || gOpenKeys == 0)
        return ERROR_INVALID_HANDLE;
    --gOpenKeys;
    return ERROR_SUCCESS;
}

namespace winreg::host {

std::string FontsFolder() {
    std::string folder;
    if (FcStrList* dirs = FcConfigGetFontDirs(FontConfiguration())) {
        // Stops at the first folder that exists; the error code overload keeps an unreadable one
        // from throwing.
        for (FcChar8* dir = FcStrListNext(dirs); dir != nullptr && folder.empty(); dir = FcStrListNext(dirs)) {
            std::error_code ignored;
            if (std::filesystem::is_directory(reinterpret_cast<const char*>(dir), ignored))
                folder = reinterpret_cast<const char*>(dir);
        }
        FcStrListDone(dirs);
    }
    // The closing slash makes the prefix test in installedFonts end at a folder boundary, so
    // "/fonts/" does not match "/fonts2/a.ttf". An empty result stays empty and turns that test
    // off.
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

// The values keep the order given; they are not sorted as the installed fonts are.
void SetFontValues(std::vector<Value> values) {
    gValues = std::move(values);
    gValuesSet = true;
}

void UseInstalledFonts() {
    gValues.reset();
    gValuesSet = false;
}

Value StringValue(const std::u16string& name, const std::u16string& text) {
    Value value;
    value.name = name;
    value.type = REG_SZ;
    // Low byte first: "A" is stored as 41 00, and with the two terminator bytes the data is 4
    // bytes long.
    for (char16_t unit : text) {
        value.data.push_back(static_cast<BYTE>(unit & 0xFF));
        value.data.push_back(static_cast<BYTE>(unit >> 8));
    }
    value.data.push_back(0);
    value.data.push_back(0);
    return value;
}

int OpenKeys() { return gOpenKeys; }

} // namespace winreg::host
