/*
 * Maps the words of the script language to their value texts, grouped in classes such as colours,
 * flags and chart appearances. A class id leads through findClass to a row of kClasses, which
 * points at that class's names and values. getIndex turns a name into a position in that table,
 * and getValue and getName turn the position back into text. A position has meaning only together
 * with the class id it was found under. The tables are constant, so lookups change no shared
 * state.
 */
#include "script/pzConstants.h"

#include "script/pzCharacter.h"

#include "base/pzLogFile.h"

#include <algorithm>
#include <iterator>

namespace {

// One word and what it stands for. The value is text, so one type can hold a whole number, a
// fraction or three colour parts. Names are written in lower case because getIndex folds the
// caller's word but not the table's: a name with a capital A to Z here could never be matched.
struct pzNamedConstant {
    const wchar_t* name;
    // Not unique within a class: aqua and cyan both give 0 255 255, so a value can't be traced
    // back to one name.
    const wchar_t* value;
};

// Describes one class to the lookups. They reach the words through a bare pointer, which carries
// no length, and so depend on the count beside it.
struct pzConstantClass {
    const wchar_t* name;   // the class's name between "k" and "Const", for the debug dump
    // The key that findClass searches by; rows must ascend in it and no id may repeat.
    std::int16_t id;
    // Reported by isCombinable and ignored by the searches. The classes that set it number their
    // words 0, 1, 2, 4 and so on, so that a sum of different words stays unambiguous.
    bool combinable;
    const pzNamedConstant* constants;
    // Must equal the length of the array. A larger count would let the searches read past the end,
    // a smaller one would hide the last words, so adding or removing a word means changing the
    // class's kNumOf constant as well.
    std::int16_t count;
};

const pzNamedConstant kFlagConstants[] = {
    {L"off", L"0"}, {L"on", L"1"},
};
const pzNamedConstant kAbsRelConstants[] = {
    {L"absolute", L"1"}, {L"relative", L"2"},
};
// Numbered from 1, so a position is one less than its value: deg sits at index 1 and stands for 2.
const pzNamedConstant kAngleUnitConstants[] = {
    {L"rad", L"1"}, {L"deg", L"2"}, {L"grad", L"3"},
};
// Seventeen significant digits, enough to pin down a single double when the text is parsed.
const pzNamedConstant kMathConstants[] = {
    {L"e", L"2.7182818284590452"}, {L"pi", L"3.1415926535897932"},
};
// Position and value agree here (notch is at index 4 and gives 4), but that does not hold for
// other tables. roundup and rounddown begin with round; comparing whole words keeps them apart.
const pzNamedConstant kBarCapConstants[] = {
    {L"straight", L"0"}, {L"pike", L"1"}, {L"skewup", L"2"}, {L"skewdown", L"3"},
    {L"notch", L"4"}, {L"round", L"5"}, {L"roundup", L"6"}, {L"rounddown", L"7"},
    {L"beakup", L"8"}, {L"beakdown", L"9"}, {L"roundnotch", L"10"},
};
const pzNamedConstant kBarProfileConstants[] = {
    {L"rect", L"0"}, {L"oval", L"1"}, {L"plate", L"2"}, {L"triangle", L"3"},
    {L"diamond", L"4"}, {L"pentagon", L"5"}, {L"hexagon", L"6"},
};
// Must stay sorted by name, because searchSorted halves this table; a word put in the wrong place
// could be missed, or could hide its neighbours. Each value is red, green and blue padded with
// spaces to three columns, 11 characters in all. Some values differ from the CSS colours of the
// same name (blue is 0 0 221 here, not 0 0 255), so the table can't be swapped for a standard
// list. fuchsia and magenta, like aqua and cyan, are two names for one value.
const pzNamedConstant kColorConstants[] = {
    {L"aliceblue", L"240 248 255"}, {L"antiquewhite", L"250 235 215"},
    {L"aqua", L"  0 255 255"}, {L"aquamarine", L"127 255 212"}, {L"azure", L"240 255 255"},
    {L"beige", L"245 245 220"}, {L"bisque", L"255 228 196"}, {L"black", L"  0   0   0"},
    {L"blanchedalmond", L"255 235 205"}, {L"blue", L"  0   0 221"},
    {L"blueviolet", L"138  43 226"}, {L"brown", L"165  42  42"},
    {L"burlywood", L"222 184 135"}, {L"cadetblue", L" 95 158 160"},
    {L"chartreuse", L"127 255   0"}, {L"chocolate", L"210 105  30"},
    {L"coral", L"255 127  80"}, {L"cornflowerblue", L"100 149 237"},
    {L"cornsilk", L"255 248 220"}, {L"crimson", L"220  20  60"}, {L"cyan", L"  0 255 255"},
    {L"darkblue", L"  0   0 119"}, {L"darkcyan", L"  0 139 139"},
    {L"darkgoldenrod", L"184 134  11"}, {L"darkgray", L"102 102 102"},
    {L"darkgreen", L"  0 102   0"}, {L"darkkhaki", L"189 183 107"},
    {L"darkmagenta", L"139   0 139"}, {L"darkolivegreen", L" 85 107  47"},
    {L"darkorange", L"255 140   0"}, {L"darkorchid", L"153  50 204"},
    {L"darkpurple", L"204   0 153"}, {L"darkred", L"204  51   0"},
    {L"darksalmon", L"233 150 122"}, {L"darkseagreen", L"143 188 143"},
    {L"darkslateblue", L" 72  61 139"}, {L"darkslategray", L" 47  79  79"},
    {L"darkturquoise", L"  0 206 209"}, {L"darkviolet", L"148   0 211"},
    {L"darkyellow", L"255 204   0"}, {L"deeppink", L"255  20 147"},
    {L"deepskyblue", L"  0 191 255"}, {L"dimgray", L"105 105 105"},
    {L"dodgerblue", L" 30 144 255"}, {L"firebrick", L"178  34  34"},
    {L"floralwhite", L"255 250 240"}, {L"forestgreen", L" 34 139  34"},
    {L"fuchsia", L"255   0 255"}, {L"gainsboro", L"220 220 220"},
    {L"ghostwhite", L"248 248 255"}, {L"gold", L"255 215   0"}, {L"goldenrod", L"218 165  32"},
    {L"gray", L"136 136 136"}, {L"green", L"  0 136   0"}, {L"greenyellow", L"173 255  47"},
    {L"honeydew", L"240 255 240"}, {L"hotpink", L"255 105 180"},
    {L"indianred", L"205  92  92"}, {L"indigo", L" 75   0 130"}, {L"ivory", L"255 255 240"},
    {L"khaki", L"240 230 140"}, {L"lavender", L"230 230 250"},
    {L"lavenderblush", L"255 240 245"}, {L"lawngreen", L"124 252   0"},
    {L"lemonchiffon", L"255 250 205"}, {L"lightblue", L"153 204 255"},
    {L"lightcoral", L"240 128 128"}, {L"lightcyan", L"224 255 255"},
    {L"lightgoldenrodyellow", L"250 250 210"}, {L"lightgray", L"221 221 221"},
    {L"lightgreen", L"153 255 153"}, {L"lightpink", L"255 182 193"},
    {L"lightpurple", L"255 153 255"}, {L"lightred", L"255 153 153"},
    {L"lightsalmon", L"255 160 122"}, {L"lightseagreen", L" 32 178 170"},
    {L"lightskyblue", L"135 206 250"}, {L"lightslategray", L"119 136 153"},
    {L"lightsteelblue", L"176 196 222"}, {L"lightyellow", L"255 255 153"},
    {L"lime", L"  0 255   0"}, {L"limegreen", L" 50 205  50"}, {L"linen", L"250 240 230"},
    {L"magenta", L"255   0 255"}, {L"maroon", L"128   0   0"},
    {L"mediumaquamarine", L"102 205 170"}, {L"mediumblue", L"  0   0 205"},
    {L"mediumorchid", L"186  85 211"}, {L"mediumpurple", L"147 112 219"},
    {L"mediumseagreen", L" 60 179 113"}, {L"mediumslateblue", L"123 104 238"},
    {L"mediumspringgreen", L"  0 250 154"}, {L"mediumturquoise", L" 72 209 204"},
    {L"mediumvioletred", L"199  21 133"}, {L"midnightblue", L" 25  25 112"},
    {L"mintcream", L"245 255 250"}, {L"mistyrose", L"255 228 225"},
    {L"moccasin", L"255 228 181"}, {L"navajowhite", L"255 222 173"}, {L"navy", L"  0   0 128"},
    {L"oldlace", L"253 245 230"}, {L"olive", L"128 128   0"}, {L"olivedrab", L"107 142  35"},
    {L"orange", L"255 165   0"}, {L"orangered", L"255  69   0"}, {L"orchid", L"218 112 214"},
    {L"palegoldenrod", L"238 232 170"}, {L"palegreen", L"152 251 152"},
    {L"paleturquoise", L"175 238 238"}, {L"palevioletred", L"219 112 147"},
    {L"papayawhip", L"255 239 213"}, {L"peachpuff", L"255 218 185"}, {L"peru", L"205 133  63"},
    {L"pink", L"255 192 203"}, {L"plum", L"221 160 221"}, {L"powderblue", L"176 224 230"},
    {L"purple", L"255   0 153"}, {L"red", L"255  51   0"}, {L"rosybrown", L"188 143 143"},
    {L"royalblue", L" 65 105 225"}, {L"saddlebrown", L"139  69  19"},
    {L"salmon", L"250 128 114"}, {L"sandybrown", L"244 164  96"},
    {L"seagreen", L" 46 139  87"}, {L"seashell", L"255 245 238"}, {L"sienna", L"160  82  45"},
    {L"silver", L"192 192 192"}, {L"skyblue", L"135 206 235"}, {L"slateblue", L"106  90 205"},
    {L"slategray", L"112 128 144"}, {L"snow", L"255 250 250"},
    {L"springgreen", L"  0 255 127"}, {L"steelblue", L" 70 130 180"}, {L"tan", L"210 180 140"},
    {L"teal", L"  0 128 128"}, {L"thistle", L"216 191 216"}, {L"tomato", L"255  99  71"},
    {L"turquoise", L" 64 224 208"}, {L"violet", L"238 130 238"}, {L"wheat", L"245 222 179"},
    {L"white", L"255 255 255"}, {L"whitesmoke", L"245 245 245"}, {L"yellow", L"255 255   0"},
    {L"yellowgreen", L"154 205  50"},
};
// The values skip 3 to 5, so position and value part ways: gray is at index 3 and gives 7. black,
// gray and their shades are colour names too; the class id decides which meaning applies.
const pzNamedConstant kPatternConstants[] = {
    {L"transparent", L"1"}, {L"black", L"2"}, {L"darkgray", L"6"}, {L"gray", L"7"},
    {L"lightgray", L"8"},
};
// The order follows the values, 0 to 18, and not the alphabet, so this table needs the search in
// order.
const pzNamedConstant kSymbolConstants[] = {
    {L"none", L"0"}, {L"cross", L"1"}, {L"bullet", L"2"}, {L"square", L"3"},
    {L"diamond", L"4"}, {L"downtriangle", L"5"}, {L"uptriangle", L"6"}, {L"plus", L"7"},
    {L"circle", L"8"}, {L"hollowsquare", L"9"}, {L"hollowdiamond", L"10"},
    {L"hollowdowntriangle", L"11"}, {L"hollowuptriangle", L"12"}, {L"hbar", L"13"},
    {L"vbar", L"14"}, {L"leftbar", L"15"}, {L"rightbar", L"16"}, {L"topbar", L"17"},
    {L"bottombar", L"18"},
};
// Each style has a bit of its own: bold and italic together make 1 + 2 = 3, which no single word
// uses. plain adds nothing to a sum.
const pzNamedConstant kStyleConstants[] = {
    {L"plain", L"0"}, {L"bold", L"1"}, {L"italic", L"2"}, {L"underline", L"4"},
};
const pzNamedConstant kLineShapeConstants[] = {
    {L"none", L"0"}, {L"jump", L"1"}, {L"step", L"2"}, {L"poly", L"3"}, {L"smooth", L"4"},
};
// A combinable class: begin and end together make 3, a value that has no word of its own.
const pzNamedConstant kArrowHeadLocationConstants[] = {
    {L"none", L"0"}, {L"begin", L"1"}, {L"end", L"2"},
};
const pzNamedConstant kHAlignmentConstants[] = {
    {L"left", L"1"}, {L"center", L"2"}, {L"right", L"3"},
};
const pzNamedConstant kVAlignmentConstants[] = {
    {L"top", L"1"}, {L"center", L"2"}, {L"bottom", L"3"},
};
// The first three words carry the same values as in kVAlignmentConstants; baseline exists only for
// text.
const pzNamedConstant kVTextAlignmentConstants[] = {
    {L"top", L"1"}, {L"center", L"2"}, {L"bottom", L"3"}, {L"baseline", L"4"},
};
// After automatic, the values count through a grid of three rows and three columns: 3 * row +
// column + 1, both from 0. bottomcenter is row 2, column 1, which gives 3 * 2 + 1 + 1 = 8.
const pzNamedConstant kLocationConstants[] = {
    {L"automatic", L"0"}, {L"topleft", L"1"}, {L"topcenter", L"2"}, {L"topright", L"3"},
    {L"centerleft", L"4"}, {L"centercenter", L"5"}, {L"centerright", L"6"},
    {L"bottomleft", L"7"}, {L"bottomcenter", L"8"}, {L"bottomright", L"9"},
};
// Several vocabularies share one class and reuse the same numbers: topleft, smartbegin and
// totalsout all give 1. The value alone does not tell which word was written, and the words must
// stay unique although the values are not. The first ten entries repeat kLocationConstants.
const pzNamedConstant kLabelLocationConstants[] = {
    {L"automatic", L"0"}, {L"topleft", L"1"}, {L"topcenter", L"2"}, {L"topright", L"3"},
    {L"centerleft", L"4"}, {L"centercenter", L"5"}, {L"centerright", L"6"},
    {L"bottomleft", L"7"}, {L"bottomcenter", L"8"}, {L"bottomright", L"9"},
    {L"smartbegin", L"1"}, {L"smartcenter", L"2"}, {L"smartend", L"3"}, {L"begin", L"4"},
    {L"center", L"5"}, {L"end", L"6"}, {L"edge", L"7"}, {L"smartout", L"8"}, {L"out", L"9"},
    {L"totalsout", L"1"}, {L"totalsedge", L"2"}, {L"runningtotalsout", L"3"},
    {L"runningtotalsedge", L"4"},
};
// Here none is -1.0 and not 0 as in kSymbolConstants, so a width of 0 is not the same as none. The
// text is also written as a fraction.
const pzNamedConstant kTextWidthConstants[] = {
    {L"none", L"-1.0"},
};
const pzNamedConstant kTextHeightConstants[] = {
    {L"none", L"-1.0"},
};
const pzNamedConstant kTextEllipsisConstants[] = {
    {L"none", L"0"}, {L"begin", L"1"}, {L"center", L"2"}, {L"end", L"3"},
    {L"beginandend", L"4"},
};
const pzNamedConstant kPlaneIndexConstants[] = {
    {L"all", L"0"}, {L"xy", L"1"}, {L"xz", L"2"}, {L"yz", L"3"},
};
// The words take 0 and the negative numbers, which leaves the positive ones without a word. all is
// -1 here but 0 in kPlaneIndexConstants, so a word has no value apart from its class.
const pzNamedConstant kExplodeConstants[] = {
    {L"none", L"0"}, {L"all", L"-1"}, {L"max", L"-2"}, {L"min", L"-3"},
};
const pzNamedConstant kBubbleTypeConstants[] = {
    {L"areaprop", L"1"}, {L"diameterprop", L"2"},
};
// Each word extends the one before it; they are told apart because names are compared to their
// full length.
const pzNamedConstant kHighLowTypeConstants[] = {
    {L"highlow", L"1"}, {L"highlowclose", L"2"}, {L"highlowcloseopen", L"3"},
};
const pzNamedConstant kFrequencyLineConstants[] = {
    {L"none", L"0"}, {L"frequency", L"1"}, {L"ogive", L"2"}, {L"reverseogive", L"3"},
};
// The chart appearance tables give a word the same bit wherever it occurs: shadow 1, label 2,
// symbol 4, horizontal 8, stacked 16, proportional 32, oval 64. A chart lists just the words it
// accepts. label with horizontal makes 2 + 8 = 10. Keep the bits aligned across the tables when a
// word is added to one of them.
const pzNamedConstant kBarChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"}, {L"proportional", L"32"},
};
const pzNamedConstant kBarChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"}, {L"proportional", L"32"},
};
// symbol is left out and its bit 4 stays unused; horizontal keeps 8 although it moves up to index
// 3.
const pzNamedConstant kGanttChartAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"horizontal", L"8"},
};
const pzNamedConstant kLineChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"}, {L"proportional", L"32"},
};
const pzNamedConstant kLineChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
};
// No symbol here either, so a script that names it for this class gets kUnknown from getIndex.
const pzNamedConstant kScatterChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"horizontal", L"8"},
    {L"stacked", L"16"}, {L"proportional", L"32"},
};
const pzNamedConstant kScatterChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"},
};
const pzNamedConstant kAreaChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"}, {L"proportional", L"32"},
};
const pzNamedConstant kAreaChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
};
// oval has bit 64, clear of the bits 8 to 32 that the one-dimensional charts use, and pie, polar
// and radar charts share it.
const pzNamedConstant kPieChartAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"oval", L"64"},
};
const pzNamedConstant kPolarChartAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"oval", L"64"},
};
const pzNamedConstant kRadarChartAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"oval", L"64"},
};
const pzNamedConstant kBubbleChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"}, {L"proportional", L"32"},
};
const pzNamedConstant kBubbleChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
};
const pzNamedConstant kHighLowChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"},
};
const pzNamedConstant kHighLowChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"},
};
// horizontal sits at index 2 and gives 8: take the number from getValue and never from the
// position.
const pzNamedConstant kCandlestickChart1DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"horizontal", L"8"},
};
const pzNamedConstant kCandlestickChart2DAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"horizontal", L"8"},
};
const pzNamedConstant kHistogramAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"label", L"2"}, {L"symbol", L"4"},
    {L"horizontal", L"8"}, {L"stacked", L"16"},
};
const pzNamedConstant kBoxPlotAppConstants[] = {
    {L"default", L"0"}, {L"shadow", L"1"}, {L"symbol", L"4"}, {L"horizontal", L"8"},
};
// stacked is -1 and all is 0, so the numbers from 1 up have no word in this class.
const pzNamedConstant kSeriesIndexConstants[] = {
    {L"stacked", L"-1"}, {L"all", L"0"},
};
// Combinable bits: reverse, sort and unique together make 1 + 2 + 4 = 7, while raw adds nothing.
const pzNamedConstant kSeriesFlagConstants[] = {
    {L"raw", L"0"}, {L"reverse", L"1"}, {L"sort", L"2"}, {L"unique", L"4"},
};
const pzNamedConstant kScanConstants[] = {
    {L"xxyy", L"1"}, {L"xyxy", L"2"},
};
const pzNamedConstant kDateOrderConstants[] = {
    {L"ymd", L"1"}, {L"mdy", L"2"}, {L"dmy", L"3"},
};
const pzNamedConstant kAxisIndexConstants[] = {
    {L"all", L"0"}, {L"x", L"1"}, {L"y", L"2"}, {L"z", L"3"},
};
const pzNamedConstant kAxisLocationConstants[] = {
    {L"none", L"0"}, {L"back", L"1"}, {L"front", L"2"},
};
const pzNamedConstant kTickMarkLocationConstants[] = {
    {L"in", L"1"}, {L"center", L"2"}, {L"out", L"3"},
};
// The axis scaling stores the number it is given as its kind (4 exponential, 5 power, 6
// probability): "power" and "prob" give the kinds they name. The exponential kind has no word.
const pzNamedConstant kScalingTypeConstants[] = {
    {L"linear", L"1"}, {L"percent", L"2"}, {L"log", L"3"}, {L"power", L"5"}, {L"prob", L"6"},
    {L"1/x", L"6"},
};
// Runs from the coarsest unit to the finest, with the value always -(index + 1): hour is at index
// 5 and gives -6. The negative range keeps these words apart from positive numbers. minute does
// not match minute30, because whole names are compared.
const pzNamedConstant kDateTimeScalingConstants[] = {
    {L"year", L"-1"}, {L"quarter", L"-2"}, {L"month", L"-3"}, {L"week", L"-4"},
    {L"day", L"-5"}, {L"hour", L"-6"}, {L"minute30", L"-7"}, {L"minute20", L"-8"},
    {L"minute15", L"-9"}, {L"minute10", L"-10"}, {L"minute5", L"-11"}, {L"minute", L"-12"},
    {L"second30", L"-13"}, {L"second20", L"-14"}, {L"second15", L"-15"}, {L"second10", L"-16"},
    {L"second5", L"-17"}, {L"second", L"-18"},
};
const pzNamedConstant kGridShapeConstants[] = {
    {L"none", L"0"}, {L"rect", L"1"}, {L"poly", L"2"}, {L"oval", L"3"},
};
// Shares its first three words and values with kAxisLocationConstants and adds partial.
const pzNamedConstant kGridLocationConstants[] = {
    {L"none", L"0"}, {L"back", L"1"}, {L"front", L"2"}, {L"partial", L"3"},
};
// Combinable, with its own bit layout: symbol is 2 here but 4 in the chart appearance tables, so
// the two kinds of value must not be mixed.
const pzNamedConstant kLegendMarkerConstants[] = {
    {L"automatic", L"0"}, {L"rect", L"1"}, {L"symbol", L"2"}, {L"line", L"4"}, {L"oval", L"8"},
    {L"diamond", L"16"},
};
// Plain choices, not bits: doing either of reduce (2) and enlarge (3) has its own word with the
// value 4.
const pzNamedConstant kPictAdjustmentConstants[] = {
    {L"crop", L"1"}, {L"reduce", L"2"}, {L"enlarge", L"3"}, {L"reduceorenlarge", L"4"},
    {L"tile", L"5"},
};
const pzNamedConstant kPictSourceTypeConstants[] = {
    {L"clipboard", L"1"}, {L"resource", L"2"}, {L"file", L"3"},
};
const pzNamedConstant kJPEGCompressionConstants[] = {
    {L"min", L"1"}, {L"low", L"2"}, {L"normal", L"3"}, {L"high", L"4"}, {L"max", L"5"},
};
// Despite the class name these are not bits: 3 means throwerror and not addcounter with replace,
// and the class is not combinable.
const pzNamedConstant kFileFlagConstants[] = {
    {L"addcounter", L"1"}, {L"replace", L"2"}, {L"throwerror", L"3"},
};
const pzNamedConstant kErrorBarTypeConstants[] = {
    {L"none", L"0"}, {L"stderror", L"1"}, {L"stddev", L"2"}, {L"percent", L"3"},
    {L"constant", L"4"}, {L"valuelist", L"5"},
};
// The class is not combinable, so the sum of plus and minus, 1 + 2 = 3, is offered as a word of
// its own, both.
const pzNamedConstant kErrorBarDirectionConstants[] = {
    {L"none", L"0"}, {L"plus", L"1"}, {L"minus", L"2"}, {L"both", L"3"},
};
const pzNamedConstant kErrorBarShapeConstants[] = {
    {L"none", L"0"}, {L"rect", L"1"}, {L"oval", L"2"},
};
const pzNamedConstant kMACalculationConstants[] = {
    {L"none", L"0"}, {L"average", L"1"}, {L"median", L"2"}, {L"exponential", L"3"},
};
const pzNamedConstant kMADirectionConstants[] = {
    {L"backward", L"1"}, {L"forward", L"2"}, {L"centeredbackward", L"3"},
    {L"centeredforward", L"4"},
};
// No word has the value -1: the named curves other than linear run from -4 to -2, and none is 0.
// Position and value differ throughout, as with none at index 3.
const pzNamedConstant kCurveFittingConstants[] = {
    {L"log", L"-4"}, {L"exp", L"-3"}, {L"pow", L"-2"}, {L"none", L"0"}, {L"linear", L"1"},
};
const pzNamedConstant kClippingConstants[] = {
    {L"sect", L"1"}, {L"diff", L"2"}, {L"union", L"3"},
};

// One row per class, ascending by id.
const pzConstantClass kClasses[] = {
    {L"Flag", pzConstants::kFlagConst, false, kFlagConstants, pzConstants::kNumOfFlagConst},
    {L"AbsRel", pzConstants::kAbsRelConst, false, kAbsRelConstants, pzConstants::kNumOfAbsRelConst},
    {L"AngleUnit", pzConstants::kAngleUnitConst, false, kAngleUnitConstants, pzConstants::kNumOfAngleUnitConst},
    {L"Math", pzConstants::kMathConst, false, kMathConstants, pzConstants::kNumOfMathConst},
    {L"BarCap", pzConstants::kBarCapConst, false, kBarCapConstants, pzConstants::kNumOfBarCapConst},
    {L"BarProfile", pzConstants::kBarProfileConst, false, kBarProfileConstants, pzConstants::kNumOfBarProfileConst},
    {L"Color", pzConstants::kColorConst, false, kColorConstants, pzConstants::kNumOfColorConst},
    {L"Pattern", pzConstants::kPatternConst, false, kPatternConstants, pzConstants::kNumOfPatternConst},
    {L"Symbol", pzConstants::kSymbolConst, false, kSymbolConstants, pzConstants::kNumOfSymbolConst},
    {L"Style", pzConstants::kStyleConst, true , kStyleConstants, pzConstants::kNumOfStyleConst},
    {L"LineShape", pzConstants::kLineShapeConst, false, kLineShapeConstants, pzConstants::kNumOfLineShapeConst},
    {L"ArrowHeadLocation", pzConstants::kArrowHeadLocationConst, true , kArrowHeadLocationConstants, pzConstants::kNumOfArrowHeadLocationConst},
    {L"HAlignment", pzConstants::kHAlignmentConst, false, kHAlignmentConstants, pzConstants::kNumOfHAlignmentConst},
    {L"VAlignment", pzConstants::kVAlignmentConst, false, kVAlignmentConstants, pzConstants::kNumOfVAlignmentConst},
    {L"VTextAlignment", pzConstants::kVTextAlignmentConst, false, kVTextAlignmentConstants, pzConstants::kNumOfVTextAlignmentConst},
    {L"Location", pzConstants::kLocationConst, false, kLocationConstants, pzConstants::kNumOfLocationConst},
    {L"LabelLocation", pzConstants::kLabelLocationConst, false, kLabelLocationConstants, pzConstants::kNumOfLabelLocationConst},
    {L"TextWidth", pzConstants::kTextWidthConst, false, kTextWidthConstants, pzConstants::kNumOfTextWidthConst},
    {L"TextHeight", pzConstants::kTextHeightConst, false, kTextHeightConstants, pzConstants::kNumOfTextHeightConst},
    {L"TextEllipsis", pzConstants::kTextEllipsisConst, false, kTextEllipsisConstants, pzConstants::kNumOfTextEllipsisConst},
    {L"PlaneIndex", pzConstants::kPlaneIndexConst, false, kPlaneIndexConstants, pzConstants::kNumOfPlaneIndexConst},
    {L"Explode", pzConstants::kExplodeConst, false, kExplodeConstants, pzConstants::kNumOfExplodeConst},
    {L"BubbleType", pzConstants::kBubbleTypeConst, false, kBubbleTypeConstants, pzConstants::kNumOfBubbleTypeConst},
    {L"HighLowType", pzConstants::kHighLowTypeConst, false, kHighLowTypeConstants, pzConstants::kNumOfHighLowTypeConst},
    {L"FrequencyLine", pzConstants::kFrequencyLineConst, false, kFrequencyLineConstants, pzConstants::kNumOfFrequencyLineConst},
    {L"BarChart1DApp", pzConstants::kBarChart1DAppConst, true , kBarChart1DAppConstants, pzConstants::kNumOfBarChart1DAppConst},
    {L"BarChart2DApp", pzConstants::kBarChart2DAppConst, true , kBarChart2DAppConstants, pzConstants::kNumOfBarChart2DAppConst},
    {L"GanttChartApp", pzConstants::kGanttChartAppConst, true , kGanttChartAppConstants, pzConstants::kNumOfGanttChartAppConst},
    {L"LineChart1DApp", pzConstants::kLineChart1DAppConst, true , kLineChart1DAppConstants, pzConstants::kNumOfLineChart1DAppConst},
    {L"LineChart2DApp", pzConstants::kLineChart2DAppConst, true , kLineChart2DAppConstants, pzConstants::kNumOfLineChart2DAppConst},
    {L"ScatterChart1DApp", pzConstants::kScatterChart1DAppConst, true , kScatterChart1DAppConstants, pzConstants::kNumOfScatterChart1DAppConst},
    {L"ScatterChart2DApp", pzConstants::kScatterChart2DAppConst, true , kScatterChart2DAppConstants, pzConstants::kNumOfScatterChart2DAppConst},
    {L"AreaChart1DApp", pzConstants::kAreaChart1DAppConst, true , kAreaChart1DAppConstants, pzConstants::kNumOfAreaChart1DAppConst},
    {L"AreaChart2DApp", pzConstants::kAreaChart2DAppConst, true , kAreaChart2DAppConstants, pzConstants::kNumOfAreaChart2DAppConst},
    {L"PieChartApp", pzConstants::kPieChartAppConst, true , kPieChartAppConstants, pzConstants::kNumOfPieChartAppConst},
    {L"PolarChartApp", pzConstants::kPolarChartAppConst, true , kPolarChartAppConstants, pzConstants::kNumOfPolarChartAppConst},
    {L"RadarChartApp", pzConstants::kRadarChartAppConst, true , kRadarChartAppConstants, pzConstants::kNumOfRadarChartAppConst},
    {L"BubbleChart1DApp", pzConstants::kBubbleChart1DAppConst, true , kBubbleChart1DAppConstants, pzConstants::kNumOfBubbleChart1DAppConst},
    {L"BubbleChart2DApp", pzConstants::kBubbleChart2DAppConst, true , kBubbleChart2DAppConstants, pzConstants::kNumOfBubbleChart2DAppConst},
    {L"HighLowChart1DApp", pzConstants::kHighLowChart1DAppConst, true , kHighLowChart1DAppConstants, pzConstants::kNumOfHighLowChart1DAppConst},
    {L"HighLowChart2DApp", pzConstants::kHighLowChart2DAppConst, true , kHighLowChart2DAppConstants, pzConstants::kNumOfHighLowChart2DAppConst},
    {L"CandlestickChart1DApp", pzConstants::kCandlestickChart1DAppConst, true , kCandlestickChart1DAppConstants, pzConstants::kNumOfCandlestickChart1DAppConst},
    {L"CandlestickChart2DApp", pzConstants::kCandlestickChart2DAppConst, true , kCandlestickChart2DAppConstants, pzConstants::kNumOfCandlestickChart2DAppConst},
    {L"HistogramApp", pzConstants::kHistogramAppConst, true , kHistogramAppConstants, pzConstants::kNumOfHistogramAppConst},
    {L"BoxPlotApp", pzConstants::kBoxPlotAppConst, true , kBoxPlotAppConstants, pzConstants::kNumOfBoxPlotAppConst},
    {L"SeriesIndex", pzConstants::kSeriesIndexConst, false, kSeriesIndexConstants, pzConstants::kNumOfSeriesIndexConst},
    {L"SeriesFlag", pzConstants::kSeriesFlagConst, true , kSeriesFlagConstants, pzConstants::kNumOfSeriesFlagConst},
    {L"Scan", pzConstants::kScanConst, false, kScanConstants, pzConstants::kNumOfScanConst},
    {L"DateOrder", pzConstants::kDateOrderConst, false, kDateOrderConstants, pzConstants::kNumOfDateOrderConst},
    {L"AxisIndex", pzConstants::kAxisIndexConst, false, kAxisIndexConstants, pzConstants::kNumOfAxisIndexConst},
    {L"AxisLocation", pzConstants::kAxisLocationConst, false, kAxisLocationConstants, pzConstants::kNumOfAxisLocationConst},
    {L"TickMarkLocation", pzConstants::kTickMarkLocationConst, false, kTickMarkLocationConstants, pzConstants::kNumOfTickMarkLocationConst},
    {L"ScalingType", pzConstants::kScalingTypeConst, false, kScalingTypeConstants, pzConstants::kNumOfScalingTypeConst},
    {L"DateTimeScaling", pzConstants::kDateTimeScalingConst, false, kDateTimeScalingConstants, pzConstants::kNumOfDateTimeScalingConst},
    {L"GridShape", pzConstants::kGridShapeConst, false, kGridShapeConstants, pzConstants::kNumOfGridShapeConst},
    {L"GridLocation", pzConstants::kGridLocationConst, false, kGridLocationConstants, pzConstants::kNumOfGridLocationConst},
    {L"LegendMarker", pzConstants::kLegendMarkerConst, true , kLegendMarkerConstants, pzConstants::kNumOfLegendMarkerConst},
    {L"PictAdjustment", pzConstants::kPictAdjustmentConst, false, kPictAdjustmentConstants, pzConstants::kNumOfPictAdjustmentConst},
    {L"PictSourceType", pzConstants::kPictSourceTypeConst, false, kPictSourceTypeConstants, pzConstants::kNumOfPictSourceTypeConst},
    {L"JPEGCompression", pzConstants::kJPEGCompressionConst, false, kJPEGCompressionConstants, pzConstants::kNumOfJPEGCompressionConst},
    {L"FileFlag", pzConstants::kFileFlagConst, false, kFileFlagConstants, pzConstants::kNumOfFileFlagConst},
    {L"ErrorBarType", pzConstants::kErrorBarTypeConst, false, kErrorBarTypeConstants, pzConstants::kNumOfErrorBarTypeConst},
    {L"ErrorBarDirection", pzConstants::kErrorBarDirectionConst, false, kErrorBarDirectionConstants, pzConstants::kNumOfErrorBarDirectionConst},
    {L"ErrorBarShape", pzConstants::kErrorBarShapeConst, false, kErrorBarShapeConstants, pzConstants::kNumOfErrorBarShapeConst},
    {L"MACalculation", pzConstants::kMACalculationConst, false, kMACalculationConstants, pzConstants::kNumOfMACalculationConst},
    {L"MADirection", pzConstants::kMADirectionConst, false, kMADirectionConstants, pzConstants::kNumOfMADirectionConst},
    {L"CurveFitting", pzConstants::kCurveFittingConst, false, kCurveFittingConstants, pzConstants::kNumOfCurveFittingConst},
    {L"Clipping", pzConstants::kClippingConst, false, kClippingConstants, pzConstants::kNumOfClippingConst},
};

// Finds the row of a class by binary search over kClasses, and answers null for an id that has no
// row. The public lookups all come through here, so a row out of order could make a whole class
// seem missing.
const pzConstantClass* findClass(std::int16_t classID) {
    const auto end = std::end(kClasses);
    // lower_bound stops at the first row whose id is not less than the one asked for, which need
    // not be an exact match.
    const auto found = std::lower_bound(std::begin(kClasses), end, classID,
        [](const pzConstantClass& entry, std::int16_t id) { return entry.id < id; });
    // The end is tested first because there is no row to read there. The id is tested next: with
    // rows 10 and 12, a search for 11 stops at 12 and must give null.
    return (found != end && found->id == classID) ? found : nullptr;
}

// Compares by code unit, the order the colour names are sorted in.
int compareNames(const std::wstring& key, const wchar_t* name) {
    // Zero is an exact match; a negative result means that the key sorts before the name. A name
    // that begins another comes first, as blue does before blueviolet, and the colour table
    // follows that rule.
    return key.compare(name);
}

// Binary search that returns the position of the key, for a table sorted as compareNames sorts.
// Take aqua, azure, beige, black, blue and the key black: low 0 and high 4 give middle 2, beige,
// which is smaller, so low becomes 3; then (3 + 4) / 2 = 3 finds it.
std::int16_t searchSorted(const pzConstantClass& table, const std::wstring& key) {
    std::int32_t low = 0;
    // An empty table gives high = -1, so the loop is skipped and the answer is kUnknown.
    std::int32_t high = table.count - 1;
    while (low <= high) {
        // The count is 16 bits wide, so this 32-bit sum can't overflow.
        const std::int32_t middle = (low + high) / 2;
        const int order = compareNames(key, table.constants[middle].name);
        if (order == 0)
            return static_cast<std::int16_t>(middle);
        // The middle entry has been ruled out, so it is left out of the next range. That makes the
        // range shrink on every pass and lets the loop end.
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // low has passed high: no entry is left that could match.
    return pzConstants::kUnknown;
}

// Tries the entries from the front, for tables arranged by value or meaning, such as rad, deg,
// grad, where halving would miss words. If a name were listed twice, the first entry would win.
std::int16_t searchInOrder(const pzConstantClass& table, const std::wstring& key) {
    for (std::int16_t i = 0; i < table.count; ++i)
        if (compareNames(key, table.constants[i].name) == 0)
            return i;
    return pzConstants::kUnknown;
}

// Makes the lower-case key for the searches: 'R' (82) becomes 'r' (114), and characters that are
// not capitals pass unchanged. It folds here and does not call pzCharacter::toLower, whose narrow
// result would turn U+0172 into 'r' and let a foreign word match red.
std::wstring foldedCopy(const wchar_t* name) {
    std::wstring copy;
    // The length is tested before the character is read, so at most kMaxLength characters of the
    // caller's text are touched, even when no terminator comes before that.
    for (std::int16_t i = 0; i < pzConstants::kMaxLength && name[i] != L'\0'; ++i)
        copy.push_back(pzCharacter::isUpper(name[i]) ? static_cast<wchar_t>(name[i] + 32) : name[i]);
    return copy;
}

} // namespace

const std::wstring pzConstants::kClassName = L"pzConstants";

// Also false for an unknown class id, so a false answer does not prove that the class exists.
bool pzConstants::isCombinable(std::int16_t classID) {
    const pzConstantClass* table = findClass(classID);
    return table != nullptr && table->combinable;
}

// Finds a name given as a string object: refuses what the pointer form would misread, then leaves
// folding and searching to it. A refused name gives kUnknown, the same answer as a word that is
// not in the table.
std::int16_t pzConstants::getIndex(std::int16_t classID, const std::wstring& name) {
    // Only the first kMaxLength characters take part; no table name is that long, so a
    // longer name (or one holding U+0000) can never match in full.
    const std::wstring head = name.substr(0, static_cast<std::size_t>(kMaxLength));
    // The pointer form stops at the first U+0000 and would take "red" followed by U+0000 and more
    // text for plain red. It would also cut a long name to its first kMaxLength characters.
    if (head.find(L'\0') != std::wstring::npos || name.size() > static_cast<std::size_t>(kMaxLength))
        return kUnknown;
    // Past the test above, head holds the complete name, and it outlives the call that reads its
    // buffer.
    return getIndex(classID, head.c_str());
}

// Returns the position of the word within its class, whatever the case of its ASCII letters.
// "Gray" in the pattern class is folded to gray and found at index 3, and getValue with the same
// class id then gives "7". An unknown class, a null name and an unknown word all give kUnknown. A
// text longer than kMaxLength is cut, not refused, so table names must stay shorter than that
// limit.
std::int16_t pzConstants::getIndex(std::int16_t classID, const wchar_t* name) {
    const pzConstantClass* table = findClass(classID);
    if (table == nullptr || name == nullptr)
        return kUnknown;
    // The folded copy is bounded by kMaxLength, however long the caller's text is.
    const std::wstring key = foldedCopy(name);
    // Colours alone are halved, since theirs is the table kept in name order for it. Sending
    // another class to searchSorted would first require sorting its entries.
    return classID == kColorConst ? searchSorted(*table, key) : searchInOrder(*table, key);
}

// An unknown class counts as empty, so a loop from 0 up to this number simply does nothing for it.
std::int16_t pzConstants::getNumOfConstants(std::int16_t classID) {
    const pzConstantClass* table = findClass(classID);
    return table == nullptr ? 0 : table->count;
}

// Gives the value as text, to be parsed by the caller. An unknown class or an index outside the
// table gives an empty string.
std::wstring pzConstants::getValue(std::int16_t classID, std::int16_t index) {
    const pzConstantClass* table = findClass(classID);
    // The null test must come first, since the upper bound is read from the row itself. Valid
    // positions run from 0 to count - 1.
    if (table == nullptr || index < 0 || index >= table->count)
        return std::wstring();
    return table->constants[index].value;
}

// Gives the spelling stored in the table, so a word found as "Red" comes back as "red". Bounds are
// handled as in getValue.
std::wstring pzConstants::getName(std::int16_t classID, std::int16_t index) {
    const pzConstantClass* table = findClass(classID);
    if (table == nullptr || index < 0 || index >= table->count)
        return std::wstring();
    return table->constants[index].name;
}

// Writes the special codes, then all class ids, then all counts. The scope object lives until the
// function returns, so every line is written within it.
void pzConstants::dump() {
    const pzLogDumpScope scope(L"", "pzConstants");
    pzLogFile::write(L"kUnknown: ", kUnknown);
    pzLogFile::write(L"kNoConst: ", kNoConst);
    // Rebuilds the constant's name from the row: Flag is logged as kFlagConst.
    for (const pzConstantClass& table : kClasses)
        pzLogFile::write(L"k" + std::wstring(table.name) + L"Const: ", table.id);
    // A second pass keeps the counts together after the ids; Flag is logged as kNumOfFlagConst.
    for (const pzConstantClass& table : kClasses)
        pzLogFile::write(L"kNumOf" + std::wstring(table.name) + L"Const: ", table.count);
}
