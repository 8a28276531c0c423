#pragma once

#include "base/pzString.h"
#include "elements/objects/pzTextAdjustment.h"
#include "elements/objects/pzTextLayout.h"
#include "elements/objects/pzTextStyles.h"

#include <cstdint>

namespace Trelvin {

// The text value of the element model: the characters with their style runs, layout and
// fitting settings. The second text and the flag travel with copies but are not compared.
class pzText {
public:
    pzText() = default;
    pzText(const pzString& text, const pzTextStyles& styles, const pzTextLayout& layout,
           const pzTextAdjustment& adjustment);

    const pzString& getText() const { return mText; }
    const pzTextStyles& getStyles() const { return mStyles; }
    const pzTextLayout& getLayout() const { return mLayout; }
    const pzTextAdjustment& getAdjustment() const { return mAdjustment; }
    const pzString& getSecondText() const { return mSecondText; }
    bool getFlag() const { return mFlag; }
    void setText(const pzString& text) { mText = text; }
    void setSecondText(const pzString& text) { mSecondText = text; }
    void setFlag(bool flag) { mFlag = flag; }

    bool operator==(const pzText& other) const;
    bool operator!=(const pzText& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzString mText;
    pzTextStyles mStyles;
    pzTextLayout mLayout;
    pzTextAdjustment mAdjustment;
    pzString mSecondText;
    bool mFlag = true;
};

} // namespace Trelvin
