#include "values/pzDouble.h"

pzDouble::~pzDouble() = default;

std::int16_t pzDouble::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::real(text);
}

bool pzDouble::verifyCharacters(const std::wstring& text) {
    return pzStringOLD::containsOnly(text, L"0123456789-.+eE");
}
