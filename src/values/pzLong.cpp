/*
 * Instantiates the scalar members for pzLong and checks integer text syntax.
 */
#include "values/pzLong.h"

#include "values/pzScalarMembers.h"

template class pzScalar<std::int32_t, pzLong>;

pzLong::~pzLong() = default;

std::int16_t pzLong::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::integer(text);
}
