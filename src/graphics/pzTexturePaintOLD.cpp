/*
 * Manages the one image a picture paint owns, together with the values that say how a chart stacks
 * it. Every constructor first makes an empty image and goes on only if that worked; later changes
 * either hand new content to that image or replace it. Errors of the image are copied into the
 * paint by isImageError, so callers need to check the paint alone. The stacking values are
 * independent of the image and decide in doStackImage whether copies are to be stacked.
 */
#include "graphics/pzTexturePaintOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzReadExternal.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <iterator>

namespace {
using Trelvin::pzMath;

// A stacked copy shorter than this, or an anchor rectangle narrower and lower than this,
// is too small to stack.
constexpr float kMinStackLength = 0.001f;
// The stack value of a picture style sits two arguments after the picture.
constexpr std::int32_t kStackValueArgument = 2;
} // namespace

pzTexturePaintOLD::pzTexturePaintOLD() : className(kClassName) { createImage(); }

pzTexturePaintOLD::pzTexturePaintOLD(const pzTexturePaintOLD* other) : pzTexturePaintOLD()
{
    // Without an image the copy is skipped, which keeps the out of memory error that createImage
    // recorded.
    if (image != nullptr)
        set(other);
}

pzTexturePaintOLD::pzTexturePaintOLD(const pzImageOLD* newImage) : pzTexturePaintOLD()
{
    if (image != nullptr)
        setImage(newImage);
}

pzTexturePaintOLD::pzTexturePaintOLD(pzAssign* call) : pzTexturePaintOLD()
{
    if (image != nullptr)
        assign(call);
}

pzTexturePaintOLD::~pzTexturePaintOLD() = default;

void pzTexturePaintOLD::resetStacking()
{
    // Zeros switch stacking off: both hasStackValue tests fail and the anchor rectangle counts as
    // empty.
    stackValueUC = 0.0;
    stackValueDC = 0.0f;
    alignment = Trelvin::pzAlignment::kUndefined;
    std::fill(std::begin(anchorBounds), std::end(anchorBounds), 0.0f);
}

void pzTexturePaintOLD::setDefaults()
{
    pzPaintOLD::setDefaults();
    if (image != nullptr)
        image->resetError();
    resetStacking();
}

void pzTexturePaintOLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzTexturePaintOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"double stackValueUC: ", stackValueUC);
    pzLogFile::write(L"float stackValueDC: ", stackValueDC);
    pzLogFile::write(L"short alignment: ", alignment);
    pzLogFile::write(L"float anchorBounds: ", anchorBounds[0], anchorBounds[1], anchorBounds[2], anchorBounds[3]);
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (image != nullptr)
        image->dump(inner, newPath);
    pzPaintOLD::dump(inner, newPath);
}

void pzTexturePaintOLD::lighten(float factor)
{
    if (image != nullptr)
        image->lighten(factor);
}

void pzTexturePaintOLD::darken(float factor)
{
    if (image != nullptr)
        image->darken(factor);
}

void pzTexturePaintOLD::assign(pzAssign* call)
{
    setDefaults();
    if (call == nullptr)
        return;
    // This has to follow setDefaults, which clears stackValueUC. Calls of other functions leave it
    // at 0, and so does a picture style without that argument.
    if (call->getFnIndex() == pzFunction::kPictureStyle)
        stackValueUC = call->getDouble(call->getArgumentOffset() + kStackValueArgument, 0.0);
    createImage(call);
}

// Negative values fail this test as zero does.
bool pzTexturePaintOLD::hasStackValueUC() const { return stackValueUC > pzMath::kEpsilon; }

bool pzTexturePaintOLD::hasStackValueDC() const { return stackValueDC > kMinStackLength; }

bool pzTexturePaintOLD::doStackImage() const
{
    const float width = anchorBounds[2] - anchorBounds[0];
    const float height = anchorBounds[3] - anchorBounds[1];
    // The rectangle is empty only when both sides are too small. Bounds {0, 0, 0, 20} have width 0
    // but height 20, so with stackValueDC 5 the picture is stacked; bounds of all zeros never are.
    const bool empty = width < kMinStackLength && height < kMinStackLength;
    return hasStackValueDC() && !empty;
}

void pzTexturePaintOLD::set(const pzTexturePaintOLD* other)
{
    if (!pzStartCopy(*this, other))
        return;
    setStateFlag(other->getStateFlag());
    setImage(other->image.get());
    // The stacking values are copied only once the image has arrived without error.
    if (isError())
        return;
    stackValueUC = other->stackValueUC;
    stackValueDC = other->stackValueDC;
    alignment = other->alignment;
    std::copy(std::begin(other->anchorBounds), std::end(other->anchorBounds), std::begin(anchorBounds));
}

void pzTexturePaintOLD::setImage(const pzImageOLD* newImage)
{
    // The image can be missing after deleteImage or a failed allocation, so one more attempt is
    // made; if that fails too, createImage has already set the error.
    if (image == nullptr)
        createImage();
    if (image == nullptr)
        return;
    image->set(newImage);
    isImageError();
}

// Takes four floats, the two low edges before the two high ones, as doStackImage subtracts them;
// null keeps the present bounds.
void pzTexturePaintOLD::setAnchorBounds(const float* bounds)
{
    if (bounds != nullptr)
        std::copy(bounds, bounds + 4, std::begin(anchorBounds));
}

void pzTexturePaintOLD::createImage()
{
    // The old image is freed first, so a failed allocation leaves none and the other methods must
    // test for null.
    image.reset();
    image = pzTryMake<pzImageOLD>(getUserSettings());
    if (image == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createImage/1");
}

void pzTexturePaintOLD::createImage(pzAssign* call)
{
    image.reset();
    // The cast selects the image constructor that takes a const call.
    image = pzTryMake<pzImageOLD>(static_cast<const pzAssign*>(call));
    if (image == nullptr) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createImage/1");
        return;
    }
    isImageError();
}

void pzTexturePaintOLD::deleteImage() { image.reset(); }

// Copies an error of the image into the paint. False means only that the image brought no error: a
// missing image also answers false, and the paint may still hold an error of its own.
bool pzTexturePaintOLD::isImageError()
{
    if (image == nullptr || !image->isError())
        return false;
    setError(image->getError());
    return true;
}

bool pzTexturePaintOLD::useResource() const
{
    // The order of the tests matters, since the source is looked at only after hasSource has
    // confirmed it.
    return image != nullptr && image->hasSource() && image->getSource()->getSourceID() == pzExternal::kResource;
}
