/*
 * Checks the parts a drawable is built from, then a drawable that combines them. Selection knobs,
 * state, geometry and appearance are tested alone first; the appearance makes and copies paints,
 * strokes and shadows by kind. BoxDrawable then shows how calls on the object reach its state and
 * appearance records, and how an error in a record surfaces on the object. The last test covers
 * small specification records, including a point tested against boxes.
 */
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzDrawingFormat.h"
#include "graphics/pzGObjectAppearanceOLD.h"
#include "graphics/pzGObjectGeometryOLD.h"
#include "graphics/pzGObjectOLD.h"
#include "graphics/pzGObjectState.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzSelectionKnobs.h"

#include "errors/pzError.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "graphics/pzWaveStroke.h"
#include "pzCoreTestSupport.h"
#include "script/pzFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using coretest::Arg;
using coretest::makeCall;

namespace {
// Typed as a settings pointer because a bare nullptr would also fit the constructor that copies
// another appearance.
const pzUserSettings* const kNoSettings = nullptr;
using Knobs = std::vector<std::pair<float, float>>;

// Lists the knobs in index order, so comparing two lists checks their count and numbering as well
// as their positions.
Knobs knobsOf(const pzSelectionKnobs& k)
{
    Knobs out;
    for (std::int16_t i = 0; i < k.getNumOfKnobs(); ++i)
        out.emplace_back(k.getNthXKnob(i), k.getNthYKnob(i));
    return out;
}

// The smallest drawable: a fixed box that draws nothing.
class BoxDrawable : public pzGObjectOLD {
public:
    BoxDrawable() : pzGObjectOLD(nullptr) {}
    std::int32_t getID() const override { return kQuad2D; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}
    // The moving and resizing overrides are empty, so the box stays at its fixed bounds whatever a
    // test calls.
    void transform(const pzTransform2DOLD*) override {}
    void translate(float, float) override {}
    void translate(float, bool) override {}
    void rotate(float, float, float) override {}
    void rotate(float) override {}
    void flip(std::int16_t, float, float) override {}
    void flip(std::int16_t) override {}
    float getLeft() override { return mBounds[0]; }
    float getTop() override { return mBounds[1]; }
    float getWidth() override { return mBounds[2] - mBounds[0]; }
    float getHeight() override { return mBounds[3] - mBounds[1]; }
    const float* getBounds() override { return mBounds; }
    void getBounds(float* out) override { std::copy(mBounds, mBounds + 4, out); }
    void getBoundsCenter(float* out) override
    {
        out[0] = (mBounds[0] + mBounds[2]) / 2;
        out[1] = (mBounds[1] + mBounds[3]) / 2;
    }
    void setLeft(float) override {}
    void setTop(float) override {}
    void setWidth(float) override {}
    void setHeight(float) override {}
    bool contains(float, float) override { return false; }
    bool contains(const float*) override { return false; }
    bool contains(float, float, float, float) override { return false; }

private:
    // Left, top, right, bottom: width and height are differences of these, both 10.
    float mBounds[4] = {0, 0, 10, 10};
};
} // namespace

TEST(SelectionKnobs, PlacementOnRectanglesAndLines)
{
    pzSelectionKnobs knobs;
    const float bounds[4] = {0, 0, 10, 20};
    knobs.setRect(bounds);
    // Corners come first, starting at (0, 20), followed by the middles of the sides in the same
    // round. Knob 4 at (5, 20) lies between knobs 0 and 1, knob 5 between 1 and 2.
    EXPECT_EQ(knobsOf(knobs),
              (Knobs{{0, 20}, {10, 20}, {10, 0}, {0, 0}, {5, 20}, {10, 10}, {5, 0}, {0, 10}}));
    // The switch is only read when knobs are placed, so a caller has to place them again to see it
    // take effect.
    knobs.setDoShowMidKnobs(false);
    EXPECT_EQ(knobs.getNumOfKnobs(), 8);   // until the next placement
    knobs.setRect(bounds);
    EXPECT_EQ(knobsOf(knobs), (Knobs{{0, 20}, {10, 20}, {10, 0}, {0, 0}}));

    pzSelectionKnobs line;
    line.setLine(0, 0, 10, 0);
    // The two ends come first and the middle is last, at index 2.
    EXPECT_EQ(knobsOf(line), (Knobs{{0, 0}, {10, 0}, {5, 0}}));
    // The mirror axis runs through the line's own middle, x = 5, so the ends trade places and the
    // mid knob stays.
    line.flip(pzTransform2DOLD::kFlipHorizontal);
    EXPECT_EQ(knobsOf(line), (Knobs{{10, 0}, {0, 0}, {5, 0}}));
    // 4 is not taken as a flip direction, and the knobs stay as they were.
    line.flip(4, 3, 3);
    EXPECT_EQ(knobsOf(line), (Knobs{{10, 0}, {0, 0}, {5, 0}}));
    // The line has knobs 0 to 2; an index beyond either end is answered with 0.
    EXPECT_FLOAT_EQ(line.getNthXKnob(8), 0.0f);
    EXPECT_FLOAT_EQ(line.getNthYKnob(-1), 0.0f);
}

TEST(SelectionKnobs, RotationCentres)
{
    // A 3-knob line turns about its mid knob: the mid knob stays.
    pzSelectionKnobs line;
    line.setLine(0, 0, 10, 0);
    line.rotate(static_cast<float>(M_PI / 2));
    EXPECT_NEAR(line.getNthXKnob(2), 5.0f, 1e-5f);
    // Seen from the centre (5, 0), the first end is at (-5, 0). A quarter turn takes that to (0,
    // -5), which is (5, -5) in drawing coordinates.
    EXPECT_NEAR(line.getNthXKnob(0), 5.0f, 1e-5f);
    EXPECT_NEAR(line.getNthYKnob(0), -5.0f, 1e-5f);

    // With mid knobs off there is no knob to turn about, so the centre is the point halfway
    // between the ends, and a half turn swaps them.
    pzSelectionKnobs ends(false);
    ends.setLine(0, 0, 10, 0);
    ends.rotate(static_cast<float>(M_PI));
    EXPECT_NEAR(ends.getNthXKnob(0), 10.0f, 1e-5f);
    EXPECT_NEAR(ends.getNthXKnob(1), 0.0f, 1e-5f);

    pzSelectionKnobs box;
    const float bounds[4] = {0, 0, 10, 20};
    box.setRect(bounds);
    box.flip(pzTransform2DOLD::kFlipVertical);
    // Knob 0 starts at (0, 20), and mirroring about the box's middle, y = 10, takes it to y = 0.
    EXPECT_FLOAT_EQ(box.getNthYKnob(0), 0.0f);
    pzSelectionKnobs copy(&box);
    EXPECT_EQ(knobsOf(copy), knobsOf(box));
}

TEST(ObjectState, DefaultsAndCopies)
{
    pzGObjectState state;
    EXPECT_TRUE(state.getIsVisible());
    EXPECT_FALSE(state.getIsLocked());
    EXPECT_FALSE(state.getIsSelected());
    EXPECT_FALSE(state.isError());
    state.setIsLocked(true);
    state.setIsVisible(false);
    const pzGObjectState copy(&state);
    EXPECT_TRUE(copy.getIsLocked());
    EXPECT_FALSE(copy.getIsVisible());
    // The state is hidden and locked by now, so a target that still reports visible shows that
    // copying ended at the error.
    state.setError(pzError::kOutOfRange);
    pzGObjectState target;
    target.set(&state);
    EXPECT_TRUE(target.isError());
    EXPECT_TRUE(target.getIsVisible());   // stopped before the flags
}

TEST(ObjectGeometry, BoundsAndContainment)
{
    pzGObjectGeometryOLD geometry;
    EXPECT_LT(geometry.getWidth(), 0.0f);   // empty until set
    geometry.setBounds(0, 0, 10, 10);
    // Setting the left edge moves the box and keeps its width: 0 to 10 becomes 5 to 15.
    geometry.setLeft(5);
    float b[4];
    geometry.getBounds(b);
    EXPECT_EQ(std::vector<float>(b, b + 4), (std::vector<float>{5, 0, 15, 10}));
    geometry.setBounds(0, 0, 10, 10);
    // Edges belong to the box, so its corner is inside and the box contains itself.
    EXPECT_TRUE(geometry.contains(10, 10));
    EXPECT_FALSE(geometry.contains(10.5f, 10));
    const float inside[4] = {0, 0, 10, 10};
    EXPECT_TRUE(geometry.contains(inside));
    EXPECT_FALSE(geometry.contains(-1, 0, 5, 5));
}

TEST(ObjectAppearance, PartsAreMadeAndCopiedByKind)
{
    pzGObjectAppearanceOLD appearance(kNoSettings);
    EXPECT_FALSE(appearance.hasStroke());
    EXPECT_FALSE(appearance.hasBorder());
    EXPECT_EQ(appearance.getStateFlag(), 0);

    pzLinearGradient gradient(0.3, true);
    gradient.addColor(0, 0, 0, 0.0f);
    gradient.addColor(9, 9, 9, 1.0f);
    appearance.setBorderPaint(&gradient);
    ASSERT_NE(appearance.getBorderPaint(), nullptr);
    EXPECT_EQ(appearance.getBorderPaint()->getID(), pzPaintOLD::kLinearGradient);
    // The appearance keeps its own copy of the gradient. The kind must survive the copying, which
    // is why the ID is checked along with the address.
    EXPECT_NE(appearance.getBorderPaint(), &gradient);
    EXPECT_TRUE(appearance.hasBorder());
    appearance.setBorderPaint(nullptr);
    EXPECT_FALSE(appearance.hasBorder());

    const pzWaveStroke wave;
    appearance.setBorderStroke(&wave);
    auto call = makeCall(pzFunction::kAddLine, {Arg{{3, 4, 2}}});
    appearance.assignBorderStroke(call.get());
    EXPECT_EQ(appearance.getBorderStroke()->getID(), pzStrokeOLD::kWave);   // updated, not replaced

    // With no shadow present, a null paint must not create one; a real paint, as below, creates
    // the shadow that holds it.
    appearance.setShadowPaint(nullptr);
    EXPECT_EQ(appearance.getShadow(), nullptr);
    const pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    appearance.setShadowPaint(&red);
    ASSERT_NE(appearance.getShadow(), nullptr);
    EXPECT_EQ(static_cast<const pzBasicPaint*>(appearance.getShadowPaint())->getRed(), 255);

    // The flag was 0 while the appearance had no parts; now that it has some, the answer comes
    // from them.
    EXPECT_EQ(appearance.getStateFlag(), pzAppearanceOLD::kNormal);
    pzGObjectAppearanceOLD shadowOnly(kNoSettings);
    shadowOnly.setShadow();
    shadowOnly.setStateFlag(3);
    EXPECT_EQ(shadowOnly.getStateFlag(), pzAppearanceOLD::kHilited);   // answered by the shadow's paint

    const pzGObjectAppearanceOLD copy(&appearance);
    EXPECT_EQ(copy.getBorderStroke()->getID(), pzStrokeOLD::kWave);
    EXPECT_NE(copy.getShadow(), appearance.getShadow());
    EXPECT_EQ(copy.getStateFlag(), pzAppearanceOLD::kNormal);
}

TEST(ObjectAppearance, ScriptFillAndTextPaints)
{
    // The first number picks the gradient kind, 1 for linear and 2 for radial. The radial list
    // changes only the first three numbers and shares the other ten.
    const std::vector<float> linear = {1, 45, 1, 0, 0, 0, 0, 255, 1, 255, 255, 255, 255};
    std::vector<float> radial = linear;
    radial[0] = 2, radial[1] = 0.5f, radial[2] = 0.5f;
    struct Case {
        const char* what;
        std::int32_t fn;
        std::vector<Arg> args;
        bool filled;          // a fill paint exists afterwards
        std::int16_t kind;
        // Differs from filled when a paint exists but is transparent, as in the pattern-only row.
        bool hasFill;
    };
    // A rectangle with both arguments empty gets no fill paint, but a picture gets a texture paint
    // from the same arguments.
    const Case cases[] = {
        {"three items", pzFunction::kAddRect, {{{1, 2, 3}}, {}}, true, pzPaintOLD::kBasic, true},
        {"both empty", pzFunction::kAddRect, {{}, {}}, false, 0, false},
        {"pattern only, transparent", pzFunction::kAddRect, {{}, {{1}}}, true, pzPaintOLD::kBasic, false},
        {"linear", pzFunction::kAddRect, {{linear}, {}}, true, pzPaintOLD::kLinearGradient, true},
        {"radial", pzFunction::kAddRect, {{radial}, {}}, true, pzPaintOLD::kRadialGradient, true},
        {"picture", pzFunction::kAddPicture, {{}, {}}, true, pzPaintOLD::kTexture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pzGObjectAppearanceOLD appearance(kNoSettings);
        auto call = makeCall(c.fn, c.args);
        appearance.assignFillPaint(call.get());
        // Stops the test on a mismatch, because the kind check below calls through the paint
        // pointer.
        ASSERT_EQ(appearance.getFillPaint() != nullptr, c.filled);
        if (c.filled) {
            EXPECT_EQ(appearance.getFillPaint()->getID(), c.kind);
        }
        EXPECT_EQ(appearance.hasFill(), c.hasFill);
    }

    pzGObjectAppearanceOLD text(kNoSettings);
    // The same two arguments give a rectangle a transparent paint, but text gets no paint at all.
    auto patternOnly = makeCall(pzFunction::kAddText, {{}, {{1}}});
    text.assignTextPaint(patternOnly.get());
    EXPECT_EQ(text.getFillPaint(), nullptr);
}

TEST(Drawable, FreshRecordsAndForwarding)
{
    BoxDrawable box;
    EXPECT_TRUE(box.getIsVisible());
    EXPECT_FALSE(box.hasStroke() || box.hasBorder() || box.hasFill() || box.hasShadow());
    EXPECT_EQ(box.getShadowPaint(), nullptr);
    EXPECT_FALSE(box.isError());
    EXPECT_EQ(box.getStateFlag(), 0);

    box.setStateFlag(2);
    EXPECT_FALSE(box.isDimmed());   // no part to carry the flag
    box.setBorderPaint();
    EXPECT_TRUE(box.hasBorder());
    // Border paint and border stroke are separate parts: the default paint alone makes a border
    // but does not count as a stroke.
    EXPECT_FALSE(box.hasStroke());
    // The flag has to be set again because the first call was made before there was a part to keep
    // it.
    box.setStateFlag(2);
    EXPECT_TRUE(box.isDimmed());

    box.setShadow();
    EXPECT_NE(box.getShadowPaint(), nullptr);
    const pzBasicPaint clear(0, 0, 0, 0);
    box.setShadowPaint(&clear);
    EXPECT_EQ(box.getShadowPaint(), nullptr);   // a transparent shadow casts nothing

    box.setIsVisible(false);
    // A null state puts the record back to its defaults, which undoes the hiding just above.
    box.setState(nullptr);
    EXPECT_TRUE(box.getIsVisible());

    // Very small angles are not worth a rotation. The limit lies between 0.0001745 and 0.0002
    // radians and applies to the size of the angle, so negative angles are treated alike.
    EXPECT_FALSE(box.doRotate(0.0001745f));
    EXPECT_TRUE(box.doRotate(0.0002f));
    EXPECT_TRUE(box.doRotate(-0.0002f));
}

TEST(Drawable, RecordErrorsReachTheDrawable)
{
    BoxDrawable box;
    pzGObjectState broken;
    broken.setError(pzError::kOutOfRange);
    // The error travels with the state record, so the drawable itself reports it, with the same
    // code, from then on.
    box.setState(&broken);
    EXPECT_TRUE(box.isError());
    EXPECT_EQ(box.getError()->getErrorCode(), pzError::kOutOfRange);
}

TEST(Specs, DrawingAndObjectSpecs)
{
    pzDrawingSpecs specs;
    EXPECT_FLOAT_EQ(specs.getWidth(), 0.0f);
    EXPECT_EQ(specs.getRenderingInfo(), pzDrawingSpecs::kVector);
    specs.setDimension(640, 480);
    specs.setRenderingInfo(pzDrawingSpecs::kBitmap);
    const pzDrawingSpecs copy(&specs);
    EXPECT_FLOAT_EQ(copy.getHeight(), 480.0f);
    // The copy above was taken first and has its own values; a null source clears the size and
    // sets the rendering info to 0.
    specs.set(nullptr);
    EXPECT_FLOAT_EQ(specs.getWidth(), 0.0f);
    EXPECT_EQ(specs.getRenderingInfo(), 0);

    const pzObjectSpecs at(5, 5);
    const float inside[4] = {0, 0, 10, 10}, point[4] = {5, 5, 5, 5}, right[4] = {6, 0, 10, 10};
    // The question is whether the given box holds the stored point, not the reverse. Edges count,
    // so the zero-size box at (5, 5) passes, while the box starting at x = 6 misses.
    EXPECT_TRUE(at.contains(inside));
    EXPECT_TRUE(at.contains(point));
    EXPECT_FALSE(at.contains(right));
    // The default point is the origin, which is just touched by the corner of a box running from
    // -1 to 0.
    const pzObjectSpecs fresh;
    const float corner[4] = {-1, -1, 0, 0};
    EXPECT_TRUE(fresh.contains(corner));
}
