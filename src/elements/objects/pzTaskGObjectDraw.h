#pragma once

#include "elements/objects/pzRectStack.h"
#include "elements/objects/pzTaskABC.h"

#include <cstdint>

namespace Trelvin {

class pzDeviceABC;

// Draws one variant of a tree of objects on a device, inside the top update rectangle.
// Assignment copies the rectangles and the variant; a task keeps its own device.
class pzTaskGObjectDraw : public pzTaskABC {
public:
    pzTaskGObjectDraw(const pzDeviceABC& device, const pzRect2D& updateRect, std::int32_t variantID);
    pzTaskGObjectDraw(const pzTaskGObjectDraw& other) = default;
    pzTaskGObjectDraw& operator=(const pzTaskGObjectDraw& other);

    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectDraw; }
    const pzDeviceABC& getDeviceRef() const { return *mDevice; }
    std::int32_t getVariantID() const { return mVariantID; }
    const pzRect2D& getUpdateRect() const;
    void addUpdateRect(const pzRect2D& rect);
    void removeUpdateRect() { mUpdateRect.pop(); }
    std::size_t getNumOfUpdateRects() const { return mUpdateRect.rects().size(); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzDeviceABC* mDevice;
    pzRectStack mUpdateRect;
    std::int32_t mVariantID;
};

} // namespace Trelvin
