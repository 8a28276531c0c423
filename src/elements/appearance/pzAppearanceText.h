#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceSingleInfo.h"
#include "elements/objects/pzText.h"
#include "elements/paints/pzElementKind.h"

#include <cstdint>

namespace Trelvin {

struct pzAppearanceTextTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzAppearanceTextInfo.cpp";
    static constexpr std::int32_t kCount = 1;
};

class pzAppearanceTextInfo : public pzAppearanceSingleInfo<pzAppearanceTextTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

// What a label's text is: one text record.
class pzAppearanceTextData {
public:
    pzAppearanceTextData() = default;
    explicit pzAppearanceTextData(const pzText& text);

    pzText getText(std::int32_t index) const;
    static pzText getPredefinedText(std::int32_t index);

    bool operator==(const pzAppearanceTextData& other) const { return mText == other.mText; }
    bool operator!=(const pzAppearanceTextData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzText mText;
};

// A label's text appearance: the one catalogue entry (the default text) or a user-defined
// one. kBasic is only what the label tables ask for; the index constructor refuses it.
class pzAppearanceText
    : public pzElementKind<pzAppearanceTextTraits, pzElementNoBase, pzAppearanceTextInfo, pzAppearanceTextData> {
public:
    static constexpr std::int32_t kNumOfPredefinedTexts = pzAppearanceTextTraits::kCount;
    static constexpr std::int32_t kBasic = 1;

    explicit pzAppearanceText(std::int32_t index) : pzElementKind(index) {}
    pzAppearanceText(const pzAppearanceTextData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzAppearanceText(const pzAppearanceTextData& data, const pzAppearanceTextInfo& info) : pzElementKind(data, info) {}

    pzText getText() const { return data().getText(index()); }
};

} // namespace Trelvin
