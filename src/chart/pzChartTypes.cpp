/*
 * Turns a script's chart call, or an existing chart type, into a newly owned chart type object.
 * Control runs in two steps: a table maps the call's function id to a chart kind, and one switch
 * maps that kind to a concrete class. Making and copying share the switch, so both offer the same
 * kinds, and they differ only in whether the call or the source pointer is null. No state is kept
 * between calls. To be made from a script, a kind needs both a table row and a switch case.
 */
#include "chart/pzChartTypes.h"

#include "chart/pzChart.h"
#include "chart/types/area/pzAreaChart1D.h"
#include "chart/types/area/pzAreaChart2D.h"
#include "chart/types/bar/pzBarChart1D.h"
#include "chart/types/bar/pzBarChart2D.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/boxplot/pzBoxPlot.h"
#include "chart/types/candlestick/pzCandlestickChart.h"
#include "chart/types/gantt/pzGanttChart.h"
#include "chart/types/highlow/pzHighLowChart.h"
#include "chart/types/histogram/pzHistogram.h"
#include "chart/types/line/pzLineChart1D.h"
#include "chart/types/line/pzLineChart2D.h"
#include "chart/types/pie/pzPieChart.h"
#include "chart/types/polar/pzPolarChart.h"
#include "chart/types/polar/pzRadarChart.h"
#include "chart/types/scatter/pzBubbleChart1D.h"
#include "chart/types/scatter/pzBubbleChart2D.h"
#include "chart/types/scatter/pzScatterChart1D.h"
#include "chart/types/scatter/pzScatterChart2D.h"

#include "script/pzAssign.h"
#include "script/pzFunction.h"

namespace {

// One row of the lookup. The table is constexpr and brace-initialised, so a kind constant too
// large for 16 bits fails to compile instead of being cut short.
struct KindOfFunction {
    std::int32_t function;
    std::int16_t kind;
};

// Every chart function and the kind it makes; the spider kind has no function.
constexpr KindOfFunction kKinds[] = {
    {pzFunction::kScatterChart1D, pzChart::kScatterChart1D},
    {pzFunction::kScatterChart2D, pzChart::kScatterChart2D},
    {pzFunction::kBubbleChart1D, pzChart::kBubbleChart1D},
    {pzFunction::kBubbleChart2D, pzChart::kBubbleChart2D},
    {pzFunction::kLineChart1D, pzChart::kLineChart1D},
    {pzFunction::kLineChart2D, pzChart::kLineChart2D},
    {pzFunction::kAreaChart1D, pzChart::kAreaChart1D},
    {pzFunction::kAreaChart2D, pzChart::kAreaChart2D},
    {pzFunction::kBarChart1D, pzChart::kBarChart1D},
    {pzFunction::kBarChart2D, pzChart::kBarChart2D},
    {pzFunction::kGanttChart, pzChart::kGanttChart},
    {pzFunction::kHistogram, pzChart::kHistogram},
    {pzFunction::kPieChart, pzChart::kPieChart},
    {pzFunction::kPolarChart, pzChart::kPolarChart},
    {pzFunction::kRadarChart, pzChart::kRadarChart},
    {pzFunction::kHighLowChart1D, pzChart::kHighLowChart1D},
    {pzFunction::kHighLowChart2D, pzChart::kHighLowChart2D},
    {pzFunction::kCandlestickChart1D, pzChart::kCandlestickChart1D},
    {pzFunction::kCandlestickChart2D, pzChart::kCandlestickChart2D},
    {pzFunction::kBoxPlot, pzChart::kBoxPlot},
};

// A chart type of one class, read from the call or copied from the source.
template <class Type>
std::unique_ptr<pzBaseChart> of(pzAssign* call, const pzBaseChart* source) {
    // A source takes precedence over the call. The cast is unchecked: the source must really be a
    // Type, which holds as long as getID() of each class answers the kind that build() pairs with
    // that class. It also makes the argument a const Type*, so the class's own copying constructor
    // is chosen.
    if (source)
        return std::make_unique<Type>(static_cast<const Type*>(source));
    return std::make_unique<Type>(call);
}

// The class of a kind; none for the kinds whose family this build does not offer.
std::unique_ptr<pzBaseChart> build(std::int16_t kind, pzAssign* call, const pzBaseChart* source) {
    // The case label decides both the class created and the type a source is cast to, so a label
    // paired with the wrong class would break copying as well as making. A kind without a case,
    // such as the spider kind, falls through to the null result.
    switch (kind) {
    case pzChart::kLineChart1D: return of<pzLineChart1D>(call, source);
    case pzChart::kLineChart2D: return of<pzLineChart2D>(call, source);
    case pzChart::kAreaChart1D: return of<pzAreaChart1D>(call, source);
    case pzChart::kAreaChart2D: return of<pzAreaChart2D>(call, source);
    case pzChart::kBarChart1D: return of<pzBarChart1D>(call, source);
    case pzChart::kBarChart2D: return of<pzBarChart2D>(call, source);
    case pzChart::kGanttChart: return of<pzGanttChart>(call, source);
    case pzChart::kHistogram: return of<pzHistogram>(call, source);
    case pzChart::kBoxPlot: return of<pzBoxPlot>(call, source);
    case pzChart::kScatterChart1D: return of<pzScatterChart1D>(call, source);
    case pzChart::kScatterChart2D: return of<pzScatterChart2D>(call, source);
    case pzChart::kBubbleChart1D: return of<pzBubbleChart1D>(call, source);
    case pzChart::kBubbleChart2D: return of<pzBubbleChart2D>(call, source);
    case pzChart::kPieChart: return of<pzPieChart>(call, source);
    case pzChart::kPolarChart: return of<pzPolarChart>(call, source);
    case pzChart::kRadarChart: return of<pzRadarChart>(call, source);
    case pzChart::kHighLowChart1D: return of<pzHighLowChart1D>(call, source);
    case pzChart::kHighLowChart2D: return of<pzHighLowChart2D>(call, source);
    case pzChart::kCandlestickChart1D: return of<pzCandlestickChart1D>(call, source);
    case pzChart::kCandlestickChart2D: return of<pzCandlestickChart2D>(call, source);
    default: return nullptr;
    }
}

} // namespace

// Scans the rows in order and answers the first match, so a function id should appear only once.
// For example, pzFunction::kPieChart passes twelve rows before its own gives pzChart::kPieChart.
std::int16_t pzChartTypes::getKindOfFunction(std::int32_t fnIndex) {
    for (const KindOfFunction& entry : kKinds)
        if (entry.function == fnIndex)
            return entry.kind;
    return 0;
}

// The call must not be null, as its function index is read at once. A function that makes no chart
// gives kind 0 and ends here without reaching the switch.
std::unique_ptr<pzBaseChart> pzChartTypes::make(pzAssign* call) {
    const std::int16_t kind = getKindOfFunction(call->getFnIndex());
    return kind == 0 ? nullptr : build(kind, call, nullptr);
}

std::unique_ptr<pzBaseChart> pzChartTypes::copy(const pzBaseChart& source) {
    // The null call is never used, because the source is the address of a reference and so build()
    // takes the copying branch. No test for kind 0 is needed here; the switch's default covers it.
    return build(source.getID(), nullptr, &source);
}
