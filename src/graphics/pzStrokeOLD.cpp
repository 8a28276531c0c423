#include "graphics/pzStrokeOLD.h"

#include "graphics/pzBasicStroke.h"
#include "graphics/pzCombinedStroke.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzWaveStroke.h"

pzStrokeOLD::pzStrokeOLD() {}

pzStrokeOLD::~pzStrokeOLD() = default;

std::unique_ptr<pzStrokeOLD> pzStrokeOLD::createCopy(const pzStrokeOLD* stroke)
{
    if (stroke == nullptr)
        return nullptr;
    std::unique_ptr<pzStrokeOLD> copy;
    switch (stroke->getID()) {
    case kCombined:
        copy = pzTryMake<pzCombinedStroke>(static_cast<const pzCombinedStroke*>(stroke));
        break;
    case kWave:
        copy = pzTryMake<pzWaveStroke>(static_cast<const pzWaveStroke*>(stroke));
        break;
    default:
        // Every other kind is copied as the basic kind; something that is not one at all
        // gives a default basic stroke.
        if (const auto* basic = dynamic_cast<const pzBasicStroke*>(stroke))
            copy = pzTryMake<pzBasicStroke>(basic);
        else
            copy = pzTryMake<pzBasicStroke>();
        break;
    }
    return copy;
}
