/*
 * Compares caps and profiles and writes caps, profiles and whole bar shapes as text. The three
 * serialize methods share one pattern: open the class, add constants and variables as the
 * serializer's flags ask, close it and return the stream's text. A shape adds no values of its own
 * but nests the text of its two caps and its profile, with depth counting down as indentation goes
 * up.
 */
#include "chart/types/bar/pzBarShape.h"

#include "base/pzMath.h"
#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

namespace Trelvin {

namespace {
constexpr const char* kCapSource = "Source/Kernel/Drawing/Components/Chart/Charts/Bar Charts/Sources/pzBarCap";
constexpr const char* kProfileSource =
    "Source/Kernel/Drawing/Components/Chart/Charts/Bar Charts/Sources/pzBarProfile";
constexpr const char* kShapeSource = "Source/Kernel/Drawing/Components/Chart/Charts/Bar Charts/Sources/pzBarShape";
} // namespace

// Type must match exactly, while the percentage goes through pzMath::isEqual, as a computed value
// may differ in its last bits.
bool pzBarCap::operator==(const pzBarCap& other) const {
    return mType == other.mType && pzMath::isEqual(mPercent, other.mPercent);
}

bool pzBarProfile::operator==(const pzBarProfile& other) const {
    return mType == other.mType && mFlag == other.mFlag && pzMath::isEqual(mAngle, other.mAngle);
}

pzString pzBarCap::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const {
    if (depth == 0) return pzString();
    const pzSerialize serializer(target, flags, indentLevel);
    pzStreamStringOut stream;
    serializer.addOpenClass(stream, path, kCapSource);
    if (serializer.doAddConstants()) {
        // The position of a name decides its number: the first gets kStraight and each later one
        // gets one more. A name put in or moved here shifts those after it, so the list has to
        // follow the order of the constants.
        const wchar_t* names[] = {L"kStraight  ", L"kPike      ", L"kSkewUp    ", L"kSkewDown  ",
                                  L"kNotch     ", L"kRound     ", L"kRoundUp   ", L"kRoundDown ",
                                  L"kBeakUp    ", L"kBeakDown  ", L"kRoundNotch"};
        std::int32_t value = kStraight;
        for (const wchar_t* name : names) serializer.addConstant(stream, L"tSInt", name, value++);
    }
    if (serializer.doAddVariables()) {
        serializer.addVariable(stream, L"tSInt", L"mType   ", mType);
        serializer.addVariable(stream, L"tReal", L"mPercent", mPercent);
    }
    serializer.addCloseClass(stream);
    return stream.getString();
}

pzString pzBarProfile::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const {
    if (depth == 0) return pzString();
    const pzSerialize serializer(target, flags, indentLevel);
    pzStreamStringOut stream;
    serializer.addOpenClass(stream, path, kProfileSource);
    if (serializer.doAddConstants()) {
        const wchar_t* names[] = {L"kRect    ", L"kOval    ", L"kPlate   ", L"kTriangle",
                                  L"kDiamond ", L"kPentagon", L"kHexagon "};
        // Counting starts at 1, so the seven names end with kHexagon at 7, as in the header.
        std::int32_t value = kRect;
        for (const wchar_t* name : names) serializer.addConstant(stream, L"tSInt", name, value++);
    }
    if (serializer.doAddVariables()) {
        serializer.addVariable(stream, L"tSInt", L"mType ", mType);
        serializer.addVariable(stream, L"tReal", L"mAngle", mAngle);
        serializer.addVariable(stream, L"tSInt", L"mFlag ", mFlag);
    }
    serializer.addCloseClass(stream);
    return stream.getString();
}

pzString pzBarShape::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                               std::int32_t indentLevel, const pzString& path) const {
    if (depth == 0) return pzString();
    const pzSerialize serializer(target, flags, indentLevel);
    pzStreamStringOut stream;
    serializer.addOpenClass(stream, path, kShapeSource);
    if (serializer.doAddVariables()) {
        // The three parts get the same child path, made from the shape's own path and source name.
        const pzString child = serializer.getNewPath(path, kShapeSource);
        // End cap, start cap and profile come out in this order. At depth 1 the parts are called
        // with depth 0 and return empty strings, so only the opening and closing of the shape
        // remain; depth 2 is the least that shows their values.
        stream << mEndCap.serialize(target, flags, depth - 1, indentLevel + 1, child);
        stream << mStartCap.serialize(target, flags, depth - 1, indentLevel + 1, child);
        stream << mProfile.serialize(target, flags, depth - 1, indentLevel + 1, child);
    }
    serializer.addCloseClass(stream);
    return stream.getString();
}

} // namespace Trelvin
