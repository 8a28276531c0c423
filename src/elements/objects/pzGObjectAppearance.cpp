/*
 * Implements the paint lists, stroke list and shadow of an appearance. The indexed operations are
 * thin forwards to the list objects, which receive the name of the calling method and of this
 * source for their error reports. The fill and border tests go further: they look inside the lists
 * to decide whether an entry would really paint something. The debug text writes the lists in a
 * fixed order, followed by the shadow.
 */
#include "elements/objects/pzGObjectAppearance.h"

#include "elements/paints/pzElementWriter.h"
#include "geometry/pzPoint2D.h"
#include "values/pzColor.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzGObjectAppearance";
} // namespace

// The three lists start empty, so a new appearance reports neither fill nor border. Only the
// shadow gets explicit values: a gray paint, the point (3.0, 3.0) and 0.0.
pzGObjectAppearance::pzGObjectAppearance()
    : mShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3.0, 3.0), 0.0)
{
}

// The index is passed on unchecked, as in the other indexed methods here; the list deals with it.
// The string must repeat the method's own name, or an error would be reported under the wrong
// operation.
const pzPaint& pzGObjectAppearance::getFillPaint(std::uint32_t n) const { return mFillPaints.get(n, "getFillPaint", kSourceFile); }

const pzPaint& pzGObjectAppearance::getFirstFillPaint() const { return mFillPaints.first("getFirstFillPaint", kSourceFile); }

const pzPaint& pzGObjectAppearance::getLastFillPaint() const { return mFillPaints.last("getLastFillPaint", kSourceFile); }

void pzGObjectAppearance::setFillPaint(std::uint32_t n, const pzPaint& item) { mFillPaints.set(n, item, "setFillPaint", kSourceFile); }

void pzGObjectAppearance::insertFillPaint(std::uint32_t n, const pzPaint& item)
{
    mFillPaints.insert(n, item, "insertFillPaint", kSourceFile);
}

void pzGObjectAppearance::addFillPaint(const pzPaint& item) { mFillPaints.add(item, "addFillPaint", kSourceFile); }

void pzGObjectAppearance::removeFillPaint(std::uint32_t n) { mFillPaints.remove(n, "removeFillPaint", kSourceFile); }

// Goes straight to the list's resize and changes the fill paints only.
void pzGObjectAppearance::setNumOfFillPaints(std::uint32_t n) { mFillPaints.resize(n, "setNumOfFillPaints", kSourceFile); }

const pzPaint& pzGObjectAppearance::getBorderPaint(std::uint32_t n) const { return mBorderPaints.get(n, "getBorderPaint", kSourceFile); }

const pzPaint& pzGObjectAppearance::getFirstBorderPaint() const { return mBorderPaints.first("getFirstBorderPaint", kSourceFile); }

const pzPaint& pzGObjectAppearance::getLastBorderPaint() const { return mBorderPaints.last("getLastBorderPaint", kSourceFile); }

void pzGObjectAppearance::setBorderPaint(std::uint32_t n, const pzPaint& item) { mBorderPaints.set(n, item, "setBorderPaint", kSourceFile); }

void pzGObjectAppearance::insertBorderPaint(std::uint32_t n, const pzPaint& item)
{
    // Only the paints are changed. The strokes keep their indexes, so paints that move to another
    // index are paired with other strokes.
    mBorderPaints.insert(n, item, "insertBorderPaint", kSourceFile);
}

void pzGObjectAppearance::addBorderPaint(const pzPaint& item) { mBorderPaints.add(item, "addBorderPaint", kSourceFile); }

void pzGObjectAppearance::removeBorderPaint(std::uint32_t n) { mBorderPaints.remove(n, "removeBorderPaint", kSourceFile); }

void pzGObjectAppearance::setNumOfBorderPaints(std::uint32_t n) { mBorderPaints.resize(n, "setNumOfBorderPaints", kSourceFile); }

const pzStroke& pzGObjectAppearance::getBorderStroke(std::uint32_t n) const { return mBorderStrokes.get(n, "getBorderStroke", kSourceFile); }

const pzStroke& pzGObjectAppearance::getFirstBorderStroke() const { return mBorderStrokes.first("getFirstBorderStroke", kSourceFile); }

const pzStroke& pzGObjectAppearance::getLastBorderStroke() const { return mBorderStrokes.last("getLastBorderStroke", kSourceFile); }

void pzGObjectAppearance::setBorderStroke(std::uint32_t n, const pzStroke& item) { mBorderStrokes.set(n, item, "setBorderStroke", kSourceFile); }

void pzGObjectAppearance::insertBorderStroke(std::uint32_t n, const pzStroke& item)
{
    mBorderStrokes.insert(n, item, "insertBorderStroke", kSourceFile);
}

void pzGObjectAppearance::addBorderStroke(const pzStroke& item) { mBorderStrokes.add(item, "addBorderStroke", kSourceFile); }

void pzGObjectAppearance::removeBorderStroke(std::uint32_t n) { mBorderStrokes.remove(n, "removeBorderStroke", kSourceFile); }

void pzGObjectAppearance::setNumOfBorderStrokes(std::uint32_t n) { mBorderStrokes.resize(n, "setNumOfBorderStrokes", kSourceFile); }

// One entry with a paint is enough, and the search stops there. An empty list gives false, and so
// does a list whose entries all lack a paint, although hasFillPaints is true for the latter.
bool pzGObjectAppearance::hasFill() const
{
    for (const pzPaint& paint : mFillPaints.items())
        if (paint.hasPaint())
            return true;
    return false;
}

bool pzGObjectAppearance::hasBorder() const
{
    const std::vector<pzPaint>& paints = mBorderPaints.items();
    const std::vector<pzStroke>& strokes = mBorderStrokes.items();
    // A border needs both a paint and a stroke. The test also protects strokes.front() below,
    // which is undefined on an empty vector.
    if (paints.empty() || strokes.empty())
        return false;
    // The loop runs over the paints, so surplus strokes are never looked at: with one paint and
    // three strokes, only stroke 0 counts.
    for (std::size_t i = 0; i < paints.size(); ++i) {
        if (!paints[i].hasPaint())
            continue;
        // With three paints and two strokes, paints 0 and 1 take strokes 0 and 1, and paint 2
        // falls back to stroke 0.
        const pzStroke& paired = i < strokes.size() ? strokes[i] : strokes.front();
        if (paired.hasStroke())
            return true;
    }
    // No index had both a paint and a drawable stroke. A paint at 0 with an empty stroke and an
    // empty paint at 1 with a good stroke end here, as the two halves belong to different pairs.
    return false;
}

pzString pzGObjectAppearance::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // Entries are nested in index order, and an empty list writes nothing.
        for (const pzPaint& paint : mFillPaints.items())
            w.nest(paint);
        for (const pzPaint& paint : mBorderPaints.items())
            w.nest(paint);
        for (const pzStroke& stroke : mBorderStrokes.items())
            w.nest(stroke);
        w.nest(mShadow);
    });
}

} // namespace Trelvin
