/*
 * Keeps up to eight handle points in two parallel arrays, of which the first numOfKnobs are in
 * use. setLine, setRect and setQuad place them afresh and set the count; transform, translate,
 * rotate and flip then move what has been placed. The count also tells the kind of shape: 2 or 3
 * for a line, 4 or 8 for a quadrilateral, and the rotation and flip without a given centre choose
 * their rule by it. A line's mid knob sits in slot 2, those of a quadrilateral in slots 4 to 7.
 */
#include "graphics/pzSelectionKnobs.h"

#include "base/pzLogFile.h"
#include "geometry/pzTransform2DOLD.h"

#include <algorithm>
#include <utility>

namespace {
// Four corners plus their four mid points fill the arrays exactly, so this must stay half of
// kMaxNumOfKnobs.
constexpr std::int16_t kCornerKnobs = 4;
constexpr std::int16_t kLineKnobs = 2;

float mid(float a, float b) { return (a + b) * 0.5f; }
} // namespace

pzSelectionKnobs::pzSelectionKnobs() {}

pzSelectionKnobs::pzSelectionKnobs(bool showMidKnobs) : doShowMidKnobs(showMidKnobs) {}

pzSelectionKnobs::pzSelectionKnobs(const pzSelectionKnobs* other) { set(other); }

pzSelectionKnobs::~pzSelectionKnobs() = default;

void pzSelectionKnobs::transform(const pzTransform2DOLD* t)
{
    if (t != nullptr)
        t->transform(numOfKnobs, x, y);
}

void pzSelectionKnobs::translate(float dx, float dy)
{
    for (std::int16_t i = 0; i < numOfKnobs; ++i) {
        x[i] += dx;
        y[i] += dy;
    }
}

void pzSelectionKnobs::translate(float d, bool horizontal)
{
    if (horizontal)
        translate(d, 0.0f);
    else
        translate(0.0f, d);
}

void pzSelectionKnobs::rotate(float angle, float cx, float cy)
{
    pzTransform2DOLD t;
    t.rotate(angle, cx, cy);
    transform(&t);
}

void pzSelectionKnobs::rotate(float angle)
{
    float centre[2];
    // The pivot depends on what is placed. Two knobs need their middle computed, a third one
    // already is the middle, and a quadrilateral takes the centre of the box around its corners.
    if (numOfKnobs == kLineKnobs) {
        centre[0] = mid(x[0], x[1]);
        centre[1] = mid(y[0], y[1]);
    } else if (numOfKnobs == kLineKnobs + 1) {
        centre[0] = x[2];
        centre[1] = y[2];
    } else {
        calculateMidPoint(centre);
    }
    rotate(angle, centre[0], centre[1]);
}

void pzSelectionKnobs::flip(std::int16_t kind, float cx, float cy)
{
    const bool horizontal = kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes;
    const bool vertical = kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes;
    for (std::int16_t i = 0; i < numOfKnobs; ++i) {
        if (horizontal)
            x[i] = 2.0f * cx - x[i];
        if (vertical)
            y[i] = 2.0f * cy - y[i];
    }
}

void pzSelectionKnobs::flip(std::int16_t kind)
{
    // More than three knobs means corners are placed, so calculateMidPoint has its four slots to
    // read.
    if (numOfKnobs > kLineKnobs + 1) {
        float centre[2];
        calculateMidPoint(centre);
        flip(kind, centre[0], centre[1]);
        return;
    }
    // A line swaps its ends; its mid knob stays.
    if (kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes)
        std::swap(x[0], x[1]);
    if (kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes)
        std::swap(y[0], y[1]);
}

// Outside the eight knobs: 0, never a read past the arrays.
float pzSelectionKnobs::getNthXKnob(std::int16_t n) const { return (n >= 0 && n < kMaxNumOfKnobs) ? x[n] : 0.0f; }

// The limit is the array size, not numOfKnobs: a slot beyond the count still gives whatever it
// last held.
float pzSelectionKnobs::getNthYKnob(std::int16_t n) const { return (n >= 0 && n < kMaxNumOfKnobs) ? y[n] : 0.0f; }

void pzSelectionKnobs::set(const pzSelectionKnobs* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Copying onto itself would break the rule of std::copy that the target must not begin inside
    // the source range.
    if (other == this)
        return;
    doShowMidKnobs = other->doShowMidKnobs;
    numOfKnobs = other->numOfKnobs;
    // Just the knobs in use are copied; slots past the count keep their old contents.
    std::copy(other->x, other->x + numOfKnobs, x);
    std::copy(other->y, other->y + numOfKnobs, y);
}

void pzSelectionKnobs::setDefaults()
{
    doShowMidKnobs = true;
    numOfKnobs = 0;
}

void pzSelectionKnobs::setLine(float x1, float y1, float x2, float y2)
{
    x[0] = x1, y[0] = y1, x[1] = x2, y[1] = y2;
    // The count is set for the two ends first and raised only when the mid knob is placed: (0,
    // 0)-(100, 50) adds (50, 25).
    numOfKnobs = kLineKnobs;
    if (doShowMidKnobs) {
        x[2] = mid(x1, x2);
        y[2] = mid(y1, y2);
        numOfKnobs = kLineKnobs + 1;
    }
}

void pzSelectionKnobs::setRect(const float* b)
{
    // The corners run round the edge: bounds 0, 0, 100, 50 give (0, 50), (100, 50), (100, 0), (0,
    // 0). addMidKnobs joins each corner to the next, so another order would put mid knobs on the
    // diagonals.
    const float xs[kCornerKnobs] = {b[0], b[2], b[2], b[0]};
    const float ys[kCornerKnobs] = {b[3], b[3], b[1], b[1]};
    setQuad(xs, ys);
}

void pzSelectionKnobs::setQuad(const float* xs, const float* ys)
{
    std::copy(xs, xs + kCornerKnobs, x);
    std::copy(ys, ys + kCornerKnobs, y);
    numOfKnobs = kCornerKnobs;
    if (doShowMidKnobs)
        addMidKnobs();
}

void pzSelectionKnobs::addMidKnobs()
{
    for (std::int16_t i = 0; i < kCornerKnobs; ++i) {
        // The remainder wraps the last corner back to the first, so knob 7 lies between corners 3
        // and 0. For the corners of bounds 0, 0, 100, 50 the mid knobs are (50, 50), (100, 25),
        // (50, 0) and (0, 25).
        const auto next = static_cast<std::int16_t>((i + 1) % kCornerKnobs);
        x[kCornerKnobs + i] = mid(x[i], x[next]);
        y[kCornerKnobs + i] = mid(y[i], y[next]);
    }
    numOfKnobs = kMaxNumOfKnobs;
}

void pzSelectionKnobs::calculateMidPoint(float* out) const
{
    // Reads slots 0 to 3 whatever the count, so the answer means something only after four corners
    // were placed. It is the middle of the extremes, not an average: x values 0, 10, 20 and 100
    // give 50, not 32.5.
    const auto [xMin, xMax] = std::minmax_element(x, x + kCornerKnobs);
    const auto [yMin, yMax] = std::minmax_element(y, y + kCornerKnobs);
    out[0] = mid(*xMin, *xMax);
    out[1] = mid(*yMin, *yMax);
}

void pzSelectionKnobs::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzSelectionKnobs");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"bool doShowMidKnobs: ", doShowMidKnobs);
    pzLogFile::write(L"short numOfKnobs: ", numOfKnobs);
    // The count goes along with the arrays, since slots beyond it hold no placed knobs.
    pzLogFile::write(L"float x,y: ", static_cast<std::int32_t>(numOfKnobs), x, y);
}
