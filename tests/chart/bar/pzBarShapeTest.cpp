/*
 * Checks the value semantics and the text output of the bar shape classes: two caps and a profile
 * combined into one shape. Equality is tested first, because the other tests only inspect
 * serialized text. Serialization is then driven through its level count and its variables or
 * constants flag, and the resulting string is searched for names that must or must not appear. The
 * last test writes the XML form to disk and lets xmllint parse it, so it needs that program on the
 * machine.
 */
#include "chart/types/bar/pzBarShape.h"

#include "base/pzSerialize.h"
#include "base/pzString.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Trelvin::pzBarCap;
using Trelvin::pzBarProfile;
using Trelvin::pzBarShape;
using Trelvin::pzSerialize;
using Trelvin::pzString;

namespace {

std::wstring text(const pzString& s) { return s.getWString(); }

// Each search resumes one character after the last hit, so overlapping matches count separately:
// "aa" occurs twice in "aaa".
std::size_t count(const std::wstring& haystack, const std::wstring& needle) {
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::wstring::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

TEST(BarShape, KindsCountFromOneAndValuesCompareRelatively) {
    EXPECT_EQ(pzBarCap::kStraight, 1);
    EXPECT_EQ(pzBarCap::kRoundNotch, 11);
    EXPECT_EQ(pzBarProfile::kRect, 1);
    EXPECT_EQ(pzBarProfile::kHexagon, 7);

    const double third = 1.0 / 3.0;
    // In double precision 1.0 + 1e-16 rounds to exactly 1.0, so the two sides differ only through
    // the rounding of 100 * (1/3) against 100 / 3, one last-place unit or about 7e-15. An exact
    // comparison would fail here.
    EXPECT_EQ(pzBarCap(pzBarCap::kPike, 100.0 * third), pzBarCap(pzBarCap::kPike, 100.0 / 3.0 * (1.0 + 1e-16)));
    EXPECT_NE(pzBarCap(pzBarCap::kPike, 50.0), pzBarCap(pzBarCap::kNotch, 50.0));
    // A relative difference of 2e-5 must still count as unequal, which bounds the tolerance from
    // above.
    EXPECT_NE(pzBarCap(pzBarCap::kPike, 50.0), pzBarCap(pzBarCap::kPike, 50.001));
    EXPECT_EQ(pzBarProfile(pzBarProfile::kOval), pzBarProfile(pzBarProfile::kOval, 0.0, 0));
    EXPECT_NE(pzBarProfile(pzBarProfile::kOval), pzBarProfile(pzBarProfile::kOval, 0.0, 1));

    EXPECT_EQ(pzBarShape(), pzBarShape(pzBarCap(pzBarCap::kStraight), pzBarCap(pzBarCap::kStraight),
                                       pzBarProfile(pzBarProfile::kRect)));
    // The first cap given is the end cap, the second the start cap.
    const pzBarShape shape(pzBarCap(pzBarCap::kRound, 20), pzBarCap(pzBarCap::kNotch, 30),
                           pzBarProfile(pzBarProfile::kDiamond, 45, 2));
    EXPECT_EQ(shape.getEndCap(7), pzBarCap(pzBarCap::kRound, 20));
    EXPECT_EQ(shape.getStartCap(), pzBarCap(pzBarCap::kNotch, 30));
    EXPECT_EQ(shape.getProfile().getAngle(), 45.0);
    EXPECT_NE(shape, pzBarShape());
}

TEST(BarShape, SerializationFollowsLevelsAndFlags) {
    const pzBarShape shape(pzBarCap(pzBarCap::kRound, 20), pzBarCap(pzBarCap::kNotch, 30),
                           pzBarProfile(pzBarProfile::kDiamond, 45, 2));
    const pzString path(L"p");
    const auto debug = pzSerialize::kTargetDebug;
    // With no levels left even the shape's own heading is dropped.
    EXPECT_EQ(text(shape.serialize(debug, pzSerialize::kAddVariablesOnly, 0, 0, path)), L"");

    // One level: the shape's own heading only; its members get no level to write.
    const std::wstring top = text(shape.serialize(debug, pzSerialize::kAddVariablesOnly, 1, 0, path));
    EXPECT_NE(top.find(L"pzBarShape"), std::wstring::npos);
    EXPECT_EQ(top.find(L"pzBarCap"), std::wstring::npos);

    const std::wstring all =
        text(shape.serialize(debug, pzSerialize::kAddVariablesOnly, pzSerialize::kAddAllSubLevels, 0, path));
    // One hit for each of the two caps; the profile must not add a third.
    EXPECT_EQ(count(all, L"mPercent"), 2u);
    EXPECT_NE(all.find(L"pzBarProfile"), std::wstring::npos);
    EXPECT_NE(all.find(L"mAngle"), std::wstring::npos);
    EXPECT_EQ(all.find(L"kStraight"), std::wstring::npos);   // constants only on request

    const std::wstring constants = text(pzBarCap(pzBarCap::kPike).serialize(
        debug, pzSerialize::kAddConstantsOnly, pzSerialize::kAddAllSubLevels, 0, path));
    EXPECT_NE(constants.find(L"kRoundNotch"), std::wstring::npos);
    EXPECT_NE(constants.find(L"kStraight"), std::wstring::npos);
    EXPECT_EQ(constants.find(L"mType"), std::wstring::npos);
    // All sub-levels are allowed here, so it is the flag and not the level count that keeps the
    // caps out.
    const std::wstring shapeConstants = text(
        shape.serialize(debug, pzSerialize::kAddConstantsOnly, pzSerialize::kAddAllSubLevels, 0, path));
    EXPECT_EQ(shapeConstants.find(L"kStraight"), std::wstring::npos);   // members are variables
    EXPECT_EQ(shapeConstants.find(L"pzBarCap"), std::wstring::npos);
}

TEST(BarShape, XmlFormIsWellFormed) {
    const pzBarShape shape(pzBarCap(pzBarCap::kBeakUp, 12.5), pzBarCap(pzBarCap::kStraight),
                           pzBarProfile(pzBarProfile::kHexagon, 30, 1));
    const std::wstring xml = text(shape.serialize(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants,
                                                  pzSerialize::kAddAllSubLevels, 0, pzString(L"shape")));
    ASSERT_FALSE(xml.empty());
    const auto dir = pztest::scratchDir("bar_shape_xml");
    const auto file = dir / "shape.xml";
    // The temporary stream closes at the end of this statement, which flushes the file before
    // xmllint opens it.
    std::ofstream(file) << pzString(xml).getString();
    // Without a schema or DTD option xmllint checks well-formedness only; --noout stops it echoing
    // the document, leaving its error messages for the failure text.
    const auto result = pztest::run("xmllint --noout " + pztest::shellQuote(file.string()));
    EXPECT_TRUE(result.ok()) << result.output;
}

} // namespace
