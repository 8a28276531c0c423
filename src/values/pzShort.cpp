#include "values/pzShort.h"

pzShort::~pzShort() = default;

std::int16_t pzShort::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::integer(text);
}
