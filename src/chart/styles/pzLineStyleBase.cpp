/*
 * Owns the stroke, paint and shape of a line and builds them from defaults, from another style or
 * from a script call. The set functions choose a builder by the kind of the source, and the stroke
 * and shape builders pass a factory to pzBuildStylePart; the paint work is forwarded to a
 * pzStylePaint helper tied to this record. Derived classes supply the default stroke, the
 * finishing of a script stroke and the test for a shape argument. Because those hooks are pure
 * virtual here, the parts are built from the derived constructors.
 */
#include "chart/styles/pzLineStyleBase.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePaint.h"
#include "chart/styles/pzStylePart.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzCombinedStroke.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "graphics/pzWaveStroke.h"
#include "script/pzAssign.h"

#include <string>

// The members rely on their declaration order: className is ready before the paint helper, which
// is handed this record and then the name. The helper exists from here on, so paint is not checked
// for null even when it holds no paint.
pzLineStyleBase::pzLineStyleBase(const wchar_t* name, bool seriesColored)
    : className(name), paint(std::make_unique<pzStylePaint>(*this, seriesColored)) {
    paint->setClassName(className);
}

// Defined here because the parts are only declared in the header and must be complete types to be
// deleted.
pzLineStyleBase::~pzLineStyleBase() = default;

void pzLineStyleBase::buildDefaults() {
    createBasicStroke();
    if (isError())
        return;
    createBasicPaint();
    if (isError())
        return;
    createShape();
}

// User settings are not copied. A source without a stroke or shape gives this style the default
// one, not an empty slot.
void pzLineStyleBase::copyFrom(const pzLineStyleBase* source) {
    if (source == nullptr)
        return buildDefaults();
    if (source == this)
        return;
    // Set before the parts, so that any default built below already finds the new series index on
    // the record.
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    setStroke(source->getStroke());
    if (isError())
        return;
    setPaint(source->getPaint());
    if (isError())
        return;
    setShape(source->getShape());
}

// Consumes the arguments in order: shape if the function has one, stroke, then colour. Starting at
// offset 3, a call with a shape is read at 3, 4 and 5, and one without at 3 and 4. The offset is
// left moved on for the caller. Unlike buildDefaults, the steps do not stop at an error in
// between.
void pzLineStyleBase::assign(pzAssign* call) {
    if (call == nullptr)
        return buildDefaults();
    if (readsShape(call)) {
        createShape(call);
        call->moveArgumentOffset(1);
    } else {
        // The shape is rebuilt even when the call has none, so one from an earlier call does not
        // survive.
        createShape();
    }
    createBasicStroke(call);
    call->moveArgumentOffset(1);
    paint->assignColor(call, call->getArgumentOffset());
}

void pzLineStyleBase::setStroke(const pzStrokeOLD* source) {
    if (source == nullptr)
        return createBasicStroke();
    // The casts are unchecked, so getID has to agree with the object's real class.
    switch (source->getID()) {
    case pzStrokeOLD::kBasic:
        return createBasicStroke(static_cast<const pzBasicStroke*>(source));
    case pzStrokeOLD::kWave:
        return createWaveStroke(static_cast<const pzWaveStroke*>(source));
    case pzStrokeOLD::kCombined:
        return createCombinedStroke(static_cast<const pzCombinedStroke*>(source));
    default:
        // An unknown kind leaves no stroke, which makes the line invisible with width 0.
        stroke.reset();
        return;
    }
}

void pzLineStyleBase::setPaint(const pzPaintOLD* source) {
    paint->setPaint(source);
}

void pzLineStyleBase::setShape(const pzLineShape* source) {
    createShape(source);
}

const pzPaintOLD* pzLineStyleBase::getPaint() const {
    return paint->get();
}

// A missing stroke or paint hides the line, but a missing shape does not: it counts as the default
// type.
bool pzLineStyleBase::isVisible() const {
    const pzPaintOLD* p = paint->get();
    return getLineShapeType() != pzLineShape::kNone && stroke != nullptr && stroke->isVisible() &&
           p != nullptr && !p->isTransparent();
}

float pzLineStyleBase::getLineWidth() const {
    return stroke != nullptr ? stroke->getLineWidth() : 0.0f;
}

std::int16_t pzLineStyleBase::getLineShapeType() const {
    return shape != nullptr ? shape->getType() : pzLineShape::kDefaultType;
}

// Changes the held stroke itself, so the width is lost as soon as a stroke builder replaces it.
void pzLineStyleBase::setLineWidth(float width) {
    if (stroke != nullptr)
        stroke->setLineWidth(width);
}

void pzLineStyleBase::createBasicStroke() {
    // The stroke comes from the derived class, so this must not run before its constructor body.
    pzBuildStylePart(*this, stroke, className + L"/createBasicStroke/1",
                     [this] { return makeDefaultStroke(); });
}

void pzLineStyleBase::createBasicStroke(const pzBasicStroke* source) {
    if (source == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createBasicStroke/2",
                     [source] { return std::make_unique<pzBasicStroke>(source); });
}

void pzLineStyleBase::createBasicStroke(pzAssign* call) {
    if (call == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createBasicStroke/3", [this, call] {
        auto made = std::make_unique<pzBasicStroke>(call);
        // Done inside the factory, so the derived class adjusts the stroke before it becomes this
        // style's own.
        finishScriptStroke(*made);
        return made;
    });
}

// Without a source the result is a basic stroke, not a wave one, so callers should not assume the
// kind from the builder they used.
void pzLineStyleBase::createWaveStroke(const pzWaveStroke* source) {
    if (source == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createWaveStroke/1",
                     [source] { return std::make_unique<pzWaveStroke>(source); });
}

void pzLineStyleBase::createWaveStroke(pzAssign* call) {
    if (call == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createWaveStroke/2",
                     [call] { return std::make_unique<pzWaveStroke>(call); });
}

void pzLineStyleBase::createCombinedStroke(const pzCombinedStroke* source) {
    if (source == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createCombinedStroke/1",
                     [source] { return std::make_unique<pzCombinedStroke>(source); });
}

// Not reached from assign, which reads a basic stroke; a combined one has to be asked for
// directly.
void pzLineStyleBase::createCombinedStroke(pzAssign* call) {
    if (call == nullptr)
        return createBasicStroke();
    pzBuildStylePart(*this, stroke, className + L"/createCombinedStroke/2",
                     [call] { return std::make_unique<pzCombinedStroke>(call); });
}

// This and the paint builders below leave the choice of defaults and the handling of null to the
// helper, which also owns the result.
void pzLineStyleBase::createBasicPaint() {
    paint->createBasicPaint();
}
void pzLineStyleBase::createBasicPaint(std::int16_t pattern) {
    paint->createBasicPaint(pattern);
}
void pzLineStyleBase::createBasicPaint(const pzBasicPaint* source) {
    paint->createBasicPaint(source);
}
void pzLineStyleBase::createBasicPaint(pzAssign* call) {
    paint->createBasicPaint(call);
}
void pzLineStyleBase::createLinearGradient(const pzLinearGradient* source) {
    paint->createLinearGradient(source);
}
void pzLineStyleBase::createLinearGradient(pzAssign* call) {
    paint->createLinearGradient(call);
}
void pzLineStyleBase::createRadialGradient(const pzRadialGradient* source) {
    paint->createRadialGradient(source);
}
void pzLineStyleBase::createRadialGradient(pzAssign* call) {
    paint->createRadialGradient(call);
}
void pzLineStyleBase::createTexturePaint(const pzTexturePaintOLD* source) {
    paint->createTexturePaint(source);
}
void pzLineStyleBase::createTexturePaint(pzAssign* call) {
    paint->createTexturePaint(call);
}

void pzLineStyleBase::createShape() {
    pzBuildStylePart(*this, shape, className + L"/createShape/1",
                     [] { return std::make_unique<pzLineShape>(pzLineShape::kPoly); });
}

void pzLineStyleBase::createShape(const pzLineShape* source) {
    if (source == nullptr)
        return createShape();
    pzBuildStylePart(*this, shape, className + L"/createShape/2",
                     [source] { return std::make_unique<pzLineShape>(source); });
}

// Reads at the call's current offset and does not move it; assign steps past the shape argument
// itself.
void pzLineStyleBase::createShape(pzAssign* call) {
    if (call == nullptr)
        return createShape();
    pzBuildStylePart(*this, shape, className + L"/createShape/3",
                     [call] { return std::make_unique<pzLineShape>(call); });
}

// Afterwards getStroke returns null and isVisible is false until a stroke is built again.
void pzLineStyleBase::deleteStroke() {
    stroke.reset();
}
// Empties the helper but keeps it, so a new paint can be created later.
void pzLineStyleBase::deletePaint() {
    paint->deletePaint();
}
void pzLineStyleBase::deleteShape() {
    shape.reset();
}

void pzLineStyleBase::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    // Narrows the name character by character, which holds for plain ASCII class names.
    const std::wstring newPath =
        pzLogFile::getNewPath(path, std::string(className.begin(), className.end()).c_str());
    pzLogFile::writeClassHeader(newPath, L"");
    const auto inner = static_cast<std::int16_t>(depth - 1);
    if (stroke != nullptr)
        stroke->dump(inner, newPath);
    if (paint->get() != nullptr)
        paint->get()->dump(inner, newPath);
    if (shape != nullptr)
        shape->dump(inner, newPath);
    // The base part is the same object, so it gets the full depth, while the parts above are one
    // level down.
    pzStyle::dump(depth, newPath);
}
