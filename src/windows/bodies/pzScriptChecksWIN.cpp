#include "windows/bodies/pzScriptChecksWIN.h"

#include "drawing/pzScriptChecksFactory.h"
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzWriteFileWIN.h"

#include "windows/system/FileApi.h"

#include <string>

namespace {

// The path in UTF-16, as the system takes it: a character beyond U+FFFF becomes two units.
std::u16string toUTF16(const std::wstring& text) {
    std::u16string units;
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        if (code >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

} // namespace

bool pzScriptChecksWIN::doesFileExist(const std::wstring& path) const {
    const DWORD attributes = GetFileAttributesW(toUTF16(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The writer refuses only names of 260 UTF-16 units or more; every other name is usable.
std::int32_t pzScriptChecksWIN::verifyFileName(const std::wstring& path) const {
    return pzWriteFileWIN::verifyFileName(path);
}

bool pzScriptChecksWIN::hasClipboardPicture() const { return pzReadClipboardWIN::verifyType(); }

std::unique_ptr<pzScriptChecks> pzCreateScriptChecks() { return std::make_unique<pzScriptChecksWIN>(); }
