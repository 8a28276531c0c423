/*
 * Implements a draw request whose current rectangle is the top of a stack. addUpdateRect makes a
 * new rectangle current and removeUpdateRect brings the previous one back, so the two calls belong
 * in pairs. serialize writes the whole stack and the variant, but not the device.
 */
#include "elements/objects/pzTaskGObjectDraw.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzTaskGObjectDraw";
} // namespace

// Keeps the device's address without owning it, so the device must outlive the task.
pzTaskGObjectDraw::pzTaskGObjectDraw(const pzDeviceABC& device, const pzRect2D& updateRect, std::int32_t variantID)
    : mDevice(&device), mUpdateRect(updateRect), mVariantID(variantID)
{
}

// Leaves mDevice alone, unlike copy construction, which copies that pointer too.
pzTaskGObjectDraw& pzTaskGObjectDraw::operator=(const pzTaskGObjectDraw& other)
{
    mUpdateRect = other.mUpdateRect;
    mVariantID = other.mVariantID;
    return *this;
}

// The reference points into the stack, so adding or removing a rectangle can invalidate it.
const pzRect2D& pzTaskGObjectDraw::getUpdateRect() const { return mUpdateRect.top("getUpdateRect", kSourceFile); }

void pzTaskGObjectDraw::addUpdateRect(const pzRect2D& rect) { mUpdateRect.push(rect, "addUpdateRect", kSourceFile); }

pzString pzTaskGObjectDraw::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (w.doVariables()) {
            w.variable(L"std::vector<pzRect2D>", L"mUpdateRect", mUpdateRect.rects());
            w.variable(L"tSInt", L"mVariantID", mVariantID);
        }
        w.nest(static_cast<const pzTaskABC&>(*this));
    });
}

} // namespace Trelvin
