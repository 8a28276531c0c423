/*
 * Owns the visual elements of one coordinate plane (major and minor lines and stripes for two
 * directions, and a frame) and turns them into one drawing layer. Script calls come first and
 * create the elements they configure; setUp() then stores the managers, matches the minor elements
 * to the axis scaling and prepares each element; setUpLayer() finally collects the drawing and
 * hands it to the layer manager. The axis queries depend on the manager stored by setUp() and
 * answer neutral values before that. Failures of elements and layers are copied into the grid's
 * own error state, which later steps check before going on.
 */
#include "chart/grid/pzGrid.h"

#include "base/pzLogFile.h"
#include "chart/grid/pzGridAxisQueries.h"
#include "chart/grid/pzGridFrame.h"
#include "chart/grid/pzGridLines.h"
#include "chart/grid/pzGridStripes.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>

namespace q = pzGridAxisQueries;

namespace {
// Values compared with getCoordinateSystem(), whose answer of 0 without an axis manager matches
// neither.
constexpr std::int16_t kCartesian = 1;
constexpr std::int16_t kPolar = 2;
}  // namespace

// Starts with major lines in both directions; the other elements are made on demand. The plane
// index must be set first because the factories pass it to each element.
pzGrid::pzGrid(const pzUserSettings* settings, std::int32_t planeIndex) : mUserSettings(settings) {
    mPlaneIndex = planeIndex;
    createMajorGridLines(kDirection1);
    if (!isError())
        createMajorGridLines(kDirection2);
}

// The element headers are included here, and unique_ptr needs the complete types to delete the
// elements.
pzGrid::~pzGrid() = default;

// The make functions may throw when memory runs out; replace() catches that and leaves the slot
// empty.
std::unique_ptr<pzGridLines> pzGrid::makeGridLines(std::int16_t direction, std::int16_t order) const {
    return std::make_unique<pzGridLines>(mUserSettings, static_cast<std::int16_t>(mPlaneIndex), direction, order);
}

std::unique_ptr<pzGridStripes> pzGrid::makeGridStripes(std::int16_t direction, std::int16_t order) const {
    return std::make_unique<pzGridStripes>(mUserSettings, static_cast<std::int16_t>(mPlaneIndex), direction, order);
}

std::unique_ptr<pzGridFrame> pzGrid::makeGridFrame() const {
    return std::make_unique<pzGridFrame>(mUserSettings, static_cast<std::int16_t>(mPlaneIndex));
}

// Resets the attributes only; existing elements stay, and they keep the plane index they were made
// with.
void pzGrid::setDefaults() {
    mGridShape = kDefaultGridShape;
    mGridLocation = kDefaultGridLocation;
    mPlaneIndex = kDefaultPlaneIndex;
}

// Takes over the shape, location and plane, but not the elements: the grid's own are deleted first
// and none are copied, so it ends up without even the default major lines. If the other grid has
// an error, only that error is taken over.
void pzGrid::set(const pzGrid& other) {
    deleteAllElements();
    if (other.isError()) {
        setError(other.getError());
        return;
    }
    mGridShape = other.mGridShape;
    mGridLocation = other.mGridLocation;
    mPlaneIndex = other.mPlaneIndex;
}

// Element slots: each create replaces the element of its slot; a failure leaves the slot empty.

namespace {

// The old element is freed before the new one is made, so pointers handed out by the getters are
// invalid from then on. The factory runs inside the try block, which is why callers pass a
// callable and not a finished element. An error state inside the new element is not looked at
// here.
template <class Slot, class Make>
void replace(Slot& slot, Make make, pzGrid& grid, const std::wstring& site) {
    slot.reset();
    try {
        slot = make();
    } catch (const std::exception&) {
        grid.setError(pzError::kOutOfMemory, site);
    }
}

}  // namespace

// The direction is also the array index, so it must be checked before the cast. An invalid
// direction does nothing and sets no error; the other create and delete methods for lines and
// stripes behave the same way.
void pzGrid::createMajorGridLines(std::int16_t direction) {
    if (!validDirection(direction))
        return;
    replace(mMajorGridLines[static_cast<std::size_t>(direction)],
            [&] { return makeGridLines(direction, pzGridIds::kMajor); }, *this, at(L"/createMajorGridLines/1"));
}

void pzGrid::createMinorGridLines(std::int16_t direction) {
    if (!validDirection(direction))
        return;
    replace(mMinorGridLines[static_cast<std::size_t>(direction)],
            [&] { return makeGridLines(direction, pzGridIds::kMinor); }, *this, at(L"/createMinorGridLines/1"));
}

void pzGrid::createMajorGridStripes(std::int16_t direction) {
    if (!validDirection(direction))
        return;
    replace(mMajorGridStripes[static_cast<std::size_t>(direction)],
            [&] { return makeGridStripes(direction, pzGridIds::kMajor); }, *this, at(L"/createMajorGridStripes/1"));
}

void pzGrid::createMinorGridStripes(std::int16_t direction) {
    if (!validDirection(direction))
        return;
    replace(mMinorGridStripes[static_cast<std::size_t>(direction)],
            [&] { return makeGridStripes(direction, pzGridIds::kMinor); }, *this, at(L"/createMinorGridStripes/1"));
}

// The frame has a single slot, so there is no direction to check.
void pzGrid::createGridFrame() {
    replace(mGridFrame, [&] { return makeGridFrame(); }, *this, at(L"/createGridFrame/1"));
}

void pzGrid::deleteMajorGridLines(std::int16_t direction) {
    if (validDirection(direction))
        mMajorGridLines[static_cast<std::size_t>(direction)].reset();
}

void pzGrid::deleteMinorGridLines(std::int16_t direction) {
    if (validDirection(direction))
        mMinorGridLines[static_cast<std::size_t>(direction)].reset();
}

void pzGrid::deleteMajorGridStripes(std::int16_t direction) {
    if (validDirection(direction))
        mMajorGridStripes[static_cast<std::size_t>(direction)].reset();
}

void pzGrid::deleteMinorGridStripes(std::int16_t direction) {
    if (validDirection(direction))
        mMinorGridStripes[static_cast<std::size_t>(direction)].reset();
}

void pzGrid::deleteGridFrame() { mGridFrame.reset(); }

// Empties all nine slots, four for each direction and the frame; slots that are already empty do
// no harm.
void pzGrid::deleteAllElements() {
    for (std::int16_t d : {kDirection1, kDirection2}) {
        deleteMajorGridLines(d);
        deleteMinorGridLines(d);
        deleteMajorGridStripes(d);
        deleteMinorGridStripes(d);
    }
    deleteGridFrame();
}

// The getters lend a pointer that the grid still owns. It is null for an invalid direction or an
// empty slot, and it lasts until the slot is replaced or deleted.
pzGridLines* pzGrid::getMajorGridLines(std::int16_t direction) const {
    return validDirection(direction) ? mMajorGridLines[static_cast<std::size_t>(direction)].get() : nullptr;
}

pzGridLines* pzGrid::getMinorGridLines(std::int16_t direction) const {
    return validDirection(direction) ? mMinorGridLines[static_cast<std::size_t>(direction)].get() : nullptr;
}

pzGridStripes* pzGrid::getMajorGridStripes(std::int16_t direction) const {
    return validDirection(direction) ? mMajorGridStripes[static_cast<std::size_t>(direction)].get() : nullptr;
}

pzGridStripes* pzGrid::getMinorGridStripes(std::int16_t direction) const {
    return validDirection(direction) ? mMinorGridStripes[static_cast<std::size_t>(direction)].get() : nullptr;
}

// Copies an element's error into the grid and answers whether there was one. Null counts as no
// error, so assign() can pass on a call that reached no element.
bool pzGrid::isElementError(const pzGridItem* element) {
    if (!element || !element->isError())
        return false;
    setError(element->getError());
    return true;
}

bool pzGrid::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

// Script calls.

void pzGrid::assignGridLocation(pzAssign* call) {
    // The location steers the later steps: kNone makes setUp() delete the elements and
    // setUpLayer() add nothing, and kFront moves the finished layer when the chart has depth.
    mGridLocation = call->getShort(call->getArgumentOffset(), kBack);
}

void pzGrid::assignGridFrame(pzAssign* call) {
    // The frame comes into being with its first script call; later calls change the same frame and
    // keep what was assigned before.
    if (!mGridFrame) {
        createGridFrame();
        if (isError())
            return;
    }
    mGridFrame->assign(call);
    isElementError(mGridFrame.get());
}

// The function index selects the slot and the attribute. A call for minor line colors in direction
// 1, for example, takes mMinorGridLines[1], creates it if empty, runs assignColors() and passes
// any error of the lines on to the grid.
void pzGrid::assign(std::int16_t direction, pzAssign* call) {
    if (!validDirection(direction))
        return;
    const auto d = static_cast<std::size_t>(direction);
    auto linesOf = [&](bool major) -> pzGridLines* {
        // The slot is held by reference, so the return below sees the element just created.
        auto& slot = major ? mMajorGridLines[d] : mMinorGridLines[d];
        if (!slot)
            major ? createMajorGridLines(direction) : createMinorGridLines(direction);
        // An earlier error of the grid also answers null, so no further attributes are assigned
        // after a failure.
        return isError() ? nullptr : slot.get();
    };
    auto stripesOf = [&](bool major) -> pzGridStripes* {
        auto& slot = major ? mMajorGridStripes[d] : mMinorGridStripes[d];
        if (!slot)
            major ? createMajorGridStripes(direction) : createMinorGridStripes(direction);
        return isError() ? nullptr : slot.get();
    };
    // Stays null for an unknown function or a failed creation.
    pzGridItem* element = nullptr;
    switch (call->getFnIndex()) {
    case pzFunction::kMajorGridLineWidths:
    case pzFunction::kMinorGridLineWidths:
        if (auto* lines = linesOf(call->getFnIndex() == pzFunction::kMajorGridLineWidths)) {
            lines->assignWidths(call);
            element = lines;
        }
        break;
    case pzFunction::kMajorGridLineColors:
    case pzFunction::kMinorGridLineColors:
        if (auto* lines = linesOf(call->getFnIndex() == pzFunction::kMajorGridLineColors)) {
            lines->assignColors(call);
            element = lines;
        }
        break;
    case pzFunction::kMajorGridLinePatterns:
    case pzFunction::kMinorGridLinePatterns:
        if (auto* lines = linesOf(call->getFnIndex() == pzFunction::kMajorGridLinePatterns)) {
            lines->assignPatterns(call);
            element = lines;
        }
        break;
    case pzFunction::kMajorGridStripeColors:
    case pzFunction::kMinorGridStripeColors:
        if (auto* stripes = stripesOf(call->getFnIndex() == pzFunction::kMajorGridStripeColors)) {
            stripes->assignColors(call);
            element = stripes;
        }
        break;
    case pzFunction::kMajorGridStripePatterns:
    case pzFunction::kMinorGridStripePatterns:
        if (auto* stripes = stripesOf(call->getFnIndex() == pzFunction::kMajorGridStripePatterns)) {
            stripes->assignPatterns(call);
            element = stripes;
        }
        break;
    default:
        break;
    }
    isElementError(element);
}

// Set-up.

void pzGrid::setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager) {
    // Both managers must be stored before the minor lines are decided, because that decision asks
    // the axis manager through mAxisMng.
    mDataMng = dataManager;
    mAxisMng = axisManager;
    if (mGridLocation == kNone) {
        deleteAllElements();
        return;
    }
    // Runs before the loops below so that newly created minor lines are set up together with the
    // rest.
    createDefaultMinorGridLines();
    if (isError())
        return;
    auto setUpOne = [&](pzGridItem* element) {
        if (element)
            element->setUp(dataManager, axisManager);
    };
    // Lines and stripes are held in arrays of different types, so they need separate loops.
    for (auto* slots : {&mMajorGridLines, &mMinorGridLines})
        for (auto& e : *slots)
            setUpOne(e.get());
    for (auto* slots : {&mMajorGridStripes, &mMinorGridStripes})
        for (auto& e : *slots)
            setUpOne(e.get());
    setUpOne(mGridFrame.get());
}

// Brings the minor elements in line with the axes. A direction without minor scaling loses its
// minor lines and stripes, even those a script assigned; a direction with it gets lines if it has
// none. Other planes than the three known ones are left alone.
void pzGrid::createDefaultMinorGridLines() {
    const std::int32_t plane = mPlaneIndex;
    if (plane != pzGridIds::kXYPlaneIndex && plane != pzGridIds::kXZPlaneIndex && plane != pzGridIds::kYZPlaneIndex)
        return;
    bool flags[2] = {false, false};
    const std::int16_t system = getCoordinateSystem();
    if (system == kPolar) {
        // A single interval has no inner division that a minor line could mark.
        flags[0] = getNumOfRadialMinorIntervals() > 1;
        flags[1] = hasMinorScaling(0);
    } else if (system == kCartesian) {
        // On the xy plane direction 1 follows axis 1 and direction 2 follows axis 0. The other two
        // planes get no minor lines in direction 1; direction 2 follows axis 0 on the xz plane and
        // axis 1 on the yz plane.
        flags[0] = plane == pzGridIds::kXYPlaneIndex && hasMinorScaling(1);
        flags[1] = hasMinorScaling(plane == pzGridIds::kYZPlaneIndex ? 1 : 0);
    }
    for (std::int16_t d : {kDirection1, kDirection2}) {
        if (!flags[d]) {
            deleteMinorGridLines(d);
            deleteMinorGridStripes(d);
        } else if (!getMinorGridLines(d)) {
            createMinorGridLines(d);
            if (isError())
                return;
        }
    }
}

// Visits the existing elements from the bottom of the drawing to the top: stripes first so they do
// not cover the lines, major lines over minor ones, the frame last. A visitor that answers false
// ends the walk.
template <class Visit>
void pzGrid::forEachInDrawingOrder(Visit visit) const {
    const pzGridItem* order[] = {mMajorGridStripes[0].get(), mMajorGridStripes[1].get(), mMinorGridStripes[0].get(),
                                 mMinorGridStripes[1].get(), mMinorGridLines[0].get(),   mMinorGridLines[1].get(),
                                 mMajorGridLines[0].get(),   mMajorGridLines[1].get(),   mGridFrame.get()};
    // The cast lets setUpLayer() change the elements through this const method; they are created
    // as non-const objects, so that is allowed.
    for (const pzGridItem* e : order)
        if (e && !visit(const_cast<pzGridItem*>(e)))
            return;
}

// Draws into a local layer and hands it over only when every element and the layer itself are
// without error, so a failed grid adds nothing to the manager.
void pzGrid::setUpLayer(pzLayerManager* layers) {
    if (mGridLocation == kNone)
        return;
    try {
        pzLayer layer(pzLayer::kGrid, mPlaneIndex, layers->getCurrentClipRect());
        bool failed = false;
        forEachInDrawingOrder([&](pzGridItem* element) {
            element->setUpLayer(layer, mGridShape);
            failed = isElementError(element);
            // Stops at the first failing element, so a later error cannot replace it.
            return !failed;
        });
        if (failed || isLayerError(layer))
            return;
        // The shift has to follow the drawing and precede addLayer(): it moves the finished layer
        // as a whole, and the elements need not know about it.
        if (hasDepth() && mGridLocation == kFront)
            shiftLayer(layer);
        layers->addLayer(layer);
        if (layers->isError())
            setError(layers->getError());
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, at(L"/setUpLayer/1"));
    }
}

// Moves the grid to the opposite side of the chart's depth box. It runs only when hasDepth()
// holds, and so only with an axis manager.
void pzGrid::shiftLayer(pzLayer& layer) const {
    float s[2];
    float e[2];
    switch (mPlaneIndex) {
    case pzGridIds::kXYPlaneIndex:
        layer.translate(-getXDepth(), getYDepth());
        break;
    case pzGridIds::kXZPlaneIndex:
    case pzGridIds::kYZPlaneIndex: {
        // The floor moves along the y axis, the side wall along the x axis.
        const std::int32_t axis = mPlaneIndex == pzGridIds::kXZPlaneIndex ? 1 : 0;
        getAxisStartPointDC(axis, s);
        getAxisEndPointDC(axis, e);
        // The offset is the whole axis as a vector: from (100, 500) to (100, 100) the layer moves
        // by (0, -400).
        layer.translate(e[0] - s[0], e[1] - s[1]);
        break;
    }
    default:
        break;
    }
}

// The xz plane asks axis 0 and the yz plane axis 1; the xy plane and undefined planes are never
// relocated.
bool pzGrid::doRelocateGrid() const {
    if (mPlaneIndex == pzGridIds::kXZPlaneIndex)
        return getDoRelocateAxis(0);
    if (mPlaneIndex == pzGridIds::kYZPlaneIndex)
        return getDoRelocateAxis(1);
    return false;
}

// The order of the axes does not matter: z and x are sorted to x and z and give the xz plane. This
// relies on the axis constants rising from x to z. Two equal axes give the undefined plane.
std::int32_t pzGrid::getPlaneIndex(std::int32_t axis1, std::int32_t axis2) {
    const std::int32_t lo = axis1 < axis2 ? axis1 : axis2;
    const std::int32_t hi = axis1 < axis2 ? axis2 : axis1;
    if (lo == pzGridIds::kXAxisIndex && hi == pzGridIds::kYAxisIndex)
        return pzGridIds::kXYPlaneIndex;
    if (lo == pzGridIds::kXAxisIndex && hi == pzGridIds::kZAxisIndex)
        return pzGridIds::kXZPlaneIndex;
    if (lo == pzGridIds::kYAxisIndex && hi == pzGridIds::kZAxisIndex)
        return pzGridIds::kYZPlaneIndex;
    return pzGridIds::kUndefinedPlaneIndex;
}

// Axis queries.

bool pzGrid::hasDepth() const { return mAxisMng ? q::hasDepth(*mAxisMng) : false; }
float pzGrid::getXDepth() const { return mAxisMng ? q::getXDepth(*mAxisMng) : 0.0f; }
float pzGrid::getYDepth() const { return mAxisMng ? q::getYDepth(*mAxisMng) : 0.0f; }

void pzGrid::getAxisStartPointDC(std::int32_t axis, float* point) const {
    // The point must have room for two floats; zeroing them gives the caller defined values
    // without an axis manager too.
    point[0] = point[1] = 0.0f;
    if (mAxisMng)
        q::getAxisStartPointDC(*mAxisMng, axis, point);
}

void pzGrid::getAxisEndPointDC(std::int32_t axis, float* point) const {
    point[0] = point[1] = 0.0f;
    if (mAxisMng)
        q::getAxisEndPointDC(*mAxisMng, axis, point);
}

std::int16_t pzGrid::getCoordinateSystem() const { return mAxisMng ? q::getCoordinateSystem(*mAxisMng) : 0; }

bool pzGrid::hasMinorScaling(std::int32_t axis) const {
    return mAxisMng ? q::hasMinorScaling(*mAxisMng, axis) : false;
}

std::int32_t pzGrid::getNumOfRadialMinorIntervals() const {
    return mAxisMng ? q::getNumOfRadialMinorIntervals(*mAxisMng, 0) : 0;
}

bool pzGrid::getDoRelocateAxis(std::int32_t axis) const {
    return mAxisMng ? q::doRelocateAxis(*mAxisMng, axis) : false;
}

// The depth is the number of levels still to be written: each nested dump gets one less, and 0
// ends the descent.
void pzGrid::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    // The scope is a named object so that it lasts until the end of the method; its path is passed
    // on to the nested dumps.
    const pzLogDumpScope scope(path, "pzGrid");
    pzLogFile::write("long  planeIndex:   ", mPlaneIndex);
    pzLogFile::write("short gridLocation: ", mGridLocation);
    pzLogFile::write("short gridShape:    ", mGridShape);
    forEachInDrawingOrder([&](pzGridItem* element) {
        element->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
        return true;
    });
    if (getError())
        getError()->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}
