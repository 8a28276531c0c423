#pragma once

#include "base/pzFont.h"
#include "elements/paints/pzPaint.h"

#include <cstdint>
#include <map>

namespace Trelvin {

class pzString;

// One style run of a text: font, size, style bits and a paint per use (fill, border,
// background). A new run fills with black.
class pzTextStyleRun {
public:
    pzTextStyleRun();

    const pzFont& getFont() const { return mFont; }
    double getSize() const { return mSize; }
    std::uint32_t getStyle() const { return mStyle; }
    const std::map<std::int32_t, pzPaint>& getPaints() const { return mPaints; }
    void setSize(double size) { mSize = size; }
    void setStyle(std::uint32_t style) { mStyle = style; }
    void setPaint(std::int32_t use, const pzPaint& paint);

    bool operator==(const pzTextStyleRun& other) const;
    bool operator!=(const pzTextStyleRun& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzFont mFont;
    double mSize = 0.0;
    std::uint32_t mStyle = 0;
    std::map<std::int32_t, pzPaint> mPaints;
};

} // namespace Trelvin
