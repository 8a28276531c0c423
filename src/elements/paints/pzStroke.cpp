#include "elements/paints/pzStroke.h"

#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeWave.h"

namespace Trelvin {

namespace {
using Holder = pzElementHolder<pzStrokeABC, pzStrokeBasic, pzStrokeWave, pzStrokeMarker, pzStrokeText>;
} // namespace

pzStroke::pzStroke() = default;
pzStroke::pzStroke(const pzStrokeBasic& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeWave& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeMarker& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeText& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStroke& other) { copyStroke(other.mStroke.get()); }
pzStroke::~pzStroke() = default;

pzStroke& pzStroke::operator=(const pzStroke& other)
{
    if (this != &other)
        copyStroke(other.mStroke.get());
    return *this;
}

void pzStroke::deleteStroke() { mStroke.reset(); }

void pzStroke::copyStroke(const pzStrokeABC* source)
{
    mStroke = Holder::copy(source, "copyStroke", __FILE__, __LINE__);
}

std::int32_t pzStroke::getClassID() const { return mStroke ? mStroke->getClassID() : pzStrokeConstants::kUndefined; }

bool pzStroke::hasStroke() const { return mStroke && mStroke->hasStroke(); }

bool pzStroke::operator==(const pzStroke& other) const { return Holder::equal(mStroke.get(), other.mStroke.get()); }

pzString pzStroke::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        if (mStroke)
            w.nest(static_cast<const pzStrokeABC&>(*mStroke));
        else
            w.text(L"mStroke: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
