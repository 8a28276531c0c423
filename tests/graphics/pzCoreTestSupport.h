#pragma once

#include "script/pzAssign.h"

#include <cstdint>
#include <memory>
#include <vector>

// Script calls for the paint, stroke and shadow readers: each argument a list of numbers,
// or empty.
namespace coretest {

struct Arg {
    std::vector<float> items;   // empty: an empty argument
};

inline std::unique_ptr<pzAssign> makeCall(std::int32_t fnIndex, const std::vector<Arg>& args)
{
    auto call = std::make_unique<pzAssign>(nullptr, fnIndex);
    for (const Arg& a : args) {
        if (a.items.empty())
            call->addVoid();
        else if (a.items.size() == 1)
            call->addFloat(a.items[0]);
        else
            call->addFloatArray(static_cast<std::int32_t>(a.items.size()), a.items.data());
    }
    return call;
}

} // namespace coretest
