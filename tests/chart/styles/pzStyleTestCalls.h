#pragma once

#include "graphics/pzBasicPaint.h"
#include "script/pzAssign.h"

#include <array>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Script calls for the style tests: the index list as longs, then arguments that
// are empty, numbers, lists of numbers or texts.
class pzUserSettings;

namespace styletest {

// No user settings, typed so that the overloads taking a copy source are not candidates.
inline const pzUserSettings* const kNoSettings = nullptr;

struct Empty {};
using Numbers = std::vector<float>;
using Arg = std::variant<Empty, Numbers, std::wstring>;

inline std::unique_ptr<pzAssign> makeCall(std::int32_t fnIndex, const std::vector<std::int32_t>& indices,
                                          const std::vector<Arg>& args = {}) {
    auto call = std::make_unique<pzAssign>(nullptr, fnIndex);
    if (indices.empty())
        call->addVoid();
    else if (indices.size() == 1)
        call->addLong(indices[0]);
    else
        call->addLongArray(static_cast<std::int32_t>(indices.size()), indices.data());
    for (const Arg& a : args) {
        if (std::holds_alternative<Empty>(a)) {
            call->addVoid();
        } else if (const auto* text = std::get_if<std::wstring>(&a)) {
            call->addString(*text);
        } else {
            const Numbers& n = std::get<Numbers>(a);
            if (n.empty())
                call->addVoid();
            else if (n.size() == 1)
                call->addFloat(n[0]);
            else
                call->addFloatArray(static_cast<std::int32_t>(n.size()), n.data());
        }
    }
    return call;
}

// The same call as a record reads it: from the argument after the index list.
inline std::unique_ptr<pzAssign> makeRecordCall(std::int32_t fnIndex, const std::vector<Arg>& args) {
    auto call = makeCall(fnIndex, {}, args);
    call->setArgumentOffset(1);
    return call;
}

using Rgba = std::array<std::int16_t, 4>;

// The colour of a basic paint; -1 throughout for any other paint or none.
inline Rgba colorOf(const pzPaintOLD* paint) {
    const auto* basic = dynamic_cast<const pzBasicPaint*>(paint);
    if (basic == nullptr)
        return {-1, -1, -1, -1};
    return {basic->getRed(), basic->getGreen(), basic->getBlue(), basic->getAlpha()};
}

// The pattern index of a basic paint; -1 for any other paint or none.
inline std::int16_t patternOf(const pzPaintOLD* paint) {
    const auto* basic = dynamic_cast<const pzBasicPaint*>(paint);
    return basic != nullptr ? basic->getPatternIndex() : -1;
}

} // namespace styletest
