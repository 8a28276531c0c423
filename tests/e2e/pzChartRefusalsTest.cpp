// Broken calls to the chart functions and to every function that configures a chart part
// (options, series styles, axes, grids, legends and overlays): each call is refused while the
// script is read, with the line, the function as written, the argument's number, the message
// and the offending text between the markers, and the request writes neither a picture nor a
// file. The tables hold one call per function that no other whole-request test refuses; the
// chart functions also refuse one word that their constants do not know.
#include "pzChartProbes.h"

#include <gtest/gtest.h>

namespace {

const char* const kDrawing = "OpenDrawing(300;200)\n";
const char* const kPie = "OpenDrawing(300;200)\nPieChart()\nChartData(1 2 3 4)\n";
const char* const kBars = "OpenDrawing(300;200)\nBarChart()\nChartData(1 2 3 4;2 4 3 5)\n";
const char* const kLines = "OpenDrawing(300;200)\nLineChart()\nChartData(1 2 3 4;2 4 3 5)\n";
const char* const kPoints = "OpenDrawing(300;200)\nScatterChart2D()\nChartData(1 2 3 4;2 4 3 5)\n";

} // namespace

// A number past the appearance, gap, width or flag bounds, and a word that the chart type's
// own constants do not hold: a flag of another chart type ("oval" is no area flag), a word
// joined twice, a dangling or missing "+".
TEST(ChartRefusals, ChartCallsRefuseNumbersOutOfRangeAndUnknownWords) {
    // Arguments left empty still count towards the number in the message. In BarChart2D(;;;10
    // 2000) three semicolons skip arguments 1 to 3, the list is argument 4, its 10 passes and the
    // markers close around 2000 alone. Words behave differently: "label horizontal" also has a
    // space, yet it is marked whole, as are words joined by "+". A number beyond the bounds gives
    // "Value out of range", an unknown word "Invalid constant". The two literals of an expected
    // text join into one string, so no comma may stand between them, and the last line break is
    // part of the text.
    pzprobe::expectRefused("refuse-chart-", kDrawing, {
        {"area-appearance", "AreaChart(128)",
         "Line 2: Function \"AreaChart\": Argument #1: Value out of range.\n"
         "AreaChart(--->128<---)\n"},
        {"area-oval", "AreaChart(oval)",
         "Line 2: Function \"AreaChart\": Argument #1: Invalid constant.\n"
         "AreaChart(--->oval<---)\n"},
        {"area2d-closing", "AreaChart2D(;3)",
         "Line 2: Function \"AreaChart2D\": Argument #2: Value out of range.\n"
         "AreaChart2D(;--->3<---)\n"},
        {"area2d-horizontal", "AreaChart2D(label+horizontal)",
         "Line 2: Function \"AreaChart2D\": Argument #1: Invalid constant.\n"
         "AreaChart2D(--->label+horizontal<---)\n"},
        {"bar-trailing-plus", "BarChart(horizontal+)",
         "Line 2: Function \"BarChart\": Argument #1: Invalid constant.\n"
         "BarChart(--->horizontal+<---)\n"},
        {"bar2d-gap-element", "BarChart2D(;;;10 2000)",
         "Line 2: Function \"BarChart2D\": Argument #4: Value out of range.\n"
         "BarChart2D(;;;10 --->2000<---)\n"},
        {"bar2d-without-plus", "BarChart2D(label horizontal)",
         "Line 2: Function \"BarChart2D\": Argument #1: Invalid constant.\n"
         "BarChart2D(--->label horizontal<---)\n"},
        {"boxplot-word", "BoxPlot(whisker)",
         "Line 2: Function \"BoxPlot\": Argument #1: Invalid constant.\n"
         "BoxPlot(--->whisker<---)\n"},
        {"bubble-flag", "BubbleChart(;2)",
         "Line 2: Function \"BubbleChart\": Argument #2: Value out of range.\n"
         "BubbleChart(;--->2<---)\n"},
        {"bubble-flag-word", "BubbleChart(;yes)",
         "Line 2: Function \"BubbleChart\": Argument #2: Invalid constant.\n"
         "BubbleChart(;--->yes<---)\n"},
        {"bubble2d-appearance", "BubbleChart2D(128)",
         "Line 2: Function \"BubbleChart2D\": Argument #1: Value out of range.\n"
         "BubbleChart2D(--->128<---)\n"},
        {"bubble2d-stacked", "BubbleChart2D(stacked)",
         "Line 2: Function \"BubbleChart2D\": Argument #1: Invalid constant.\n"
         "BubbleChart2D(--->stacked<---)\n"},
        {"candlestick-width", "CandlestickChart(;1001)",
         "Line 2: Function \"CandlestickChart\": Argument #2: Value out of range.\n"
         "CandlestickChart(;--->1001<---)\n"},
        {"candlestick-alignment", "CandlestickChart(;;;middle)",
         "Line 2: Function \"CandlestickChart\": Argument #4: Invalid constant.\n"
         "CandlestickChart(;;;--->middle<---)\n"},
        {"candlestick2d-length", "CandlestickChart2D(;;101)",
         "Line 2: Function \"CandlestickChart2D\": Argument #3: Value out of range.\n"
         "CandlestickChart2D(;;--->101<---)\n"},
        {"candlestick2d-label", "CandlestickChart2D(label)",
         "Line 2: Function \"CandlestickChart2D\": Argument #1: Invalid constant.\n"
         "CandlestickChart2D(--->label<---)\n"},
        {"gantt-flag-word", "GanttChart(;;;yes)",
         "Line 2: Function \"GanttChart\": Argument #4: Invalid constant.\n"
         "GanttChart(;;;--->yes<---)\n"},
        {"highlow-type", "HighLowChart(;;4)",
         "Line 2: Function \"HighLowChart\": Argument #3: Value out of range.\n"
         "HighLowChart(;;--->4<---)\n"},
        {"highlow-type-word", "HighLowChart(;;bar)",
         "Line 2: Function \"HighLowChart\": Argument #3: Invalid constant.\n"
         "HighLowChart(;;--->bar<---)\n"},
        {"highlow2d-alignment", "HighLowChart2D(;;;0)",
         "Line 2: Function \"HighLowChart2D\": Argument #4: Value out of range.\n"
         "HighLowChart2D(;;;--->0<---)\n"},
        {"highlow2d-proportional", "HighLowChart2D(proportional)",
         "Line 2: Function \"HighLowChart2D\": Argument #1: Invalid constant.\n"
         "HighLowChart2D(--->proportional<---)\n"},
        {"histogram-oval", "Histogram(oval)",
         "Line 2: Function \"Histogram\": Argument #1: Invalid constant.\n"
         "Histogram(--->oval<---)\n"},
        {"line-flag", "LineChart(;2)",
         "Line 2: Function \"LineChart\": Argument #2: Value out of range.\n"
         "LineChart(;--->2<---)\n"},
        {"line-word-twice", "LineChart(symbol+symbol)",
         "Line 2: Function \"LineChart\": Argument #1: Invalid constant.\n"
         "LineChart(--->symbol+symbol<---)\n"},
        {"line2d-appearance", "LineChart2D(-1)",
         "Line 2: Function \"LineChart2D\": Argument #1: Value out of range.\n"
         "LineChart2D(--->-1<---)\n"},
        {"line2d-word", "LineChart2D(bars)",
         "Line 2: Function \"LineChart2D\": Argument #1: Invalid constant.\n"
         "LineChart2D(--->bars<---)\n"},
        {"pie-stacked", "PieChart(stacked)",
         "Line 2: Function \"PieChart\": Argument #1: Invalid constant.\n"
         "PieChart(--->stacked<---)\n"},
        {"polar-word", "PolarChart(label+arrows)",
         "Line 2: Function \"PolarChart\": Argument #1: Invalid constant.\n"
         "PolarChart(--->label+arrows<---)\n"},
        {"radar-flag-word", "RadarChart(;;;always)",
         "Line 2: Function \"RadarChart\": Argument #4: Invalid constant.\n"
         "RadarChart(;;;--->always<---)\n"},
        {"scatter-flag-word", "ScatterChart(;sometimes)",
         "Line 2: Function \"ScatterChart\": Argument #2: Invalid constant.\n"
         "ScatterChart(;--->sometimes<---)\n"},
        {"scatter2d-appearance", "ScatterChart2D(130)",
         "Line 2: Function \"ScatterChart2D\": Argument #1: Value out of range.\n"
         "ScatterChart2D(--->130<---)\n"},
        {"scatter2d-word", "ScatterChart2D(line)",
         "Line 2: Function \"ScatterChart2D\": Argument #1: Invalid constant.\n"
         "ScatterChart2D(--->line<---)\n"},
    });
}

// The options of each chart type, called after their chart. The candlestick and high-low
// options take no argument at all.
TEST(ChartRefusals, ChartOptionCallsAnswerTheirTextAndWriteNothing) {
    pzprobe::expectRefused("refuse-options-", kDrawing, {
        {"area-options-flag", "AreaChart()\nAreaChartOptions(;;2)",
         "Line 3: Function \"AreaChartOptions\": Argument #3: Value out of range.\n"
         "AreaChartOptions(;;--->2<---)\n"},
        {"boxplot-percent", "BoxPlot()\nBoxPlotOptions(;;;;;;;;100)",
         "Line 3: Function \"BoxPlotOptions\": Argument #9: Value out of range.\n"
         "BoxPlotOptions(;;;;;;;;--->100<---)\n"},
        {"candlestick-options", "CandlestickChart()\nCandlestickChartOptions(1)",
         "Line 3: Function \"CandlestickChartOptions\": Too many arguments.\n"
         "CandlestickChartOptions(--->1<---)\n"},
        {"gantt-options-flag", "GanttChart()\nGanttChartOptions(2)",
         "Line 3: Function \"GanttChartOptions\": Argument #1: Value out of range.\n"
         "GanttChartOptions(--->2<---)\n"},
        {"highlow-options", "HighLowChart()\nHighLowChartOption(;1)",
         "Line 3: Function \"HighLowChartOption\": Too many arguments.\n"
         "HighLowChartOption(--->;1<---)\n"},
        {"histogram-frequency-line", "Histogram()\nHistogramOptions(;;;4)",
         "Line 3: Function \"HistogramOptions\": Argument #4: Value out of range.\n"
         "HistogramOptions(;;;--->4<---)\n"},
        {"line-options-item", "LineChart()\nLineChartOptions(5..)",
         "Line 3: Function \"LineChartOptions\": Argument #1: Syntax error.\n"
         "LineChartOptions(--->5..<---)\n"},
        {"radar-grid-shape", "RadarChart()\nRadarChartOptions(;4)",
         "Line 3: Function \"RadarChartOptions\": Argument #2: Value out of range.\n"
         "RadarChartOptions(;--->4<---)\n"},
        {"scatter-options-flag", "ScatterChart()\nScatterChartOptions(2)",
         "Line 3: Function \"ScatterChartOptions\": Argument #1: Value out of range.\n"
         "ScatterChartOptions(--->2<---)\n"},
    });
}

// These calls act on a pie chart that already has its data, so each row is a single line. Text
// arguments show two different refusals when the quotes are left out: a bare number such as 5
// gives "Invalid String", while a bare word such as b gives "Value error". A new row for a text
// argument has to choose the message by what stands there, not by the function called.
TEST(ChartRefusals, PieLabelAndExplodeCallsAnswerTheirTextAndWriteNothing) {
    // Whether a value follows a space or a semicolon decides what the message counts.
    // PieChartInnerLabelBackgroundOptions(1 -1) has one argument of two elements, so the bad -1
    // belongs to argument 1, whereas in PieChartExplodeDepths(10;-4) the -4 is argument 2. Zero
    // has no fixed meaning across functions: PieChartAddOn(0;5;5) is refused for its third
    // argument and not for the leading 0, but a 0 as the pattern of PieChartInnerLabelBackground
    // is itself out of range. The offsets are tried past both ends, with 10001 and with -10001.
    pzprobe::expectRefused("refuse-pie-", kPie, {
        {"add-on-group", "PieChartAddOn(0;5;5)",
         "Line 4: Function \"PieChartAddOn\": Argument #3: Value out of range.\n"
         "PieChartAddOn(0;5;--->5<---)\n"},
        {"center-border", "PieChartCenterLabelBackground(;;101)",
         "Line 4: Function \"PieChartCenterLabelBackground\": Argument #3: Value out of range.\n"
         "PieChartCenterLabelBackground(;;--->101<---)\n"},
        {"center-margins", "PieChartCenterLabelBackgroundOptions(;8)",
         "Line 4: Function \"PieChartCenterLabelBackgroundOptions\": Argument #2: Value out of range.\n"
         "PieChartCenterLabelBackgroundOptions(;--->8<---)\n"},
        {"center-offset", "PieChartCenterLabelOptions(10001)",
         "Line 4: Function \"PieChartCenterLabelOptions\": Argument #1: Value out of range.\n"
         "PieChartCenterLabelOptions(--->10001<---)\n"},
        {"center-size", "PieChartCenterLabelStyle(;128)",
         "Line 4: Function \"PieChartCenterLabelStyle\": Argument #2: Value out of range.\n"
         "PieChartCenterLabelStyle(;--->128<---)\n"},
        {"center-bare-number", "PieChartCenterLabelText(5)",
         "Line 4: Function \"PieChartCenterLabelText\": Argument #1: Invalid String.\n"
         "PieChartCenterLabelText(--->5<---)\n"},
        {"explode-depth-item", "PieChartExplodeDepths(10;-4)",
         "Line 4: Function \"PieChartExplodeDepths\": Argument #2: Value out of range.\n"
         "PieChartExplodeDepths(10;--->-4<---)\n"},
        {"inner-pattern", "PieChartInnerLabelBackground(;0)",
         "Line 4: Function \"PieChartInnerLabelBackground\": Argument #2: Value out of range.\n"
         "PieChartInnerLabelBackground(;--->0<---)\n"},
        {"inner-margin-element", "PieChartInnerLabelBackgroundOptions(1 -1)",
         "Line 4: Function \"PieChartInnerLabelBackgroundOptions\": Argument #1: Value out of range.\n"
         "PieChartInnerLabelBackgroundOptions(1 --->-1<---)\n"},
        {"inner-offset", "PieChartInnerLabelOptions(;-10001)",
         "Line 4: Function \"PieChartInnerLabelOptions\": Argument #2: Value out of range.\n"
         "PieChartInnerLabelOptions(;--->-10001<---)\n"},
        {"inner-style-twice", "PieChartInnerLabelStyle(;;bold+bold)",
         "Line 4: Function \"PieChartInnerLabelStyle\": Argument #3: Invalid constant.\n"
         "PieChartInnerLabelStyle(;;--->bold+bold<---)\n"},
        {"inner-bare-word", "PieChartInnerLabelTexts(\"a\";b)",
         "Line 4: Function \"PieChartInnerLabelTexts\": Argument #2: Value error.\n"
         "PieChartInnerLabelTexts(\"a\";--->b<---)\n"},
        {"label-offset", "PieChartLabelOptions(;101)",
         "Line 4: Function \"PieChartLabelOptions\": Argument #2: Value out of range.\n"
         "PieChartLabelOptions(;--->101<---)\n"},
        {"pie-options", "PieChartOptions(4)",
         "Line 4: Function \"PieChartOptions\": Argument #1: Value out of range.\n"
         "PieChartOptions(--->4<---)\n"},
    });
}

// Series styles: a colour component or a line shape is marked alone inside its list, a
// shadow of four numbers as a whole.
TEST(ChartRefusals, SeriesStyleCallsAnswerTheirTextAndWriteNothing) {
    // The styles need two tables because one call of the helper takes one lead, and these rows
    // want bars while the next ones want lines. In FillStyle(1;256 0 0) the list has the right
    // length, so its elements are checked and the closing marker falls before the remaining " 0
    // 0". ShadowStyle(1;2 2 3 4) fails on the length of the list, so there is no single element to
    // point at. The expected echo must keep the spaces exactly as the call has them.
    pzprobe::expectRefused("refuse-bar-style-", kBars, {
        {"bar-cap", "BarStyle(1;11)",
         "Line 4: Function \"BarStyle\": Argument #2: Value out of range.\n"
         "BarStyle(1;--->11<---)\n"},
        {"border-shape", "BorderStyle(1;5)",
         "Line 4: Function \"BorderStyle\": Argument #2: Value out of range.\n"
         "BorderStyle(1;--->5<---)\n"},
        {"fill-component", "FillStyle(1;256 0 0)",
         "Line 4: Function \"FillStyle\": Argument #2: Value out of range.\n"
         "FillStyle(1;--->256<--- 0 0)\n"},
        {"shadow-four-numbers", "ShadowStyle(1;2 2 3 4)",
         "Line 4: Function \"ShadowStyle\": Argument #2: Too many elements.\n"
         "ShadowStyle(1;--->2 2 3 4<---)\n"},
    });
    pzprobe::expectRefused("refuse-line-style-", kLines, {
        {"arrow-head", "ArrowStyle(1;;;;4)",
         "Line 4: Function \"ArrowStyle\": Argument #5: Value out of range.\n"
         "ArrowStyle(1;;;;--->4<---)\n"},
        {"label-series", "LabelBackground(-2)",
         "Line 4: Function \"LabelBackground\": Argument #1: Value out of range.\n"
         "LabelBackground(--->-2<---)\n"},
        {"label-margins", "LabelBackgroundOptions(;0)",
         "Line 4: Function \"LabelBackgroundOptions\": Argument #2: Value out of range.\n"
         "LabelBackgroundOptions(;--->0<---)\n"},
        {"label-alignment", "LabelStyle(1;;;;;0)",
         "Line 4: Function \"LabelStyle\": Argument #6: Value out of range.\n"
         "LabelStyle(1;;;;;--->0<---)\n"},
        {"label-bare-number", "LabelTexts(1;7)",
         "Line 4: Function \"LabelTexts\": Argument #2: Invalid String.\n"
         "LabelTexts(1;--->7<---)\n"},
        {"symbol-kind", "SymbolStyle(1;19)",
         "Line 4: Function \"SymbolStyle\": Argument #2: Value out of range.\n"
         "SymbolStyle(1;--->19<---)\n"},
    });
}

// Axes, tick marks, their labels and the scaling; a logarithm base must lie above 1.
TEST(ChartRefusals, AxisAndScalingCallsAnswerTheirTextAndWriteNothing) {
    // A base of 1 cannot scale an axis because its logarithm is 0 and a change of base divides by
    // it; in Scaling(1;;;;;;1) six semicolons make the base argument 7. Lists of the wrong length
    // get two messages: a colour of two components is "Invalid number of elements", a shadow of
    // four numbers is "Too many elements". The axis can be a number or a word, so 10001 is out of
    // range but w is an invalid constant. The case name "label-alignment" also occurs among the
    // line styles, and the stem given here tells the two apart.
    pzprobe::expectRefused("refuse-axis-", kLines, {
        {"label-background-axis", "AxisLabelBackground(10001)",
         "Line 4: Function \"AxisLabelBackground\": Argument #1: Value out of range.\n"
         "AxisLabelBackground(--->10001<---)\n"},
        {"label-margin-element", "AxisLabelBackgroundOptions(;;1 1001)",
         "Line 4: Function \"AxisLabelBackgroundOptions\": Argument #3: Value out of range.\n"
         "AxisLabelBackgroundOptions(;;1 --->1001<---)\n"},
        {"label-location", "AxisLabelOptions(1;10)",
         "Line 4: Function \"AxisLabelOptions\": Argument #2: Value out of range.\n"
         "AxisLabelOptions(1;--->10<---)\n"},
        {"label-alignment", "AxisLabelStyle(1;;;;;4)",
         "Line 4: Function \"AxisLabelStyle\": Argument #6: Value out of range.\n"
         "AxisLabelStyle(1;;;;;--->4<---)\n"},
        {"label-bare-word", "AxisLabelText(1;label)",
         "Line 4: Function \"AxisLabelText\": Argument #2: Value error.\n"
         "AxisLabelText(1;--->label<---)\n"},
        {"line-width", "AxisLine(1;-1)",
         "Line 4: Function \"AxisLine\": Argument #2: Value out of range.\n"
         "AxisLine(1;--->-1<---)\n"},
        {"major-two-component-colour", "AxisMajorTickLabelBackground(1;1 2)",
         "Line 4: Function \"AxisMajorTickLabelBackground\": Argument #2: Invalid number of elements.\n"
         "AxisMajorTickLabelBackground(1;--->1 2<---)\n"},
        {"major-margins", "AxisMajorTickLabelBackgroundOptions(;9)",
         "Line 4: Function \"AxisMajorTickLabelBackgroundOptions\": Argument #2: Value out of range.\n"
         "AxisMajorTickLabelBackgroundOptions(;--->9<---)\n"},
        {"major-tick-location", "AxisMajorTickLabelOptions(1;4)",
         "Line 4: Function \"AxisMajorTickLabelOptions\": Argument #2: Value out of range.\n"
         "AxisMajorTickLabelOptions(1;--->4<---)\n"},
        {"major-angle", "AxisMajorTickLabelStyle(1;;;;;;400)",
         "Line 4: Function \"AxisMajorTickLabelStyle\": Argument #7: Value out of range.\n"
         "AxisMajorTickLabelStyle(1;;;;;;--->400<---)\n"},
        {"major-bare-number", "AxisMajorTickLabelTexts(1;\"a\";3)",
         "Line 4: Function \"AxisMajorTickLabelTexts\": Argument #3: Invalid String.\n"
         "AxisMajorTickLabelTexts(1;\"a\";--->3<---)\n"},
        {"major-length", "AxisMajorTicks(1;101)",
         "Line 4: Function \"AxisMajorTicks\": Argument #2: Value out of range.\n"
         "AxisMajorTicks(1;--->101<---)\n"},
        {"minor-four-number-shadow", "AxisMinorTickLabelBackground(1;;;;;;2 2 2 2)",
         "Line 4: Function \"AxisMinorTickLabelBackground\": Argument #7: Too many elements.\n"
         "AxisMinorTickLabelBackground(1;;;;;;--->2 2 2 2<---)\n"},
        {"minor-margin", "AxisMinorTickLabelBackgroundOptions(-1)",
         "Line 4: Function \"AxisMinorTickLabelBackgroundOptions\": Argument #1: Value out of range.\n"
         "AxisMinorTickLabelBackgroundOptions(--->-1<---)\n"},
        {"minor-flag", "AxisMinorTickLabelOptions(1;;;;;;2)",
         "Line 4: Function \"AxisMinorTickLabelOptions\": Argument #7: Value out of range.\n"
         "AxisMinorTickLabelOptions(1;;;;;;--->2<---)\n"},
        {"minor-size", "AxisMinorTickLabelStyle(1;;200)",
         "Line 4: Function \"AxisMinorTickLabelStyle\": Argument #3: Value out of range.\n"
         "AxisMinorTickLabelStyle(1;;--->200<---)\n"},
        {"minor-axis-word", "AxisMinorTickLabelTexts(w)",
         "Line 4: Function \"AxisMinorTickLabelTexts\": Argument #1: Invalid constant.\n"
         "AxisMinorTickLabelTexts(--->w<---)\n"},
        {"minor-tick-location", "AxisMinorTicks(1;;;;;0)",
         "Line 4: Function \"AxisMinorTicks\": Argument #6: Value out of range.\n"
         "AxisMinorTicks(1;;;;;--->0<---)\n"},
        {"axis-location", "AxisOptions(1;3)",
         "Line 4: Function \"AxisOptions\": Argument #2: Value out of range.\n"
         "AxisOptions(1;--->3<---)\n"},
        {"log-base-one", "Scaling(1;;;;;;1)",
         "Line 4: Function \"Scaling\": Argument #7: Value out of range.\n"
         "Scaling(1;;;;;;--->1<---)\n"},
        {"scaling-flag", "ScalingOptions(1;;;2)",
         "Line 4: Function \"ScalingOptions\": Argument #4: Value out of range.\n"
         "ScalingOptions(1;;;--->2<---)\n"},
    });
}

// Grid lines and stripes read every value after the two axes with the last argument's rules,
// so a pattern word in fifth place is still checked as a pattern.
TEST(ChartRefusals, GridAndLegendCallsAnswerTheirTextAndWriteNothing) {
    // The message for a word depends on whether the argument has words of its own. Patterns do, so
    // wavy and stripes are invalid constants; widths and colours here answer thin and #12 with
    // "Value error". In MinorGridLinePatterns(x;y;1;2;wavy) the axes are arguments 1 and 2, the
    // patterns 1 and 2 pass as arguments 3 and 4, and wavy is argument 5. Rows that test a value
    // therefore start with x;y, while MinorGridLineColors(4) stops at the axis itself. In
    // LegendTexts the quoted "North" passes and only the unquoted South is marked.
    pzprobe::expectRefused("refuse-grid-legend-", kLines, {
        {"frame-plane", "GridFrame(4)",
         "Line 4: Function \"GridFrame\": Argument #1: Value out of range.\n"
         "GridFrame(--->4<---)\n"},
        {"location", "GridLocation(;3)",
         "Line 4: Function \"GridLocation\": Argument #2: Value out of range.\n"
         "GridLocation(;--->3<---)\n"},
        {"major-line-pattern", "MajorGridLinePatterns(x;y;129)",
         "Line 4: Function \"MajorGridLinePatterns\": Argument #3: Value out of range.\n"
         "MajorGridLinePatterns(x;y;--->129<---)\n"},
        {"major-line-width", "MajorGridLineWidths(x;y;-1)",
         "Line 4: Function \"MajorGridLineWidths\": Argument #3: Value out of range.\n"
         "MajorGridLineWidths(x;y;--->-1<---)\n"},
        {"major-stripe-component", "MajorGridStripeColors(x;y;256 0 0)",
         "Line 4: Function \"MajorGridStripeColors\": Argument #3: Value out of range.\n"
         "MajorGridStripeColors(x;y;--->256<--- 0 0)\n"},
        {"major-stripe-pattern", "MajorGridStripePatterns(x;y;0)",
         "Line 4: Function \"MajorGridStripePatterns\": Argument #3: Value out of range.\n"
         "MajorGridStripePatterns(x;y;--->0<---)\n"},
        {"minor-line-axis", "MinorGridLineColors(4)",
         "Line 4: Function \"MinorGridLineColors\": Argument #1: Value out of range.\n"
         "MinorGridLineColors(--->4<---)\n"},
        {"minor-line-pattern-word", "MinorGridLinePatterns(x;y;1;2;wavy)",
         "Line 4: Function \"MinorGridLinePatterns\": Argument #5: Invalid constant.\n"
         "MinorGridLinePatterns(x;y;1;2;--->wavy<---)\n"},
        {"minor-line-width-word", "MinorGridLineWidths(x;y;thin)",
         "Line 4: Function \"MinorGridLineWidths\": Argument #3: Value error.\n"
         "MinorGridLineWidths(x;y;--->thin<---)\n"},
        {"minor-stripe-hex", "MinorGridStripeColors(x;y;#12)",
         "Line 4: Function \"MinorGridStripeColors\": Argument #3: Value error.\n"
         "MinorGridStripeColors(x;y;--->#12<---)\n"},
        {"minor-stripe-pattern-word", "MinorGridStripePatterns(x;y;stripes)",
         "Line 4: Function \"MinorGridStripePatterns\": Argument #3: Invalid constant.\n"
         "MinorGridStripePatterns(x;y;--->stripes<---)\n"},
        {"legend-shadow", "LegendBackground(;;;;;-101)",
         "Line 4: Function \"LegendBackground\": Argument #6: Value out of range.\n"
         "LegendBackground(;;;;;--->-101<---)\n"},
        {"legend-margin", "LegendBackgroundOptions(;;-1)",
         "Line 4: Function \"LegendBackgroundOptions\": Argument #3: Value out of range.\n"
         "LegendBackgroundOptions(;;--->-1<---)\n"},
        {"legend-style-word", "LegendStyle(;;bold+wide)",
         "Line 4: Function \"LegendStyle\": Argument #3: Invalid constant.\n"
         "LegendStyle(;;--->bold+wide<---)\n"},
        {"legend-bare-word", "LegendTexts(\"North\";South)",
         "Line 4: Function \"LegendTexts\": Argument #2: Value error.\n"
         "LegendTexts(\"North\";--->South<---)\n"},
    });
}

// Drop lines, error bars, curve fits and moving averages on a chart of x-y points.
TEST(ChartRefusals, OverlayStyleAndOptionCallsAnswerTheirTextAndWriteNothing) {
    // The leading numbers are there to be accepted, so that the refusal falls on a later argument:
    // MovingAverageOptions(1;3;0;5) passes 1, 3 and 0 and stops at argument 4. Inside a list the
    // markers can close in the middle, as in ErrorBarData(1;1 x 3), where the 1 before and the 3
    // after stay outside them. ErrorBarStyle(1;;0 2) leaves argument 2 empty, accepts 0 as the
    // first flag and refuses the 2 beside it. The fifth argument of DropLineReferenceLine has no
    // word top, so the answer is "Value error" and not "Invalid constant".
    pzprobe::expectRefused("refuse-overlay-", kPoints, {
        {"reference-line-word", "DropLineReferenceLine(1;0;0;4;top)",
         "Line 4: Function \"DropLineReferenceLine\": Argument #5: Value error.\n"
         "DropLineReferenceLine(1;0;0;4;--->top<---)\n"},
        {"reference-series", "DropLineReferenceSeries(1;-1)",
         "Line 4: Function \"DropLineReferenceSeries\": Argument #2: Value out of range.\n"
         "DropLineReferenceSeries(1;--->-1<---)\n"},
        {"drop-line-axis", "DropLineStyle(1;4)",
         "Line 4: Function \"DropLineStyle\": Argument #2: Value out of range.\n"
         "DropLineStyle(1;--->4<---)\n"},
        {"error-data-element", "ErrorBarData(1;1 x 3)",
         "Line 4: Function \"ErrorBarData\": Argument #2: Value error.\n"
         "ErrorBarData(1;1 --->x<--- 3)\n"},
        {"error-cap-flag", "ErrorBarStyle(1;;0 2)",
         "Line 4: Function \"ErrorBarStyle\": Argument #3: Value out of range.\n"
         "ErrorBarStyle(1;;0 --->2<---)\n"},
        {"error-shape", "ErrorBarStyle2D(1;3)",
         "Line 4: Function \"ErrorBarStyle2D\": Argument #2: Value out of range.\n"
         "ErrorBarStyle2D(1;--->3<---)\n"},
        {"fit-line-type", "CurveFittingLineStyle(1;-5)",
         "Line 4: Function \"CurveFittingLineStyle\": Argument #2: Value out of range.\n"
         "CurveFittingLineStyle(1;--->-5<---)\n"},
        {"fit-steps", "CurveFittingOptions(1;2;;;;9)",
         "Line 4: Function \"CurveFittingOptions\": Argument #6: Value out of range.\n"
         "CurveFittingOptions(1;2;;;;--->9<---)\n"},
        {"fit-symbol", "CurveFittingSymbolStyle(1;2;19)",
         "Line 4: Function \"CurveFittingSymbolStyle\": Argument #3: Value out of range.\n"
         "CurveFittingSymbolStyle(1;2;--->19<---)\n"},
        {"average-line-shape", "MovingAverageLineStyle(1;3;0;6)",
         "Line 4: Function \"MovingAverageLineStyle\": Argument #4: Value out of range.\n"
         "MovingAverageLineStyle(1;3;0;--->6<---)\n"},
        {"average-direction", "MovingAverageOptions(1;3;0;5)",
         "Line 4: Function \"MovingAverageOptions\": Argument #4: Value out of range.\n"
         "MovingAverageOptions(1;3;0;--->5<---)\n"},
        {"average-symbol-size", "MovingAverageSymbolStyle(1;3;0;;101)",
         "Line 4: Function \"MovingAverageSymbolStyle\": Argument #5: Value out of range.\n"
         "MovingAverageSymbolStyle(1;3;0;;--->101<---)\n"},
    });
}
