/*
 * Keeps a stroke's line settings as plain fields and its dash in a separate owned object, which
 * exists only once something has asked for a dash. The other constructors delegate to the default
 * one and then pass their arguments to a setter, a set() overload or assign(). The set() overloads
 * that take values begin with setDefaults(), which drops the old dash, so the dash has to be
 * applied last. Errors raised in the dash object are copied up to the stroke, and the constructors
 * that can make a dash check for them at the end and throw.
 */
#include "graphics/pzBasicStroke.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzDashStyle.h"
#include "script/pzAssign.h"

#include <algorithm>

namespace {
using Trelvin::pzMath;

// Caps and joins share this test because both are numbered 1 to 3.
bool isKnownCapOrJoin(std::int16_t v) { return v >= 1 && v <= 3; }
// getDashPattern() returns a reference, so the answer for a solid stroke must be an object that
// outlives the call.
const std::vector<float> kNoSegments;
} // namespace

pzBasicStroke::pzBasicStroke() : className(kClassName) { pzAbandonIfError(*this, "pzBasicStroke"); }

// The delegated constructor has finished by the time the final check runs, so a throw there still
// runs the destructor and frees a dash style already made.
pzBasicStroke::pzBasicStroke(const pzBasicStroke* other) : pzBasicStroke()
{
    set(other);
    pzAbandonIfError(*this, "pzBasicStroke");
}

pzBasicStroke::pzBasicStroke(float width) : pzBasicStroke() { setLineWidth(width); }

pzBasicStroke::pzBasicStroke(float width, std::int16_t cap, std::int16_t join) : pzBasicStroke()
{
    set(width, cap, join);
}

// The second argument is a dash preset, not a cap; a cap can only be given together with a join.
pzBasicStroke::pzBasicStroke(float width, std::int16_t dashPreset) : pzBasicStroke()
{
    set(width, dashPreset);
    pzAbandonIfError(*this, "pzBasicStroke");
}

pzBasicStroke::pzBasicStroke(float width, std::int16_t cap, std::int16_t join, std::int16_t dashPreset)
    : pzBasicStroke()
{
    set(width, cap, join, dashPreset);
    pzAbandonIfError(*this, "pzBasicStroke");
}

pzBasicStroke::pzBasicStroke(float width, std::int16_t count, const float* segments, float offset) : pzBasicStroke()
{
    set(width, count, segments, offset);
    pzAbandonIfError(*this, "pzBasicStroke");
}

pzBasicStroke::pzBasicStroke(float width, std::int16_t cap, std::int16_t join, std::int16_t count,
                             const float* segments, float offset)
    : pzBasicStroke()
{
    set(width, cap, join, count, segments, offset);
    pzAbandonIfError(*this, "pzBasicStroke");
}

pzBasicStroke::pzBasicStroke(pzAssign* call) : pzBasicStroke()
{
    assign(call);
    pzAbandonIfError(*this, "pzBasicStroke");
}

// Defined here, where pzDashStyle is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
pzBasicStroke::~pzBasicStroke() = default;

void pzBasicStroke::setDefaults()
{
    pzStrokeOLD::setDefaults();
    lineWidth = kDefaultLineWidth;
    lineCap = kDefaultLineCap;
    lineJoin = kDefaultLineJoin;
    miterLimit = kDefaultMiterLimit;
    // Without this, a stroke set again with only a width would keep the dash of its former use.
    deleteDashStyle();
}

void pzBasicStroke::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzBasicStroke");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float lineWidth,miterLimit: ", lineWidth, miterLimit);
    pzLogFile::write(L"short lineCap,lineJoin: ", lineCap, lineJoin);
    // Nested parts get one level less: a dump at level 3 passes 2 to the dash and to the base
    // class.
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (dashStyle != nullptr)
        dashStyle->dump(inner, newPath);
    pzStrokeOLD::dump(inner, newPath);
}

// A stroke of width 0 is not drawn as a hairline; it counts as invisible, whatever its dash.
bool pzBasicStroke::isVisible() const { return lineWidth > pzMath::kEpsilon; }

void pzBasicStroke::setLineWidth(float width) { lineWidth = std::clamp(width, 0.0f, kMaxLineWidth); }

void pzBasicStroke::setLineCap(std::int16_t cap) { lineCap = isKnownCapOrJoin(cap) ? cap : kCapSquare; }

void pzBasicStroke::setLineJoin(std::int16_t join) { lineJoin = isKnownCapOrJoin(join) ? join : kJoinMiter; }

void pzBasicStroke::setMiterLimit(float limit) { miterLimit = std::clamp(limit, 0.0f, kMaxMiterLimit); }

void pzBasicStroke::assign(pzAssign* call)
{
    // Comes before the null test, so that a null call leaves a defined state: default width, cap,
    // join and miter limit, and no dash.
    setDefaults();
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    if (n >= 1)
        lineWidth = call->getNthFloat(at, 0);   // the parser checked the range
    // One item is a width alone. From two items on, the same call is handed to the dash style,
    // which reads its part from it.
    if (n >= 2)
        createDashStyle(call);
}

void pzBasicStroke::set(const pzBasicStroke* other)
{
    // A null source has already reset this stroke, a copy from itself changes nothing, and a
    // source in error passes on only its error; in these cases no field below may be touched.
    if (!pzStartCopy(*this, other))
        return;
    setStateFlag(other->getStateFlag());
    lineWidth = other->lineWidth;
    lineCap = other->lineCap;
    lineJoin = other->lineJoin;
    miterLimit = other->miterLimit;
    // A solid source gives null here, which removes a dash this stroke had before.
    setDashStyle(other->dashStyle.get());
}

void pzBasicStroke::set(float width)
{
    setDefaults();
    setLineWidth(width);
}

void pzBasicStroke::set(float width, std::int16_t cap, std::int16_t join)
{
    setDefaults();
    setLineWidth(width);
    setLineCap(cap);
    setLineJoin(join);
}

void pzBasicStroke::set(float width, std::int16_t dashPreset)
{
    setDefaults();
    setLineWidth(width);
    setDashStyle(dashPreset);
}

void pzBasicStroke::set(float width, std::int16_t cap, std::int16_t join, std::int16_t dashPreset)
{
    set(width, cap, join);
    // Must follow the set() above, whose setDefaults() would delete the dash again.
    setDashStyle(dashPreset);
}

void pzBasicStroke::set(float width, std::int16_t count, const float* segments, float offset)
{
    setDefaults();
    setLineWidth(width);
    setDashStyle(count, segments, offset);
}

void pzBasicStroke::set(float width, std::int16_t cap, std::int16_t join, std::int16_t count, const float* segments,
                        float offset)
{
    set(width, cap, join);
    setDashStyle(count, segments, offset);
}

std::int16_t pzBasicStroke::getNumOfDashSegments() const
{
    return dashStyle != nullptr ? dashStyle->getNumOfSegments() : std::int16_t{0};
}

float pzBasicStroke::getNthDashSegment(std::int16_t n) const
{
    return dashStyle != nullptr ? dashStyle->getNthSegment(n) : 0.0f;
}

void pzBasicStroke::getDashPattern(float* out) const
{
    // Without a dash, out is left unwritten, so the caller must not read it unless it filled it
    // beforehand or checked hasDashStyle().
    if (dashStyle != nullptr)
        dashStyle->getPattern(out);
}

float pzBasicStroke::getDashOffset() const { return dashStyle != nullptr ? dashStyle->getOffset() : 0.0f; }

const std::vector<float>& pzBasicStroke::getDashPattern() const
{
    return dashStyle != nullptr ? dashStyle->getPattern() : kNoSegments;
}

// Reuses the present dash object or makes a default one. False means that creation failed and
// createDashStyle() has already recorded the error, so callers just return.
bool pzBasicStroke::ensureDashStyle()
{
    if (dashStyle == nullptr)
        createDashStyle();
    return dashStyle != nullptr;
}

// Copies an error up from the dash, because callers and pzAbandonIfError() ask the stroke, not its
// dash. A dash without error leaves the stroke's own error state alone.
void pzBasicStroke::takeDashError()
{
    if (dashStyle != nullptr && dashStyle->isError())
        setError(dashStyle->getError());
}

void pzBasicStroke::setDashStyle(const pzDashStyle* dash)
{
    if (dash == nullptr) {
        deleteDashStyle();
        return;
    }
    if (!ensureDashStyle())
        return;
    dashStyle->set(dash);
    takeDashError();
}

void pzBasicStroke::setDashStyle(std::int16_t preset)
{
    if (!ensureDashStyle())
        return;
    dashStyle->set(preset);
    takeDashError();
}

void pzBasicStroke::setDashStyle(std::int16_t count, const float* segments)
{
    if (!ensureDashStyle())
        return;
    dashStyle->set(count, segments);
    takeDashError();
}

void pzBasicStroke::setDashStyle(std::int16_t count, const float* segments, float offset)
{
    if (!ensureDashStyle())
        return;
    dashStyle->set(count, segments, offset);
    takeDashError();
}

// On a solid stroke this creates a default dash style to hold the offset, so hasDashStyle() turns
// true even though no pattern was given.
void pzBasicStroke::setDashOffset(float offset)
{
    if (ensureDashStyle())
        dashStyle->setOffset(offset);
}

void pzBasicStroke::setDashPattern(std::int16_t count, const float* segments)
{
    if (!ensureDashStyle())
        return;
    dashStyle->setPattern(count, segments);
    takeDashError();
}

void pzBasicStroke::createDashStyle()
{
    // The old dash goes first, so after a failure the stroke is solid and in error rather than
    // still carrying an outdated dash.
    dashStyle.reset();
    dashStyle = pzTryMake<pzDashStyle>();
    // pzTryMake() turns any exception into null, so every failure to build is recorded as
    // kOutOfMemory; the number at the end of the location tells the two overloads apart.
    if (dashStyle == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createDashStyle/1");
}

void pzBasicStroke::createDashStyle(pzAssign* call)
{
    dashStyle.reset();
    dashStyle = pzTryMake<pzDashStyle>(call);
    if (dashStyle == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createDashStyle/2");
}

void pzBasicStroke::deleteDashStyle() { dashStyle.reset(); }
