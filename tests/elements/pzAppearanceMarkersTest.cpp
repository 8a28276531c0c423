/*
 * Checks five kinds of marker (basic, text, texture, arrow and compound), their data records, and
 * the holder that wraps one marker of some kind. A basic marker built by index takes its values
 * from a catalogue of nineteen shapes, while one built from a record and two texts answers from
 * that record; the other four kinds reject the indexes tried here. Further tests cover equality
 * with its tolerances, copying through the holder, and the debug and XML output. Errors are caught
 * by thrown and compared by code, operation and detail. The XML test also writes scratch files and
 * needs the external xmllint tool.
 */
#include "elements/appearance/pzAppearanceMarker.h"
#include "elements/appearance/pzAppearanceMarkerArrow.h"
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/appearance/pzAppearanceMarkerCompound.h"
#include "elements/appearance/pzAppearanceMarkerText.h"
#include "elements/appearance/pzAppearanceMarkerTexture.h"
#include "base/pzSerialize.h"
#include "elements/paints/pzStrokeBasic.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
// Anchor and offsets differ from the catalogue's (0.5, 0.5) and (0, 0), so a getter that answered
// from the catalogue instead of the record would be noticed. This holds for an angle of 0 too.
pzAppearanceMarkerEssentials turned(double angle)
{
    return pzAppearanceMarkerEssentials(pzPoint2D(0.25, 0.75), pzPoint2D(2, -3), pzOrientation2D(1, angle));
}

// Fixes the target to debug text. The flags choose variables, constants or both, and depth limits
// how many levels are written, with 0 giving an empty string.
template <class T>
std::string debug(const T& value, std::int32_t flags, std::int32_t depth)
{
    return text(value.serialize(pzSerialize::kTargetDebug, flags, depth, 0, pzString()));
}
} // namespace

TEST(AppearanceMarkers, BasicIndexConstructorTakesTheNineteenShapesOnly)
{
    // kBasic is a second name for the cross, index 1, and not a shape of its own.
    EXPECT_EQ(pzAppearanceMarkerBasic::kBasic, pzAppearanceMarkerBasic::kCross);
    for (std::int32_t index : {0, 1, 18}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(thrown([index] { (void)pzAppearanceMarkerBasic(index); }).code, 0);
    }
    // The value -1 is what a user-defined marker stores as its index, yet it is refused here: such
    // a marker has to be built from a record. 19 is the first index past the catalogue.
    for (std::int32_t index : {19, -1, -2, 1000}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceMarkerBasic(index); });
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzAppearanceMarkerBasic");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
}

TEST(AppearanceMarkers, PredefinedBasicMarkersComeFromTheCatalogueUserDefinedOnesFromTheirRecords)
{
    const pzAppearanceMarkerBasic bottom(pzAppearanceMarkerBasic::kBottomBar);
    EXPECT_EQ(bottom.getSize(), pzPoint2D(9, 9));
    EXPECT_EQ(bottom.getFillPaint(), pzPaint(pzColor(pzColor::kBlack)));
    // Catalogue shapes carry a fill but no border, and class ID 0 stands for the missing stroke
    // and the missing border paint.
    EXPECT_EQ(bottom.getBorderStroke().getClassID(), 0);
    EXPECT_EQ(bottom.getBorderPaint().getClassID(), 0);
    EXPECT_EQ(bottom.getEssentials(), pzAppearanceMarkerEssentials::predefined());
    EXPECT_EQ(text(bottom.getName()), "");
    EXPECT_EQ(text(bottom.getDescription()), "");
    EXPECT_EQ(bottom.getClassID(), pzAppearanceMarkerConstants::kBasic);

    // The default record differs from the catalogue in the fill alone.
    const pzAppearanceMarkerBasic plain(pzAppearanceMarkerBasicData(), pzString(L"p"), pzString(L"q"));
    EXPECT_EQ(plain.getSize(), pzPoint2D(9, 9));
    EXPECT_FALSE(plain.getFillPaint().hasPaint());
    EXPECT_EQ(text(plain.getName()), "p");

    const pzStroke stroke{pzStrokeBasic(pzStrokeBasic::kBasic)};
    // Border and fill get different colours so that mixing up the two paints, which have the same
    // type, would fail the checks below.
    const pzPaint red{pzColor(pzColor::kRed)};
    const pzPaint green{pzColor(pzColor::kGreen)};
    const pzAppearanceMarkerBasicData data(turned(30), pzPoint2D(4, 6), stroke, red, green);
    const pzAppearanceMarkerBasic given(data, pzString(), pzString());
    EXPECT_EQ(given.getEssentials(), turned(30));
    EXPECT_EQ(given.getSize(), pzPoint2D(4, 6));
    EXPECT_EQ(given.getBorderStroke(), stroke);
    EXPECT_EQ(given.getBorderPaint(), red);
    EXPECT_EQ(given.getFillPaint(), green);

    // A record asked with a catalogue index answers the catalogue whatever it holds.
    EXPECT_EQ(data.getFillPaint(5), pzPaint(pzColor(pzColor::kBlack)));
    // Index -1 reads the record's own value, green here, where index 5 gave the catalogue's black.
    EXPECT_EQ(data.getFillPaint(-1), green);
    EXPECT_EQ(data.getSize(18), pzPoint2D(9, 9));
    // Essentials follow the same rule: index 0 gives the catalogue anchor (0.5, 0.5), and -1 gives
    // the stored (0.25, 0.75).
    EXPECT_EQ(turned(30).getAnchorPoint(0), pzPoint2D(0.5, 0.5));
    EXPECT_EQ(turned(30).getAnchorPoint(-1), pzPoint2D(0.25, 0.75));
}

TEST(AppearanceMarkers, RecordGettersRejectIndexesOutsideTheirKindsRange)
{
    const pzAppearanceMarkerBasicData basic;
    const pzAppearanceMarkerTextData textData;
    const pzAppearanceMarkerArrowData arrow;
    const pzAppearanceMarkerBasicInfo info;
    // Pairs a failing call with the method name and index that its error must report. The lambdas
    // capture the records above by reference, so those must outlive the array.
    struct Case { const char* operation; std::int32_t index; std::function<void()> call; };
    // The valid range depends on the kind. Basic records and essentials take -1 to 18, which makes
    // -2 and 19 the nearest failures, while text and arrow records have no catalogue and already
    // fail at 0.
    const Case cases[] = {
        {"getFillPaint", 19, [&] { (void)basic.getFillPaint(19); }},
        {"getBorderStroke", -2, [&] { (void)basic.getBorderStroke(-2); }},
        {"getEssentials", 19, [&] { (void)basic.getEssentials(19); }},
        {"getOffsets", 19, [] { (void)pzAppearanceMarkerEssentials::predefined().getOffsets(19); }},
        {"getName", 19, [&] { (void)info.getName(19); }},
        {"getSize", 0, [&] { (void)textData.getSize(0); }},
        {"getLength", 0, [&] { (void)arrow.getLength(0); }},
        {"getIsHollow", 3, [&] { (void)arrow.getIsHollow(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const auto t = thrown(c.call);
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, c.operation);
        EXPECT_EQ(t.detail, std::to_string(c.index));
    }
}

TEST(AppearanceMarkers, KindsWithoutCatalogueRejectEveryIndex)
{
    struct Case { const char* name; std::function<void(std::int32_t)> make; };
    // std::function gives four unrelated constructors one signature, so a single loop can try them
    // all with the same indexes. The lambdas are needed because C++ cannot take the address of a
    // constructor.
    const Case cases[] = {
        {"pzAppearanceMarkerText", [](std::int32_t i) { (void)pzAppearanceMarkerText(i); }},
        {"pzAppearanceMarkerArrow", [](std::int32_t i) { (void)pzAppearanceMarkerArrow(i); }},
        {"pzAppearanceMarkerTexture", [](std::int32_t i) { (void)pzAppearanceMarkerTexture(i); }},
        {"pzAppearanceMarkerCompound", [](std::int32_t i) { (void)pzAppearanceMarkerCompound(i); }},
    };
    for (const Case& c : cases)
        for (std::int32_t index : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(index));
            // Both captures are references to loop variables, which is fine as long as thrown runs
            // the call before it returns, as the checks on its result require.
            const auto t = thrown([&] { c.make(index); });
            EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
            EXPECT_EQ(t.operation, c.name);
            EXPECT_EQ(t.detail, std::to_string(index));
        }
}

TEST(AppearanceMarkers, SizedAndArrowRecordsKeepWhatTheyAreGiven)
{
    // The braces matter: with parentheses, arguments such as pzString() could be read as parameter
    // types and the line would declare a function.
    const pzAppearanceMarkerText fromDefault{pzAppearanceMarkerTextData(), pzString(), pzString()};
    // A default text record has size (0, 0), although the static lookup on the next line answers
    // (9, 9). The default does not come from that lookup.
    EXPECT_EQ(fromDefault.getSize(), pzPoint2D(0, 0));
    EXPECT_EQ(pzAppearanceMarkerTextData::getPredefinedSize(0), pzPoint2D(9, 9));
    const pzAppearanceMarkerCompound compound(pzAppearanceMarkerCompoundData(turned(5), pzPoint2D(3, 4)),
                                              pzString(L"c"), pzString());
    EXPECT_EQ(compound.getSize(), pzPoint2D(3, 4));
    EXPECT_EQ(compound.getEssentials(), turned(5));
    EXPECT_EQ(compound.getClassID(), pzAppearanceMarkerConstants::kCompound);

    const pzAppearanceMarkerArrow arrow{pzAppearanceMarkerArrowData(), pzString(), pzString()};
    EXPECT_DOUBLE_EQ(arrow.getLength(), 16.0);
    EXPECT_DOUBLE_EQ(arrow.getWidth(), 8.0);
    EXPECT_DOUBLE_EQ(arrow.getInset(), 0.0);
    EXPECT_FALSE(arrow.getIsHollow());

    const auto e = pzAppearanceMarkerEssentials::predefined();
    const pzAppearanceMarkerArrowData base(e, 10.0, 5.0, 1.0, false);
    // Lengths 0.00005 apart count as equal and lengths 0.0002 apart do not, so the tolerance lies
    // between the two.
    EXPECT_EQ(base, pzAppearanceMarkerArrowData(e, 10.00005, 5.0, 1.0, false));
    EXPECT_NE(base, pzAppearanceMarkerArrowData(e, 10.0002, 5.0, 1.0, false));
    // The hollow flag takes part in equality even when all the measures agree.
    EXPECT_NE(base, pzAppearanceMarkerArrowData(e, 10.0, 5.0, 1.0, true));
    // turned(0) has no rotation but still differs from the predefined essentials in anchor and
    // offsets, so the records are unequal.
    EXPECT_NE(base, pzAppearanceMarkerArrowData(turned(0), 10.0, 5.0, 1.0, false));
}

TEST(AppearanceMarkers, EssentialsCompareWithinTheGeometryTolerances)
{
    // Points and angles have different tolerances. A coordinate may be off by 0.0009 but not by
    // 0.002, while an angle may be off by 0.00009 but not by 0.001.
    const pzAppearanceMarkerEssentials a(pzPoint2D(1, 1), pzPoint2D(0, 0), pzOrientation2D(1, 45.0));
    EXPECT_EQ(a, pzAppearanceMarkerEssentials(pzPoint2D(1.0009, 0.9991), pzPoint2D(0, 0.0009),
                                              pzOrientation2D(1, 45.00009)));
    EXPECT_NE(a, pzAppearanceMarkerEssentials(pzPoint2D(1.002, 1), pzPoint2D(0, 0), pzOrientation2D(1, 45.0)));
    EXPECT_NE(a, pzAppearanceMarkerEssentials(pzPoint2D(1, 1), pzPoint2D(0, 0), pzOrientation2D(1, 45.001)));
    // The first orientation argument is compared as well: the same 45 degrees with 0 instead of 1
    // is a different orientation.
    EXPECT_NE(a, pzAppearanceMarkerEssentials(pzPoint2D(1, 1), pzPoint2D(0, 0), pzOrientation2D(0, 45.0)));
}

TEST(AppearanceMarkers, KindEqualityGoesByIndexThenTextsThenData)
{
    EXPECT_EQ(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kBasic),
              pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kCross));
    EXPECT_NE(pzAppearanceMarkerBasic(2), pzAppearanceMarkerBasic(3));
    const pzAppearanceMarkerBasicData d;
    // Record and index agree in these two pairs, so first the name and then the description must
    // make the difference.
    EXPECT_NE(pzAppearanceMarkerBasic(d, pzString(L"a"), pzString()),
              pzAppearanceMarkerBasic(d, pzString(L"b"), pzString()));
    EXPECT_NE(pzAppearanceMarkerBasic(d, pzString(), pzString(L"x")),
              pzAppearanceMarkerBasic(d, pzString(), pzString()));
    const pzAppearanceMarkerBasic one(d, pzString(L"a"), pzString());
    // Starts as a catalogue marker, so the assignment has to replace the index along with the
    // texts and the record.
    pzAppearanceMarkerBasic other(pzAppearanceMarkerBasic::kPlus);
    other = one;
    EXPECT_EQ(other, one);
}

TEST(AppearanceMarkers, HolderCopiesByClassAndComparesByClassAndValue)
{
    // Both records hold the same essentials and size, and both markers get the same name. The
    // class alone is left to tell the two holders apart.
    const pzAppearanceMarkerTextData td(turned(0), pzPoint2D(2, 2));
    const pzAppearanceMarkerTextureData xd(turned(0), pzPoint2D(2, 2));
    const pzAppearanceMarker textHolder{pzAppearanceMarkerText(td, pzString(L"n"), pzString())};
    const pzAppearanceMarker textureHolder{pzAppearanceMarkerTexture(xd, pzString(L"n"), pzString())};
    EXPECT_NE(textHolder, textureHolder);
    EXPECT_EQ(textHolder.getClassID(), pzAppearanceMarkerConstants::kText);
    EXPECT_EQ(textureHolder.getClassID(), pzAppearanceMarkerConstants::kTexture);

    pzAppearanceMarker source{pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kSquare)};
    pzAppearanceMarker copy(source);
    EXPECT_EQ(copy, source);
    // Emptying the source after the copy shows that the copy holds a separate marker: it keeps its
    // basic class while the source becomes undefined.
    source.deleteMarker();
    EXPECT_EQ(source.getClassID(), pzAppearanceMarkerConstants::kUndefined);
    EXPECT_EQ(copy.getClassID(), pzAppearanceMarkerConstants::kBasic);
    EXPECT_NE(copy, source);

    // Copies a holder that has just been emptied, so there is no marker to duplicate and the
    // result must be empty as well.
    pzAppearanceMarker empty(source);
    EXPECT_EQ(empty, source);
    EXPECT_EQ(empty.getClassID(), 0);

    const pzAppearanceMarker square{pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kSquare)};
    // Self-assignment must leave the marker intact, which fails if the old marker is released
    // before it is copied.
    copy = *&copy;
    EXPECT_EQ(copy, square);
    // A null pointer is accepted and empties the holder, dropping the square it held.
    copy.copyMarker(nullptr);
    EXPECT_EQ(copy.getClassID(), 0);

    pzAppearanceMarker arrow{pzAppearanceMarkerArrow(pzAppearanceMarkerArrowData(), pzString(), pzString())};
    // Assignment across kinds: the arrow has to be replaced by a text marker, not just given new
    // values.
    arrow = textHolder;
    EXPECT_EQ(arrow, textHolder);
}

TEST(AppearanceMarkers, DebugTextOfTheBasicMarker)
{
    const std::string constants = debug(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kBasic),
                                        pzSerialize::kAddConstantsOnly, 1);
    // Compared as a prefix, since more shape constants follow; two of those are looked up below.
    // The padding belongs to the expected text, and the shape names are aligned separately from
    // the constants above them.
    const std::string head = "-----------------------\n"
                             "pzAppearanceMarkerBasic\n"
                             "-----------------------\n"
                             "   const tSInt kNumOfPredefinedMarkers: 19\n"
                             "   const tSInt kUserDefined: -1\n"
                             "   const tSInt kBasic:       1\n"
                             "   const tSInt kNone:               0\n"
                             "   const tSInt kCross:              1\n";
    EXPECT_EQ(constants.substr(0, head.size()), head);
    EXPECT_NE(constants.find("   const tSInt kHollowDownTriangle: 11\n"), std::string::npos);
    EXPECT_NE(constants.find("   const tSInt kBottomBar:          18\n"), std::string::npos);
    // Depth 0 suppresses all output, even with variables and constants both requested.
    EXPECT_EQ(debug(pzAppearanceMarkerBasic(0), pzSerialize::kAddVariablesAndConstants, 0), "");

    // A holder writes its kind's base block only; an empty one its null marker.
    const std::string held = debug(pzAppearanceMarker(pzAppearanceMarkerBasic(3)),
                                   pzSerialize::kAddVariablesOnly, pzSerialize::kAddAllSubLevels);
    EXPECT_NE(held.find("pzAppearanceMarkerABC"), std::string::npos);
    EXPECT_EQ(held.find("mMarkerIndex"), std::string::npos);
    pzAppearanceMarker empty{pzAppearanceMarkerBasic(3)};
    empty.deleteMarker();
    EXPECT_NE(debug(empty, pzSerialize::kAddVariablesOnly, 1).find("mMarker: PZ_NULL_PTR"), std::string::npos);

    // Asks for all levels because some of the strings below come from nested blocks: the anchor
    // belongs to the essentials, and the path with the slash names the record inside the arrow.
    const std::string all = debug(pzAppearanceMarkerArrow(pzAppearanceMarkerArrowData(), pzString(L"a"), pzString()),
                                  pzSerialize::kAddVariablesAndConstants, pzSerialize::kAddAllSubLevels);
    for (const char* line : {"   tSInt mMarkerIndex: -1\n", "kDefaultIsHollow", "mIsHollow", "mAnchorPoint",
                             "pzAppearanceMarkerArrow/pzAppearanceMarkerArrowData"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(all.find(line), std::string::npos);
    }
}

TEST(AppearanceMarkers, EveryMarkerKindWritesWellFormedXML)
{
    const auto all = [](const auto& value) {
        return text(value.serialize(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants,
                                    pzSerialize::kAddAllSubLevels, 0, pzString()));
    };
    // The second marker has texts made of characters that XML reserves, so the output stays well
    // formed only if they are escaped. The last one is written through a holder instead of
    // directly.
    const std::string documents[] = {
        all(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kBasic)),
        all(pzAppearanceMarkerBasic(pzAppearanceMarkerBasicData(turned(9), pzPoint2D(1, 2),
                                                                pzStroke(pzStrokeBasic(1)), pzPaint(),
                                                                pzPaint(pzColor(pzColor::kRed))),
                                    pzString(L"<&>"), pzString(L"\""))),
        all(pzAppearanceMarkerText(pzAppearanceMarkerTextData(), pzString(), pzString())),
        all(pzAppearanceMarkerArrow(pzAppearanceMarkerArrowData(), pzString(), pzString())),
        all(pzAppearanceMarker(pzAppearanceMarkerCompound(pzAppearanceMarkerCompoundData(), pzString(), pzString()))),
    };
    const auto dir = pztest::scratchDir("appearance_marker_xml");
    std::string files;
    int n = 0;
    for (const std::string& document : documents) {
        const auto path = dir / ("marker" + std::to_string(n++) + ".xml");
        // The stream is a temporary that closes at the end of this statement, so the whole
        // document is on disk before xmllint opens it.
        std::ofstream(path) << document;
        // Paths are quoted because they become part of a shell command, where a space would
        // otherwise split them.
        files += " " + pztest::shellQuote(path.string());
    }
    // One xmllint run checks all the files for well-formedness, not against a schema. With --noout
    // it does not print the documents back, which leaves its messages readable in the failure
    // text.
    const auto result = pztest::run("xmllint --noout" + files);
    EXPECT_TRUE(result.ok()) << result.output;
}
