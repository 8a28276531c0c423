/*
 * Owns a list of drawables and keeps a separate drawing order of indices into it. New shapes enter
 * through append, which extends both lists together; draw walks the order from back to front,
 * getSpecs from front to back, and geometry changes go straight through the stored list.
 * Reordering touches only the indices, so a shape keeps its number until one before it is deleted.
 * The add methods record failures as the layer's error, while the constructors throw. The stored
 * bounds change only on calculateBounds, a reset or a copy.
 */
#include "layers/pzLayer.h"

#include "layers/pzLayerRects.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "errors/pzErrorConstants.h"
#include "graphics/pzClip2D.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzGObjectOLD.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineArray2DOLD.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelArray.h"
#include "text/pzLabelOLD.h"
#include "text/pzPolygon2D.h"
#include "text/pzQuad2D.h"
#include "text/pzSymbolArray.h"
#include "text/pzSymbolBatch.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

std::wstring at(const wchar_t* suffix) { return std::wstring(pzLayer::kClassName) + suffix; }

// A copy of a drawable given only by its base, made by the copy constructor of its class;
// none for the kinds a layer does not keep (auxiliary lines, images, symbol arrays and the
// other symbol kinds, containers).
std::unique_ptr<pzGObjectOLD> copyByKind(const pzGObjectOLD& object) {
    // The casts rely on getID naming the object's real class, so a new kind needs a case with the
    // matching type.
    switch (object.getID()) {
    case pzGObjectOLD::kClip2D: return std::make_unique<pzClip2D>(static_cast<const pzClip2D*>(&object));
    case pzGObjectOLD::kLine2D: return std::make_unique<pzLine2DOLD>(static_cast<const pzLine2DOLD*>(&object));
    case pzGObjectOLD::kLineArray2D:
        return std::make_unique<pzLineArray2DOLD>(static_cast<const pzLineArray2DOLD*>(&object));
    case pzGObjectOLD::kQuad2D: return std::make_unique<pzQuad2D>(static_cast<const pzQuad2D*>(&object));
    case pzGObjectOLD::kPolygon2D: return std::make_unique<pzPolygon2D>(static_cast<const pzPolygon2D*>(&object));
    case pzGObjectOLD::kPath2D: return std::make_unique<pzPath2DOLD>(static_cast<const pzPath2DOLD*>(&object));
    case pzGObjectOLD::kText: return std::make_unique<pzTextOLD>(static_cast<const pzTextOLD*>(&object));
    case pzGObjectOLD::kLabel: return std::make_unique<pzLabelOLD>(static_cast<const pzLabelOLD*>(&object));
    case pzGObjectOLD::kLabelArray:
        return std::make_unique<pzLabelArray>(static_cast<const pzLabelArray*>(&object));
    case pzGObjectOLD::kBasicSymbol:
        return std::make_unique<pzBasicSymbol>(static_cast<const pzBasicSymbol*>(&object));
    case pzGObjectOLD::kPathBatch: return std::make_unique<pzPathBatch>(static_cast<const pzPathBatch&>(object));
    case pzGObjectOLD::kSymbolBatch:
        return std::make_unique<pzSymbolBatch>(static_cast<const pzSymbolBatch&>(object));
    default: return nullptr;
    }
}

} // namespace

// Chooses the drawable's class from the script function's index and leaves reading the arguments
// to that class's constructor. Several functions share a class, for example a line and an arrow.
std::unique_ptr<pzGObjectOLD> pzLayer::makeShape(pzAssign* call) {
    switch (call->getFnIndex()) {
    case pzFunction::kAddText: return std::make_unique<pzTextOLD>(call);
    case pzFunction::kAddLine:
    case pzFunction::kAddArrow: return std::make_unique<pzLine2DOLD>(call);
    case pzFunction::kAddSymbol: return std::make_unique<pzBasicSymbol>(call);
    case pzFunction::kAddFrame:
    case pzFunction::kAddRect:
    case pzFunction::kAddPicture: return std::make_unique<pzQuad2D>(call);
    case pzFunction::kAddPolyline:
    case pzFunction::kAddPolygon: return std::make_unique<pzPolygon2D>(call);
    case pzFunction::kAddClipRect:
    case pzFunction::kAddClipRoundRect:
    case pzFunction::kAddClipOval:
    case pzFunction::kAddClipSlice:
    case pzFunction::kAddClipPolygon:
    case pzFunction::kAddClipSmoothPolygon:
    case pzFunction::kAddClipPath:
    case pzFunction::kAddClipReset: return std::make_unique<pzClip2D>(call);
    // Any function without a case of its own becomes a path, so a function that needs another
    // class must be listed above.
    default: return std::make_unique<pzPath2DOLD>(call);
    }
}

pzLayer::pzLayer(std::int32_t typeID, const float* clipRect) : pzLayer(typeID, -1, clipRect) {}

pzLayer::pzLayer(std::int32_t typeID, std::int32_t subTypeID, const float* clipRect) {
    // No field has been filled from the arguments yet, so an error here stems from the error base
    // itself and construction is given up.
    if (isError())
        throw std::bad_alloc();
    initFields(typeID, subTypeID, clipRect);
}

// The error base is built fresh instead of copied; the other layer's error arrives through set.
pzLayer::pzLayer(const pzLayer& other) : pzErrorOwner() {
    if (isError())
        throw std::bad_alloc();
    initFields(-1, -1, nullptr);
    set(other);
    // A constructor has no result to answer with, so both an error taken over from the other layer
    // and a failed shape copy end in an exception.
    if (isError())
        throw std::runtime_error("pzLayer: copy failed");
}

// Takes over the shapes without copying them. Being noexcept, it lets a std::vector of layers move
// its elements when it grows instead of copying every shape.
pzLayer::pzLayer(pzLayer&& other) noexcept
    : mIsVisible(other.mIsVisible),
      mIsLocked(other.mIsLocked),
      mObjectIndex(other.mObjectIndex),
      mTypeID(other.mTypeID),
      mSubTypeID(other.mSubTypeID),
      mBounds(other.mBounds),
      mClipRect(other.mClipRect),
      mUseFractionalMetricsFlag(other.mUseFractionalMetricsFlag),
      mDrawingOrder(std::move(other.mDrawingOrder)),
      mShapes(std::move(other.mShapes)) {
    adoptErrorState(other);
    // Moved-from vectors are only said to be valid: leave the other plainly empty.
    other.mShapes.clear();
    other.mDrawingOrder = pzDrawingOrder();
}

pzLayer::~pzLayer() = default;

// Resets the plain fields but not the shapes or their order, which setDefaults has to delete
// first. clipRect is either null, for no limit, or points to four floats.
void pzLayer::initFields(std::int32_t typeID, std::int32_t subTypeID, const float* clipRect) {
    mIsVisible = true;
    mIsLocked = false;
    mObjectIndex = pzGObjectOLD::kUndefined;
    mTypeID = typeID;
    mSubTypeID = subTypeID;
    pzLayerRects::setEmpty(mBounds.data());
    if (clipRect)
        std::copy(clipRect, clipRect + 4, mClipRect.begin());
    else
        pzLayerRects::setUnbounded(mClipRect.data());
    mUseFractionalMetricsFlag = kUndefined;
}

void pzLayer::getClipRect(float* out) const { std::copy(mClipRect.begin(), mClipRect.end(), out); }

// Reads four floats without a null check; resetClipRect is the way to lift the limit.
void pzLayer::setClipRect(const float* rect) { std::copy(rect, rect + 4, mClipRect.begin()); }

void pzLayer::resetClipRect() { pzLayerRects::setUnbounded(mClipRect.data()); }

// A layer counts as empty if it has no shapes or only batches with nothing in them. A single text,
// line or other shape makes it non-empty, whatever that shape holds.
bool pzLayer::isEmpty() const {
    return std::all_of(mShapes.begin(), mShapes.end(), [](const std::unique_ptr<pzGObjectOLD>& shape) {
        switch (shape->getID()) {
        case pzGObjectOLD::kPathBatch: return static_cast<const pzPathBatch&>(*shape).isEmpty();
        case pzGObjectOLD::kSymbolBatch: return static_cast<const pzSymbolBatch&>(*shape).isEmpty();
        default: return false;
        }
    });
}

// n is the position in storage, not in the drawing order: after bringShapeToFront(0) the same
// shape is still number 0. The layer keeps ownership, so the pointer ends with the shape.
const pzGObjectOLD* pzLayer::getNthShape(std::int32_t n) const {
    if (n < 0 || n >= getNumOfShapes())
        return nullptr;
    return mShapes[static_cast<std::size_t>(n)].get();
}

// Drawing --------------------------------------------------------------------------------

void pzLayer::draw(pzDevice_OLD* device) {
    // A hidden layer returns before it touches the device, so the device's clip stays as it was.
    if (!mIsVisible)
        return;
    device->setClipRect(mClipRect.data());
    // The walks count the drawing order's entries, which may be fewer than the shapes
    // after a removal; they never read past its end.
    for (const std::int32_t index : mDrawingOrder.entries()) {
        if (index < 0 || index >= getNumOfShapes())
            continue;
        mShapes[static_cast<std::size_t>(index)]->draw(device);
        // The first shape in error ends the walk; the shapes above it are not drawn and the layer
        // carries the error.
        if (isShapeError(index))
            return;
    }
}

// Copies the shape's error to the layer, so that callers need to ask only the layer. An index out
// of range counts as no error.
bool pzLayer::isShapeError(std::int32_t index) {
    const pzGObjectOLD* shape = getNthShape(index);
    if (!shape || !shape->isError())
        return false;
    setError(shape->getError());
    return true;
}

// Walks the order backwards, so where shapes overlap the one drawn last is asked first. The first
// shape to answer true ends the search.
bool pzLayer::getSpecs(pzObjectSpecs* specs) const {
    const auto& order = mDrawingOrder.entries();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (*it < 0 || *it >= getNumOfShapes())
            continue;
        if (mShapes[static_cast<std::size_t>(*it)]->getSpecs(specs))
            return true;
    }
    return false;
}

// Geometry, handed on to every shape -------------------------------------------------------

template <class Change>
void pzLayer::forEachShape(Change change) {
    // Runs in storage order, since a geometry change to one shape does not depend on which is
    // drawn first. The stored bounds are not refreshed, so calculateBounds has to follow where
    // they matter.
    for (auto& shape : mShapes)
        change(*shape);
}

void pzLayer::transform(const pzTransform2DOLD* t) {
    forEachShape([t](pzGObjectOLD& o) { o.transform(t); });
}

void pzLayer::translate(float dx, float dy) {
    forEachShape([dx, dy](pzGObjectOLD& o) { o.translate(dx, dy); });
}

void pzLayer::translate(float d, bool isHorizontal) {
    forEachShape([d, isHorizontal](pzGObjectOLD& o) { o.translate(d, isHorizontal); });
}

void pzLayer::rotate(float angle, float cx, float cy) {
    forEachShape([angle, cx, cy](pzGObjectOLD& o) { o.rotate(angle, cx, cy); });
}

void pzLayer::rotate(float angle) {
    forEachShape([angle](pzGObjectOLD& o) { o.rotate(angle); });
}

void pzLayer::flip(std::int16_t kind, float cx, float cy) {
    forEachShape([kind, cx, cy](pzGObjectOLD& o) { o.flip(kind, cx, cy); });
}

void pzLayer::flip(std::int16_t kind) {
    forEachShape([kind](pzGObjectOLD& o) { o.flip(kind); });
}

// Rebuilds the bounds from nothing, growing them in place by each shape's box. A layer without
// shapes ends with the empty rectangle, and shapes added or moved later do not count until the
// next call.
void pzLayer::calculateBounds() {
    pzLayerRects::setEmpty(mBounds.data());
    for (const auto& shape : mShapes) {
        float box[4];
        shape->getBounds(box);
        pzRect::unionRect(mBounds.data(), box, mBounds.data());
    }
}

// Copying -----------------------------------------------------------------------------------

void pzLayer::setDefaults() {
    // The shapes go first because initFields leaves them alone. Afterwards the layer has type and
    // subtype -1 and no clip limit.
    deleteAllShapes();
    initFields(-1, -1, nullptr);
}

void pzLayer::set(const pzLayer& other) {
    // Without this check setDefaults would delete the very shapes that are to be copied.
    if (&other == this)
        return;
    setDefaults();
    // An error in the other layer is taken over in place of its content: this layer then stays at
    // its defaults, without shapes.
    setError(other.getError());
    if (isError())
        return;
    mIsVisible = other.mIsVisible;
    mIsLocked = other.mIsLocked;
    mObjectIndex = other.mObjectIndex;
    mTypeID = other.mTypeID;
    mSubTypeID = other.mSubTypeID;
    mBounds = other.mBounds;
    mClipRect = other.mClipRect;
    mUseFractionalMetricsFlag = other.mUseFractionalMetricsFlag;
    try {
        // The copies gather in a local list, so an exception halfway through frees them and leaves
        // the layer with no shapes instead of some. The fields set above keep their new values.
        std::vector<std::unique_ptr<pzGObjectOLD>> shapes;
        shapes.reserve(other.mShapes.size());
        for (const auto& shape : other.mShapes)
            shapes.push_back(copyByKind(*shape));
        mShapes = std::move(shapes);
        // The order can be copied as it is, because it holds indices and the copies stand at the
        // same positions as their originals.
        mDrawingOrder.assign(other.mDrawingOrder);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/set/1"));
    }
}

// Adding --------------------------------------------------------------------------------------

void pzLayer::append(std::unique_ptr<pzGObjectOLD> shape) {
    // Room is made in both lists before either one changes, so running out of memory cannot leave
    // an index without its shape. The order names the new shape by its own length: with three
    // entries it adds 3, the position the shape takes in storage.
    pzReserveOneMore(mShapes);
    mDrawingOrder.reserveOneMore();
    mDrawingOrder.append();
    mShapes.push_back(std::move(shape));
}

// Answers the last stored shape only if it is also drawn last and is of the wanted kind. With
// three shapes in the order 0, 2, 1 the front one is 1, not 2, so the answer is null.
pzGObjectOLD* pzLayer::topShapeOfKind(std::int32_t kind) {
    const auto& order = mDrawingOrder.entries();
    if (mShapes.empty() || order.empty() || order.back() != getNumOfShapes() - 1)
        return nullptr;
    pzGObjectOLD* top = mShapes.back().get();
    return top->getID() == kind ? top : nullptr;
}

template <class Batch>
Batch& pzLayer::topBatch(std::int32_t kind, const pzUserSettings* settings) {
    // Reusing only the front batch keeps new content above everything already in the layer. The
    // settings matter just for a new batch; a reused one keeps its own.
    if (pzGObjectOLD* top = topShapeOfKind(kind))
        return static_cast<Batch&>(*top);
    auto batch = std::make_unique<Batch>(settings);
    // Taken before the move: the batch itself stays where it is on the heap and only its ownership
    // passes to the layer.
    Batch& added = *batch;
    append(std::move(batch));
    return added;
}

// Unlike the add methods, this lets an exception from creating the batch reach the caller. The
// reference holds as long as the batch stays in the layer.
pzPathBatch& pzLayer::getPathBatch(const pzUserSettings* settings) {
    return topBatch<pzPathBatch>(pzGObjectOLD::kPathBatch, settings);
}

pzSymbolBatch& pzLayer::getSymbolBatch(const pzUserSettings* settings) {
    return topBatch<pzSymbolBatch>(pzGObjectOLD::kSymbolBatch, settings);
}

void pzLayer::addShape(const pzGObjectOLD* object) {
    if (!object)
        return;
    try {
        // A kind without a copy is passed over and sets no error.
        auto copy = copyByKind(*object);
        if (copy)
            append(std::move(copy));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addShape/1"));
    }
}

void pzLayer::addShape(pzAssign* call) {
    try {
        auto shape = makeShape(call);
        // The plain pointer is needed because shape is empty after the move. A shape that failed
        // to build is stored all the same, and its error is passed on to the layer.
        const pzGObjectOLD* stored = shape.get();
        append(std::move(shape));
        if (stored->isError())
            setError(stored->getError());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/add/2"));
    }
}

// Prefers the shape's own error, which tells more. A shape can report an error without having an
// error object, and then out of memory is set with the given location.
void pzLayer::refuse(const pzErrorOwner& shape, const wchar_t* location) {
    if (const pzError* error = shape.getError())
        setError(error);
    else
        setError(pzError::kOutOfMemory, at(location));
}

// The shared path of the typed add methods. An object in error is refused before make runs, so no
// copy of it is made; make runs inside the try, so a failed copy and a failed append end in the
// same error.
template <class Object, class Make>
void pzLayer::addChecked(const Object& object, const wchar_t* location, Make make) {
    if (object.isError()) {
        refuse(object, location);
        return;
    }
    try {
        append(make());
    } catch (...) {
        setError(pzError::kOutOfMemory, at(location));
    }
}

void pzLayer::addLine(const pzLine2DOLD& line) {
    addChecked(line, L"/addLine/1", [&] { return std::make_unique<pzLine2DOLD>(&line); });
}

void pzLayer::addLineArray(const pzLineArray2DOLD& lines) {
    addChecked(lines, L"/addLineArray/1", [&] { return std::make_unique<pzLineArray2DOLD>(&lines); });
}

// A quad is kept as a closed path through its corners with its stroke, paints and shadow.
void pzLayer::addQuad(const pzQuad2D& quad) {
    addChecked(quad, L"/addQuad/1", [&] {
        // Stroke, paints and shadow are set one by one because the path starts from the quad's
        // settings alone. Four points are enough, as close draws the side from the fourth corner
        // back to the first.
        auto path = std::make_unique<pzPath2DOLD>(quad.getUserSettings());
        path->setBorderStroke(quad.getBorderStroke());
        path->setBorderPaint(quad.getBorderPaint());
        path->setFillPaint(quad.getFillPaint());
        path->setShadow(quad.getShadow());
        path->moveTo(quad.getX1(), quad.getY1());
        path->lineTo(quad.getX2(), quad.getY2());
        path->lineTo(quad.getX3(), quad.getY3());
        path->lineTo(quad.getX4(), quad.getY4());
        path->close();
        return path;
    });
}

void pzLayer::addPath(const pzPath2DOLD& path) {
    addChecked(path, L"/addPath/1", [&] { return std::make_unique<pzPath2DOLD>(&path); });
}

// Takes the path over without a copy. A path in error is not stored and is destroyed along with
// the argument; null is ignored without an error.
void pzLayer::addPath(std::unique_ptr<pzPath2DOLD> path) {
    if (!path)
        return;
    if (path->isError()) {
        refuse(*path, L"/addPath/1");
        return;
    }
    try {
        append(std::move(path));
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/addPath/1"));
    }
}

void pzLayer::addSymbol(const pzBasicSymbol& symbol) {
    addChecked(symbol, L"/addBasicSymbol/1", [&] { return std::make_unique<pzBasicSymbol>(&symbol); });
}

void pzLayer::addSymbolArray(const pzSymbolArray& symbols) {
    addChecked(symbols, L"/addSymbolArray/1", [&] { return std::make_unique<pzSymbolArray>(&symbols); });
}

void pzLayer::addText(const pzTextOLD& text) {
    addChecked(text, L"/addText/1", [&] { return std::make_unique<pzTextOLD>(&text); });
}

void pzLayer::addLabel(const pzLabelOLD& label) {
    addChecked(label, L"/addLabel/1", [&] { return std::make_unique<pzLabelOLD>(&label); });
}

void pzLayer::addLabelArray(const pzLabelArray& labels) {
    addChecked(labels, L"/addLabelArray/1", [&] { return std::make_unique<pzLabelArray>(&labels); });
}

// Removing and reordering ----------------------------------------------------------------------

void pzLayer::deleteAllShapes() {
    // Both lists are emptied together, as append numbers the next shape by the length of the
    // order.
    mShapes.clear();
    mDrawingOrder.clear();
}

// Removes the shape itself too, so the drawing order keeps one entry per shape.
void pzLayer::deleteNthShape(std::int32_t n) {
    // The order of the tests matters: the shape is erased only once its entry is gone. Remove
    // lowers the higher entries just as erase moves the later shapes down. With shapes A, B, C in
    // the order 2, 0, 1, deleting 0 leaves B, C in the order 1, 0, so C is still drawn before B.
    if (n >= 0 && n < getNumOfShapes() && mDrawingOrder.remove(n))
        mShapes.erase(mShapes.begin() + n);
}

// Here and in the next three methods n is the shape's storage index, not its place in the order.
// An unknown index changes nothing.
void pzLayer::bringShapeToFront(std::int32_t n) { mDrawingOrder.bringToFront(n); }
void pzLayer::sendShapeToBack(std::int32_t n) { mDrawingOrder.sendToBack(n); }
void pzLayer::bringShapeForward(std::int32_t n) { mDrawingOrder.bringForward(n); }
void pzLayer::sendShapeBackward(std::int32_t n) { mDrawingOrder.sendBackward(n); }

// Debug dump ------------------------------------------------------------------------------------

void pzLayer::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzLayer");
    pzLogFile::write("bool  isVisible:   ", mIsVisible);
    pzLogFile::write("bool  isLocked:    ", mIsLocked);
    pzLogFile::write("long  typeID:      ", mTypeID);
    pzLogFile::write("long  subTypeID:   ", mSubTypeID);
    pzLogFile::write("float clipRect[4]: ", mClipRect[0], mClipRect[1], mClipRect[2], mClipRect[3]);
    pzLogFile::write("vector<long> drawingIndices: ", mDrawingOrder.entries());
    pzLogFile::write("Num of shapes: ", getNumOfShapes());
    // Shapes are listed in storage order with one level less, so at depth 1 they receive 0; the
    // drawing indices above tell how they are stacked.
    for (const auto& shape : mShapes)
        shape->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}
