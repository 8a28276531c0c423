/*
 * Describes the signature of one script function as an ordered list of argument descriptors, and
 * maps function names to ids and ids to groups through static look-ups. A script reader turns a
 * name into an id, takes the object built for that id, checks the argument count against the
 * repeat limits and required flags, then asks for the kind of each argument by position. The
 * descriptors come from tables whose rows carry a function id, so one table can serve a whole
 * group. The static look-ups need no object, while the per-argument getters need one whose
 * descriptors are already built.
 */
#pragma once

#include "script/pzArgument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Declared ahead because appendRows names the row type only by reference; the full definition has
// to follow before code reads a row's fields.
struct pzArgumentRow;

// One script function: its ordered argument descriptors, plus the static tables of all
// 188 functions (sorted lower-case names, whose positions are the function ids, and the
// group of each). Owns its descriptors.
class pzFunction {
public:
    // Valid ids run from 0 to 187. pzScript::createFunctions loops up to this number and asks
    // getGroupIndex about each id, so a new function needs this count, the name table and the
    // group table changed together.
    static constexpr std::int32_t kNumOfFunctions = 188;
    // Lies below the valid ids, so it must not be used as an index. pzScript tests for it before
    // it looks up a group, and also gives it to pzAssign at construction, when no call has been
    // read yet.
    static constexpr std::int32_t kUnknown = -1;

    // Group ids.
    static constexpr std::int32_t kGroupGlobals = 0;
    // Also replaces the table and calendar groups when pzScript builds its function objects, so
    // the group an object is built with can differ from what getGroupIndex returns for the same
    // id.
    static constexpr std::int32_t kGroupLayout = 1;
    static constexpr std::int32_t kGroupPrimitives = 2;
    static constexpr std::int32_t kGroupBackground = 3;
    // Calls of this group are exempt from the open-drawing rule: pzScript::verifyFunctionIndex
    // accepts them before OpenDrawing and after CloseDrawing, and assignFunction sends them to the
    // output object instead of the view.
    static constexpr std::int32_t kGroupOutput = 4;
    // Calls of this group end in pzScript::assignFormatSettings, which changes the user's format
    // settings; they do not reach the view.
    static constexpr std::int32_t kGroupMisc = 5;
    static constexpr std::int32_t kGroupCharts = 6;
    static constexpr std::int32_t kGroupChartOptions = 7;
    static constexpr std::int32_t kGroupChartLayers = 8;
    static constexpr std::int32_t kGroupStyles = 9;
    static constexpr std::int32_t kGroupData = 10;
    static constexpr std::int32_t kGroupAxes = 11;
    static constexpr std::int32_t kGroupGrids = 12;
    static constexpr std::int32_t kGroupDropLines = 13;
    static constexpr std::int32_t kGroupErrorBars = 14;
    static constexpr std::int32_t kGroupCurveFittings = 15;
    static constexpr std::int32_t kGroupMovingAverages = 16;
    static constexpr std::int32_t kGroupLegend = 17;
    static constexpr std::int32_t kGroupTitle = 18;
    static constexpr std::int32_t kGroupChartBackground = 19;
    // An id that getGroupIndex puts in group 20 or 21 gets its object built with group 1. The
    // hand-over looks the group up again, and both numbers then fall into the default branch that
    // leads to the view.
    static constexpr std::int32_t kGroupTables = 20;
    static constexpr std::int32_t kGroupCalendars = 21;

    // Function ids: the position of the function's name in the sorted name table.
    static constexpr std::int32_t kAddArc = 0;
    // Ids are positions, so a name inserted among the others raises the ids behind it by one: a
    // new name between addarc and addarrow would take 1 and push this one to 2. Use the constants,
    // not bare numbers.
    static constexpr std::int32_t kAddArrow = 1;
    static constexpr std::int32_t kAddClipOval = 2;
    static constexpr std::int32_t kAddClipPath = 3;
    static constexpr std::int32_t kAddClipPolygon = 4;
    static constexpr std::int32_t kAddClipRect = 5;
    static constexpr std::int32_t kAddClipReset = 6;
    static constexpr std::int32_t kAddClipRoundRect = 7;
    static constexpr std::int32_t kAddClipSlice = 8;
    static constexpr std::int32_t kAddClipSmoothPolygon = 9;
    static constexpr std::int32_t kAddEllipse = 10;
    static constexpr std::int32_t kAddFrame = 11;
    static constexpr std::int32_t kAddLine = 12;
    static constexpr std::int32_t kAddOval = 13;
    static constexpr std::int32_t kAddPath = 14;
    static constexpr std::int32_t kAddPicture = 15;
    static constexpr std::int32_t kAddPolygon = 16;
    static constexpr std::int32_t kAddPolyline = 17;
    static constexpr std::int32_t kAddRect = 18;
    static constexpr std::int32_t kAddRoundFrame = 19;
    static constexpr std::int32_t kAddRoundRect = 20;
    static constexpr std::int32_t kAddSlice = 21;
    static constexpr std::int32_t kAddSmoothPolygon = 22;
    static constexpr std::int32_t kAddSmoothPolyline = 23;
    static constexpr std::int32_t kAddSymbol = 24;
    static constexpr std::int32_t kAddText = 25;
    static constexpr std::int32_t kAreaChart1D = 26;
    static constexpr std::int32_t kAreaChart2D = 27;
    static constexpr std::int32_t kAreaChartOptions = 28;
    static constexpr std::int32_t kArrowStyle = 29;
    static constexpr std::int32_t kAxisLabelBackground = 30;
    static constexpr std::int32_t kAxisLabelBackgroundOptions = 31;
    static constexpr std::int32_t kAxisLabelOptions = 32;
    static constexpr std::int32_t kAxisLabelStyle = 33;
    static constexpr std::int32_t kAxisLabelText = 34;
    static constexpr std::int32_t kAxisLine = 35;
    static constexpr std::int32_t kAxisMajorTickLabelBackground = 36;
    static constexpr std::int32_t kAxisMajorTickLabelBackgroundOptions = 37;
    static constexpr std::int32_t kAxisMajorTickLabelOptions = 38;
    static constexpr std::int32_t kAxisMajorTickLabelStyle = 39;
    static constexpr std::int32_t kAxisMajorTickLabelTexts = 40;
    static constexpr std::int32_t kAxisMajorTicks = 41;
    static constexpr std::int32_t kAxisMinorTickLabelBackground = 42;
    static constexpr std::int32_t kAxisMinorTickLabelBackgroundOptions = 43;
    static constexpr std::int32_t kAxisMinorTickLabelOptions = 44;
    static constexpr std::int32_t kAxisMinorTickLabelStyle = 45;
    static constexpr std::int32_t kAxisMinorTickLabelTexts = 46;
    static constexpr std::int32_t kAxisMinorTicks = 47;
    static constexpr std::int32_t kAxisOptions = 48;
    static constexpr std::int32_t kBackground = 49;
    static constexpr std::int32_t kBackgroundOptions = 50;
    static constexpr std::int32_t kBackgroundPict = 51;
    static constexpr std::int32_t kBarChart1D = 52;
    static constexpr std::int32_t kBarChart2D = 53;
    static constexpr std::int32_t kBarChartOptions = 54;
    static constexpr std::int32_t kBarStyle = 55;
    static constexpr std::int32_t kBorderStyle = 56;
    static constexpr std::int32_t kBoxPlot = 57;
    static constexpr std::int32_t kBoxPlotOptions = 58;
    static constexpr std::int32_t kBubbleChart1D = 59;
    static constexpr std::int32_t kBubbleChart2D = 60;
    static constexpr std::int32_t kBubbleChartOptions = 61;
    static constexpr std::int32_t kCandlestickChart1D = 62;
    static constexpr std::int32_t kCandlestickChart2D = 63;
    static constexpr std::int32_t kCandlestickChartOptions = 64;
    static constexpr std::int32_t kChartBackground = 65;
    static constexpr std::int32_t kChartBackgroundOptions = 66;
    static constexpr std::int32_t kChartBackgroundPict = 67;
    static constexpr std::int32_t kChartData = 68;
    static constexpr std::int32_t kChartDataLowerLimits = 69;
    static constexpr std::int32_t kChartDataOptions = 70;
    static constexpr std::int32_t kChartDataRead = 71;
    static constexpr std::int32_t kChartDataTypes = 72;
    static constexpr std::int32_t kChartDataUpperLimits = 73;
    static constexpr std::int32_t kChartDataWrite = 74;
    static constexpr std::int32_t kCloseCalendar = 75;
    static constexpr std::int32_t kCloseChart = 76;
    // pzScript handles this call in two steps: verifyFunctionIndex marks the drawing as closing,
    // and assignView completes it without passing the call to the view.
    static constexpr std::int32_t kCloseDrawing = 77;
    static constexpr std::int32_t kCloseTable = 78;
    static constexpr std::int32_t kCloseView = 79;
    static constexpr std::int32_t kCurveFitting = 80;
    static constexpr std::int32_t kCurveFittingLineStyle = 81;
    static constexpr std::int32_t kCurveFittingOptions = 82;
    static constexpr std::int32_t kCurveFittingSymbolStyle = 83;
    static constexpr std::int32_t kDateTimeOptions = 84;
    static constexpr std::int32_t kDropLineReferenceLine = 85;
    static constexpr std::int32_t kDropLineReferencePoint = 86;
    static constexpr std::int32_t kDropLineReferenceSeries = 87;
    static constexpr std::int32_t kDropLineStyle = 88;
    static constexpr std::int32_t kErrorBarData = 89;
    // Lower-case order decides here: errorbars is a prefix of errorbarstyle and so comes first, 90
    // before 91, although a capital S would sort ahead of a small s in the mixed-case spellings.
    static constexpr std::int32_t kErrorBars = 90;
    static constexpr std::int32_t kErrorBarStyle = 91;
    static constexpr std::int32_t kErrorBarStyle2D = 92;
    static constexpr std::int32_t kFillStyle = 93;
    static constexpr std::int32_t kGanttChart = 94;
    static constexpr std::int32_t kGanttChartOptions = 95;
    static constexpr std::int32_t kGridFrame = 96;
    static constexpr std::int32_t kGridLocation = 97;
    static constexpr std::int32_t kHighLowChart1D = 98;
    static constexpr std::int32_t kHighLowChart2D = 99;
    static constexpr std::int32_t kHighLowChartOptions = 100;
    static constexpr std::int32_t kHistogram = 101;
    static constexpr std::int32_t kHistogramOptions = 102;
    static constexpr std::int32_t kHistogramRange = 103;
    static constexpr std::int32_t kLabelBackground = 104;
    static constexpr std::int32_t kLabelBackgroundOptions = 105;
    static constexpr std::int32_t kLabelOptions = 106;
    static constexpr std::int32_t kLabelStyle = 107;
    static constexpr std::int32_t kLabelTexts = 108;
    static constexpr std::int32_t kLegendBackground = 109;
    static constexpr std::int32_t kLegendBackgroundOptions = 110;
    static constexpr std::int32_t kLegendOptions = 111;
    static constexpr std::int32_t kLegendStyle = 112;
    static constexpr std::int32_t kLegendTexts = 113;
    static constexpr std::int32_t kLineChart1D = 114;
    static constexpr std::int32_t kLineChart2D = 115;
    static constexpr std::int32_t kLineChartOptions = 116;
    static constexpr std::int32_t kLineStyle = 117;
    static constexpr std::int32_t kMajorGridLineColors = 118;
    static constexpr std::int32_t kMajorGridLinePatterns = 119;
    static constexpr std::int32_t kMajorGridLineWidths = 120;
    static constexpr std::int32_t kMajorGridStripeColors = 121;
    static constexpr std::int32_t kMajorGridStripePatterns = 122;
    static constexpr std::int32_t kMinorGridLineColors = 123;
    static constexpr std::int32_t kMinorGridLinePatterns = 124;
    static constexpr std::int32_t kMinorGridLineWidths = 125;
    static constexpr std::int32_t kMinorGridStripeColors = 126;
    static constexpr std::int32_t kMinorGridStripePatterns = 127;
    static constexpr std::int32_t kMovingAverage = 128;
    static constexpr std::int32_t kMovingAverageLineStyle = 129;
    static constexpr std::int32_t kMovingAverageOptions = 130;
    static constexpr std::int32_t kMovingAverageSymbolStyle = 131;
    static constexpr std::int32_t kNumberOptions = 132;
    static constexpr std::int32_t kOpenCalendar = 133;
    static constexpr std::int32_t kOpenChart = 134;
    // Accepted only while neither of pzScript's two drawing flags is set, so a second one is
    // refused both in an open drawing and after CloseDrawing. Its arguments also fill the drawing
    // specs and the rendering settings.
    static constexpr std::int32_t kOpenDrawing = 135;
    static constexpr std::int32_t kOpenTable = 136;
    static constexpr std::int32_t kOpenView = 137;
    static constexpr std::int32_t kPictureStyle = 138;
    static constexpr std::int32_t kPieChart = 139;
    static constexpr std::int32_t kPieChartAddOn = 140;
    static constexpr std::int32_t kPieChartAuxLines = 141;
    static constexpr std::int32_t kPieChartCenterLabelBackground = 142;
    static constexpr std::int32_t kPieChartCenterLabelBackgroundOptions = 143;
    static constexpr std::int32_t kPieChartCenterLabelOptions = 144;
    static constexpr std::int32_t kPieChartCenterLabelStyle = 145;
    static constexpr std::int32_t kPieChartCenterLabelText = 146;
    static constexpr std::int32_t kPieChartExplodeDepths = 147;
    static constexpr std::int32_t kPieChartExplodeRadials = 148;
    static constexpr std::int32_t kPieChartInnerLabelBackground = 149;
    static constexpr std::int32_t kPieChartInnerLabelBackgroundOptions = 150;
    static constexpr std::int32_t kPieChartInnerLabelOptions = 151;
    static constexpr std::int32_t kPieChartInnerLabelStyle = 152;
    static constexpr std::int32_t kPieChartInnerLabelTexts = 153;
    static constexpr std::int32_t kPieChartLabelOptions = 154;
    static constexpr std::int32_t kPieChartOptions = 155;
    static constexpr std::int32_t kPolarChart = 156;
    static constexpr std::int32_t kPolarChartOptions = 157;
    static constexpr std::int32_t kRadarChart = 158;
    static constexpr std::int32_t kRadarChartOptions = 159;
    static constexpr std::int32_t kSaveAsBMPFile = 160;
    static constexpr std::int32_t kSaveAsEMFFile = 161;
    static constexpr std::int32_t kSaveAsGIFFile = 162;
    static constexpr std::int32_t kSaveAsJPGFile = 163;
    static constexpr std::int32_t kSaveAsPDFFile = 164;
    static constexpr std::int32_t kSaveAsPCTFile = 165;
    static constexpr std::int32_t kSaveAsPNGFile = 166;
    static constexpr std::int32_t kSaveAsSVGFile = 167;
    static constexpr std::int32_t kSaveAsSWFFile = 168;
    static constexpr std::int32_t kSaveAsTIFFile = 169;
    static constexpr std::int32_t kScaling = 170;
    static constexpr std::int32_t kScalingOptions = 171;
    static constexpr std::int32_t kScatterChart1D = 172;
    static constexpr std::int32_t kScatterChart2D = 173;
    static constexpr std::int32_t kScatterChartOptions = 174;
    static constexpr std::int32_t kSendToClipboard = 175;
    static constexpr std::int32_t kSetDateFormat = 176;
    static constexpr std::int32_t kSetDecimalPoint = 177;
    static constexpr std::int32_t kSetThousandsSep = 178;
    static constexpr std::int32_t kSetTimeFormat = 179;
    static constexpr std::int32_t kShadowStyle = 180;
    static constexpr std::int32_t kSymbolStyle = 181;
    static constexpr std::int32_t kTitleBackground = 182;
    static constexpr std::int32_t kTitleBackgroundOptions = 183;
    static constexpr std::int32_t kTitleOptions = 184;
    static constexpr std::int32_t kTitleStyle = 185;
    static constexpr std::int32_t kTitleSubStyle = 186;
    static constexpr std::int32_t kTitleText = 187;

    static const std::wstring kClassName;

    // The caller hands in the group because pzScript::createFunctions substitutes kGroupLayout for
    // two groups, which a look-up by index would not show.
    pzFunction(std::int32_t group, std::int32_t index);
    // Virtual, as dump is, so that a derived object can be deleted through a pzFunction pointer.
    virtual ~pzFunction();
    // The descriptors are held by unique_ptr and cannot be copied along; pzScript keeps each
    // object behind a pointer instead.
    pzFunction(const pzFunction&) = delete;
    pzFunction& operator=(const pzFunction&) = delete;

    // Function id of a name in any mix of case (only A to Z fold), or kUnknown.
    static std::int32_t getFunctionIndex(const wchar_t* name);
    // Test the result against kUnknown before passing it on: getGroupIndex takes no -1, and
    // pzScript::getFunction would turn it into a huge vector position.
    static std::int32_t getFunctionIndex(const std::wstring& name);
    // Group of a function id; the id must lie in 0 to 187.
    static std::int32_t getGroupIndex(std::int32_t index);
    // Lower-case table name; the empty text for an id outside 0 to 187.
    static std::wstring getFunctionName(std::int32_t index);

    // Counts descriptors, not the arguments a call may pass: a descriptor with a repeat limit of
    // 50 counts once yet makes room for 50 arguments.
    std::int32_t getNumOfArguments() const;
    // The descriptor stays owned by this object, so do not delete it or keep the pointer longer
    // than the descriptors live. There is no fallback to the last descriptor here, so a loop must
    // stop at getNumOfArguments.
    pzArgument* getNthArgument(std::int32_t n) const;   // n below the count
    // Descriptor n, or the last descriptor for any n outside the list: a repeatable last
    // descriptor reads every surplus argument. Asked only when descriptors exist.
    std::int16_t getArgType(std::int32_t n) const;
    // With three descriptors, positions 0 to 2 read their own and position 7 reads descriptor 2.
    double getArgMinValue(std::int32_t n) const;
    double getArgMaxValue(std::int32_t n) const;
    // pzScript adds these up over the descriptors to get the most arguments a call may have:
    // limits of 1, 1 and 10 allow 12. The sum is held in 32 bits, so the limits of one function
    // must stay small enough to add.
    std::int32_t getArgMaxRepeat(std::int32_t n) const;
    // The flags set both the fewest arguments of a call and its fixed places: pzScript counts them
    // first, then checks that each required position is reached and not empty.
    bool getArgIsRequired(std::int32_t n) const;
    std::int16_t getArgConstantType(std::int32_t n) const;

    // One builder per group id, 0 to 21: each appends the descriptors of the function
    // `index` when the function belongs to its group, and nothing otherwise.
    void initGlobalFunctions(std::int32_t index);
    void initLayoutFunctions(std::int32_t index);
    void initPrimitiveFunctions(std::int32_t index);
    void initBackgroundFunctions(std::int32_t index);
    void initOutputFunctions(std::int32_t index);
    void initMiscFunctions(std::int32_t index);
    void initChartFunctions(std::int32_t index);
    void initChartOptionFunctions(std::int32_t index);
    void initChartLayerFunctions(std::int32_t index);
    void initStyleFunctions(std::int32_t index);
    void initDataFunctions(std::int32_t index);
    void initAxisFunctions(std::int32_t index);
    void initGridFunctions(std::int32_t index);
    void initDropLineFunctions(std::int32_t index);
    void initErrorBarFunctions(std::int32_t index);
    void initCurveFittingFunctions(std::int32_t index);
    void initMovingAveragesFunctions(std::int32_t index);
    void initLegendFunctions(std::int32_t index);
    void initTitleFunctions(std::int32_t index);
    void initChartBackgroundFunctions(std::int32_t index);
    void initTableFunctions(std::int32_t index);
    void initCalendarFunctions(std::int32_t index);

    // Pointers obtained from getNthArgument dangle once the descriptors are gone, and the getters
    // that fall back to the last descriptor then have nothing to read.
    void deleteArguments();

    virtual void dump(std::int16_t option, const std::wstring& path) const;

private:
    // N is deduced from the table, so a row added there needs no separate count. Since each row
    // names its function, a builder can pass its whole table and let index pick the rows.
    template <std::size_t N>
    void appendRows(const pzArgumentRow (&rows)[N], std::int32_t index);
    // Returns a reference to an owned descriptor, so the list must not be empty: without
    // descriptors there is no last one to fall back to.
    const pzArgument& argumentOrLast(std::int32_t n) const;

    std::wstring mClassName;
    // The vector position is the argument position, so descriptors must be appended in the order
    // in which a call lists its arguments. Holding pointers keeps each descriptor's address fixed
    // while the vector grows.
    std::vector<std::unique_ptr<pzArgument>> mArguments;   // owned, position 0 first
};

// One descriptor of the signature tables: the function it belongs to and its six values.
struct pzArgumentRow {
    // Rows that share an id form the signature of that function, and their order gives the
    // argument positions.
    std::int32_t function;
    // One of pzArgument's kinds. pzScript::evaluateArgument picks the reader by it, and a kind it
    // does not list reads nothing.
    std::int16_t type;
    double minValue;
    double maxValue;
    // Must be at least 1 for an argument that can be given, since it goes into the upper bound of
    // the count: a row with 0 would leave no room for its own argument.
    std::int32_t maxRepeat;
    // A required row may follow an optional one; a call can then leave the optional place empty
    // but must still reach the required one.
    bool isRequired;
    std::int16_t constantType;
};
