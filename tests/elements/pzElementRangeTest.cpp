/*
 * Checks that indexes outside a catalogue or list are refused with the index error, and that the
 * error names the failing operation and the offending numbers. Both tests are driven by tables of
 * Case entries, whose calls run inside thrown, which turns the exception into fields that can be
 * compared. The constructor test builds its entries from a name and a catalogue size; the getter
 * test writes them out and finally compares the objects it used with copies taken beforehand.
 */
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzPaintTheme.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeTheme.h"
#include "elements/paints/pzStrokeWave.h"
#include "elements/paints/pzTexturePaint.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::thrown;

namespace {
// One call that must throw, with the operation name and detail text the error has to carry. For
// constructors the operation is the class name.
struct Case {
    const char* operation;
    std::string detail;
    // May hold locals of the test by reference, so a Case must not outlive them.
    std::function<void()> call;
};

// Index constructors accept 0 .. count - 1 and nothing else, kUserDefined included.
template <class Kind>
std::vector<Case> constructorCases(const char* name, std::int32_t count)
{
    std::vector<Case> cases;
    // A count of 2 gives 2, 9, -1 and -2: just past the end, well past it, the value of
    // kUserDefined and one below it. A count of 0 makes index 0 itself a refused one, as for the
    // wave and marker strokes.
    for (std::int32_t index : {count, count + 7, -1, -2})
        cases.push_back({name, std::to_string(index), [index] { Kind k(index); }});
    return cases;
}
} // namespace

TEST(ElementRange, IndexConstructorsRefuseEverythingOutsideTheirCatalogue)
{
    // The sizes are written out rather than read from the classes, so a catalogue that grows makes
    // this test fail until its number is updated here.
    std::vector<std::vector<Case>> kinds = {
        constructorCases<pzStrokeDashing>("pzStrokeDashing", 9),
        constructorCases<pzStrokeBasic>("pzStrokeBasic", 2),
        constructorCases<pzStrokeWave>("pzStrokeWave", 0),
        constructorCases<pzStrokeMarker>("pzStrokeMarker", 0),
        constructorCases<pzStrokeText>("pzStrokeText", 4),
        constructorCases<pzStrokeTheme>("pzStrokeTheme", 1),
        constructorCases<pzColorSolid>("pzColorSolid", 145),
        constructorCases<pzColorGradientLinear>("pzColorGradientLinear", 32),
        constructorCases<pzColorGradientRadial>("pzColorGradientRadial", 10),
        constructorCases<pzPatternHatching>("pzPatternHatching", 9),
        constructorCases<pzPatternSymbol>("pzPatternSymbol", 10),
        constructorCases<pzPaintTheme>("pzPaintTheme", 3),
        constructorCases<pzPatternBitmap>("pzPatternBitmap", 64),
        constructorCases<pzTexturePaint>("pzTexturePaint", 64),
    };
    for (const auto& cases : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.operation << " " << c.detail);
            const auto t = thrown(c.call);
            EXPECT_EQ(t.code, kIndexOutOfRange);
            EXPECT_EQ(t.operation, c.operation);
            EXPECT_EQ(t.detail, c.detail);
            EXPECT_EQ(t.file, c.operation); // the class's source name, which its headings carry too
        }
    // The last catalogue index of each is accepted.
    EXPECT_NO_THROW((pzStrokeDashing(8), pzStrokeText(3), pzStrokeTheme(0), pzColorSolid(144),
                     pzColorGradientLinear(31), pzColorGradientRadial(9), pzPatternHatching(8), pzPatternSymbol(9),
                     pzPaintTheme(2)));
}

// The objects below hold few elements or none, so small indexes are already out of range for them.
TEST(ElementRange, GettersNameTheirOperationAndLeaveTheObjectAsItWas)
{
    const pzStrokeEssentials e = pzStrokeEssentials::ordinary();
    const pzStrokeDashing dashing(pzStrokeDashingData({4, 1, 1}, 1), pzString(L"d"), pzString());
    // The single path counts as one shape even though it is empty, so the first refused shape
    // index is 1.
    const pzStrokeMarker marker(pzStrokeMarkerData(e, pzPath2D(), 1.0), pzString(), pzString());
    const pzStrokeTheme theme(std::vector<pzStroke>{}, pzString(), pzString());
    const pzPaintTheme paints(std::vector<pzPaint>{}, pzString(), pzString());
    // Braces, because with parentheses this line would declare a function.
    const pzColorGradientLinear linear{pzColorGradientLinearData(), pzString(), pzString()};
    const pzPatternHatching hatching(pzPatternHatchingData({pzPatternHatchingDataItem(), pzPatternHatchingDataItem()}),
                                     pzString(), pzString());
    // Copies, so a getter that changed an object before it threw shows up in the last comparison.
    const auto before = std::make_tuple(dashing, marker, theme, paints, linear, hatching);

    // The detail is the refused index. Where an element of a dash pattern, marker, hatching or
    // theme object is asked for, the object's element count comes first: the dashing has three
    // segments, so getSegment(3) gives "3 3", and the hatching with two items gives "2 5" for
    // index 5. Gradient stops and colours report the index alone. The largest 32-bit index must be
    // printed unsigned, not as -1. No case uses -1, the value of kUserDefined; the negative ones
    // start at -2.
    const Case cases[] = {
        {"getName", "2", [] { (void)pzStrokeBasicInfo().getName(2); }},
        {"getDescription", "-2", [] { (void)pzStrokeBasicInfo().getDescription(-2); }},
        {"getDashing", "3", [] { (void)pzStrokeBasicData().getDashing(3); }},
        {"hasStroke", "-5", [] { (void)pzStrokeBasicData().hasStroke(-5); }},
        {"getNumOfSegments", "9", [] { (void)pzStrokeDashingData().getNumOfSegments(9); }},
        {"getSegment", "9", [] { (void)pzStrokeDashingData().getSegment(9, 0); }},
        {"getSegment", "3 3", [&dashing] { (void)dashing.getSegment(3); }},
        {"getPredefinedSegment", "4", [] { (void)pzStrokeDashingData::getPredefinedSegment(1, 4); }},
        {"getAmplitude", "0", [] { (void)pzStrokeWaveData().getAmplitude(0); }},
        {"getName", "0", [] { (void)pzStrokeWaveInfo().getName(0); }},
        {"getNumOfShapes", "1", [] { (void)pzStrokeMarkerData().getNumOfShapes(1); }},
        {"getOrientation", "0", [] { (void)pzStrokeMarkerData().getOrientation(0); }},
        {"getShape", "1 1", [&marker] { (void)marker.getShape(1); }},
        {"getText", "4", [] { (void)pzStrokeTextData().getText(4); }},
        {"getDoRepeat", "-3", [] { (void)pzStrokeTextData().getDoRepeat(-3); }},
        {"getDescription", "4", [] { (void)pzStrokeTextInfo().getDescription(4); }},
        {"getNumOfStrokes", "1", [] { (void)pzStrokeThemeData().getNumOfStrokes(1); }},
        {"getStroke", "0 4294967295", [&theme] { (void)theme.getStroke(4294967295u); }},
        {"getName", "1", [] { (void)pzStrokeThemeInfo().getName(1); }},
        {"hasPaint", "145", [] { (void)pzColorSolidData().hasPaint(145); }},
        {"getDescription", "-3", [] { (void)pzColorSolidInfo().getDescription(-3); }},
        {"getStop", "0", [] { (void)pzColorGradientData({}, 1).getStop(0); }},
        {"getColor", "2", [&linear] { (void)linear.getColor(2); }},
        {"getStartPoint", "32", [] { (void)pzColorGradientLinearData().getStartPoint(32); }},
        {"getSpread", "-2", [] { (void)pzColorGradientLinearData().getSpread(-2); }},
        {"hasPaint", "32", [] { (void)pzColorGradientLinearData().hasPaint(32); }},
        {"getFocalPoint", "10", [] { (void)pzColorGradientRadialData().getFocalPoint(10); }},
        {"getPredefinedColor", "3", [] { (void)pzColorGradientRadialData::getPredefinedColor(0, 3); }},
        {"getNumOfHatchings", "9", [] { (void)pzPatternHatchingData().getNumOfHatchings(9); }},
        {"getLineWidth", "2 5", [&hatching] { (void)hatching.getLineWidth(5); }},
        {"getOrigin", "2 2", [&hatching] { (void)hatching.getOrigin(2); }},
        {"hasPaint", "-2", [] { (void)pzPatternHatchingData().hasPaint(-2); }},
        {"getName", "9", [] { (void)pzPatternHatchingInfo().getName(9); }},
        {"getOffsets", "10", [] { (void)pzPatternSymbolData().getOffsets(10); }},
        {"hasPaint", "10", [] { (void)pzPatternSymbolData().hasPaint(10); }},
        {"getNumOfPaints", "3", [] { (void)pzPaintThemeData().getNumOfPaints(3); }},
        {"getPaint", "-2", [] { (void)pzPaintThemeData().getPaint(-2, 0); }},
        {"getPaint", "0 0", [&paints] { (void)paints.getPaint(0); }},
        {"getDescription", "3", [] { (void)pzPaintThemeInfo().getDescription(3); }},
    };
    // Unlike the constructor test, this one does not compare the source name.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " " << c.detail);
        const auto t = thrown(c.call);
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, c.operation);
        EXPECT_EQ(t.detail, c.detail);
    }
    EXPECT_EQ(std::make_tuple(dashing, marker, theme, paints, linear, hatching), before);
}
