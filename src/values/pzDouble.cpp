/*
 * Instantiates the scalar template for double and supplies the text checks, leaving the number
 * grammar to pzNumberSyntax::real.
 */
#include "values/pzDouble.h"

#include "values/pzScalarMembers.h"

template class pzScalar<double, pzDouble>;

pzDouble::~pzDouble() = default;

std::int16_t pzDouble::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::real(text);
}

bool pzDouble::verifyCharacters(const std::wstring& text) {
    return pzStringOLD::containsOnly(text, L"0123456789-.+eE");
}
