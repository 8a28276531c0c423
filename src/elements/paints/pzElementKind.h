#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementInfo.h"
#include "elements/paints/pzElementWriter.h"

#include <cstddef>
#include <cstdint>

namespace Trelvin {

// One class constant of a kind as its debug text shows it: the name padded as written.
struct pzElementConstant {
    const wchar_t* name;
    std::int32_t value;
};

// What sets one element kind apart from the next: its class names, the name of its index
// member, the size of its catalogue, the constants it writes and its catalogue texts. Each
// kind defines one of these as Traits::kLayout; the templates below do the rest.
struct pzElementLayout {
    const char* kindFile;                  // heading of the kind's block, and its throws' file
    const char* kindName;                  // the index constructor's operation name
    const char* infoFile;                  // heading of the Info's block
    const wchar_t* indexName;              // the index member in the debug text
    std::int32_t count;                    // catalogue indexes are 0 .. count - 1
    const pzElementConstant* constants;    // written in this order, all "tSInt"
    std::size_t numOfConstants;
    pzString (*predefinedName)(std::int32_t);          // null: every entry has kDefaultName
    pzString (*predefinedDescription)(std::int32_t);   // null: every entry has kDefaultDescription
};

// The Info of a kind: the stored texts for kUserDefined, the catalogue's for a catalogue index.
template <class Traits>
class pzKindInfo : public pzElementInfo {
public:
    using pzElementInfo::pzElementInfo;

    pzString getName(std::int32_t index) const
    {
        pzElementIndex::check(index, layout().count, "getName", layout().infoFile, __LINE__);
        return index == pzElementIndex::kUserDefined ? getStoredName() : getPredefinedName(index);
    }
    pzString getDescription(std::int32_t index) const
    {
        pzElementIndex::check(index, layout().count, "getDescription", layout().infoFile, __LINE__);
        return index == pzElementIndex::kUserDefined ? getStoredDescription() : getPredefinedDescription(index);
    }
    // The catalogue itself, without a range check.
    static pzString getPredefinedName(std::int32_t index)
    {
        return layout().predefinedName ? layout().predefinedName(index) : pzString(kDefaultName);
    }
    static pzString getPredefinedDescription(std::int32_t index)
    {
        return layout().predefinedDescription ? layout().predefinedDescription(index)
                                              : pzString(kDefaultDescription);
    }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return serializeInfo(target, flags, depth, indentLevel, path, layout().infoFile);
    }

private:
    static const pzElementLayout& layout() { return Traits::kLayout; }
};

// The base part of the kinds that have none (dash patterns, themes): equal always, and
// no block of its own in the debug text.
struct pzElementNoBase {
    bool operator==(const pzElementNoBase&) const { return true; }
};

// A kind value: its base part, the index, the Info and the Data, in that order. The index
// is kUserDefined or a catalogue index and nothing else; for a catalogue index the stored
// Info and Data are the defaults and every value is read from the catalogue when asked for.
// No setters: only assignment changes a kind. Concrete kinds add their getters, forwarding
// the stored index to the Data.
template <class Traits, class Base, class Info, class Data>
class pzElementKind : public Base {
public:
    static constexpr std::int32_t kUserDefined = pzElementIndex::kUserDefined;

    pzString getName() const { return mInfo.getName(mIndex); }
    pzString getDescription() const { return mInfo.getDescription(mIndex); }

    bool operator==(const pzElementKind& other) const
    {
        return static_cast<const Base&>(*this) == static_cast<const Base&>(other) && mIndex == other.mIndex &&
               mInfo == other.mInfo && mData == other.mData;
    }
    bool operator!=(const pzElementKind& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kLayout.kindFile,
                                  [this](pzElementWriter& w) {
            const pzElementLayout& l = Traits::kLayout;
            if (w.doConstants())
                for (std::size_t i = 0; i < l.numOfConstants; ++i)
                    w.constant(L"tSInt", l.constants[i].name, l.constants[i].value);
            if (w.doVariables()) {
                w.variable(L"tSInt", l.indexName, mIndex);
                w.nest(mInfo);
                w.nest(mData);
            }
            // The base part's block closes every kind that has one, whatever the flags say.
            if constexpr (requires(const Base& b) { b.serialize(0, 0, 0, 0, pzString()); })
                w.nest(static_cast<const Base&>(*this));
        });
    }

protected:
    explicit pzElementKind(std::int32_t index) : mIndex(checkedIndex(index)) {}
    pzElementKind(const Data& data, const Info& info)
        : mIndex(kUserDefined),
          mInfo(pzElementIndex::storing(Traits::kLayout.kindName, Traits::kLayout.kindFile, __LINE__,
                                        [&info] { return info; })),
          mData(pzElementIndex::storing(Traits::kLayout.kindName, Traits::kLayout.kindFile, __LINE__,
                                        [&data] { return data; }))
    {
    }
    pzElementKind(const Data& data, const pzString& name, const pzString& description)
        : pzElementKind(data, pzElementIndex::storing(Traits::kLayout.kindName, Traits::kLayout.kindFile, __LINE__,
                                                      [&name, &description] { return Info(name, description); }))
    {
    }
    pzElementKind(const pzElementKind&) = default;
    pzElementKind& operator=(const pzElementKind&) = default;
    ~pzElementKind() = default;

    std::int32_t index() const { return mIndex; }
    const Data& data() const { return mData; }

private:
    static std::int32_t checkedIndex(std::int32_t index)
    {
        pzElementIndex::checkPredefined(index, Traits::kLayout.count, Traits::kLayout.kindName,
                                        Traits::kLayout.kindFile, __LINE__);
        return index;
    }

    std::int32_t mIndex;
    Info mInfo;
    Data mData;
};

} // namespace Trelvin
