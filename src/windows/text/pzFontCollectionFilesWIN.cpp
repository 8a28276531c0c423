#include "text/pzFontCollection.h"

#include "windows/registry/WinReg.h"

#include <algorithm>
#include <cwctype>

namespace Trelvin {

namespace {

constexpr DWORD kNameUnits = 260;   // at most 259 characters and the terminator
constexpr DWORD kDataBytes = 260;
const std::wstring kTrueTypeSuffix = L" (TrueType)";
const std::wstring kTrueTypeExtension = L".ttf";

bool endsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// UTF-16 units as this system's wide text (a surrogate pair is one character).
std::wstring wideOf(const char16_t* units, std::size_t count) {
    std::wstring text;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            ++i;
        } else {
            text.push_back(static_cast<wchar_t>(unit));
        }
    }
    return text;
}

std::wstring lowerCase(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// The walk over the registry's font list: opened for reading only, string values only, each
// text terminated by the walk itself, and a value too long for its buffer skipped.
class FontRegistryWalk {
public:
    FontRegistryWalk() {
        mOpen = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsKeyPath, 0, KEY_READ, &mKey) == ERROR_SUCCESS;
    }
    ~FontRegistryWalk() {
        if (mOpen)
            RegCloseKey(mKey);
    }
    FontRegistryWalk(const FontRegistryWalk&) = delete;
    FontRegistryWalk& operator=(const FontRegistryWalk&) = delete;

    // The next string value; false at the end of the list (or when the key did not open).
    bool next(std::wstring& name, std::wstring& data) {
        while (mOpen) {
            char16_t nameUnits[kNameUnits];
            alignas(char16_t) BYTE dataBytes[kDataBytes + 2];
            DWORD nameLength = kNameUnits;
            DWORD dataLength = kDataBytes;
            DWORD type = 0;
            const LSTATUS status =
                RegEnumValueW(mKey, mIndex++, nameUnits, &nameLength, nullptr, &type, dataBytes, &dataLength);
            if (status == ERROR_MORE_DATA)
                continue;
            if (status != ERROR_SUCCESS)
                return false;
            if (type != REG_SZ)
                continue;
            dataBytes[dataLength] = 0;
            dataBytes[dataLength + 1] = 0;
            const auto* dataUnits = reinterpret_cast<const char16_t*>(dataBytes);
            std::size_t units = 0;
            while (units < dataLength / 2 && dataUnits[units] != 0)
                ++units;
            name = wideOf(nameUnits, std::min<std::size_t>(nameLength, kNameUnits - 1));
            data = wideOf(dataUnits, units);
            return true;
        }
        return false;
    }

private:
    HKEY mKey = nullptr;
    bool mOpen = false;
    DWORD mIndex = 0;
};

} // namespace

void pzFontCollection::setUpFontFileNameMap() const {
    FontRegistryWalk walk;
    std::wstring name;
    std::wstring data;
    while (walk.next(name, data)) {
        if (!endsWith(name, kTrueTypeSuffix) || !endsWith(data, kTrueTypeExtension))
            continue;
        pzString family(lowerCase(name.substr(0, name.size() - kTrueTypeSuffix.size())));
        const bool italic = removeItalicSuffix(family);
        const bool bold = removeBoldSuffix(family);
        std::wstring key = family.getWString();
        if (bold)
            key += L'B';
        if (italic)
            key += L'I';
        mFontFileNameMap[pzString(key)] = pzString(data);
    }
}

} // namespace Trelvin
