/*
 * Gives the axis scaling tests a common way in: assignCall turns a ScalingCall into the argument
 * list a script would send, setUpNumeric adds a data range and runs setUp, and errorLocation reads
 * back how it ended.
 */
#pragma once

#include "chart/axes/pzAxisScaling.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pzaxistest {

// One scaling call as a script writes it: type, minimum, maximum, counts and the sixth argument.
struct ScalingCall {
    // Not explicit, so case tables can write a braced list and stop early: {kLinear, 5.0} fixes
    // the minimum and leaves the rest automatic.
    ScalingCall(std::int16_t type_ = pzAxisScaling::kLinear, std::optional<double> min_ = {},
                std::optional<double> max_ = {}, std::int16_t major_ = 0, std::int16_t minor_ = 0,
                std::optional<double> sixth_ = {})
        : type(type_), min(min_), max(max_), major(major_), minor(minor_), sixth(sixth_) {}
    std::int16_t type = pzAxisScaling::kLinear;
    std::optional<double> min;
    std::optional<double> max;
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::optional<double> sixth;
};

inline void assignCall(pzAxisScaling& scaling, const ScalingCall& c) {
    pzAssign call(nullptr, pzFunction::kUnknown);
    call.addShort(c.type);
    // A missing limit is sent as a void argument to hold its place, so the counts stay fourth and
    // fifth. The sixth argument has nothing after it and is simply left off.
    c.min ? call.addDouble(*c.min) : call.addVoid();
    c.max ? call.addDouble(*c.max) : call.addVoid();
    call.addShort(c.major);
    call.addShort(c.minor);
    if (c.sixth)
        call.addDouble(*c.sixth);
    scaling.assign(&call);
}

// A numeric scaling over the data range, set up on the DC extent [0, 100].
inline std::unique_ptr<pzAxisScaling> setUpNumeric(const ScalingCall& c, double minData, double maxData,
                                                   std::int32_t maxIntervals = 12, std::int16_t chartKind = 0) {
    auto s = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    assignCall(*s, c);
    s->setMaxNumOfMajorIntervals(maxIntervals);
    s->setMinDataUC(minData);
    s->setMaxDataUC(maxData);
    s->setMinDC(0.0f);
    s->setMaxDC(100.0f);
    s->setUp(chartKind, 2);   // number data
    return s;
}

// Without an error the result is empty, so a comparison with an expected location fails instead of
// dereferencing null.
inline std::wstring errorLocation(const pzAxisScaling& s) {
    return s.getError() != nullptr ? s.getError()->getLocation() : L"";
}

} // namespace pzaxistest
