/*
 * Maps the function names of the script language to numeric ids and groups, and holds the argument
 * descriptors of one function per object. A name is folded to lower case and found by binary
 * search; its position is the id, which also selects the group in a parallel table. The
 * constructor uses the group to pick the builder that receives the id. Afterwards the descriptors
 * are read in two ways: getNthArgument is strict and answers null outside the list, while the
 * getArg methods fall back on the last descriptor. The two tables are constant and shared by all
 * objects, whereas the descriptor list belongs to each object.
 */
#include "script/pzFunction.h"

#include "base/pzLogFile.h"
#include "script/pzCharacter.h"

#include <cwchar>

namespace {

// Sorted in ascending code-unit order; a name's position is its function id.
const wchar_t* const kFunctionNames[pzFunction::kNumOfFunctions] = {
    L"addarc",
    L"addarrow",
    L"addclipoval",
    L"addclippath",
    L"addclippolygon",
    L"addcliprect",
    L"addclipreset",
    L"addcliproundrect",
    L"addclipslice",
    L"addclipsmoothpolygon",
    L"addellipse",
    L"addframe",
    L"addline",
    L"addoval",
    L"addpath",
    L"addpicture",
    L"addpolygon",
    L"addpolyline",
    L"addrect",
    L"addroundframe",
    L"addroundrect",
    L"addslice",
    L"addsmoothpolygon",
    L"addsmoothpolyline",
    L"addsymbol",
    L"addtext",
    L"areachart",
    L"areachart2d",
    L"areachartoptions",
    L"arrowstyle",
    L"axislabelbackground",
    L"axislabelbackgroundoptions",
    L"axislabeloptions",
    L"axislabelstyle",
    L"axislabeltext",
    L"axisline",
    L"axismajorticklabelbackground",
    L"axismajorticklabelbackgroundoptions",
    L"axismajorticklabeloptions",
    L"axismajorticklabelstyle",
    L"axismajorticklabeltexts",
    L"axismajorticks",
    L"axisminorticklabelbackground",
    L"axisminorticklabelbackgroundoptions",
    L"axisminorticklabeloptions",
    L"axisminorticklabelstyle",
    L"axisminorticklabeltexts",
    L"axisminorticks",
    L"axisoptions",
    L"background",
    L"backgroundoptions",
    L"backgroundpict",
    L"barchart",
    L"barchart2d",
    L"barchartoptions",
    L"barstyle",
    L"borderstyle",
    L"boxplot",
    L"boxplotoptions",
    L"bubblechart",
    L"bubblechart2d",
    L"bubblechartoptions",
    L"candlestickchart",
    L"candlestickchart2d",
    L"candlestickchartoptions",
    L"chartbackground",
    L"chartbackgroundoptions",
    L"chartbackgroundpict",
    L"chartdata",
    L"chartdatalowerlimits",
    L"chartdataoptions",
    L"chartdataread",
    L"chartdatatypes",
    L"chartdataupperlimits",
    L"chartdatawrite",
    L"closecalendarbeta",
    L"closechart",
    L"closedrawing",
    L"closetablebeta",
    L"closeview",
    L"curvefitting",
    L"curvefittinglinestyle",
    L"curvefittingoptions",
    L"curvefittingsymbolstyle",
    L"datetimeoptions",
    L"droplinereferenceline",
    L"droplinereferencepoint",
    L"droplinereferenceseries",
    L"droplinestyle",
    L"errorbardata",
    L"errorbars",
    L"errorbarstyle",
    L"errorbarstyle2d",
    L"fillstyle",
    L"ganttchart",
    L"ganttchartoptions",
    L"gridframe",
    L"gridlocation",
    L"highlowchart",
    L"highlowchart2d",
    L"highlowchartoption",
    L"histogram",
    L"histogramoptions",
    L"histogramrange",
    L"labelbackground",
    L"labelbackgroundoptions",
    L"labeloptions",
    L"labelstyle",
    L"labeltexts",
    L"legendbackground",
    L"legendbackgroundoptions",
    L"legendoptions",
    L"legendstyle",
    L"legendtexts",
    L"linechart",
    L"linechart2d",
    L"linechartoptions",
    L"linestyle",
    L"majorgridlinecolors",
    L"majorgridlinepatterns",
    L"majorgridlinewidths",
    L"majorgridstripecolors",
    L"majorgridstripepatterns",
    L"minorgridlinecolors",
    L"minorgridlinepatterns",
    L"minorgridlinewidths",
    L"minorgridstripecolors",
    L"minorgridstripepatterns",
    L"movingaverage",
    L"movingaveragelinestyle",
    L"movingaverageoptions",
    L"movingaveragesymbolstyle",
    L"numberoptions",
    L"opencalendarbeta",
    L"openchart",
    L"opendrawing",
    L"opentablebeta",
    L"openview",
    L"picturestyle",
    L"piechart",
    L"piechartaddon",
    L"piechartauxlines",
    L"piechartcenterlabelbackground",
    L"piechartcenterlabelbackgroundoptions",
    L"piechartcenterlabeloptions",
    L"piechartcenterlabelstyle",
    L"piechartcenterlabeltext",
    L"piechartexplodedepths",
    L"piechartexplodes",
    L"piechartinnerlabelbackground",
    L"piechartinnerlabelbackgroundoptions",
    L"piechartinnerlabeloptions",
    L"piechartinnerlabelstyle",
    L"piechartinnerlabeltexts",
    L"piechartlabeloptions",
    L"piechartoptions",
    L"polarchart",
    L"polarchartoptions",
    L"radarchart",
    L"radarchartoptions",
    L"saveasbmpfile",
    L"saveasemffile",
    L"saveasgiffile",
    L"saveasjpgfile",
    L"saveaspdffile",
    L"saveaspictfile",
    L"saveaspngfile",
    L"saveassvgfile",
    L"saveasswffile",
    L"saveastiffile",
    L"scaling",
    L"scalingoptions",
    L"scatterchart",
    L"scatterchart2d",
    L"scatterchartoptions",
    L"sendtoclipboard",
    L"setdateformat",
    L"setdecimalpoint",
    L"setthousandssep",
    L"settimeformat",
    L"shadowstyle",
    L"symbolstyle",
    L"titlebackground",
    L"titlebackgroundoptions",
    L"titleoptions",
    L"titlestyle",
    L"titlesubstyle",
    L"titletext",
};

// Runs parallel to kFunctionNames: row n is the group of name n, so row 0 belongs to "addarc" and
// row 26, the first chart row, to "areachart". A new function needs its name at the sorted place,
// its group in the same row here and a higher kNumOfFunctions. That shifts the id of each later
// name by one, so code that relies on particular ids must follow. The group cannot be told from
// the name: "linestyle" is in kGroupStyles but "titlestyle" in kGroupTitle.
const std::int32_t kGroupIndices[pzFunction::kNumOfFunctions] = {
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupPrimitives,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupStyles,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupBackground,
    pzFunction::kGroupBackground,
    pzFunction::kGroupBackground,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartBackground,
    pzFunction::kGroupChartBackground,
    pzFunction::kGroupChartBackground,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupData,
    pzFunction::kGroupCalendars,
    pzFunction::kGroupLayout,
    pzFunction::kGroupLayout,
    pzFunction::kGroupTables,
    pzFunction::kGroupLayout,
    pzFunction::kGroupCurveFittings,
    pzFunction::kGroupCurveFittings,
    pzFunction::kGroupCurveFittings,
    pzFunction::kGroupCurveFittings,
    pzFunction::kGroupMisc,
    pzFunction::kGroupDropLines,
    pzFunction::kGroupDropLines,
    pzFunction::kGroupDropLines,
    pzFunction::kGroupDropLines,
    pzFunction::kGroupErrorBars,
    pzFunction::kGroupErrorBars,
    pzFunction::kGroupErrorBars,
    pzFunction::kGroupErrorBars,
    pzFunction::kGroupStyles,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupLegend,
    pzFunction::kGroupLegend,
    pzFunction::kGroupLegend,
    pzFunction::kGroupLegend,
    pzFunction::kGroupLegend,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupStyles,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupGrids,
    pzFunction::kGroupMovingAverages,
    pzFunction::kGroupMovingAverages,
    pzFunction::kGroupMovingAverages,
    pzFunction::kGroupMovingAverages,
    pzFunction::kGroupMisc,
    pzFunction::kGroupCalendars,
    pzFunction::kGroupLayout,
    pzFunction::kGroupLayout,
    pzFunction::kGroupTables,
    pzFunction::kGroupLayout,
    pzFunction::kGroupStyles,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupOutput,
    pzFunction::kGroupAxes,
    pzFunction::kGroupAxes,
    pzFunction::kGroupCharts,
    pzFunction::kGroupCharts,
    pzFunction::kGroupChartOptions,
    pzFunction::kGroupOutput,
    pzFunction::kGroupMisc,
    pzFunction::kGroupMisc,
    pzFunction::kGroupMisc,
    pzFunction::kGroupMisc,
    pzFunction::kGroupStyles,
    pzFunction::kGroupStyles,
    pzFunction::kGroupTitle,
    pzFunction::kGroupTitle,
    pzFunction::kGroupTitle,
    pzFunction::kGroupTitle,
    pzFunction::kGroupTitle,
    pzFunction::kGroupTitle,
};
// Binary search over the sorted names by code unit.
std::int32_t searchName(const std::wstring& key) {
    // The search depends on strict ascending order, in which digits come before letters:
    // "areachart2d" precedes "areachartoptions". A name out of place could be missed although it
    // is in the table. With the 188 names listed, a search takes at most 8 probes.
    std::int32_t low = 0;
    // Has to be signed: for a key that sorts before "addarc", such as the empty text, the last
    // probe is at 0 and high becomes -1, which ends the loop.
    std::int32_t high = pzFunction::kNumOfFunctions - 1;
    while (low <= high) {
        // For "piechartaddon" the first probe is (0 + 187) / 2 = 93, "fillstyle", which is
        // smaller, so low becomes 94. The next is (94 + 187) / 2 = 140, which is the name itself,
        // and 140 is returned.
        const std::int32_t middle = (low + high) / 2;
        // The comparison covers the whole key, so a mere beginning such as "barch" does not match.
        // It needs a real text in each slot: if kNumOfFunctions were larger than the number of
        // names, the remaining slots would be null pointers, which compare must not be given.
        const int order = key.compare(kFunctionNames[middle]);
        if (order == 0)
            return middle;
        // The probed slot is excluded on either side, so the range shrinks in each round and the
        // loop must end.
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // Reached once low has passed high, when no slot is left that could hold the key.
    return pzFunction::kUnknown;
}

// Guards the subscripts into both tables, which have the same length. The lower bound matters as
// much as the upper one, since the ids are signed.
bool isFunctionIndex(std::int32_t index) {
    return index >= 0 && index < pzFunction::kNumOfFunctions;
}

} // namespace

// Built during static initialization. The language does not fix the order between source files, so
// a pzFunction created by a global object of another file might read this text before it exists.
const std::wstring pzFunction::kClassName = L"pzFunction";

// The group and the index are taken as given and not checked against each other. The caller should
// pass the group that getGroupIndex answers for the same index; otherwise the index goes to the
// builder of a different group.
pzFunction::pzFunction(std::int32_t group, std::int32_t index) : mClassName(kClassName) {
    // Every group's builder is installed, so each function carries its full signature.
    switch (group) {
    case kGroupGlobals: initGlobalFunctions(index); break;
    // The ids of a group need not form one run, because they follow the alphabet: in kGroupLayout
    // "closechart" is 76, "closedrawing" 77 and "openchart" 134. A builder therefore has to tell
    // ids apart one by one and not by an offset from the first.
    case kGroupLayout: initLayoutFunctions(index); break;
    case kGroupPrimitives: initPrimitiveFunctions(index); break;
    case kGroupBackground: initBackgroundFunctions(index); break;
    case kGroupOutput: initOutputFunctions(index); break;
    case kGroupMisc: initMiscFunctions(index); break;
    case kGroupCharts: initChartFunctions(index); break;
    case kGroupChartOptions: initChartOptionFunctions(index); break;
    case kGroupChartLayers: initChartLayerFunctions(index); break;
    case kGroupStyles: initStyleFunctions(index); break;
    case kGroupData: initDataFunctions(index); break;
    case kGroupAxes: initAxisFunctions(index); break;
    case kGroupGrids: initGridFunctions(index); break;
    case kGroupDropLines: initDropLineFunctions(index); break;
    case kGroupErrorBars: initErrorBarFunctions(index); break;
    case kGroupCurveFittings: initCurveFittingFunctions(index); break;
    case kGroupMovingAverages: initMovingAveragesFunctions(index); break;
    case kGroupLegend: initLegendFunctions(index); break;
    case kGroupTitle: initTitleFunctions(index); break;
    case kGroupChartBackground: initChartBackgroundFunctions(index); break;
    case kGroupTables: initTableFunctions(index); break;
    case kGroupCalendars: initCalendarFunctions(index); break;
    // An unlisted group runs no builder. The object is still usable: without descriptors
    // getNumOfArguments gives 0 and the getArg methods answer from the default descriptor.
    default: break;
    }
}

pzFunction::~pzFunction() {
    // Ends the life of the descriptor list, so pointers obtained from getNthArgument must not be
    // used after the object is gone.
    deleteArguments();
}

std::int32_t pzFunction::getFunctionIndex(const wchar_t* name) {
    // The test has to come first, because constructing a std::wstring from a null pointer is
    // undefined behaviour.
    if (name == nullptr)
        return kUnknown;
    // The explicit std::wstring selects the other overload; passing the bare pointer would make
    // this method call itself without end.
    return getFunctionIndex(std::wstring(name));
}

// Makes the look-up independent of case by folding the key, as the table holds lower-case names
// only. Nothing is trimmed, so a name with a trailing blank is not found.
std::int32_t pzFunction::getFunctionIndex(const std::wstring& name) {
    // The folding is done on a copy, which leaves the caller's text as it was written, for
    // instance for use in a message.
    std::wstring folded = name;
    for (wchar_t& c : folded)
        if (pzCharacter::isUpper(c))
            c = static_cast<wchar_t>(c + 32);
    // "BarChart" has become "barchart" by now, since 'B' is 66 and 'b' is 98, 32 higher, and the
    // search gives 52. Unfolded, it would sort before all the names, as capitals have lower codes
    // than small letters.
    return searchName(folded);
}

std::int32_t pzFunction::getGroupIndex(std::int32_t index) {
    // An index outside the table answers kGroupGlobals instead of failing. None of the rows above
    // carries that group, so a caller can tell this answer from that of a listed function.
    return isFunctionIndex(index) ? kGroupIndices[index] : kGroupGlobals;
}

std::wstring pzFunction::getFunctionName(std::int32_t index) {
    // Gives the lower-case spelling of the table, not the one used in the script. No name in the
    // table is empty, so an empty result means that the index was out of range.
    return isFunctionIndex(index) ? std::wstring(kFunctionNames[index]) : std::wstring();
}

std::int32_t pzFunction::getNumOfArguments() const {
    // Counts descriptors, not the arguments of a particular call. A descriptor that allows repeats
    // still counts once, so a call may have more arguments than this number.
    return static_cast<std::int32_t>(mArguments.size());
}

pzArgument* pzFunction::getNthArgument(std::int32_t n) const {
    // Both bounds are tested while n is still signed, before it is converted to the unsigned
    // subscript type.
    if (n < 0 || n >= getNumOfArguments())
        return nullptr;
    // The pointer is lent: the list goes on holding the descriptor, so the caller must not delete
    // it or keep it beyond deleteArguments or the life of this object.
    return mArguments[static_cast<std::size_t>(n)].get();
}

const pzArgument& pzFunction::argumentOrLast(std::int32_t n) const {
    // A function without descriptors answers the default descriptor rather than reading
    // outside its list; the count check stops such calls before any argument is read.
    static const pzArgument kNoDescriptor;
    // Needed before the fallback below, because back() on an empty list is undefined. The static
    // descriptor lives until the program ends, so the returned reference stays valid.
    if (mArguments.empty())
        return kNoDescriptor;
    // The detour through an unsigned type lets one comparison handle both ends: -1 becomes
    // 4294967295, which is past the end of the list, so a negative n is treated like one that is
    // too large.
    const std::size_t position = static_cast<std::size_t>(static_cast<std::uint32_t>(n));
    // Lets the last descriptor stand for all further arguments. With two descriptors, n = 0 and n
    // = 1 get their own, while n = 7 and n = -1 both get the second. The entries are dereferenced
    // without a test, so a builder must not put a null pointer into the list.
    return position < mArguments.size() ? *mArguments[position] : *mArguments.back();
}

// This and the following getters share the fallback of argumentOrLast, so none of them reveals
// that n was out of range. Compare n with getNumOfArguments where that matters.
std::int16_t pzFunction::getArgType(std::int32_t n) const { return argumentOrLast(n).getType(); }
double pzFunction::getArgMinValue(std::int32_t n) const { return argumentOrLast(n).getMinValue(); }
double pzFunction::getArgMaxValue(std::int32_t n) const { return argumentOrLast(n).getMaxValue(); }
// Since positions past the end repeat the last descriptor, this value belongs to the descriptor
// and does not shrink as n moves on through the repeated arguments.
std::int32_t pzFunction::getArgMaxRepeat(std::int32_t n) const { return argumentOrLast(n).getMaxRepeat(); }
// Past the end this repeats the flag of the last descriptor. A loop that counts required arguments
// must stop at getNumOfArguments, or it would count the last one again and again.
bool pzFunction::getArgIsRequired(std::int32_t n) const { return argumentOrLast(n).getIsRequired(); }
std::int16_t pzFunction::getArgConstantType(std::int32_t n) const {
    // Names the word class of the argument, the kind of id that the look-ups of pzConstants
    // expect; kNoConst there marks an argument that accepts no words.
    return argumentOrLast(n).getConstantType();
}

void pzFunction::deleteArguments() {
    // Leaves an empty but valid list, so a second call, such as the one from the destructor, does
    // nothing. References and pointers to the former descriptors must no longer be used.
    mArguments.clear();
}

void pzFunction::dump(std::int16_t option, const std::wstring& path) const {
    // Returns before the indent is raised, so there is nothing to undo. Only 0 is silent; a
    // negative option passes this test and writes the dump.
    if (option == 0)
        return;
    const std::wstring ownPath = pzLogFile::getNewPath(path, "pzFunction");
    // Has to be matched by the decreaseIndent at the end, or whatever is logged later would stay
    // shifted. A new early return in between would need its own decrease.
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(ownPath, mClassName);
    pzLogFile::write(L"kUnknown:        ", kUnknown);
    pzLogFile::write(L"kNumOfFunctions: ", kNumOfFunctions);
    // Writes the complete shared tables, not just the row of this function, so the dump of each
    // object repeats them. Having name and group side by side shows at once if the two tables have
    // slipped against each other.
    for (std::int32_t id = 0; id < kNumOfFunctions; ++id)
        pzLogFile::write(pzLogFile::pzString(kFunctionNames[id]), kGroupIndices[id]);
    // From here on the output concerns this object alone.
    pzLogFile::write(L"Num of arguments: ", getNumOfArguments());
    // The option works as a remaining depth: called with 2, this method hands 1 to each
    // descriptor, and called with 1 it hands on 0. The cast is there because the subtraction is
    // carried out in int.
    for (const auto& argument : mArguments)
        argument->dump(static_cast<std::int16_t>(option - 1), ownPath);
    pzLogFile::decreaseIndent();
}
