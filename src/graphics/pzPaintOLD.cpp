/*
 * Copies a paint known only by its base class: the kind code selects the concrete type, and the
 * caller owns the result. A null paint gives a null copy.
 */
#include "graphics/pzPaintOLD.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"

pzPaintOLD::pzPaintOLD() {}

pzPaintOLD::~pzPaintOLD() = default;

std::unique_ptr<pzPaintOLD> pzPaintOLD::createCopy(const pzPaintOLD* paint)
{
    if (paint == nullptr)
        return nullptr;
    std::unique_ptr<pzPaintOLD> copy;
    // The static casts trust getID, so a class may return one of these codes only if it is, or
    // derives from, the type named in that case. A new paint kind with its own data needs its own
    // case.
    switch (paint->getID()) {
    case kLinearGradient:
        copy = pzTryMake<pzLinearGradient>(static_cast<const pzLinearGradient*>(paint));
        break;
    case kRadialGradient:
        copy = pzTryMake<pzRadialGradient>(static_cast<const pzRadialGradient*>(paint));
        break;
    case kTexture:
        copy = pzTryMake<pzTexturePaintOLD>(static_cast<const pzTexturePaintOLD*>(paint));
        break;
    default:
        // Every other kind is copied as the basic kind; something that is not one at all
        // gives a default basic paint.
        if (const auto* basic = dynamic_cast<const pzBasicPaint*>(paint))
            copy = pzTryMake<pzBasicPaint>(basic);
        else
            copy = pzTryMake<pzBasicPaint>();
        break;
    }
    return copy;
}
