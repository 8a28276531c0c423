#include "values/pzFloat.h"

pzFloat::~pzFloat() = default;

std::int16_t pzFloat::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::fixedPoint(text);
}
