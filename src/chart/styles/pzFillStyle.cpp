/*
 * Gives a series or item its fill by passing nearly all work to a pzStylePaint helper that holds
 * the current paint. The helper is created with a reference to this record, so each record makes
 * its own and copies only the paint, never the helper. Constructors create the helper, give it the
 * class name and then fill it from defaults, another style or a script call. An error check closes
 * each of them.
 */
#include "chart/styles/pzFillStyle.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzStylePaint.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzPaintOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

pzFillStyle::pzFillStyle(const pzUserSettings* settings, std::int32_t series)
    : className(kClassName), paint(std::make_unique<pzStylePaint>(*this, true)) {
    paint->setClassName(className);
    setUserSettings(settings);
    // The series index has to be set before the default paint is made, since the default colour
    // depends on the series.
    setSeriesIndex(series);
    createBasicPaint();
    pzAbandonIfError(*this, "pzFillStyle");
}

pzFillStyle::pzFillStyle(const pzFillStyle* other)
    : className(kClassName), paint(std::make_unique<pzStylePaint>(*this, true)) {
    paint->setClassName(className);
    set(other);
    pzAbandonIfError(*this, "pzFillStyle");
}

pzFillStyle::pzFillStyle(pzAssign* call)
    : className(kClassName), paint(std::make_unique<pzStylePaint>(*this, true)) {
    paint->setClassName(className);
    assign(call);
    pzAbandonIfError(*this, "pzFillStyle");
}

// Defined here because the header only forward-declares pzStylePaint, and the unique_ptr needs the
// complete type to delete it.
pzFillStyle::~pzFillStyle() = default;

void pzFillStyle::set(const pzFillStyle* other) {
    if (other == nullptr)
        return createBasicPaint();
    if (other == this)
        return;
    // The series index goes first: if the other style has no paint, setPaint() falls back to the
    // default, which is chosen by series.
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    setPaint(other->getPaint());
}

// The function id picks the reading: a colour for FillStyle, a picture for PictureStyle. A null
// call or any other function leaves the paint as it was.
void pzFillStyle::assign(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t off = call->getArgumentOffset();
    if (call->getFnIndex() == pzFunction::kFillStyle)
        paint->assignColor(call, off);
    else if (call->getFnIndex() == pzFunction::kPictureStyle)
        createTexturePaint(call);
}

void pzFillStyle::setPaint(const pzPaintOLD* source) {
    paint->setPaint(source);
}
const pzPaintOLD* pzFillStyle::getPaint() const {
    return paint->get();
}

bool pzFillStyle::isTransparent() const {
    // A missing paint is not reported as transparent, so callers that need a paint must test
    // getPaint() as well.
    return paint->get() != nullptr && paint->get()->isTransparent();
}

void pzFillStyle::createBasicPaint() {
    paint->createBasicPaint();
}
void pzFillStyle::createBasicPaint(std::int16_t pattern) {
    paint->createBasicPaint(pattern);
}
void pzFillStyle::createBasicPaint(const pzBasicPaint* source) {
    paint->createBasicPaint(source);
}
void pzFillStyle::createBasicPaint(pzAssign* call) {
    paint->createBasicPaint(call);
}
void pzFillStyle::createLinearGradient(const pzLinearGradient* source) {
    paint->createLinearGradient(source);
}
void pzFillStyle::createLinearGradient(pzAssign* call) {
    paint->createLinearGradient(call);
}
void pzFillStyle::createRadialGradient(const pzRadialGradient* source) {
    paint->createRadialGradient(source);
}
void pzFillStyle::createRadialGradient(pzAssign* call) {
    paint->createRadialGradient(call);
}
void pzFillStyle::createTexturePaint(const pzTexturePaintOLD* source) {
    paint->createTexturePaint(source);
}
void pzFillStyle::createTexturePaint(pzAssign* call) {
    paint->createTexturePaint(call);
}
void pzFillStyle::deletePaint() {
    paint->deletePaint();
}

// Passes the paint's error on to this record and answers whether there was one. Without a paint
// the answer is false and the record's own error is untouched.
bool pzFillStyle::isPaintError() {
    const pzPaintOLD* p = paint->get();
    if (p == nullptr || !p->isError())
        return false;
    setError(p->getError());
    return true;
}

void pzFillStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzFillStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    // The helper always exists, but it may hold no paint, for example after deletePaint().
    if (paint->get() != nullptr)
        paint->get()->dump(static_cast<std::int16_t>(depth - 1), newPath);
    pzStyle::dump(depth, newPath);
}
