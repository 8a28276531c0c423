// The debug serialization of the geometry value types: each class writes its constants and
// its fields through the geometry writer, names padded so that the indented text lines up.
#include "geometry/pzArc2D.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzBezierQuadratic2D.h"
#include "geometry/pzCurvature2D.h"
#include "geometry/pzLine2D.h"
#include "geometry/pzLineArray2D.h"
#include "geometry/pzMargin2D.h"
#include "geometry/pzOrientation2D.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzPointArray2D.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzRectArray2D.h"
#include "geometry/pzSerializeGeometry.h"
#include "geometry/pzSize2D.h"
#include "geometry/pzTransform2D.h"

namespace Trelvin {

using Writer = pzSerializeGeometry;
using Stream = pzStreamStringOut;

namespace {
// The type texts of the arrays.
const char* const kPointArrayType = "std::vector<pzPoint2D>";
// These texts are plain literals that the compiler does not compare with the members they
// describe, so a change of element type has to be repeated here by hand.
const char* const kLineArrayType = "std::vector<pzLine2D>";
const char* const kRectArrayType = "std::vector<pzRect2D>";
// Shared by mTypes and mVerbs of pzPath2D.
const char* const kSIntArrayType = "std::vector<tSInt>";
} // namespace

// Shows the pattern of all the serialize methods here: pzSerializeClass receives the class name
// and two callbacks, the first writing the constants and the second the members. Both write to the
// stream they are given, so the order of the calls is the order in the text. The constants
// callback captures nothing because it reads only static values; the second needs this.
pzString pzPoint2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                              const pzString& path) const
{
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzPoint2D",
        [](const Writer& w, Stream& s) { w.addConstant(s, "tReal", "kEqualityTolerance", kEqualityTolerance); },
        [this](const Writer& w, Stream& s) {
            w.addVariable(s, "tReal", "mX", mX);
            w.addVariable(s, "tReal", "mY", mY);
        });
}

pzString pzSize2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    // pzNoConstants takes the place of the first callback in a class that has no constants to
    // write.
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzSize2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) {
                                // The trailing blank is part of the name: it brings "mWidth " to
                                // the seven characters of "mHeight". A longer member added here
                                // means padding the other names again.
                                w.addVariable(s, "tReal", "mWidth ", mWidth);
                                w.addVariable(s, "tReal", "mHeight", mHeight);
                            });
}

pzString pzPointArray2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    // The whole vector goes to the writer in one call, so this method has no loop and no special
    // case for an empty array.
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzPointArray2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) { w.addVariable(s, kPointArrayType, "mPoints", mPoints); });
}

pzString pzLine2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzLine2D",
        [](const Writer& w, Stream& s) {
            // Both names have eleven characters and need no padding.
            w.addConstant(s, "tSInt", "kDirectionX", kDirectionX);
            w.addConstant(s, "tSInt", "kDirectionY", kDirectionY);
        },
        [this](const Writer& w, Stream& s) {
            // The end points are handed over as whole objects, with their class name as the type
            // text, instead of as four separate coordinates.
            w.addVariable(s, "pzPoint2D", "mP0", mP0);
            w.addVariable(s, "pzPoint2D", "mP1", mP1);
        });
}

pzString pzRect2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzRect2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) {
                                // Padded to the seven characters of "mHeight". The rectangle is
                                // written as position and size, the way it is stored; right and
                                // bottom edges do not appear.
                                w.addVariable(s, "tReal", "mLeft  ", mLeft);
                                w.addVariable(s, "tReal", "mTop   ", mTop);
                                w.addVariable(s, "tReal", "mWidth ", mWidth);
                                w.addVariable(s, "tReal", "mHeight", mHeight);
                            });
}

// The raw members: nothing is converted.
pzString pzArc2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path) const
{
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzArc2D",
        [](const Writer& w, Stream& s) {
            // "kShapeChord" sets the width of eleven characters for this group.
            w.addConstant(s, "tSInt", "kShapeOpen ", kShapeOpen);
            w.addConstant(s, "tSInt", "kShapePie  ", kShapePie);
            w.addConstant(s, "tSInt", "kShapeChord", kShapeChord);
        },
        [this](const Writer& w, Stream& s) {
            // The two flags come first and are not consulted: the fields below are written whether
            // the flags are true or false. A reader of the text has to look at them before relying
            // on the rest.
            w.addVariable(s, "tBool", "mHasArcDefinition1", mHasArcDefinition1);
            w.addVariable(s, "tBool", "mHasArcDefinition2", mHasArcDefinition2);
            // Two widths are in use: the names from here to mArcAngle are padded to the eleven
            // characters of "mStartAngle", those from mStartPoint to mXAxisRotation to fourteen.
            w.addVariable(s, "tReal", "mLeft      ", mLeft);
            w.addVariable(s, "tReal", "mTop       ", mTop);
            w.addVariable(s, "tReal", "mWidth     ", mWidth);
            w.addVariable(s, "tReal", "mHeight    ", mHeight);
            w.addVariable(s, "tReal", "mStartAngle", mStartAngle);
            w.addVariable(s, "tReal", "mArcAngle  ", mArcAngle);
            w.addVariable(s, "pzPoint2D", "mStartPoint   ", mStartPoint);
            w.addVariable(s, "pzPoint2D", "mEndPoint     ", mEndPoint);
            w.addVariable(s, "pzPoint2D", "mRadius       ", mRadius);
            // The type text is padded as well: "tBool" with four blanks is as long as "pzPoint2D"
            // in the lines above.
            w.addVariable(s, "tBool    ", "mUseLargeArc  ", mUseLargeArc);
            w.addVariable(s, "tBool    ", "mDoSweep      ", mDoSweep);
            w.addVariable(s, "tReal", "mXAxisRotation", mXAxisRotation);
            w.addVariable(s, "tSInt", "mArcShape", mArcShape);
        });
}

pzString pzLineArray2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    // The label "mLines" is fixed text, while the elements come through getLines(); renaming one
    // does not change the other.
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzLineArray2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) { w.addVariable(s, kLineArrayType, "mLines", getLines()); });
}

pzString pzRectArray2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    // Built like the line array: a fixed label, with the elements fetched through getRects().
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzRectArray2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) { w.addVariable(s, kRectArrayType, "mRects", getRects()); });
}

// The four ranges follow the margins as nested objects, one level deeper.
pzString pzMargin2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                               const pzString& path) const
{
    // Captures by reference because the nested calls below need the parameters of this method as
    // well as its members. The references are valid only until this method returns, so the
    // callback must not be kept for later.
    return pzSerializeClass(target, flags, depth, indentLevel, path, "pzMargin2D", pzNoConstants,
                            [&](const Writer& w, Stream& s) {
                                w.addVariable(s, "tBool", "mIsAbsolute", mIsAbsolute);
                                w.addVariable(s, "tReal", "mLeft      ", mLeft);
                                w.addVariable(s, "tReal", "mTop       ", mTop);
                                w.addVariable(s, "tReal", "mRight     ", mRight);
                                w.addVariable(s, "tReal", "mBottom    ", mBottom);
                                // The path is extended by this class name once, and the four
                                // ranges share the result.
                                const pzString rangePath = w.getNewPath(path, "pzMargin2D");
                                // The ranges are streamed directly, without a member name, so
                                // their order is what tells them apart here; it matches the left,
                                // top, right, bottom order of the margins above. Called with depth
                                // 3 and indentLevel 1, this method passes depth 2 and indentLevel
                                // 2 to each range. The list holds pointers so that no range is
                                // copied.
                                for (const pzRange* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange})
                                    s << range->serialize(target, flags, depth - 1, indentLevel + 1, rangePath);
                            });
}

pzString pzOrientation2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzOrientation2D",
        [](const Writer& w, Stream& s) {
            // Padded to the ten characters of "kAutomatic".
            w.addConstant(s, "tSInt", "kNone     ", kNone);
            w.addConstant(s, "tSInt", "kAutomatic", kAutomatic);
            w.addConstant(s, "tSInt", "kFixed    ", kFixed);
        },
        [this](const Writer& w, Stream& s) {
            // The angle is written for every type, without a test of mType.
            w.addVariable(s, "tSInt", "mType ", mType);
            w.addVariable(s, "tReal", "mAngle", mAngle);
        });
}

pzString pzPath2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    // Pairs a padded name with its value, so that the many constants below need one loop instead
    // of one call each. The table is static, which lets the constants callback use it without a
    // capture. Each family of names is padded to its own longest member: twenty characters for
    // kType, sixteen for kVerb, twenty-four for the first and last point names. A new constant has
    // to be entered by hand to appear in the text.
    struct Constant { const char* name; std::int32_t value; };
    static const Constant kConstants[] = {
        {"kTypeUndefined      ", kTypeUndefined},     {"kTypeGeneralPath    ", kTypeGeneralPath},
        {"kTypeLine           ", kTypeLine},          {"kTypeRect           ", kTypeRect},
        {"kTypeOval           ", kTypeOval},          {"kTypeArc            ", kTypeArc},
        {"kTypeRoundRect      ", kTypeRoundRect},     {"kTypePolygon        ", kTypePolygon},
        {"kTypeSmoothPolygon  ", kTypeSmoothPolygon}, {"kTypeQuadraticBezier", kTypeQuadraticBezier},
        {"kTypeCubicBezier    ", kTypeCubicBezier},   {"kVerbUnknown    ", kVerbUnknown},
        {"kVerbDone       ", kVerbDone},              {"kVerbClose      ", kVerbClose},
        {"kVerbMoveTo     ", kVerbMoveTo},            {"kVerbLineTo     ", kVerbLineTo},
        {"kVerbQuadraticTo", kVerbQuadraticTo},       {"kVerbCubicTo    ", kVerbCubicTo},
        {"kFirstPointRegular      ", kFirstPointRegular},
        {"kFirstPointIgnore       ", kFirstPointIgnore},
        {"kFirstPointMoveTo       ", kFirstPointMoveTo},
        {"kLastPointRegular       ", kLastPointRegular},
        {"kLastPointIgnore        ", kLastPointIgnore},
        {"kLastPointClose         ", kLastPointClose},
        {"kLastPointIgnoreAndClose", kLastPointIgnoreAndClose},
        {"kWindingEvenOdd", kWindingEvenOdd},         {"kWindingNonZero", kWindingNonZero},
    };
    // The bounds are written as they stand, without recomputation; the winding rule is not written.
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzPath2D",
        [](const Writer& w, Stream& s) {
            // The table order is the output order.
            for (const Constant& c : kConstants)
                w.addConstant(s, "tSInt", c.name, c.value);
        },
        [this](const Writer& w, Stream& s) {
            // The three arrays are written one after another as stored; nothing here matches verbs
            // with the points they use.
            w.addVariable(s, kSIntArrayType, "mTypes", mTypes);
            w.addVariable(s, kSIntArrayType, "mVerbs", mVerbs);
            w.addVariable(s, kPointArrayType, "mPoints", mPoints);
            w.addVariable(s, "pzRect2D", "mBounds", mBounds);
            // Written next to mBounds because the rectangle above may be out of date: when this
            // flag is true, the bounds in the text should not be taken as those of the points.
            w.addVariable(s, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        });
}

pzString pzTransform2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    // The same scheme as in pzPath2D, but with unsigned values, hence the "tUInt" type text in the
    // loop below. The names are padded to seventeen characters.
    struct Constant { const char* name; std::uint32_t value; };
    static const Constant kConstants[] = {
        {"kTranslation     ", kTranslation},      {"kUniformScale    ", kUniformScale},
        {"kGeneralScale    ", kGeneralScale},     {"kQuadrantRotation", kQuadrantRotation},
        {"kGeneralRotation ", kGeneralRotation},  {"kGeneralTransform", kGeneralTransform},
    };
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzTransform2D",
        [](const Writer& w, Stream& s) {
            for (const Constant& c : kConstants)
                w.addConstant(s, "tUInt", c.name, c.value);
        },
        [this](const Writer& w, Stream& s) {
            // The type is written as the text that to_string() returns, not as a number like the
            // constants above, so the two have to be compared with that in mind.
            w.addVariable(s, "tChar", "mType", pzString(mType.to_string()));
            // The second index changes slowest: 00, 10, 01, 11, 02, 12. An identity transform
            // therefore reads 1, 0, 0, 1, 0, 0. The trailing blank makes each name as wide as
            // "mType".
            w.addVariable(s, "tReal", "mT00 ", mT00);
            w.addVariable(s, "tReal", "mT10 ", mT10);
            w.addVariable(s, "tReal", "mT01 ", mT01);
            w.addVariable(s, "tReal", "mT11 ", mT11);
            w.addVariable(s, "tReal", "mT02 ", mT02);
            w.addVariable(s, "tReal", "mT12 ", mT12);
        });
}

// One body serves both chain classes. Because it is defined in a source file and not in the
// header, other source files cannot instantiate it themselves and rely on the explicit
// instantiations below.
template <class Chain, std::uint32_t kDegree>
pzString pzBezierChain2D<Chain, kDegree>::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                                    std::int32_t indentLevel, const pzString& path) const
{
    // The label follows from the degree: 3 gives the cubic name and every other value the
    // quadratic one. A chain of another degree would need its own label here.
    return pzSerializeClass(target, flags, depth, indentLevel, path,
                            kDegree == 3 ? "pzBezierCubic2D" : "pzBezierQuadratic2D", pzNoConstants,
                            [this](const Writer& w, Stream& s) {
                                w.addVariable(s, kPointArrayType, "mPoints", mPoints);
                                // The stored length is written without being recomputed, so that
                                // serializing changes nothing. Right after convertCubicBezier, for
                                // example, mDoRecalcArcLength is true and this number does not yet
                                // describe the new points.
                                w.addVariable(s, "tReal", "mArcLength", mArcLength);
                                w.addVariable(s, "tBool", "mDoRecalcArcLength", mDoRecalcArcLength);
                            });
}

// These two instantiations have to follow the definition above. Without them, a call from another
// source file would compile but fail to link.
template pzString pzBezierChain2D<pzBezierCubic2D, 3>::serialize(std::int32_t, std::int32_t, std::int32_t,
                                                                 std::int32_t, const pzString&) const;
template pzString pzBezierChain2D<pzBezierQuadratic2D, 2>::serialize(std::int32_t, std::int32_t, std::int32_t,
                                                                     std::int32_t, const pzString&) const;

pzString pzCurvature2D::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                  std::int32_t indentLevel, const pzString& path) const
{
    // Neither the resulting kind nor the limits between the kinds are written, only the four kind
    // constants and the rounding. A reader derives the kind from the number: 0.5 lies above 0.001
    // and so means kSmooth.
    return pzSerializeClass(
        target, flags, depth, indentLevel, path, "pzCurvature2D",
        [](const Writer& w, Stream& s) {
            // Padded to the seven characters of "kSmooth".
            w.addConstant(s, "tSInt", "kJump  ", kJump);
            w.addConstant(s, "tSInt", "kStep  ", kStep);
            w.addConstant(s, "tSInt", "kPoly  ", kPoly);
            w.addConstant(s, "tSInt", "kSmooth", kSmooth);
        },
        [this](const Writer& w, Stream& s) { w.addVariable(s, "tReal", "mRounding", mRounding); });
}

} // namespace Trelvin
