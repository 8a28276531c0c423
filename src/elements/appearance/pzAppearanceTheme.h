/*
 * Provides the generic theme: an ordered list of elements with a name and description, either
 * predefined or user-defined. The theme value keeps an index, and its Info and Data receive that
 * index on each query because neither stores it. For kUserDefined they answer from what they hold;
 * for a predefined index the answer comes from defaults or from Traits, and the stored parts stay
 * at their default state. Queries check the index before using it, and serialization writes the
 * index, then Info, then Data.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementInfo.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzElementWriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Trelvin {

// What sets one theme class apart: its names, its files, its catalogue and the element it
// holds. Predefined themes count from 1 so that kBasic is 1 in every theme class. Each
// theme defines Traits with these members:
//   using Element;  static const char* kThemeFile, kThemeName, kInfoFile, kDataFile;
//   static constexpr std::int32_t kNumOfPredefinedThemes;
//   static const pzElementConstant kConstants[]; static const std::size_t kNumOfConstants;
//   static std::uint32_t predefinedCount(std::int32_t theme);
//   static Element predefinedElement(std::int32_t theme, std::uint32_t position);
//   static const char* kCountName, kElementName (the operations' names).
namespace pzAppearanceThemeIndex {
// Both ends are inclusive and counting starts at 1: with a count of 1, index 1 passes while 0 and
// 2 do not.
inline bool isPredefined(std::int32_t index, std::int32_t count) { return index >= 1 && index <= count; }
inline void check(std::int32_t index, std::int32_t count, const char* operation, const char* file, std::uint32_t line)
{
    // kUserDefined is let through whatever the count is. With a count of 1, index 2 throws and its
    // value becomes the error detail.
    if (index != pzElementIndex::kUserDefined && !isPredefined(index, count))
        pzElementIndex::throwOutOfRange(operation, file, line, pzElementIndex::detail(std::int64_t{index}));
}
} // namespace pzAppearanceThemeIndex

// Name and description of a theme. The stored texts matter only for a user-defined theme, so the
// caller has to pass the theme index to get the right ones.
template <class Traits>
class pzAppearanceThemeInfo : public pzElementInfo {
public:
    using pzElementInfo::pzElementInfo;

    pzString getName(std::int32_t theme) const
    {
        // Runs before the choice below, which would otherwise give an unknown index the predefined
        // name.
        pzAppearanceThemeIndex::check(theme, Traits::kNumOfPredefinedThemes, "getName", Traits::kInfoFile, __LINE__);
        return theme == pzElementIndex::kUserDefined ? getStoredName() : getPredefinedName(theme);
    }
    pzString getDescription(std::int32_t theme) const
    {
        pzAppearanceThemeIndex::check(theme, Traits::kNumOfPredefinedThemes, "getDescription", Traits::kInfoFile,
                                      __LINE__);
        return theme == pzElementIndex::kUserDefined ? getStoredDescription() : getPredefinedDescription(theme);
    }
    // The index is ignored: all predefined themes of a class share the same default name, and no
    // object is needed to ask for it.
    static pzString getPredefinedName(std::int32_t) { return pzString(kDefaultName); }
    static pzString getPredefinedDescription(std::int32_t) { return pzString(kDefaultDescription); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        // Adds only the file name from Traits; the output itself is left to the shared
        // serializeInfo.
        return serializeInfo(target, flags, depth, indentLevel, path, Traits::kInfoFile);
    }
};

// The ordered elements of a user-defined theme; a predefined theme answers its catalogue.
template <class Traits>
class pzAppearanceThemeData {
public:
    using Element = typename Traits::Element;

    // Leaves the list empty, which is the state a predefined theme keeps, since its elements come
    // from Traits.
    pzAppearanceThemeData() = default;
    // Explicit, so a plain vector does not silently turn into theme data. The vector is copied,
    // and later changes to the caller's list do not reach the theme.
    explicit pzAppearanceThemeData(const std::vector<Element>& elements)
        : mElements(pzElementIndex::storing(Traits::kThemeName, Traits::kDataFile, __LINE__,
                                            [&elements] { return elements; }))
    {
    }

    std::uint32_t getNumOfElements(std::int32_t theme) const
    {
        pzAppearanceThemeIndex::check(theme, Traits::kNumOfPredefinedThemes, Traits::kCountName, Traits::kDataFile,
                                      __LINE__);
        // The stored list is not consulted for a predefined theme, so its emptiness there does not
        // mean a count of zero.
        return theme == pzElementIndex::kUserDefined ? static_cast<std::uint32_t>(mElements.size())
                                                     : Traits::predefinedCount(theme);
    }
    // Positions past the end wrap round to the start; an empty list has no element and
    // throws its length and the position asked for ("0 5"), or the position alone where
    // Traits::kEmptyNamesPositionOnly says so.
    Element getElement(std::int32_t theme, std::uint32_t position) const
    {
        pzAppearanceThemeIndex::check(theme, Traits::kNumOfPredefinedThemes, Traits::kElementName,
                                      Traits::kDataFile, __LINE__);
        // The position is handed on as it came; dealing with one past the end is up to
        // predefinedElement.
        if (theme != pzElementIndex::kUserDefined)
            return Traits::predefinedElement(theme, position);
        // Traits without this member get no emptiness test at all, and an empty list is then left
        // to copyWrapped.
        if constexpr (requires { Traits::kEmptyNamesPositionOnly; })
            if (mElements.empty())
                pzElementIndex::throwOutOfRange(Traits::kElementName, Traits::kDataFile, __LINE__,
                                                pzElementIndex::detail(std::int64_t{position}));
        // With three elements, position 5 wraps to 5 % 3 = 2, the third one. The result is a copy,
        // so changing it leaves the theme as it was.
        return pzElementIndex::copyWrapped(mElements, position, Traits::kElementName, Traits::kDataFile, __LINE__);
    }

    // Order and length count as well as content: the same elements in another order make different
    // data.
    bool operator==(const pzAppearanceThemeData& other) const { return mElements == other.mElements; }
    bool operator!=(const pzAppearanceThemeData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kDataFile,
                                  [this](pzElementWriter& w) {
            // Elements are nested in list order with no count written. The Data of a predefined
            // theme is empty and therefore adds none; its index has to identify it.
            if (w.doVariables())
                for (const Element& element : mElements)
                    w.nest(element);
        });
    }

private:
    // Used only under kUserDefined; the index itself lives in pzAppearanceTheme.
    std::vector<Element> mElements;
};

// A theme value: its index, its Info and its Data, in that order. Only assignment changes it.
template <class Traits, class Info, class Data>
class pzAppearanceTheme {
public:
    using Element = typename Traits::Element;
    static constexpr std::int32_t kUserDefined = pzElementIndex::kUserDefined;
    static constexpr std::int32_t kNumOfPredefinedThemes = Traits::kNumOfPredefinedThemes;

    // Creates a predefined theme and leaves Info and Data at their defaults. Unlike check, it
    // makes no exception for kUserDefined, because a user-defined theme needs the content the
    // other constructors take.
    explicit pzAppearanceTheme(std::int32_t theme) : mThemeIndex(theme)
    {
        if (!pzAppearanceThemeIndex::isPredefined(theme, kNumOfPredefinedThemes))
            pzElementIndex::throwOutOfRange(Traits::kThemeName, Traits::kThemeFile, __LINE__,
                                            pzElementIndex::detail(std::int64_t{theme}));
    }
    // First link of a delegation chain: the vector becomes Data here, the texts become Info in the
    // next constructor, and the last one stores both.
    pzAppearanceTheme(const std::vector<Element>& elements, const pzString& name, const pzString& description)
        : pzAppearanceTheme(Data(elements), name, description)
    {
    }
    pzAppearanceTheme(const Data& data, const pzString& name, const pzString& description)
        : pzAppearanceTheme(data, pzElementIndex::storing(Traits::kThemeName, Traits::kThemeFile, __LINE__,
                                                          [&] { return Info(name, description); }))
    {
    }
    // The other user-defined constructors end here, so this is the one place that sets
    // kUserDefined. Both arguments are copied into the theme.
    pzAppearanceTheme(const Data& data, const Info& info)
        : mThemeIndex(kUserDefined),
          mInfo(pzElementIndex::storing(Traits::kThemeName, Traits::kThemeFile, __LINE__, [&] { return info; })),
          mData(pzElementIndex::storing(Traits::kThemeName, Traits::kThemeFile, __LINE__, [&] { return data; }))
    {
    }

    // The index decides whether mInfo answers with its stored text or with the default one.
    pzString getName() const { return mInfo.getName(mThemeIndex); }
    pzString getDescription() const { return mInfo.getDescription(mThemeIndex); }

    bool operator==(const pzAppearanceTheme& other) const
    {
        // The index is compared first, so themes with different indexes are told apart without
        // walking their element lists.
        return mThemeIndex == other.mThemeIndex && mInfo == other.mInfo && mData == other.mData;
    }
    bool operator!=(const pzAppearanceTheme& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kThemeFile,
                                  [this](pzElementWriter& w) {
            // Constants and variables are switched separately: either group can be written without
            // the other, and constants come first when both are.
            if (w.doConstants())
                for (std::size_t i = 0; i < Traits::kNumOfConstants; ++i)
                    w.constant(L"tSInt", Traits::kConstants[i].name, Traits::kConstants[i].value);
            if (!w.doVariables())
                return;
            w.variable(L"tSInt", L"mThemeIndex", mThemeIndex);
            // Info is nested before Data; swapping the two would change the order of the output.
            w.nest(mInfo);
            w.nest(mData);
        });
    }

protected:
    // The members are private, so derived themes read them here and pass index() along when they
    // query data().
    std::int32_t index() const { return mThemeIndex; }
    const Data& data() const { return mData; }

private:
    std::int32_t mThemeIndex;
    Info mInfo;
    Data mData;
};

} // namespace Trelvin
