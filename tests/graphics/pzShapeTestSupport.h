#pragma once

#include "script/pzAssign.h"
#include "settings/pzUserSettings.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace pztest {

// One argument of a script call as the parser hands it over: a number, a list of numbers
// (a polygon or path argument) or an empty position.
struct Arg {
    enum Kind { kNumber, kList, kEmpty } kind;
    float number = 0.0f;
    std::vector<float> items;

    Arg(float v) : kind(kNumber), number(v) {}   // NOLINT: a bare number is the common case
    Arg(int v) : kind(kNumber), number(static_cast<float>(v)) {}   // NOLINT
    Arg(std::vector<float> list) : kind(kList), items(std::move(list)) {}   // NOLINT
    static Arg empty() { return Arg(kEmpty); }

private:
    explicit Arg(Kind k) : kind(k) {}
};

// A parsed call with the given function id and arguments, its offset at `offset`.
inline std::unique_ptr<pzAssign> makeCall(const pzUserSettings* settings, std::int32_t fn,
                                          std::initializer_list<Arg> args, std::int32_t offset = 0) {
    auto call = std::make_unique<pzAssign>(settings, fn);
    for (const Arg& a : args) {
        if (a.kind == Arg::kNumber) {
            call->addFloat(a.number);
        } else if (a.kind == Arg::kList) {
            call->addFloatArray(static_cast<std::int32_t>(a.items.size()), a.items.data());
        } else {
            call->addVoid();
        }
    }
    call->setArgumentOffset(offset);
    return call;
}

}  // namespace pztest
