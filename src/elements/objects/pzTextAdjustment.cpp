/*
 * Holds the settings for fitting text into a maximum width and height, with their defaults,
 * comparison and text form. The three flags take their default values from pzTextConstants.
 */
#include "elements/objects/pzTextAdjustment.h"

#include "base/pzMath.h"
#include "elements/objects/pzTextConstants.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// One character, written as an escape so that it does not depend on the encoding of the source; it
// is a string because mEllipsisCharacter is a pzString.
constexpr wchar_t kHorizontalEllipsis[] = L"\u2026";
} // namespace

// By default neither direction is adjusted, and truncation is set to the end of the text.
pzTextAdjustment::pzTextAdjustment()
    : mWidthAdjustmentFlag(pzTextConstants::kAdjustNone), mHeightAdjustmentFlag(pzTextConstants::kAdjustNone),
      mTextTruncationFlag(pzTextConstants::kTruncateEnd), mEllipsisCharacter(kHorizontalEllipsis)
{
}

// Stores the values as given: a flag outside the pzTextConstants values or a negative maximum is
// not refused.
pzTextAdjustment::pzTextAdjustment(std::int32_t widthFlag, std::int32_t heightFlag, std::int32_t truncationFlag,
                                   double maxWidth, double maxHeight, const pzString& ellipsis)
    : mWidthAdjustmentFlag(widthFlag), mHeightAdjustmentFlag(heightFlag), mTextTruncationFlag(truncationFlag),
      mMaxWidth(maxWidth), mMaxHeight(maxHeight), mEllipsisCharacter(ellipsis)
{
}

void pzTextAdjustment::adjust(const pzString&, pzString&) const {}

void pzTextAdjustment::truncate(const pzString&, pzString&) const {}

// The two maximum sizes are compared through pzMath::isEqual0001 and not with ==, so that helper
// decides which doubles count as equal; flags and ellipsis use ==.
bool pzTextAdjustment::operator==(const pzTextAdjustment& other) const
{
    return mWidthAdjustmentFlag == other.mWidthAdjustmentFlag &&
           mHeightAdjustmentFlag == other.mHeightAdjustmentFlag &&
           mTextTruncationFlag == other.mTextTruncationFlag && pzMath::isEqual0001(mMaxWidth, other.mMaxWidth) &&
           pzMath::isEqual0001(mMaxHeight, other.mMaxHeight) && mEllipsisCharacter == other.mEllipsisCharacter;
}

pzString pzTextAdjustment::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTextAdjustment", [this](pzElementWriter& w) {
        // Without variables the block stays empty: there are no constants to write and no base
        // block to nest.
        if (!w.doVariables())
            return;
        w.variable(L"tSInt   ", L"mWidthAdjustmentFlag ", mWidthAdjustmentFlag);
        w.variable(L"tSInt   ", L"mHeightAdjustmentFlag", mHeightAdjustmentFlag);
        w.variable(L"tSInt   ", L"mTextTruncationFlag  ", mTextTruncationFlag);
        w.variable(L"tReal   ", L"mMaxWidth            ", mMaxWidth);
        w.variable(L"tReal   ", L"mMaxHeight           ", mMaxHeight);
        w.variable(L"pzString", L"mEllipsisCharacter   ", mEllipsisCharacter);
    });
}

} // namespace Trelvin
