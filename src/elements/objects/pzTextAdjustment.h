#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// How a text is fitted into its box: width and height adjustment codes, where it is cut
// when it does not fit, the limits and the ellipsis that marks a cut. The fitting itself
// is not done yet: adjust and truncate leave their output as it is.
class pzTextAdjustment {
public:
    pzTextAdjustment();
    pzTextAdjustment(std::int32_t widthFlag, std::int32_t heightFlag, std::int32_t truncationFlag, double maxWidth,
                     double maxHeight, const pzString& ellipsis);

    std::int32_t getWidthAdjustmentFlag() const { return mWidthAdjustmentFlag; }
    std::int32_t getHeightAdjustmentFlag() const { return mHeightAdjustmentFlag; }
    std::int32_t getTextTruncationFlag() const { return mTextTruncationFlag; }
    double getMaxWidth() const { return mMaxWidth; }
    double getMaxHeight() const { return mMaxHeight; }
    const pzString& getEllipsisCharacter() const { return mEllipsisCharacter; }

    void setWidthAdjustmentFlag(std::int32_t flag) { mWidthAdjustmentFlag = flag; }
    void setHeightAdjustmentFlag(std::int32_t flag) { mHeightAdjustmentFlag = flag; }
    void setTextTruncationFlag(std::int32_t flag) { mTextTruncationFlag = flag; }
    void setMaxWidth(double width) { mMaxWidth = width; }
    void setMaxHeight(double height) { mMaxHeight = height; }
    void setEllipsisCharacter(const pzString& ellipsis) { mEllipsisCharacter = ellipsis; }

    void adjust(const pzString& input, pzString& output) const;
    void truncate(const pzString& input, pzString& output) const;

    bool operator==(const pzTextAdjustment& other) const;
    bool operator!=(const pzTextAdjustment& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mWidthAdjustmentFlag;
    std::int32_t mHeightAdjustmentFlag;
    std::int32_t mTextTruncationFlag;
    double mMaxWidth = 0.0;
    double mMaxHeight = 0.0;
    pzString mEllipsisCharacter;
};

} // namespace Trelvin
