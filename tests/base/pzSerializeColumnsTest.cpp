/*
 * Checks how numeric and colour vectors are laid out in the indented text form. Each test passes a
 * lambda to written(), which runs it on a fresh stream and returns the collected text, so no
 * output carries over.
 */
#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Trelvin::pzSerialize;
using Trelvin::pzStreamStringOut;
using Trelvin::pzString;

namespace {

// The flags allow constants and variables, and indent level 0 still puts three blanks before an
// item.
const pzSerialize kDebug(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants, 0);

template <typename Write>
std::wstring written(Write write) {
    pzStreamStringOut stream;
    write(stream);
    return stream.getString().getWString();
}

} // namespace

// Numbers line up through one formatter measured over the whole vector.
TEST(Serialize, NumberVectorsLineUp) {
    EXPECT_EQ(written([](pzStreamStringOut& s) {
                  // Width and decimals come from the whole vector: -22.25 needs two decimals and
                  // six characters, so 3 is written as 3.00 and padded.
                  kDebug.addVariable(s, pzString("tReal"), pzString("mValues"), std::vector<double>{1.5, -22.25, 3});
              }),
              L"   tReal mValues: [3]\n   [0]   1.50\n   [1] -22.25\n   [2]   3.00\n");
    EXPECT_EQ(written([](pzStreamStringOut& s) {
                  kDebug.addVariable(s, pzString("tSInt"), pzString("mIds"), std::vector<std::int32_t>{7, -120});
              }),
              L"   tSInt mIds: [2]\n   [0]    7\n   [1] -120\n");
    EXPECT_EQ(written([](pzStreamStringOut& s) {
                  kDebug.addVariable(s, pzString("tUInt"), pzString("mSizes"), std::vector<std::uint32_t>{10, 5});
              }),
              L"   tUInt mSizes: [2]\n   [0] 10\n   [1]  5\n");
}

TEST(Serialize, ColourVectors) {
    const Trelvin::pzColor red(255u, 0u, 5u, 1.0);
    const std::wstring vector = written([&](pzStreamStringOut& s) {
        kDebug.addVariable(s, pzString("std::vector<pzColor>"), pzString("mColors"), std::vector<Trelvin::pzColor>{red});
    });
    // The heading and the element are checked separately. The colour's own text is taken from
    // toString(), so just the four component columns are fixed here.
    EXPECT_EQ(vector.substr(0, vector.find(L'\n') + 1), L"   std::vector<pzColor> mColors: [1]\n");
    EXPECT_NE(vector.find(L"   [0] " + red.toString().getWString() + L"255   0   5   1"), std::wstring::npos) << vector;
}

