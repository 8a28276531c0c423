/*
 * Fills, copies and queries a paint made of one owned colour object and a pattern index. The
 * colour is created once by the default constructor, to which the other constructors delegate, and
 * is afterwards changed in place. The set methods and assign begin with setDefaults, so nothing of
 * the earlier colour, pattern, state or error remains. The colour keeps an error record of its
 * own, which assign, setColor and the copying set pass on to the paint.
 */
#include "graphics/pzBasicPaint.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"
#include "script/pzAssignColor.h"
#include "script/pzFunction.h"
#include "values/pzColorOLD.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {
// Calls whose colour argument is not followed by a pattern argument.
constexpr std::int32_t kCallsWithoutPattern[] = {
    pzFunction::kMajorGridLineColors,   pzFunction::kMinorGridLineColors,       pzFunction::kMajorGridStripeColors,
    pzFunction::kMinorGridStripeColors, pzFunction::kLabelStyle,                pzFunction::kAxisLabelStyle,
    pzFunction::kAxisMajorTickLabelStyle, pzFunction::kAxisMinorTickLabelStyle, pzFunction::kLegendStyle,
    pzFunction::kTitleStyle,            pzFunction::kPieChartCenterLabelStyle,  pzFunction::kPieChartInnerLabelStyle,
    pzFunction::kAddText,
};

// True for a call that is not in the list: kAddText gives false, so assign leaves its pattern
// index at kNoPattern.
bool readsPattern(std::int32_t fnIndex)
{
    return std::find(std::begin(kCallsWithoutPattern), std::end(kCallsWithoutPattern), fnIndex) ==
           std::end(kCallsWithoutPattern);
}
} // namespace

pzBasicPaint::pzBasicPaint() : className(kClassName)
{
    // The colour must exist before setDefaults fills it. If it could not be made, the next line
    // abandons the construction.
    createColor();
    pzAbandonIfError(*this, "pzBasicPaint");
    setDefaults();
}

pzBasicPaint::pzBasicPaint(const pzColorOLD* newColor) : pzBasicPaint() { set(newColor); }

pzBasicPaint::pzBasicPaint(std::int16_t red, std::int16_t green, std::int16_t blue) : pzBasicPaint()
{
    set(red, green, blue);
}

pzBasicPaint::pzBasicPaint(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha)
    : pzBasicPaint()
{
    set(red, green, blue, alpha);
}

pzBasicPaint::pzBasicPaint(std::int16_t colorIndex, std::int16_t paletteID) : pzBasicPaint()
{
    set(colorIndex, paletteID);
}

pzBasicPaint::pzBasicPaint(std::int16_t colorIndex, const std::vector<std::int16_t>& components) : pzBasicPaint()
{
    set(colorIndex, components);
}

pzBasicPaint::pzBasicPaint(std::int16_t count, const std::int16_t* components) : pzBasicPaint()
{
    set(count, components);
}

pzBasicPaint::pzBasicPaint(std::int16_t count, const std::int16_t* components, std::int16_t pattern)
    : pzBasicPaint()
{
    set(count, components);
    // Must follow set, whose reset puts the pattern index back to kNoPattern.
    setPatternIndex(pattern);
}

pzBasicPaint::pzBasicPaint(const pzBasicPaint* other) : pzBasicPaint() { set(other); }

pzBasicPaint::pzBasicPaint(pzAssign* call) : pzBasicPaint() { assign(call); }

pzBasicPaint::~pzBasicPaint() = default;

void pzBasicPaint::createColor()
{
    // The exception is turned into an error on the paint, leaving the colour null for the
    // constructor's check to act on.
    try {
        color = std::make_unique<pzColorOLD>();
    } catch (const std::bad_alloc&) {
        color.reset();
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createColor/1");
    }
}

void pzBasicPaint::setDefaults()
{
    pzPaintOLD::setDefaults();
    if (color != nullptr) {
        // The colour's error record is separate from the paint's, so it is cleared too; an old
        // error would otherwise be passed on by the next assign.
        color->resetError();
        color->set(0, 0, 0, pzColorOLD::kOpaque);
    }
    patternIndex = kNoPattern;
}

void pzBasicPaint::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzBasicPaint");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short patternIndex: ", patternIndex);
    // The colour and the base class get one level less, so at level 1 they receive 0, the level at
    // which this method itself writes nothing.
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (color != nullptr)
        color->dump(inner, newPath);
    pzPaintOLD::dump(inner, newPath);
}

bool pzBasicPaint::isTransparent() const
{
    // A one-bit pattern is never transparent, whatever the alpha of its colour. Index 1 lies
    // outside that range and reaches the test below.
    if (hasBWPattern())
        return false;
    return patternIndex == kTransparentPattern || (color != nullptr && color->isTransparent());
}

bool pzBasicPaint::isTranslucent() const
{
    // Index 1 overrides the colour: an opaque red with pattern 1 is transparent, and neither
    // translucent nor opaque.
    return patternIndex != kTransparentPattern && color != nullptr && color->isTranslucent();
}

bool pzBasicPaint::isOpaque() const
{
    return patternIndex != kTransparentPattern && color != nullptr && color->isOpaque();
}

void pzBasicPaint::lighten(float factor)
{
    if (color != nullptr)
        color->lighten(factor);
}

void pzBasicPaint::darken(float factor)
{
    if (color != nullptr)
        color->darken(factor);
}

void pzBasicPaint::assign(pzAssign* call)
{
    // Runs before the null test, so a null call still leaves a plain opaque black paint.
    setDefaults();
    if (call == nullptr || color == nullptr)
        return;
    pzAssignColor(*color, *call);
    // A failed colour ends the reading, and the pattern index keeps the default set above.
    if (color->isError()) {
        setError(color->getError());
        return;
    }
    // The pattern is the argument right after the colour: with the offset at 4 it is read at 5. It
    // is stored without a range check.
    if (readsPattern(call->getFnIndex()))
        patternIndex = call->getShort(call->getArgumentOffset() + 1, kNoPattern);
}

// These getters do not test the colour. They rely on the constructor, which either creates it or
// does not complete.
std::int16_t pzBasicPaint::getRed() const { return color->getRed(); }
std::int16_t pzBasicPaint::getGreen() const { return color->getGreen(); }
std::int16_t pzBasicPaint::getBlue() const { return color->getBlue(); }
std::int16_t pzBasicPaint::getAlpha() const { return color->getAlpha(); }
float pzBasicPaint::getRedFactor() const { return color->getRedFactor(); }
float pzBasicPaint::getGreenFactor() const { return color->getGreenFactor(); }
float pzBasicPaint::getBlueFactor() const { return color->getBlueFactor(); }
float pzBasicPaint::getAlphaFactor() const { return color->getAlphaFactor(); }

// A null source gives the defaults. A source in error passes on its error only, so colour, pattern
// and state stay at their defaults.
void pzBasicPaint::set(const pzBasicPaint* other)
{
    setDefaults();
    if (other == nullptr)
        return;
    setError(other->getError());
    if (isError())
        return;
    setStateFlag(other->getStateFlag());
    if (color != nullptr && other->color != nullptr) {
        color->set(other->color.get());
        if (color->isError()) {
            setError(color->getError());
            return;
        }
    }
    patternIndex = other->patternIndex;
}

// With a null colour the paint ends up opaque black, because setColor then changes nothing after
// the reset.
void pzBasicPaint::set(const pzColorOLD* newColor)
{
    setDefaults();
    setColor(newColor);
}

void pzBasicPaint::set(std::int16_t colorIndex, std::int16_t paletteID)
{
    setDefaults();
    if (color != nullptr)
        color->set(colorIndex, paletteID);
}

void pzBasicPaint::set(std::int16_t colorIndex, const std::vector<std::int16_t>& components)
{
    setDefaults();
    if (color != nullptr)
        color->set(colorIndex, components);
}

void pzBasicPaint::set(std::int16_t red, std::int16_t green, std::int16_t blue)
{
    setDefaults();
    if (color != nullptr)
        color->set(red, green, blue);
}

void pzBasicPaint::set(std::int16_t red, std::int16_t green, std::int16_t blue, std::int16_t alpha)
{
    setDefaults();
    if (color != nullptr)
        color->set(red, green, blue, alpha);
}

void pzBasicPaint::set(std::int16_t count, const std::int16_t* components)
{
    setDefaults();
    if (color != nullptr)
        color->set(count, components);
}

// Replaces the colour without a reset, so state flag and pattern index survive; a null argument is
// ignored.
void pzBasicPaint::setColor(const pzColorOLD* newColor)
{
    if (color == nullptr || newColor == nullptr)
        return;
    color->set(newColor);
    if (color->isError())
        setError(color->getError());
}
