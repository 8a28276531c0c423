#include "windows/bodies/pzScriptChecksWIN.h"

#include "drawing/pzScriptChecksFactory.h"
#include "errors/pzError.h"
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

// The writer refuses only names of 260 UTF-16 units or more. Its folder must exist as well, as
// on the other branch: else a relative name with folders would be written wherever the host
// process runs, and a missing folder would only fail when the file is written, without the
// script's line and argument.
std::int32_t pzScriptChecksWIN::verifyFileName(const std::wstring& path) const {
    if (const std::int16_t refused = pzWriteFileWIN::verifyFileName(path); refused != 0)
        return refused;
    const std::size_t last = path.find_last_of(L"/\\");
    const std::wstring folder =
        last == std::wstring::npos ? std::wstring(L".") : path.substr(0, last == 0 ? 1 : last);
    const DWORD folderAttributes = GetFileAttributesW(toUTF16(folder).c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES || (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return pzError::kDirectoryNotFound;
    return GetFileAttributesW(toUTF16(path).c_str()) == INVALID_FILE_ATTRIBUTES ? kFileNotFoundInFolder : kFileExists;
}

bool pzScriptChecksWIN::hasClipboardPicture() const { return pzReadClipboardWIN::verifyType(); }

std::unique_ptr<pzScriptChecks> pzCreateScriptChecks() { return std::make_unique<pzScriptChecksWIN>(); }
