/*
 * Declares the look-up interface that turns a word in a script argument into its value, together
 * with the ids and sizes of the word classes. A caller starts from a class id, passes it with the
 * word to getIndex, tests the answer against kUnknown, and only then hands the same class id and
 * the index to getValue or getName. An index has a meaning only inside the class it was found in,
 * so the two numbers have to travel together. All members are static, and the ids and counts are
 * compile-time constants that can size arrays or serve as case labels.
 */
#pragma once

#include <cstdint>
#include <string>

// The named constants of the script language: words that an argument accepts in place of
// a number ("deg", "red", "bold+italic"). They are grouped in 68 classes; an argument
// descriptor names the one class its argument accepts. In the combinable classes every
// value is 0 or a single bit, so words may be joined with "+".
class pzConstants {
public:
    // With only static members an object would have no use, so the deleted constructor turns a
    // declaration such as "pzConstants c;" into a compile error.
    pzConstants() = delete;

    // The value is negative so that a failed look-up cannot be mistaken for a position, which is
    // why the index type has to stay signed. Test for it before passing an index on to getValue or
    // getName.
    static constexpr std::int16_t kUnknown = -1;   // result of a failed look-up; no class
    // Zero lies below the lowest class id, 1000, so it cannot collide with a real class. It
    // differs from kUnknown: this one says that no words are accepted, the other that a search
    // failed.
    static constexpr std::int16_t kNoConst = 0;    // the class of an argument without words
    // A word added to a class has to differ from its neighbours within these 39 characters, since
    // two words that differ only from the 40th on would look the same to the comparison. A wide
    // string literal selects the getIndex overload that takes a pointer, because that match needs
    // no conversion to std::wstring.
    static constexpr std::int16_t kMaxLength = 39; // characters a look-up compares

    // Class ids.
    static constexpr std::int16_t kFlagConst = 1000;
    // The ids are grouped in blocks with gaps between them, for example 1003 is followed by 1100,
    // so an id is a key to compare or switch on and not a subscript. A new class needs an id that
    // is not yet taken, and a count in the list further down.
    static constexpr std::int16_t kAbsRelConst = 1001;
    static constexpr std::int16_t kAngleUnitConst = 1002;
    static constexpr std::int16_t kMathConst = 1003;
    static constexpr std::int16_t kBarCapConst = 1100;
    static constexpr std::int16_t kBarProfileConst = 1101;
    static constexpr std::int16_t kColorConst = 1102;
    static constexpr std::int16_t kPatternConst = 1103;
    static constexpr std::int16_t kSymbolConst = 1104;
    static constexpr std::int16_t kStyleConst = 1105;
    static constexpr std::int16_t kLineShapeConst = 1106;
    static constexpr std::int16_t kArrowHeadLocationConst = 1107;
    static constexpr std::int16_t kHAlignmentConst = 1200;
    static constexpr std::int16_t kVAlignmentConst = 1201;
    static constexpr std::int16_t kVTextAlignmentConst = 1202;
    static constexpr std::int16_t kLocationConst = 1203;
    static constexpr std::int16_t kLabelLocationConst = 1204;
    static constexpr std::int16_t kTextWidthConst = 1300;
    static constexpr std::int16_t kTextHeightConst = 1301;
    static constexpr std::int16_t kTextEllipsisConst = 1302;
    static constexpr std::int16_t kPlaneIndexConst = 1400;
    static constexpr std::int16_t kExplodeConst = 1401;
    static constexpr std::int16_t kBubbleTypeConst = 1402;
    static constexpr std::int16_t kHighLowTypeConst = 1403;
    static constexpr std::int16_t kFrequencyLineConst = 1404;
    // Where a chart has a one-dimensional and a two-dimensional form, the 2D id is the 1D id plus
    // one, as in 1500 and 1501 or 1520 and 1521. Charts with a single class, such as 1510 or 1550,
    // leave the following number free.
    static constexpr std::int16_t kBarChart1DAppConst = 1500;
    static constexpr std::int16_t kBarChart2DAppConst = 1501;
    static constexpr std::int16_t kGanttChartAppConst = 1510;
    static constexpr std::int16_t kLineChart1DAppConst = 1520;
    static constexpr std::int16_t kLineChart2DAppConst = 1521;
    static constexpr std::int16_t kScatterChart1DAppConst = 1530;
    static constexpr std::int16_t kScatterChart2DAppConst = 1531;
    static constexpr std::int16_t kAreaChart1DAppConst = 1540;
    static constexpr std::int16_t kAreaChart2DAppConst = 1541;
    static constexpr std::int16_t kPieChartAppConst = 1550;
    static constexpr std::int16_t kPolarChartAppConst = 1560;
    static constexpr std::int16_t kRadarChartAppConst = 1570;
    static constexpr std::int16_t kBubbleChart1DAppConst = 1580;
    static constexpr std::int16_t kBubbleChart2DAppConst = 1581;
    static constexpr std::int16_t kHighLowChart1DAppConst = 1590;
    static constexpr std::int16_t kHighLowChart2DAppConst = 1591;
    static constexpr std::int16_t kCandlestickChart1DAppConst = 1600;
    static constexpr std::int16_t kCandlestickChart2DAppConst = 1601;
    static constexpr std::int16_t kHistogramAppConst = 1610;
    static constexpr std::int16_t kBoxPlotAppConst = 1620;
    static constexpr std::int16_t kSeriesIndexConst = 1700;
    static constexpr std::int16_t kSeriesFlagConst = 1701;
    static constexpr std::int16_t kScanConst = 1702;
    static constexpr std::int16_t kDateOrderConst = 1703;
    static constexpr std::int16_t kAxisIndexConst = 1800;
    static constexpr std::int16_t kAxisLocationConst = 1801;
    static constexpr std::int16_t kTickMarkLocationConst = 1802;
    static constexpr std::int16_t kScalingTypeConst = 1803;
    static constexpr std::int16_t kDateTimeScalingConst = 1804;
    static constexpr std::int16_t kGridShapeConst = 1900;
    static constexpr std::int16_t kGridLocationConst = 1901;
    static constexpr std::int16_t kLegendMarkerConst = 2000;
    static constexpr std::int16_t kPictAdjustmentConst = 2100;
    static constexpr std::int16_t kPictSourceTypeConst = 2101;
    static constexpr std::int16_t kJPEGCompressionConst = 2102;
    static constexpr std::int16_t kFileFlagConst = 2200;
    static constexpr std::int16_t kErrorBarTypeConst = 2300;
    static constexpr std::int16_t kErrorBarDirectionConst = 2301;
    static constexpr std::int16_t kErrorBarShapeConst = 2302;
    static constexpr std::int16_t kMACalculationConst = 2400;
    static constexpr std::int16_t kMADirectionConst = 2401;
    static constexpr std::int16_t kCurveFittingConst = 2500;
    // This is the highest id. Ids are held in std::int16_t, which ends at 32767, so there is ample
    // room above 2600 for further blocks.
    static constexpr std::int16_t kClippingConst = 2600;

    // Number of constants per class.
    static constexpr std::int16_t kNumOfFlagConst = 2;
    // The counts follow the order of the class ids above, one for each id, which makes a forgotten
    // entry easy to spot. Nothing here derives a count from the words themselves, so adding or
    // removing a word means changing its number by hand.
    static constexpr std::int16_t kNumOfAbsRelConst = 2;
    static constexpr std::int16_t kNumOfAngleUnitConst = 3;
    static constexpr std::int16_t kNumOfMathConst = 2;
    static constexpr std::int16_t kNumOfBarCapConst = 11;
    static constexpr std::int16_t kNumOfBarProfileConst = 7;
    // This is by far the largest class; the next one has 23 words.
    static constexpr std::int16_t kNumOfColorConst = 144;
    static constexpr std::int16_t kNumOfPatternConst = 5;
    static constexpr std::int16_t kNumOfSymbolConst = 19;
    static constexpr std::int16_t kNumOfStyleConst = 4;
    static constexpr std::int16_t kNumOfLineShapeConst = 5;
    static constexpr std::int16_t kNumOfArrowHeadLocationConst = 3;
    static constexpr std::int16_t kNumOfHAlignmentConst = 3;
    static constexpr std::int16_t kNumOfVAlignmentConst = 3;
    static constexpr std::int16_t kNumOfVTextAlignmentConst = 4;
    static constexpr std::int16_t kNumOfLocationConst = 10;
    static constexpr std::int16_t kNumOfLabelLocationConst = 23;
    static constexpr std::int16_t kNumOfTextWidthConst = 1;
    static constexpr std::int16_t kNumOfTextHeightConst = 1;
    static constexpr std::int16_t kNumOfTextEllipsisConst = 5;
    static constexpr std::int16_t kNumOfPlaneIndexConst = 4;
    static constexpr std::int16_t kNumOfExplodeConst = 4;
    static constexpr std::int16_t kNumOfBubbleTypeConst = 2;
    static constexpr std::int16_t kNumOfHighLowTypeConst = 3;
    static constexpr std::int16_t kNumOfFrequencyLineConst = 4;
    static constexpr std::int16_t kNumOfBarChart1DAppConst = 7;
    static constexpr std::int16_t kNumOfBarChart2DAppConst = 7;
    static constexpr std::int16_t kNumOfGanttChartAppConst = 4;
    static constexpr std::int16_t kNumOfLineChart1DAppConst = 7;
    // The two forms of a chart need not have equally many words: line charts have 7 in the 1D
    // class and 4 here, while bar charts have 7 in both. An index found in one class must
    // therefore not be used with the other.
    static constexpr std::int16_t kNumOfLineChart2DAppConst = 4;
    static constexpr std::int16_t kNumOfScatterChart1DAppConst = 6;
    static constexpr std::int16_t kNumOfScatterChart2DAppConst = 3;
    static constexpr std::int16_t kNumOfAreaChart1DAppConst = 7;
    static constexpr std::int16_t kNumOfAreaChart2DAppConst = 4;
    static constexpr std::int16_t kNumOfPieChartAppConst = 4;
    static constexpr std::int16_t kNumOfPolarChartAppConst = 5;
    static constexpr std::int16_t kNumOfRadarChartAppConst = 5;
    static constexpr std::int16_t kNumOfBubbleChart1DAppConst = 7;
    static constexpr std::int16_t kNumOfBubbleChart2DAppConst = 4;
    static constexpr std::int16_t kNumOfHighLowChart1DAppConst = 5;
    static constexpr std::int16_t kNumOfHighLowChart2DAppConst = 5;
    static constexpr std::int16_t kNumOfCandlestickChart1DAppConst = 3;
    static constexpr std::int16_t kNumOfCandlestickChart2DAppConst = 3;
    static constexpr std::int16_t kNumOfHistogramAppConst = 6;
    static constexpr std::int16_t kNumOfBoxPlotAppConst = 4;
    static constexpr std::int16_t kNumOfSeriesIndexConst = 2;
    static constexpr std::int16_t kNumOfSeriesFlagConst = 4;
    static constexpr std::int16_t kNumOfScanConst = 2;
    static constexpr std::int16_t kNumOfDateOrderConst = 3;
    static constexpr std::int16_t kNumOfAxisIndexConst = 4;
    static constexpr std::int16_t kNumOfAxisLocationConst = 3;
    static constexpr std::int16_t kNumOfTickMarkLocationConst = 3;
    static constexpr std::int16_t kNumOfScalingTypeConst = 6;
    static constexpr std::int16_t kNumOfDateTimeScalingConst = 18;
    static constexpr std::int16_t kNumOfGridShapeConst = 4;
    static constexpr std::int16_t kNumOfGridLocationConst = 4;
    static constexpr std::int16_t kNumOfLegendMarkerConst = 6;
    static constexpr std::int16_t kNumOfPictAdjustmentConst = 5;
    static constexpr std::int16_t kNumOfPictSourceTypeConst = 3;
    static constexpr std::int16_t kNumOfJPEGCompressionConst = 5;
    static constexpr std::int16_t kNumOfFileFlagConst = 3;
    static constexpr std::int16_t kNumOfErrorBarTypeConst = 6;
    static constexpr std::int16_t kNumOfErrorBarDirectionConst = 4;
    static constexpr std::int16_t kNumOfErrorBarShapeConst = 3;
    static constexpr std::int16_t kNumOfMACalculationConst = 4;
    static constexpr std::int16_t kNumOfMADirectionConst = 4;
    static constexpr std::int16_t kNumOfCurveFittingConst = 5;
    static constexpr std::int16_t kNumOfClippingConst = 3;

    // Only declared here, unlike the numeric constants, because a std::wstring member needs a
    // definition in a source file.
    static const std::wstring kClassName;

    // Values of 0 or one bit can be added without disturbing each other as long as each bit occurs
    // once: 1 + 4 gives 5, the same as a bitwise or. Adding the same bit twice would carry into
    // another one, as 2 + 2 gives 4.
    static bool isCombinable(std::int16_t classID);
    // Index of the name in the class (ASCII case ignored), or kUnknown.
    static std::int16_t getIndex(std::int16_t classID, const std::wstring& name);
    // The same for a terminated text; only its first kMaxLength characters are read.
    static std::int16_t getIndex(std::int16_t classID, const wchar_t* name);
    // Serves callers that hold the class id only at run time and so cannot name the matching
    // kNumOf constant.
    static std::int16_t getNumOfConstants(std::int16_t classID);
    // The index must come from getIndex; an unknown class gives the empty text.
    static std::wstring getValue(std::int16_t classID, std::int16_t index);
    // Goes the opposite way to getIndex, from position to word. Like getValue it returns text, so
    // a caller that needs a number from getValue has to convert it.
    static std::wstring getName(std::int16_t classID, std::int16_t index);

    static void dump();
};
