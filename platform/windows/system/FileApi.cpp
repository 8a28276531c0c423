/*
 * Tells whether a UTF-16 name is a folder or something else that exists, by turning it into a
 * UTF-8 path and asking stat.
 */
#include "windows/system/FileApi.h"

#include <sys/stat.h>

#include <string>

namespace {

// The file system's UTF-8 name; false for an unpaired surrogate.
bool systemName(const WCHAR* name, std::string& out) {
    for (std::size_t i = 0; name[i] != u'\0'; ++i) {
        char32_t code = name[i] == u'\\' ? U'/' : static_cast<char32_t>(name[i]);
        if (code >= 0xD800 && code <= 0xDBFF) {
            // At the end of the name this reads the terminator, which is no low surrogate and so
            // fails the test.
            const char32_t low = name[i + 1];
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        // The code's size picks one to four bytes: 0xE9 takes two, C3 A9.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return true;
}

} // namespace

DWORD GetFileAttributesW(const WCHAR* name) {
    std::string path;
    // A failed conversion can leave part of the name in path, so the result is tested before path
    // is used.
    if (name == nullptr || !systemName(name, path) || path.empty())
        return INVALID_FILE_ATTRIBUTES;
    struct stat status {};
    // stat follows symbolic links: a link to a folder counts as a folder, and a dangling link as a
    // missing name.
    if (::stat(path.c_str(), &status) != 0)
        return INVALID_FILE_ATTRIBUTES;
    return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}
