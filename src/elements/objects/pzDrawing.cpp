/*
 * Builds, copies and prints the drawing, keeping its top view tied to the macro definitions and
 * counter of the same drawing.
 */
#include "elements/objects/pzDrawing.h"

#include "elements/paints/pzElementWriter.h"
#include "settings/pzSettingsUser.h"

namespace Trelvin {

pzString pzSelectionLayer::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzSelectionLayer", [](pzElementWriter&) {});
}

pzDrawing::pzDrawing(const pzSettingsUser& settings)
    : mSettings(&settings), mTopView(nullptr, settings, mMacros, mCounter)
{
}

// The view is built from the members of this copy, not from those of other. That relies on mMacros
// and mCounter being declared before mTopView, since members are initialised in declaration order.
pzDrawing::pzDrawing(const pzDrawing& other)
    : mSettings(other.mSettings), mMacros(other.mMacros), mCounter(other.mCounter),
      mTopView(other.mTopView, mMacros, mCounter), mSelectionLayer(other.mSelectionLayer)
{
}

pzDrawing& pzDrawing::operator=(const pzDrawing& other)
{
    if (this == &other)
        return *this;
    mMacros = other.mMacros;
    mCounter = other.mCounter;
    // The macro definitions and counter were overwritten in place just above, so their addresses
    // are unchanged. mSettings is not assigned: the target keeps its own.
    mTopView = other.mTopView;
    mSelectionLayer = other.mSelectionLayer;
    return *this;
}

pzString pzDrawing::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                              const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzDrawing", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(*mSettings);
        w.nest(mMacros);
        w.nest(mCounter);
        w.nest(mTopView);
        w.nest(mSelectionLayer);
    });
}

} // namespace Trelvin
