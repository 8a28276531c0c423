// The figure builders and series lines of pzPath2DOLD: each form forwards to the outline's
// builder; the series lines and multigons record a failed allocation under their own site.
#include "graphics/pzPath2DOLD.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <algorithm>
#include <new>
#include <stdexcept>

using Trelvin::pzMath;

namespace {

// The box of the figures made without geometry.
constexpr float kDefaultBox[4] = {0.0f, 0.0f, 100.0f, 100.0f};

// The points first .. min(first + count, n) - 1 of the lists; empty when the run has fewer
// than two points or starts outside the lists.
bool copyRun(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first, std::int32_t count,
             std::vector<float>& outX, std::vector<float>& outY) {
    // The shorter list sets n, so a coordinate without its partner is not copied.
    const auto n = static_cast<std::int32_t>(std::min(xs.size(), ys.size()));
    // With 10 points, first 4 and count 3 give end 7, which copies the items 4, 5 and 6. A count
    // of 20 is cut to end 10.
    const std::int32_t end = pzMath::min(first + count, n);
    // The test comes before the iterator arithmetic: a negative first would point before the
    // lists. A count of zero or less is caught by first >= end, as first 4 with count 0 gives end
    // 4. On false, outX and outY keep what they held.
    if (end <= 1 || first < 0 || first >= end) return false;
    outX.assign(xs.begin() + first, xs.begin() + end);
    outY.assign(ys.begin() + first, ys.begin() + end);
    return true;
}

}  // namespace

// The numbers are two end points here, not a box with width and height: the line runs from 0, 0 to
// 100, 100.
void pzPath2DOLD::addLine() { addLine(0.0f, 0.0f, 100.0f, 100.0f); }
// p must hold four floats in the order x1, y1, x2, y2; it is read without a null test.
void pzPath2DOLD::addLine(const float* p) { addLine(p[0], p[1], p[2], p[3]); }
void pzPath2DOLD::addLine(const pzPoint* a, const pzPoint* b) {
    // With one end missing nothing is appended, and markStale is not reached either.
    if (a == nullptr || b == nullptr) return;
    addLine(a->getX(), a->getY(), b->getX(), b->getY());
}
// Here each array is one point, x then y, unlike the single array form that holds both ends.
void pzPath2DOLD::addLine(const float* a, const float* b) { addLine(a[0], a[1], b[0], b[1]); }
// The other forms of addLine end here, which keeps the change of mOutline and the markStale call
// together. A new form should forward here rather than touch mOutline itself.
void pzPath2DOLD::addLine(float x1, float y1, float x2, float y2) {
    mOutline.addLine(x1, y1, x2, y2);
    markStale();
}
void pzPath2DOLD::assignLine(pzAssign*) {}

void pzPath2DOLD::addRect() { addRect(kDefaultBox[0], kDefaultBox[1], kDefaultBox[2], kDefaultBox[3]); }
// The pzRect form takes the width and height from the rectangle, and a null rectangle adds no
// figure.
void pzPath2DOLD::addRect(const pzRect* r) {
    if (r != nullptr) addRect(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight());
}
// The array holds left, top, right and bottom, so the size is worked out here: 10, 20, 110, 70
// becomes x 10, y 20, width 100, height 50.
void pzPath2DOLD::addRect(const float* r) { addRect(r[0], r[1], r[2] - r[0], r[3] - r[1]); }
void pzPath2DOLD::addRect(float x, float y, float w, float h) {
    mOutline.addRect(x, y, w, h);
    markStale();
}

void pzPath2DOLD::addOval() { addOval(kDefaultBox[0], kDefaultBox[1], kDefaultBox[2], kDefaultBox[3]); }
void pzPath2DOLD::addOval(const pzRect* r) {
    if (r != nullptr) addOval(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight());
}
// Edges again, not sizes: the third and fourth floats are the right and bottom of the oval's box.
void pzPath2DOLD::addOval(const float* r) { addOval(r[0], r[1], r[2] - r[0], r[3] - r[1]); }
void pzPath2DOLD::addOval(float x, float y, float w, float h) {
    mOutline.addOval(x, y, w, h);
    markStale();
}

void pzPath2DOLD::addRoundRect() {
    addRoundRect(kDefaultBox[0], kDefaultBox[1], kDefaultBox[2], kDefaultBox[3], kRoundRectDefaultCurvature,
                 kRoundRectDefaultCurvature);
}
void pzPath2DOLD::addRoundRect(const pzRect* r, float cornerWidth, float cornerHeight) {
    if (r != nullptr) addRoundRect(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight(), cornerWidth, cornerHeight);
}
// Only the box is converted from edges to a size; the corner sizes go on as they were given.
void pzPath2DOLD::addRoundRect(const float* r, float cornerWidth, float cornerHeight) {
    addRoundRect(r[0], r[1], r[2] - r[0], r[3] - r[1], cornerWidth, cornerHeight);
}
void pzPath2DOLD::addRoundRect(float x, float y, float w, float h, float cornerWidth, float cornerHeight) {
    mOutline.addRoundRect(x, y, w, h, cornerWidth, cornerHeight);
    markStale();
}

void pzPath2DOLD::addArc() {
    addArc(kDefaultBox[0], kDefaultBox[1], kDefaultBox[2], kDefaultBox[3], 0.0f,
           static_cast<float>(pzMath::kPi050), kArcOpen);
}
void pzPath2DOLD::addArc(const pzRect* r, float start, float sweep, std::int16_t kind) {
    if (r != nullptr) addArc(r->getLeft(), r->getTop(), r->getWidth(), r->getHeight(), start, sweep, kind);
}
// The box is given by its edges, while start, sweep and kind pass through unchanged.
void pzPath2DOLD::addArc(const float* r, float start, float sweep, std::int16_t kind) {
    addArc(r[0], r[1], r[2] - r[0], r[3] - r[1], start, sweep, kind);
}
void pzPath2DOLD::addArc(float x, float y, float w, float h, float start, float sweep, std::int16_t kind) {
    mOutline.addArc(x, y, w, h, start, sweep, kind);
    markStale();
}

// The corners go round the box in order, 0, 100 then 100, 100 then 100, 0 then 0, 0. Swapping two
// neighbours would make the sides cross.
void pzPath2DOLD::addQuad() { addQuad(0.0f, 100.0f, 100.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f); }
// Both arrays must hold four items; the corner i is xs[i], ys[i].
void pzPath2DOLD::addQuad(const float* xs, const float* ys) {
    addQuad(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
}
void pzPath2DOLD::addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    mOutline.addQuad(x1, y1, x2, y2, x3, y3, x4, y4);
    markStale();
}
void pzPath2DOLD::assignQuad(pzAssign*) {}

void pzPath2DOLD::addPolygon(std::int32_t n, const float* xs, const float* ys) { addPolygon(n, xs, ys, false); }
void pzPath2DOLD::addPolygon(std::int32_t n, const float* xs, const float* ys, bool closed) {
    mOutline.addPolygon(n, xs, ys, closed);
    markStale();
}
void pzPath2DOLD::addPolygon(const std::vector<float>& xs, const std::vector<float>& ys) {
    addPolygon(xs, ys, false);
}
// The count comes from the shorter list, so the pointer form does not read past either one.
void pzPath2DOLD::addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed) {
    addPolygon(static_cast<std::int32_t>(std::min(xs.size(), ys.size())), xs.data(), ys.data(), closed);
}
void pzPath2DOLD::addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                             std::int32_t count, bool closed) {
    // The run goes to the outline with first and count as given; copyRun is not used here, unlike
    // in the smooth, step and jump forms.
    mOutline.addPolygon(xs, ys, first, count, closed);
    markStale();
}

// ----- smooth curves -----

void pzPath2DOLD::addSmoothPolygon(std::int32_t n, const float* xs, const float* ys, float tension) {
    addSmoothPolygon(n, xs, ys, false, tension);
}

void pzPath2DOLD::addSmoothPolygon(std::int32_t n, const float* xs, const float* ys, bool closed, float tension) {
    // This test has to precede the copies, because a negative n would give the vectors an invalid
    // range. A single point makes no curve and is dropped without an error.
    if (n <= 1 || xs == nullptr || ys == nullptr) return;
    guarded(L"/addSmoothPolygon/1", [&] {
        // The copies are made inside the guarded call so that a failed allocation here is recorded
        // under the same site as one in the outline.
        const std::vector<float> listX(xs, xs + n);
        const std::vector<float> listY(ys, ys + n);
        mOutline.addSmoothPolygon(listX, listY, closed, tension);
    });
}

void pzPath2DOLD::addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, float tension) {
    addSmoothPolygon(xs, ys, false, tension);
}

void pzPath2DOLD::addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed,
                                   float tension) {
    // Whole lists go straight to the outline without a copy. Each guarded form has its own site
    // text, which tells the overloads apart when an error is recorded.
    guarded(L"/addSmoothPolygon/2", [&] { mOutline.addSmoothPolygon(xs, ys, closed, tension); });
}

void pzPath2DOLD::addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                   std::int32_t count, bool closed, float tension) {
    // The outline's curve builder is given whole lists, so the run is copied out first. When
    // copyRun refuses the run, the outline stays as it was and no error is set here.
    guarded(L"/addSmoothPolygon/3", [&] {
        std::vector<float> runX;
        std::vector<float> runY;
        if (copyRun(xs, ys, first, count, runX, runY)) mOutline.addSmoothPolygon(runX, runY, closed, tension);
    });
}

// ----- step and jump lines -----

void pzPath2DOLD::addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                 std::int16_t orientation) {
    // The short forms use no outdent at either end and a shift of 0.5. The run form below repeats
    // these numbers, so change both together.
    addStepPolygon(xs, ys, orientation, 0.0f, 0.0f, 0.5f);
}

void pzPath2DOLD::addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                 std::int32_t count, std::int16_t orientation) {
    addStepPolygon(xs, ys, first, count, orientation, 0.0f, 0.0f, 0.5f);
}

void pzPath2DOLD::addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                 std::int16_t orientation, float startOutdent, float endOutdent, float shift) {
    guarded(L"/addStepPolygon/1",
            [&] { mOutline.addStepPolygon(xs, ys, orientation, startOutdent, endOutdent, shift); });
}

void pzPath2DOLD::addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                 std::int32_t count, std::int16_t orientation, float startOutdent,
                                 float endOutdent, float shift) {
    // The run is cut out before the steps are built, so the outdents apply to the ends of the run,
    // not to the ends of the full lists.
    guarded(L"/addStepPolygon/2", [&] {
        std::vector<float> runX;
        std::vector<float> runY;
        if (copyRun(xs, ys, first, count, runX, runY)) {
            mOutline.addStepPolygon(runX, runY, orientation, startOutdent, endOutdent, shift);
        }
    });
}

void pzPath2DOLD::addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                 std::int16_t orientation) {
    // The defaults match those of the step lines, with a length of 1 added; the run form below
    // holds the same numbers.
    addJumpPolygon(xs, ys, orientation, 0.0f, 0.0f, 0.5f, 1.0f);
}

void pzPath2DOLD::addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                 std::int32_t count, std::int16_t orientation) {
    addJumpPolygon(xs, ys, first, count, orientation, 0.0f, 0.0f, 0.5f, 1.0f);
}

void pzPath2DOLD::addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                 std::int16_t orientation, float startOutdent, float endOutdent, float shift,
                                 float length) {
    guarded(L"/addJumpPolygon/1",
            [&] { mOutline.addJumpPolygon(xs, ys, orientation, startOutdent, endOutdent, shift, length); });
}

void pzPath2DOLD::addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                 std::int32_t count, std::int16_t orientation, float startOutdent,
                                 float endOutdent, float shift, float length) {
    // runX and runY live only for this call; the outline gets them after copyRun has accepted the
    // run.
    guarded(L"/addJumpPolygon/2", [&] {
        std::vector<float> runX;
        std::vector<float> runY;
        if (copyRun(xs, ys, first, count, runX, runY)) {
            mOutline.addJumpPolygon(runX, runY, orientation, startOutdent, endOutdent, shift, length);
        }
    });
}

// ----- multigons -----

void pzPath2DOLD::addMultigon(std::int32_t n) { addMultigon(n, 0.0f); }
// The shorter forms fill in one group of defaults at a time: start 0, then this centre and these
// radii, then ratio 1, then shift 0.5. Centre 50 with radius 50 spans 0 to 100 on both axes, like
// the default box.
void pzPath2DOLD::addMultigon(std::int32_t n, float start) { addMultigon(n, start, 50.0f, 50.0f, 50.0f, 50.0f); }
void pzPath2DOLD::addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry) {
    addMultigon(n, start, cx, cy, rx, ry, 1.0f);
}
void pzPath2DOLD::addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio) {
    addMultigon(n, start, cx, cy, rx, ry, ratio, 0.5f);
}
void pzPath2DOLD::addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio,
                              float shift) {
    // Only this last form touches the outline, so the whole chain of overloads records a failure
    // under one site.
    guarded(L"/addMultigon/1", [&] { mOutline.addMultigon(n, start, cx, cy, rx, ry, ratio, shift); });
}
