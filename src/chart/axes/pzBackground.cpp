/*
 * Builds one wall or floor of a chart as a drawable path and hands it to the layer manager. A wall
 * is given either by colours (assign) or by a picture (assignPicture); each call drops what the
 * other one made. The owner then sets thickness and depth and runs setUp2DBackground for a flat
 * outline or setUp3DBackground for a plate, both measured from the chart's plot bounds. setUpLayer
 * comes last, since a picture wall has no path until one of the two set-ups has made it. Errors of
 * the path, the picture and the layer are taken over into this object, and the steps stop at the
 * first one.
 */
#include "chart/axes/pzBackground.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisPartError.h"
#include "chart/grid/pzGrid.h"
#include "chart/grid/pzGridManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"

#include <cmath>
#include <new>

using Trelvin::pzMath;

const std::int16_t pzBackground::kDefaultFillPattern = pzBasicPaint::kNoPattern;
const std::int16_t pzBackground::kDefaultBorderPattern = pzBasicPaint::kNoPattern;

namespace {

// Below this a thickness or a depth does not make a plate.
constexpr float kMinExtent = 0.001f;

} // namespace

// The plane is stored after setDefaults because setDefaults puts the undefined plane back; in the
// other order the argument would be lost.
pzBackground::pzBackground(const pzUserSettings* settings, std::int16_t plane) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    mPlaneIndex = plane;
}

// Builds a default wall first and then takes over the other's state through set, which handles
// null by going back to the defaults. Any error left after that ends in bad_alloc, including one
// that the other object already carried.
pzBackground::pzBackground(const pzBackground* other)
    : pzBackground(other != nullptr ? other->mUserSettings : nullptr, kUndefinedPlaneIndex) {
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzBackground::~pzBackground() {
    mBackground.reset();
    mPicture.reset();
}

// The error text has the form class/method/number, so the number tells apart several places in one
// method that can fail.
void pzBackground::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

// Puts back the state of a wall without colour or picture. The user settings and an error already
// set stay as they are.
void pzBackground::setDefaults() {
    mBackground.reset();
    mPicture.reset();
    mPlaneIndex = kUndefinedPlaneIndex;
    mThickness = kDefaultThickness;
    mXDepth = kDefaultXDepth;
    mYDepth = kDefaultYDepth;
}

// Makes this wall equal to the other one, part by part: a part the other lacks is dropped here, a
// part only the other has is created first and then filled. An error on the way returns early, so
// plane, thickness and depths keep their old values while the parts may already be changed.
void pzBackground::set(const pzBackground* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // Must come before the parts, as createBackground passes these settings to the new path.
    mUserSettings = other->mUserSettings;
    // From a wall in error only the settings and the error are taken; its parts and measures are
    // not read.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    if (other->mBackground == nullptr) {
        mBackground.reset();
    } else {
        if (mBackground == nullptr) {
            createBackground();
            if (isError())
                return;
        }
        mBackground->set(other->mBackground.get());
        if (isBackgroundError())
            return;
    }
    if (other->mPicture == nullptr) {
        mPicture.reset();
    } else {
        if (mPicture == nullptr) {
            createPicture();
            if (isError())
                return;
        }
        mPicture->set(other->mPicture.get());
        if (isPictureError())
            return;
    }
    mPlaneIndex = other->mPlaneIndex;
    mThickness = other->mThickness;
    mXDepth = other->mXDepth;
    mYDepth = other->mYDepth;
}

// ---- parts -----------------------------------------------------------------------------

// A white wall with a black frame one unit wide.
void pzBackground::createBackground() {
    // The old path goes first and the new one is stored only once it is complete, so after a
    // failure mBackground is null and the error is set.
    mBackground.reset();
    try {
        auto path = std::make_unique<pzPath2DOLD>(mUserSettings, 5);
        const pzBasicStroke stroke(kDefaultBorderWidth);
        const pzBasicPaint border(4, kDefaultBorderColor, kDefaultBorderPattern);
        const pzBasicPaint fill(4, kDefaultFillColor, kDefaultFillPattern);
        path->setBorderStroke(&stroke);
        path->setBorderPaint(&border);
        path->setFillPaint(&fill);
        if (path->isError()) {
            setError(path->getError());
            return;
        }
        mBackground = std::move(path);
    } catch (...) {
        setMemoryError(L"createBackground", 1);
    }
}

void pzBackground::deleteBackground() { mBackground.reset(); }

void pzBackground::createPicture() {
    mPicture.reset();
    try {
        mPicture = std::make_unique<pzTexturePaintOLD>();
    } catch (...) {
        setMemoryError(L"createPicture", 1);
    }
}

void pzBackground::deletePicture() { mPicture.reset(); }

// Makes the path for a flat picture wall: only the fill is set here, with no border stroke or
// paint as in createBackground. Needs mPicture to exist.
void pzBackground::createPictureBackground() {
    mBackground.reset();
    try {
        auto path = std::make_unique<pzPath2DOLD>(mUserSettings);
        path->setFillPaint(mPicture.get());
        if (path->isError()) {
            setError(path->getError());
            return;
        }
        mBackground = std::move(path);
    } catch (...) {
        setMemoryError(L"createPictureBackground", 1);
    }
}

// ---- script calls ----------------------------------------------------------------------

// The call reads: plane, fill colour, fill pattern, border width, border colour, border
// pattern, shadow, shadow colour, shadow pattern; each reader takes its arguments from the
// offset on.
void pzBackground::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    // Dropping the picture matters beyond memory: both set-up methods replace the path whenever a
    // picture exists, which would throw away the colours read here. The path is also made new, so
    // nothing from an earlier call remains.
    deletePicture();
    createBackground();
    if (isError())
        return;
    mBackground->assignFillPaint(call);
    if (isBackgroundError())
        return;
    // Steps over the two fill arguments, colour and pattern. The later moves follow the same rule:
    // one for the border width, two for the border colour and pattern.
    call->moveArgumentOffset(2);
    mBackground->assignBorderStroke(call);
    if (isBackgroundError())
        return;
    call->moveArgumentOffset(1);
    mBackground->assignBorderPaint(call);
    if (isBackgroundError())
        return;
    if (call->getNumOfArguments() > 5) {
        call->moveArgumentOffset(2);
        mBackground->assignShadow(call);
        // The result is not needed at the end of the method; the call is made to take the path's
        // error over into this object.
        isBackgroundError();
    }
}

void pzBackground::assignPicture(pzAssign* call) {
    if (call == nullptr)
        return;
    // Leaves the picture alone without a path. The path is made at set-up, since a flat wall and a
    // plate need different ones.
    deleteBackground();
    createPicture();
    if (isError())
        return;
    mPicture->assign(call);
    isPictureError();
}

void pzBackground::assignOptions(pzAssign* /*call*/) {}

// A plate needs a thickness and at least one depth above kMinExtent. With thickness 5 and depths 0
// and 8 the answer is true, with both depths 0 it is false.
bool pzBackground::hasThickness() const {
    return mThickness > kMinExtent && (mXDepth > kMinExtent || mYDepth > kMinExtent);
}

void pzBackground::setDepth(float x, float y) {
    mXDepth = x;
    mYDepth = y;
}

// ---- outlines --------------------------------------------------------------------------

float pzBackground::frameInset(bool flat) const {
    // How far the outline moves inwards so that the frame, which is centred on it, stays within
    // the plot. Without a stroke there is nothing to make room for.
    if (mBackground == nullptr || !mBackground->hasStroke() || mBackground->getBorderStroke() == nullptr)
        return 0.0f;
    const float w = mBackground->getBorderStroke()->getLineWidth();
    // A flat wall moves in by half the width less half a unit: width 1 gives 0, width 3 gives 1,
    // width 5 gives 2. The lower limit of 0 keeps a stroke thinner than 1 from pushing the outline
    // outwards. A plate uses the plain half, so width 4 gives 2.
    if (flat)
        return static_cast<float>(pzMath::max(std::int16_t{0}, pzMath::roundToShort(w * 0.5f - 0.5f)));
    return static_cast<float>(pzMath::roundToShort(w * 0.5f));
}

void pzBackground::setUp2DBackground(const pzBaseChart* chart) {
    if (chart == nullptr || !isActive())
        return;
    if (mPicture != nullptr) {
        // Runs at each set-up, so the path of a picture wall is replaced every time, before the
        // inset is read from it.
        createPictureBackground();
        if (isError())
            return;
    }
    const float d = frameInset(true);
    mBackground->reset();
    float plot[4];
    chart->getPlotBounds(plot);
    const std::int16_t id = chart->getChartID();
    if (id == pzChartKind::kPieChart) {
        // The pie chart tells its geometry through the pie interface; other charts have none.
        if (const auto* pie = dynamic_cast<const pzPieWallGeometry*>(chart)) {
            const float pw = pie->getPieWidth();
            const float ph = pie->getPieHeight();
            // The oval is given by its top left corner and its size, so half the size comes off
            // the centre and the inset counts twice in the size. With centre x 150, width 200 and
            // inset 1 it starts at 51 and is 198 wide, ending at 249.
            mBackground->addOval(pie->getPieCenterX() - pw / 2.0f + d, pie->getPieCenterY() - ph / 2.0f + d,
                                 pw - 2.0f * d, ph - 2.0f * d);
        }
        return;
    }
    if (id == pzChartKind::kPolarChart || id == pzChartKind::kRadarChart || id == pzChartKind::kSpiderChart) {
        setUpPolarOutline(*chart, plot, d);
        return;
    }
    setUpPlaneOutline(plot, d);
}

// The wall takes the shape of the grid in the same plane, so that both end on the same line.
// Without axes or grids the path stays without an outline.
void pzBackground::setUpPolarOutline(const pzBaseChart& chart, const float* plot, float d) {
    const pzAxisManager* axes = chart.getAxisMngRef();
    const pzGridManager* grids = chart.getGridMngRef();
    if (axes == nullptr || grids == nullptr)
        return;
    const float l = plot[0], t = plot[1], w = plot[2] - plot[0], h = plot[3] - plot[1];
    switch (grids->getGridShape(mPlaneIndex)) {
    case pzGrid::kRect:
        mBackground->addRect(l + d, t + d, w - 2.0f * d, h - 2.0f * d);
        break;
    case pzGrid::kOval:
        if (axes->isWedge())
            mBackground->addArc(l + d, t + d, w - 2.0f * d, h - 2.0f * d, pzMath::degToRad(axes->getStartAngle()),
                                pzMath::degToRad(axes->getArcAngle()), pzGObject2D::kArcPie);
        else
            mBackground->addOval(l + d, t + d, w - 2.0f * d, h - 2.0f * d);
        break;
    case pzGrid::kPolygonal: {
        // Through the ends of the spokes; a wedge closes through the centre.
        if (axes->getNumOfAxes() < 1)
            break;
        // The polygon runs through the axis end points themselves; the inset d is not applied
        // here, unlike in the rectangle and oval cases. For a full circle close() joins the last
        // spoke to the first.
        float p[2];
        axes->getAxisEndPointDC(0, p);
        mBackground->moveTo(p);
        for (std::int32_t k = 1; k < axes->getNumOfAxes(); ++k) {
            axes->getAxisEndPointDC(k, p);
            mBackground->lineTo(p);
        }
        if (axes->isWedge()) {
            axes->getCenterPointDC(p);
            mBackground->lineTo(p);
        }
        mBackground->close();
        break;
    }
    default:
        break;
    }
}

// The wall's polygon by its plane; the floor and the side walls reach back by the depth.
void pzBackground::setUpPlaneOutline(const float* plot, float d) {
    const float l = plot[0], t = plot[1], r = plot[2], b = plot[3];
    const float dx = mXDepth, dy = mYDepth;
    float x[4];
    float y[4];
    const auto corners = [&](float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
        x[0] = x0, y[0] = y0, x[1] = x1, y[1] = y1, x[2] = x2, y[2] = y2, x[3] = x3, y[3] = y3;
    };
    switch (mPlaneIndex) {
    case kXYPlaneIndex:
        corners(l + d, b - d, r - d, b - d, r - d, t + d, l + d, t + d);
        break;
    case kXZPlaneIndex:
        corners(l + d, b - d, l + d - dx, b - d + dy, r - d - dx, b - d + dy, r - d, b - d);
        break;
    case kYZPlaneIndex:
        corners(l + d, b - d, l + d, t + d, l + d - dx, t + d + dy, l + d - dx, b - d + dy);
        break;
    case kOppositeXYPlaneIndex:
        corners(l + d - dx, b - d + dy, r - d - dx, b - d + dy, r - d - dx, t + d + dy, l + d - dx, t + d + dy);
        break;
    case kOppositeXZPlaneIndex:
        corners(l + d - dx, t - d + dy, r - d - dx, t - d + dy, r + d, t - d, l - d, t - d);
        break;
    case kOppositeYZPlaneIndex:
        corners(r + d, b - d, r + d, t + d, r + d - dx, t + d + dy, r + d - dx, b - d + dy);
        break;
    default:
        return;
    }
    // The shadow is removed only after the polygon is added. The test that follows depends on the
    // numbering of the planes: XY and XZ must stay below YZ, and the opposite planes above it.
    mBackground->addPolygon(4, x, y, true);
    // Only the back wall and the floor cast a shadow.
    if (mPlaneIndex >= kYZPlaneIndex)
        mBackground->setShadow(nullptr);
}

// A plate of the wall's thickness, drawn as its six faces; only the planes the script can
// address (XY, XZ, YZ) make plates, an opposite plane falls back to its flat outline.
void pzBackground::setUp3DBackground(const pzBaseChart* chart) {
    if (chart == nullptr || !isActive())
        return;
    // The range test needs XY, XZ and YZ to be numbered in a row. It also lets the last branch of
    // the corner code below take YZ for granted.
    if (mPlaneIndex < kXYPlaneIndex || mPlaneIndex > kYZPlaneIndex) {
        setUp2DBackground(chart);
        return;
    }
    const pzAxisManager* axes = chart->getAxisMngRef();
    // The depth info of the axes is preferred to the chart's own. If neither exists the angle is
    // 0, and the XY plate is then shifted straight to the left by its thickness.
    const pzBaseChartDepthInfo* depth = axes != nullptr && axes->getDepthInfo() != nullptr ? axes->getDepthInfo()
                                                                                            : chart->getDepthInfo();
    const float a = depth != nullptr ? depth->getDepthAngle() : 0.0f;
    const float th = mThickness;
    // The offset of the XY plate's second face, along the depth angle. At 45 degrees and thickness
    // 10 both values are about -7.1; as py is subtracted below, that face lies 7.1 to the left and
    // 7.1 lower. The other two planes add the thickness directly, downwards or to the left.
    const float px = -pzMath::cos(a) * th;
    const float py = -pzMath::sin(a) * th;
    if (mPicture != nullptr) {
        // Unlike the flat picture wall, a plate starts from the default path and swaps only the
        // fill, so its faces keep the default frame. This has to happen before the inset is read,
        // which depends on that frame.
        createBackground();
        if (isError())
            return;
        mBackground->setFillPaint(mPicture.get());
        if (isBackgroundError())
            return;
    }
    const float d = frameInset(false);
    mBackground->reset();
    float plot[4];
    chart->getPlotBounds(plot);
    const float l = plot[0], t = plot[1], r = plot[2], b = plot[3];
    const float dx = mXDepth, dy = mYDepth;
    // The corners are written to members, so they remain available after the call; the flat set-up
    // does not touch them.
    float* X = mPlateX;
    float* Y = mPlateY;
    const auto corner = [&](int i, float x, float y) { X[i] = x, Y[i] = y; };
    // The numbering is the same for all three planes, which lets one list of quads serve them all:
    // 0 to 3 run bottom left, bottom right, top right, top left on one face, and 4 to 7 are the
    // matching corners of the opposite face. Corner i and corner i + 4 are joined by an edge.
    if (mPlaneIndex == kXYPlaneIndex) {
        corner(0, l + d + px, b - d - py), corner(1, r - d + px, b - d - py), corner(2, r - d + px, t + d - py);
        corner(3, l + d + px, t + d - py), corner(4, l + d, b - d), corner(5, r - d, b - d);
        corner(6, r - d, t + d), corner(7, l + d, t + d);
    } else if (mPlaneIndex == kXZPlaneIndex) {
        corner(0, l + d, b - d + th), corner(1, r - d, b - d + th), corner(2, r - d, b - d);
        corner(3, l + d, b - d), corner(4, l + d - dx, b - d + th + dy), corner(5, r - d - dx, b - d + th + dy);
        corner(6, r - d - dx, b - d + dy), corner(7, l + d - dx, b - d + dy);
    } else {
        corner(0, l + d - th, b - d), corner(1, l + d, b - d), corner(2, l + d, t + d);
        corner(3, l + d - th, t + d), corner(4, l + d - th - dx, b - d + dy), corner(5, l + d - dx, b - d + dy);
        corner(6, l + d - dx, t + d + dy), corner(7, l + d - th - dx, t + d + dy);
    }
    const auto quad = [&](int i0, int i1, int i2, int i3) {
        const float qx[4] = {X[i0], X[i1], X[i2], X[i3]};
        const float qy[4] = {Y[i0], Y[i1], Y[i2], Y[i3]};
        mBackground->addPolygon(4, qx, qy, true);
    };
    // The shadow falls from the plate's face alone: one more quad under it, then none.
    if (mPlaneIndex != kYZPlaneIndex && mBackground->hasShadow()) {
        if (mPlaneIndex == kXYPlaneIndex)
            quad(0, 1, 2, 3);
        else
            quad(0, 1, 5, 4);
    }
    // Must stand between the shadow quad and the six faces; otherwise each face would cast a
    // shadow of its own onto the others.
    mBackground->setShadow(nullptr);
    // In order: bottom, face 0 to 3, left, right, face 4 to 7, top. Later quads lie over earlier
    // ones, so changing the order changes which faces remain visible.
    quad(0, 1, 5, 4);
    quad(0, 1, 2, 3);
    quad(0, 3, 7, 4);
    quad(1, 2, 6, 5);
    quad(4, 5, 6, 7);
    quad(2, 3, 7, 6);
}

// ---- layer -----------------------------------------------------------------------------

void pzBackground::setUpLayer(pzLayerManager* layerManager) {
    // Without a path there is nothing to draw, and that is not an error.
    if (layerManager == nullptr || mBackground == nullptr)
        return;
    try {
        // The layer carries the plane index and the clip rectangle current at this moment, so the
        // manager's clip must be set before this call.
        pzLayer layer(pzLayer::kChartBackground, mPlaneIndex, layerManager->getCurrentClipRect());
        layer.addPath(*mBackground);
        // A layer in error is not given to the manager; its error is kept here instead.
        if (isLayerError(layer))
            return;
        layerManager->addLayer(layer);
        if (layerManager->isError())
            setError(layerManager->getError());
    } catch (...) {
        setMemoryError(L"setUpLayer", 1);
    }
}

// ---- errors ----------------------------------------------------------------------------

bool pzBackground::isBackgroundError() { return takePartError(*this, mBackground.get()); }

bool pzBackground::isPictureError() { return takePartError(*this, mPicture.get()); }

bool pzBackground::isLayerError(const pzLayer& layer) { return takePartError(*this, &layer); }

// Each nested dump gets one level less and stops at 0, so level 1 writes only this object's own
// values. A negative level does not reach 0 on the way down and so sets no practical limit.
void pzBackground::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzBackground");
    pzLogFile::write("short planeIndex:    ", mPlaneIndex);
    pzLogFile::write("float thickness:     ", mThickness);
    pzLogFile::write("float xDepth,yDepth: ", mXDepth, mYDepth);
    const auto lower = static_cast<std::int16_t>(level - 1);
    if (mBackground != nullptr)
        mBackground->dump(lower, scope.getPath());
    if (mPicture != nullptr)
        mPicture->dump(lower, scope.getPath());
    if (getError() != nullptr)
        getError()->dump(lower, scope.getPath());
}
