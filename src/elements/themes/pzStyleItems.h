#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/themes/pzStyleConstants.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Trelvin {

template <class Items>
class pzStyleSeriesMap;

// The elements of the items of one series: an entry per item index, a default entry under
// kDefaultIndex, and a repeat count n that lets an index without an entry of its own reuse
// the entries 1 .. n in cycles. Traits gives Element, kFile (the block's and the throws'
// file) and defaultElement(). The concrete tables name their get and set operations.
template <class Traits>
class pzStyleItems {
public:
    using Element = typename Traits::Element;

    pzStyleItems() : mNumOfRepeatedItems(0)
    {
        mItems.emplace(pzStyleConstants::kDefaultIndex, Traits::defaultElement());
    }
    pzStyleItems(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
        : mNumOfRepeatedItems(numOfRepeatedItems)
    {
        mItems.emplace(index, element);
    }
    // The entry made by make() right where it is stored. Themes hand out their elements by
    // value; building the entry from that value spares a second deep copy of every element
    // when a table is filled from a theme of many thousands.
    template <class Make>
        requires std::is_invocable_r_v<Element, Make&>
    pzStyleItems(std::int32_t index, Make make, std::uint32_t numOfRepeatedItems)
        : mNumOfRepeatedItems(numOfRepeatedItems)
    {
        struct Made {
            Make& mMake;
            operator Element() const { return mMake(); }
        };
        mItems.emplace(std::piecewise_construct, std::forward_as_tuple(index), std::forward_as_tuple(Made{make}));
    }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kFile, [this](pzElementWriter& w) {
            if (!w.doVariables())
                return;
            w.variable(L"tUInt", L"mNumOfRepeatedItems", mNumOfRepeatedItems);
            for (const auto& [index, element] : mItems)
                w.nest(element);
        });
    }

protected:
    // The entry at index, else at the cyclic index, else the default entry; the throw names
    // the index asked for. At most three searches; the text is built only when throwing.
    const Element& item(std::int32_t index, const char* operation) const
    {
        auto found = mItems.find(index);
        if (found == mItems.end() && mNumOfRepeatedItems != 0) {
            const std::uint32_t cyclic = (static_cast<std::uint32_t>(index) - 1u) % mNumOfRepeatedItems + 1u;
            found = mItems.find(static_cast<std::int32_t>(cyclic));
        }
        if (found == mItems.end())
            found = mItems.find(pzStyleConstants::kDefaultIndex);
        if (found == mItems.end())
            pzElementIndex::throwOutOfRange(operation, Traits::kFile, __LINE__,
                                            pzElementIndex::detail(std::int64_t{index}));
        return found->second;
    }
    // The element is copied before the old entry goes, so an element taken from this very
    // entry may be stored again; a failed copy leaves the table as it was.
    void store(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        Element copy(element);
        auto found = mItems.find(index);
        if (found == mItems.end())
            mItems.emplace(index, copy);
        else
            found->second = copy;
        mNumOfRepeatedItems = numOfRepeatedItems;
    }

private:
    template <class Items>
    friend class pzStyleSeriesMap;

    std::map<std::int32_t, Element> mItems;
    std::uint32_t mNumOfRepeatedItems;
};

// The named operations of the item tables of each tree and value kind.
template <class Traits>
class pzStyleAppearanceItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getAppearance(std::int32_t index) const { return this->item(index, "getAppearance"); }
    void setAppearance(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

template <class Traits>
class pzStyleAnimationItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getAnimation(std::int32_t index) const { return this->item(index, "getAnimation"); }
    void setAnimation(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

template <class Traits>
class pzStyleBehaviorItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getBehavior(std::int32_t index) const { return this->item(index, "getBehavior"); }
    void setBehavior(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

template <class Traits>
class pzStyleLabelOptionsItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getLabelOptions(std::int32_t index) const { return this->item(index, "getLabelOptions"); }
    void setLabelOptions(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

template <class Traits>
class pzStyleShadowItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getShadow(std::int32_t index) const { return this->item(index, "getShadow"); }
    void setShadow(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

template <class Traits>
class pzStyleBarShapeItems : public pzStyleItems<Traits> {
public:
    using Element = typename Traits::Element;
    using pzStyleItems<Traits>::pzStyleItems;
    const Element& getBarShape(std::int32_t index) const { return this->item(index, "getBarShape"); }
    void setBarShape(const Element& element, std::int32_t index, std::uint32_t numOfRepeatedItems)
    {
        this->store(element, index, numOfRepeatedItems);
    }
};

} // namespace Trelvin
