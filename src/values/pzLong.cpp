#include "values/pzLong.h"

pzLong::~pzLong() = default;

std::int16_t pzLong::verifySyntax(const std::wstring& text) {
    return pzNumberSyntax::integer(text);
}
