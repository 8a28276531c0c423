// Upper-casing of the Windows branch: each character through the C library's
// single-character mapping (the classic locale's), whatever its code.
#include "values/pzStringOLD.h"

#include <cwctype>

void pzStringOLD::toUppercase(std::wstring& text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
}
