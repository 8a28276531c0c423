/*
 * Instantiates the scalar body for 16-bit integers and checks their texts.
 */
#include "values/pzShort.h"

#include "values/pzScalarMembers.h"

template class pzScalar<std::int16_t, pzShort>;

pzShort::~pzShort() = default;

std::int16_t pzShort::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::integer(text);
}
