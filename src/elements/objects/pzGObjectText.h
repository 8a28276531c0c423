#pragma once

#include "elements/objects/pzGObjectABC.h"
#include "elements/objects/pzText.h"
#include "elements/paints/pzShadow.h"

namespace Trelvin {

class pzSettingsUser;

// An object that draws a text record (with its own shadow) over its paths. The text is drawn
// whenever the bounds meet the update rectangle, whatever the paths' exact shape.
class pzGObjectText : public pzGObjectABC {
public:
    explicit pzGObjectText(const pzSettingsUser& settings);
    pzGObjectText(const pzGObjectText&) = default;
    pzGObjectText& operator=(const pzGObjectText& other);

    std::int32_t getClassID() const override { return pzGObjectConstants::kTypeText; }
    const pzSettingsUser& getSettings() const { return *mSettings; }
    void draw(pzTaskGObjectDraw& task) const override;
    void search(pzTaskGObjectSearch& task) const override;

    const pzText& getText() const { return mText; }
    void setText(const pzText& text) { mText = text; }
    const pzShadow& getTextShadow() const { return mTextShadow; }
    void setTextShadow(const pzShadow& shadow) { mTextShadow = shadow; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzSettingsUser* mSettings;
    pzText mText;
    pzShadow mTextShadow;
};

} // namespace Trelvin
