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
void pzPath2DOLD::fitRadial(bool fill, const Look& look) {
    if (look.radial != (fill ? Look::kFill : Look::kBorder)) return;
    pzPaintOLD* paint = fill ? getFillPaint() : getBorderPaint();
    if (paint == nullptr || paint->getID() != pzPaintOLD::kRadialGradient) return;
    static_cast<pzGradientPaint*>(paint)->scaleOffsets(kEllipseGradientScale);
    // An arc's gradient is mapped over the whole ellipse rather than over the arc's extent.
    if (look.arcBox != nullptr) {
        const float* b = look.arcBox;
        setBounds(Trelvin::pzRect2D(b[0], b[1], pzMath::max(b[2], 0.0f), pzMath::max(b[3], 0.0f)));
    }
}

// Every drawn figure reads its look in one layout: the fill (colour and pattern) where it
// has one, the border stroke, the border paint right after it, and the shadow two places
// after that, only when the call reaches that far.
void pzPath2DOLD::readLook(pzAssign* call, std::int32_t o, const Look& look) {
    if (look.fillAt >= 0) {
        readPartAt(call, look.fillAt, kFill);
        if (isError()) return;
        fitRadial(true, look);
    }
    readPartAt(call, look.strokeAt, kStroke);
    if (isError()) return;
    readPartAt(call, look.strokeAt + 1, kBorder);
    if (isError()) return;
    fitRadial(false, look);
    if (call->getNumOfArguments() >= look.strokeAt - o + 4) readPartAt(call, look.strokeAt + 3, kShadow);
}

// Outlines start with the default border, filled figures with the default fill.
bool pzPath2DOLD::installDefaultLook(bool outline) {
    if (outline) {
        setBorderStroke();
        setBorderPaint();
    } else {
        setFillPaint();
    }
    return !isError();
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
    const bool outline = fn == calls.outline;
    const bool filled = fn == calls.filled;
    if (fn != calls.clip && !outline && !filled) return;
    if ((outline || filled) && !installDefaultLook(outline)) return;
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
    Look look;
    look.fillAt = filled ? o + 4 : -1;
    look.strokeAt = filled ? o + 6 : o + 4;
    if (oval) look.radial = filled ? Look::kFill : Look::kBorder;
    readLook(call, o, look);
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
    const float x = call->getFloat(o);
    const float y = call->getFloat(o + 1);
    const float w = call->getFloat(o + 2);
    const float h = call->getFloat(o + 3);
    const float cornerWidth = call->getFloat(o + 4, kRoundRectDefaultCurvature);
    const float cornerHeight = call->getFloat(o + 5, kRoundRectDefaultCurvature);
    if (fn == pzFunction::kAddClipRoundRect) {
        addRoundRect(x, y, w - 1.0f, h - 1.0f, cornerWidth, cornerHeight);
        return;
    }
    const bool frame = fn == pzFunction::kAddRoundFrame;
    if (!frame && fn != pzFunction::kAddRoundRect) return;
    if (!installDefaultLook(frame)) return;
    addRoundRect(x, y, w, h, cornerWidth, cornerHeight);
    if (isError()) return;
    Look look;
    look.fillAt = frame ? -1 : o + 6;
    look.strokeAt = frame ? o + 6 : o + 8;
    readLook(call, o, look);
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
    const float box[4] = {call->getFloat(o), call->getFloat(o + 1), call->getFloat(o + 2), call->getFloat(o + 3)};
    const float x = box[0];
    const float y = box[1];
    const float w = box[2];
    const float h = box[3];
    const float start = call->getFloat(o + 4, 0.0f);
    const float sweep = call->getFloat(o + 5, static_cast<float>(pzMath::kPi050));
    const auto innerRatio = [&] { return call->getFloat(o + 6, 0.0f) * 0.01f; };
    if (fn == pzFunction::kAddClipSlice) {
        addSlice(x, y, w, h, w - 1.0f, h - 1.0f, start, sweep, innerRatio());
        return;
    }
    const bool arc = fn == pzFunction::kAddArc;
    if (!arc && fn != pzFunction::kAddSlice) return;
    if (!installDefaultLook(arc)) return;
    if (arc) {
        addArc(x, y, w - 1.0f, h - 1.0f, start, sweep, kArcOpen);
    } else {
        addSlice(x, y, w, h, w, h, start, sweep, innerRatio());
    }
    if (isError()) return;
    Look look;
    look.fillAt = arc ? -1 : o + 7;
    look.strokeAt = arc ? o + 6 : o + 9;
    look.radial = arc ? Look::kBorder : Look::kFill;
    look.arcBox = box;
    readLook(call, o, look);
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
    std::vector<float> xs;
    std::vector<float> ys;
    readPoints(call, o + 1, call->getShort(o, kScanDirectionXXYY), xs, ys);
    if (xs.size() < 3) return;   // no polygon, and no look either
    moveTo(xs[0], ys[0]);
    for (std::size_t i = 1; i < xs.size(); ++i) lineTo(xs[i], ys[i]);
    close();
    const bool polyline = fn == pzFunction::kAddPolyline;
    if (!polyline && fn != pzFunction::kAddPolygon) return;
    if (!installDefaultLook(polyline)) return;
    Look look;
    look.fillAt = polyline ? -1 : o + 2;
    look.strokeAt = polyline ? o + 2 : o + 4;
    readLook(call, o, look);
}

void pzPath2DOLD::assignSmoothPolygon(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t fn = call->getFnIndex();
    const std::int32_t o = call->getArgumentOffset();
    const bool clip = fn == pzFunction::kAddClipSmoothPolygon;
    const bool polyline = fn == pzFunction::kAddSmoothPolyline;
    if (!clip && !polyline && fn != pzFunction::kAddSmoothPolygon) return;
    if (!clip && !installDefaultLook(polyline)) return;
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
    // A free path always has a border, and a fill only when the call gives one.
    if (call->getFnIndex() != pzFunction::kAddPath || !installDefaultLook(true)) return;
    Look look;
    look.fillAt = o + 1;
    look.strokeAt = o + 3;
    readLook(call, o, look);
}

// The older layout: the point order at o, the points at o + 1 and the verb codes apart at
// o + 2. The walk ends quietly at the first code that needs more points than remain.
void pzPath2DOLD::assignPath(pzAssign* call) {
    if (call == nullptr) return;
    const std::int32_t o = call->getArgumentOffset();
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
    Look look;   // no default parts in this layout
    look.fillAt = o + 3;
    look.strokeAt = o + 5;
    readLook(call, o, look);
}
