// The script readers of pzPath2DOLD: each reads its figure's geometry from the call at the
// call's offset o, appends the figure and has the drawable base read the look from the
// arguments after it. "Stop" in the readers means: return when the path is then in error,
// keeping what was appended.
#include "graphics/pzPath2DOLD.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzPaintOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "values/pzPoint.h"

#include <new>
#include <stdexcept>

using Trelvin::pzMath;

namespace {

// Point orders of a coordinate list argument: all x then all y, or x, y pairs.
constexpr std::int16_t kScanDirectionXXYY = 1;
// Radial gradients on ellipses reach the corners of the box: their stops shrink to the
// ellipse by this factor (1 / sqrt 2).
constexpr double kEllipseGradientScale = 0.7071;
// Tension of a smooth curve that the call does not give.
constexpr float kDefaultTension = 1.0f;
// Inner radius ratios below this make a pie rather than a ring.
constexpr float kMinInnerRatio = 1e-10f;

using Reader = void (pzGObjectOLD::*)(pzAssign*);
constexpr Reader kFill = &pzGObjectOLD::assignFillPaint;
constexpr Reader kStroke = &pzGObjectOLD::assignBorderStroke;
constexpr Reader kBorder = &pzGObjectOLD::assignBorderPaint;
constexpr Reader kShadow = &pzGObjectOLD::assignShadow;

}  // namespace

void pzPath2DOLD::readPartAt(pzAssign* call, std::int32_t at, Reader reader) {
    call->moveArgumentOffset(at - call->getArgumentOffset());
    (this->*reader)(call);
}

// Ellipse gradients: the stops are pulled in to the ellipse.
void pzPath2DOLD::scaleRadialOffsets(bool fill) {
    pzPaintOLD* paint = fill ? getFillPaint() : getBorderPaint();
    if (paint == nullptr || paint->getID() != pzPaintOLD::kRadialGradient) return;
    static_cast<pzGradientPaint*>(paint)->scaleOffsets(kEllipseGradientScale);
}

// An arc's gradient is mapped over the whole ellipse rather than over the arc's own extent.
void pzPath2DOLD::setArcBounds(float x, float y, float w, float h) {
    setBounds(Trelvin::pzRect2D(x, y, pzMath::max(w, 0.0f), pzMath::max(h, 0.0f)));
}

void pzPath2DOLD::assign(pzAssign* call) {
    setDefaults();
    if (call == nullptr) return;
    switch (call->getFnIndex()) {
    case pzFunction::kAddFrame:
    case pzFunction::kAddRect:
    case pzFunction::kAddClipRect:
        assignRect(call);
        break;
    case pzFunction::kAddEllipse:
    case pzFunction::kAddOval:
    case pzFunction::kAddClipOval:
        assignOval(call);
        break;
    case pzFunction::kAddRoundFrame:
    case pzFunction::kAddRoundRect:
    case pzFunction::kAddClipRoundRect:
        assignRoundRect(call);
        break;
    case pzFunction::kAddArc:
    case pzFunction::kAddSlice:
    case pzFunction::kAddClipSlice:
        assignArc(call);
        break;
    case pzFunction::kAddPolyline:
    case pzFunction::kAddPolygon:
    case pzFunction::kAddClipPolygon:
        assignPolygon(call);
        break;
    case pzFunction::kAddSmoothPolyline:
    case pzFunction::kAddSmoothPolygon:
    case pzFunction::kAddClipSmoothPolygon:
        assignSmoothPolygon(call);
        break;
    case pzFunction::kAddPath:
    case pzFunction::kAddClipPath:
        assignPath2(call);
        break;
    default:
        break;
    }
}

// Rectangles and ovals given as x, y, width, height span x .. x + width - 1: the figure is
// built one smaller than the numbers say. The clip form builds the figure alone; the
// outline form installs a default border, the filled form a default fill, and both read
// their look at the same positions. An oval's radial gradient is pulled in to the ellipse.
void pzPath2DOLD::assignBox(pzAssign* call, const BoxCalls& calls, bool oval) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    const bool outline = fn == calls.outline;
    const bool filled = fn == calls.filled;
    if (fn != calls.clip && !outline && !filled) return;
    if (outline) {
        setBorderStroke();
        setBorderPaint();
    } else if (filled) {
        setFillPaint();
    }
    if (isError()) return;
    const float x = call->getFloat(o);
    const float y = call->getFloat(o + 1);
    const float w = call->getFloat(o + 2) - 1.0f;
    const float h = call->getFloat(o + 3) - 1.0f;
    if (oval) {
        addOval(x, y, w, h);
    } else {
        addRect(x, y, w, h);
    }
    if (fn == calls.clip || isError()) return;
    if (filled) {
        readPartAt(call, o + 4, kFill);
        if (isError()) return;
        if (oval) scaleRadialOffsets(true);
    }
    const std::int32_t strokeAt = filled ? o + 6 : o + 4;
    readPartAt(call, strokeAt, kStroke);
    if (isError()) return;
    readPartAt(call, strokeAt + 1, kBorder);
    if (isError()) return;
    if (outline && oval) scaleRadialOffsets(false);
    if (n >= strokeAt - o + 4) readPartAt(call, strokeAt + 3, kShadow);
}

void pzPath2DOLD::assignRect(pzAssign* call) {
    assignBox(call, {pzFunction::kAddClipRect, pzFunction::kAddFrame, pzFunction::kAddRect}, false);
}

void pzPath2DOLD::assignOval(pzAssign* call) {
    assignBox(call, {pzFunction::kAddClipOval, pzFunction::kAddEllipse, pzFunction::kAddOval}, true);
}

// Only the clip form shrinks a round rectangle by 1: the drawn forms use the numbers as given.
void pzPath2DOLD::assignRoundRect(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    const float x = call->getFloat(o);
    const float y = call->getFloat(o + 1);
    const float w = call->getFloat(o + 2);
    const float h = call->getFloat(o + 3);
    const float cornerWidth = call->getFloat(o + 4, kRoundRectDefaultCurvature);
    const float cornerHeight = call->getFloat(o + 5, kRoundRectDefaultCurvature);
    if (fn == pzFunction::kAddClipRoundRect) {
        addRoundRect(x, y, w - 1.0f, h - 1.0f, cornerWidth, cornerHeight);
    } else if (fn == pzFunction::kAddRoundFrame) {
        setBorderStroke();
        setBorderPaint();
        if (isError()) return;
        addRoundRect(x, y, w, h, cornerWidth, cornerHeight);
        if (isError()) return;
        readPartAt(call, o + 6, kStroke);
        if (isError()) return;
        readPartAt(call, o + 7, kBorder);
        if (isError()) return;
        if (n >= 10) readPartAt(call, o + 9, kShadow);
    } else if (fn == pzFunction::kAddRoundRect) {
        setFillPaint();
        if (isError()) return;
        addRoundRect(x, y, w, h, cornerWidth, cornerHeight);
        if (isError()) return;
        readPartAt(call, o + 6, kFill);
        if (isError()) return;
        readPartAt(call, o + 8, kStroke);
        if (isError()) return;
        readPartAt(call, o + 9, kBorder);
        if (isError()) return;
        if (n >= 12) readPartAt(call, o + 11, kShadow);
    }
}

// A pie, or with an inner radius a ring segment (one closed figure) or a whole ring (the
// outer ellipse and the inner one traced back, two figures).
void pzPath2DOLD::addSlice(float x, float y, float w, float h, float outerW, float outerH, float start, float sweep,
                           float ratio) {
    if (ratio < kMinInnerRatio) {
        addArc(x, y, outerW, outerH, start, sweep, kArcPie);
        return;
    }
    const float innerX = x + w / 2.0f * (1.0f - ratio);
    const float innerY = y + h / 2.0f * (1.0f - ratio);
    const float innerW = w * ratio;
    const float innerH = h * ratio;
    addArc(x, y, w, h, start, sweep, kArcOpen);
    if (pzMath::abs(sweep) >= static_cast<float>(pzMath::kPi200)) {
        addArc(innerX, innerY, innerW, innerH, start + sweep, -sweep, kArcOpen);
        return;
    }
    addArc(innerX, innerY, innerW, innerH, start + sweep, -sweep, kArcAdd);
    close();
}

void pzPath2DOLD::assignArc(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    const float x = call->getFloat(o);
    const float y = call->getFloat(o + 1);
    const float w = call->getFloat(o + 2);
    const float h = call->getFloat(o + 3);
    const float start = call->getFloat(o + 4, 0.0f);
    const float sweep = call->getFloat(o + 5, static_cast<float>(pzMath::kPi050));
    const auto innerRatio = [&] { return call->getFloat(o + 6, 0.0f) * 0.01f; };
    if (fn == pzFunction::kAddClipSlice) {
        addSlice(x, y, w, h, w - 1.0f, h - 1.0f, start, sweep, innerRatio());
    } else if (fn == pzFunction::kAddArc) {
        setBorderStroke();
        setBorderPaint();
        if (isError()) return;
        addArc(x, y, w - 1.0f, h - 1.0f, start, sweep, kArcOpen);
        if (isError()) return;
        readPartAt(call, o + 6, kStroke);
        if (isError()) return;
        readPartAt(call, o + 7, kBorder);
        if (isError()) return;
        if (getBorderPaint() != nullptr && getBorderPaint()->getID() == pzPaintOLD::kRadialGradient) {
            scaleRadialOffsets(false);
            setArcBounds(x, y, w, h);
        }
        if (n >= 10) readPartAt(call, o + 9, kShadow);
    } else if (fn == pzFunction::kAddSlice) {
        setFillPaint();
        if (isError()) return;
        addSlice(x, y, w, h, w, h, start, sweep, innerRatio());
        if (isError()) return;
        readPartAt(call, o + 7, kFill);
        if (isError()) return;
        if (getFillPaint() != nullptr && getFillPaint()->getID() == pzPaintOLD::kRadialGradient) {
            scaleRadialOffsets(true);
            setArcBounds(x, y, w, h);
        }
        readPartAt(call, o + 9, kStroke);
        if (isError()) return;
        readPartAt(call, o + 10, kBorder);
        if (isError()) return;
        if (n >= 13) readPartAt(call, o + 12, kShadow);
    }
}

// The points of a coordinate list argument in its order; false with fewer than one whole
// point. An odd last item belongs to no point.
bool pzPath2DOLD::readPoints(pzAssign* call, std::int32_t at, std::int16_t order, std::vector<float>& xs,
                             std::vector<float>& ys) const {
    const std::int32_t m = call->getNumOfItems(at) / 2;
    xs.clear();
    ys.clear();
    for (std::int32_t i = 0; i < m; ++i) {
        const bool apart = order == kScanDirectionXXYY;
        xs.push_back(call->getNthFloat(at, apart ? i : 2 * i));
        ys.push_back(call->getNthFloat(at, apart ? m + i : 2 * i + 1));
    }
    return m > 0;
}

void pzPath2DOLD::assignPolygon(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    std::vector<float> xs;
    std::vector<float> ys;
    readPoints(call, o + 1, call->getShort(o, kScanDirectionXXYY), xs, ys);
    if (xs.size() < 3) return;   // no polygon, and no look either
    moveTo(xs[0], ys[0]);
    for (std::size_t i = 1; i < xs.size(); ++i) lineTo(xs[i], ys[i]);
    close();
    if (fn == pzFunction::kAddPolyline) {
        setBorderStroke();
        setBorderPaint();
        if (isError()) return;
        readPartAt(call, o + 2, kStroke);
        if (isError()) return;
        readPartAt(call, o + 3, kBorder);
        if (isError()) return;
        if (n >= 6) readPartAt(call, o + 5, kShadow);
    } else if (fn == pzFunction::kAddPolygon) {
        setFillPaint();
        if (isError()) return;
        readPartAt(call, o + 2, kFill);
        if (isError()) return;
        readPartAt(call, o + 4, kStroke);
        if (isError()) return;
        readPartAt(call, o + 5, kBorder);
        if (isError()) return;
        if (n >= 8) readPartAt(call, o + 7, kShadow);
    }
}

void pzPath2DOLD::assignSmoothPolygon(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const bool clip = fn == pzFunction::kAddClipSmoothPolygon;
    const bool polyline = fn == pzFunction::kAddSmoothPolyline;
    if (!clip && !polyline && fn != pzFunction::kAddSmoothPolygon) return;
    if (polyline) {
        setBorderStroke();
        setBorderPaint();
    } else if (!clip) {
        setFillPaint();
    }
    if (isError()) return;
    const std::size_t minPoints = polyline ? 2 : 3;
    const float tension = call->getFloat(o + (clip ? 2 : polyline ? 8 : 10), kDefaultTension);
    const wchar_t* site = clip ? L"/addSmoothPolygon/3" : polyline ? L"/addSmoothPolygon/4" : L"/addSmoothPolygon/5";
    std::vector<float> xs;
    std::vector<float> ys;
    bool smoothed = false;
    bool tooFew = false;
    guarded(site, [&] {
        readPoints(call, o + 1, call->getShort(o, kScanDirectionXXYY), xs, ys);
        tooFew = xs.size() < minPoints;
        if (tooFew) return;
        const bool closed = pzPoint::isEqual(xs.front(), ys.front(), xs.back(), ys.back());
        smoothed = mOutline.appendSmoothChain(xs, ys, closed, tension);
    });
    if (tooFew || isError()) return;
    if (smoothed && clip) close();
    if (!smoothed && !clip) {
        moveTo(xs[0], ys[0]);
        lineTo(xs[1], ys[1]);
    }
    if (clip) return;
    // The shadow follows only when one of its three arguments is given.
    const std::int32_t shadowAt = polyline ? o + 5 : o + 7;
    const bool hasShadowArgument = !call->isEmpty(shadowAt) || !call->isEmpty(shadowAt + 1) ||
                                   !call->isEmpty(shadowAt + 2);
    if (polyline) {
        readPartAt(call, o + 2, kStroke);
        if (isError()) return;
        readPartAt(call, o + 3, kBorder);
    } else {
        readPartAt(call, o + 2, kFill);
        if (isError()) return;
        readPartAt(call, o + 4, kStroke);
        if (isError()) return;
        readPartAt(call, o + 5, kBorder);
    }
    if (isError()) return;
    if (hasShadowArgument) readPartAt(call, shadowAt, kShadow);
}

// One list of verb codes, each followed by its coordinates; a list that ends inside a segment
// or names an unknown code is a path error at the segment's location.
void pzPath2DOLD::assignPath2(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    const std::int32_t items = call->getNumOfItems(o);
    const auto item = [&](std::int32_t k) { return call->getNthFloat(o, k); };
    const auto pathError = [&](const wchar_t* site) {
        setError(pzError::kPathError, std::wstring(kClassName) + L"/assignPath/" + site);
    };
    std::int32_t i = 0;
    while (i < items) {
        const std::int16_t code = call->getNthShort(o, i);
        switch (code) {
        case kVerbClose:
            close();
            i += 1;
            break;
        case kVerbMoveTo:
            if (i + 2 >= items) return pathError(L"1");
            moveTo(item(i + 1), item(i + 2));
            i += 3;
            break;
        case kVerbLineTo:
            if (i + 2 >= items) return pathError(L"2");
            lineTo(item(i + 1), item(i + 2));
            i += 3;
            break;
        case kVerbQuadraticTo:
            if (i + 4 >= items) return pathError(L"3");
            quadraticTo(item(i + 1), item(i + 2), item(i + 3), item(i + 4));
            i += 5;
            break;
        case kVerbCubicTo:
            if (i + 6 >= items) return pathError(L"4");
            cubicTo(item(i + 1), item(i + 2), item(i + 3), item(i + 4), item(i + 5), item(i + 6));
            i += 7;
            break;
        case kVerbArcTo:
            if (i + 7 >= items) return pathError(L"5");
            arcTo(item(i + 1), item(i + 2), item(i + 3), item(i + 4), pzMath::degToRad(item(i + 5)),
                  call->getNthBoolean(o, i + 6), call->getNthBoolean(o, i + 7));
            i += 8;
            break;
        default:
            return pathError(L"6");
        }
    }
    if (call->getFnIndex() != pzFunction::kAddPath) return;
    setBorderStroke();
    setBorderPaint();
    if (isError()) return;
    readPartAt(call, o + 1, kFill);
    if (isError()) return;
    readPartAt(call, o + 3, kStroke);
    if (isError()) return;
    readPartAt(call, o + 4, kBorder);
    if (isError()) return;
    if (n >= 7) readPartAt(call, o + 6, kShadow);
}

// The older layout: the point order at o, the points at o + 1 and the verb codes apart at
// o + 2. The walk ends quietly at the first code that needs more points than remain.
void pzPath2DOLD::assignPath(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    std::vector<float> xs;
    std::vector<float> ys;
    readPoints(call, o + 1, call->getShort(o, kScanDirectionXXYY), xs, ys);
    const std::size_t m = xs.size();
    std::size_t p = 0;
    const std::int32_t codes = call->getNumOfItems(o + 2);
    for (std::int32_t k = 0; k < codes; ++k) {
        const std::int16_t code = call->getNthShort(o + 2, k);
        const std::size_t needs = code == kVerbMoveTo || code == kVerbLineTo ? 1
                                  : code == kVerbQuadraticTo                 ? 2
                                  : code == kVerbCubicTo                     ? 3
                                                                             : 0;
        if (p + needs > m) break;
        if (code == kVerbClose) {
            close();
        } else if (code == kVerbMoveTo) {
            moveTo(xs[p], ys[p]);
        } else if (code == kVerbLineTo) {
            lineTo(xs[p], ys[p]);
        } else if (code == kVerbQuadraticTo) {
            quadraticTo(xs[p], ys[p], xs[p + 1], ys[p + 1]);
        } else if (code == kVerbCubicTo) {
            cubicTo(xs[p], ys[p], xs[p + 1], ys[p + 1], xs[p + 2], ys[p + 2]);
        }
        p += needs;
    }
    if (call->getFnIndex() != pzFunction::kAddPath) return;
    readPartAt(call, o + 3, kFill);
    if (isError()) return;
    readPartAt(call, o + 5, kStroke);
    if (isError()) return;
    readPartAt(call, o + 6, kBorder);
    if (isError()) return;
    if (n >= 9) readPartAt(call, o + 8, kShadow);
}
