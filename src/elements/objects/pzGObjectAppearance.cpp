#include "elements/objects/pzGObjectAppearance.h"

#include "elements/paints/pzElementWriter.h"
#include "geometry/pzPoint2D.h"
#include "values/pzColor.h"

namespace Trelvin {

pzGObjectAppearance::pzGObjectAppearance()
    : mShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3.0, 3.0), 0.0)
{
}

const pzPaint& pzGObjectAppearance::getFillPaint(std::uint32_t n) const { return mFillPaints.get(n, "getFillPaint", __FILE__); }

const pzPaint& pzGObjectAppearance::getFirstFillPaint() const { return mFillPaints.first("getFirstFillPaint", __FILE__); }

const pzPaint& pzGObjectAppearance::getLastFillPaint() const { return mFillPaints.last("getLastFillPaint", __FILE__); }

void pzGObjectAppearance::setFillPaint(std::uint32_t n, const pzPaint& item) { mFillPaints.set(n, item, "setFillPaint", __FILE__); }

void pzGObjectAppearance::insertFillPaint(std::uint32_t n, const pzPaint& item)
{
    mFillPaints.insert(n, item, "insertFillPaint", __FILE__);
}

void pzGObjectAppearance::addFillPaint(const pzPaint& item) { mFillPaints.add(item, "addFillPaint", __FILE__); }

void pzGObjectAppearance::removeFillPaint(std::uint32_t n) { mFillPaints.remove(n, "removeFillPaint", __FILE__); }

void pzGObjectAppearance::setNumOfFillPaints(std::uint32_t n) { mFillPaints.resize(n, "setNumOfFillPaints", __FILE__); }

const pzPaint& pzGObjectAppearance::getBorderPaint(std::uint32_t n) const { return mBorderPaints.get(n, "getBorderPaint", __FILE__); }

const pzPaint& pzGObjectAppearance::getFirstBorderPaint() const { return mBorderPaints.first("getFirstBorderPaint", __FILE__); }

const pzPaint& pzGObjectAppearance::getLastBorderPaint() const { return mBorderPaints.last("getLastBorderPaint", __FILE__); }

void pzGObjectAppearance::setBorderPaint(std::uint32_t n, const pzPaint& item) { mBorderPaints.set(n, item, "setBorderPaint", __FILE__); }

void pzGObjectAppearance::insertBorderPaint(std::uint32_t n, const pzPaint& item)
{
    mBorderPaints.insert(n, item, "insertBorderPaint", __FILE__);
}

void pzGObjectAppearance::addBorderPaint(const pzPaint& item) { mBorderPaints.add(item, "addBorderPaint", __FILE__); }

void pzGObjectAppearance::removeBorderPaint(std::uint32_t n) { mBorderPaints.remove(n, "removeBorderPaint", __FILE__); }

void pzGObjectAppearance::setNumOfBorderPaints(std::uint32_t n) { mBorderPaints.resize(n, "setNumOfBorderPaints", __FILE__); }

const pzStroke& pzGObjectAppearance::getBorderStroke(std::uint32_t n) const { return mBorderStrokes.get(n, "getBorderStroke", __FILE__); }

const pzStroke& pzGObjectAppearance::getFirstBorderStroke() const { return mBorderStrokes.first("getFirstBorderStroke", __FILE__); }

const pzStroke& pzGObjectAppearance::getLastBorderStroke() const { return mBorderStrokes.last("getLastBorderStroke", __FILE__); }

void pzGObjectAppearance::setBorderStroke(std::uint32_t n, const pzStroke& item) { mBorderStrokes.set(n, item, "setBorderStroke", __FILE__); }

void pzGObjectAppearance::insertBorderStroke(std::uint32_t n, const pzStroke& item)
{
    mBorderStrokes.insert(n, item, "insertBorderStroke", __FILE__);
}

void pzGObjectAppearance::addBorderStroke(const pzStroke& item) { mBorderStrokes.add(item, "addBorderStroke", __FILE__); }

void pzGObjectAppearance::removeBorderStroke(std::uint32_t n) { mBorderStrokes.remove(n, "removeBorderStroke", __FILE__); }

void pzGObjectAppearance::setNumOfBorderStrokes(std::uint32_t n) { mBorderStrokes.resize(n, "setNumOfBorderStrokes", __FILE__); }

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
    if (paints.empty() || strokes.empty())
        return false;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        if (!paints[i].hasPaint())
            continue;
        const pzStroke& paired = i < strokes.size() ? strokes[i] : strokes.front();
        if (paired.hasStroke())
            return true;
    }
    return false;
}

pzString pzGObjectAppearance::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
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
