#pragma once

#include <cstdint>
#include <memory>

class pzAssign;
class pzBaseChart;

// The chart types this build offers, by chart kind: which kind a chart function makes, and
// the one place where a kind is turned into its class. A kind whose class is not part of the
// build answers none, so the chart can tell the script instead of drawing nothing.
class pzChartTypes {
public:
    // The chart kind of a chart function (a pzFunction id); 0 for any other function.
    static std::int16_t getKindOfFunction(std::int32_t fnIndex);
    // The chart type of the call's chart function, having read the call; none when the kind
    // is not offered. Throws when memory runs out.
    static std::unique_ptr<pzBaseChart> make(pzAssign* call);
    // A copy of the chart type by its kind; none for the reserved kind, a kind outside the
    // table or one not offered. Throws when memory runs out or the copy fails.
    static std::unique_ptr<pzBaseChart> copy(const pzBaseChart& source);
};
