#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceSingleInfo.h"
#include "elements/objects/pzText.h"
#include "elements/paints/pzElementKind.h"

#include <cstdint>

namespace Trelvin {

// The text of a label as each of the three trees keeps it: one text record, one catalogue
// entry (the default text). Traits gives kLayout, kInfoFile, kDataFile and kCount.
template <class Traits>
class pzLabelTextData {
public:
    pzLabelTextData() = default;
    explicit pzLabelTextData(const pzText& text) : mText(text) {}

    pzText getText(std::int32_t index) const
    {
        pzElementIndex::check(index, Traits::kCount, "getText", Traits::kDataFile, __LINE__);
        return index == pzElementIndex::kUserDefined ? mText : getPredefinedText(index);
    }
    static pzText getPredefinedText(std::int32_t) { return pzText(); }

    bool operator==(const pzLabelTextData& other) const { return mText == other.mText; }
    bool operator!=(const pzLabelTextData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kDataFile,
                                  [this](pzElementWriter& w) {
            if (w.doVariables())
                w.nest(mText);
        });
    }

private:
    pzText mText;
};

// A label text element: the catalogue entry 0 or a user-defined one. kBasic is only what
// the label tables would ask for; the index constructor refuses it.
template <class Traits, class Info, class Data>
class pzLabelTextElement : public pzElementKind<Traits, pzElementNoBase, Info, Data> {
    using Kind = pzElementKind<Traits, pzElementNoBase, Info, Data>;

public:
    static constexpr std::int32_t kNumOfPredefinedTexts = Traits::kCount;
    static constexpr std::int32_t kBasic = 1;

    explicit pzLabelTextElement(std::int32_t index) : Kind(index) {}
    pzLabelTextElement(const Data& data, const pzString& name, const pzString& description)
        : Kind(data, name, description)
    {
    }
    pzLabelTextElement(const Data& data, const Info& info) : Kind(data, info) {}

    pzText getText() const { return this->data().getText(this->index()); }
};

} // namespace Trelvin
