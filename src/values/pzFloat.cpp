/*
 * Instantiates the scalar template for float and checks texts as fixed-point numbers.
 */
#include "values/pzFloat.h"

#include "values/pzScalarMembers.h"

template class pzScalar<float, pzFloat>;

pzFloat::~pzFloat() = default;

std::int16_t pzFloat::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::fixedPoint(text);
}
