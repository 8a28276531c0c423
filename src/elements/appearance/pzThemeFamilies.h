/*
 * Gives the shared theme templates accessor names suited to markers, lines and fills. Each family
 * pairs a data template, whose look-ups take a theme number, with a theme template that supplies
 * its own index to them. The member look-ups run on into getNumOfElements() and getElement() of
 * the base, while the static getPredefined functions go straight to Traits. The families differ
 * only in their names, so a change to one usually belongs in the other two.
 */
#pragma once

#include "elements/appearance/pzAppearanceTheme.h"

#include <cstdint>

namespace Trelvin {

// The named look-ups of the marker, line and fill themes of all three trees, over the
// shared theme templates. Traits adds to the theme traits: kNumOfBasic, the length of the
// basic theme.

// The one predefined theme (kBasic, 1) of every theme class holds N elements.
template <std::uint32_t N>
struct pzBasicThemeCount {
    static constexpr std::uint32_t kNumOfBasic = N;
    // With N = 12, theme 1 gives 12, while 0, 2 or a negative number gives 0 and no error. The
    // literal 1 must stay equal to kBasic in the theme templates below.
    static std::uint32_t predefinedCount(std::int32_t theme) { return theme == 1 ? N : 0u; }
};

template <class Traits>
class pzMarkerThemeData : public pzAppearanceThemeData<Traits> {
public:
    using Element = typename Traits::Element;
    using pzAppearanceThemeData<Traits>::pzAppearanceThemeData;

    // The base depends on Traits, so without this-> the compiler would not look for
    // getNumOfElements() there.
    std::uint32_t getNumOfMarkers(std::int32_t theme) const { return this->getNumOfElements(theme); }
    Element getMarker(std::int32_t theme, std::uint32_t position) const { return this->getElement(theme, position); }
    static std::uint32_t getPredefinedNumOfMarkers(std::int32_t theme) { return Traits::predefinedCount(theme); }
    // Needs no record, and checks neither theme nor position before Traits sees them.
    static Element getPredefinedMarker(std::int32_t theme, std::uint32_t position)
    {
        return Traits::predefinedElement(theme, position);
    }
};

template <class Traits, class Info, class Data>
class pzMarkerTheme : public pzAppearanceTheme<Traits, Info, Data> {
public:
    using Element = typename Traits::Element;
    static constexpr std::int32_t kBasic = 1;
    // Signed form of the unsigned length, so 12u becomes 12; a length beyond the int32 range would
    // not keep its value.
    static constexpr std::int32_t kNumOfBasicMarkers = static_cast<std::int32_t>(Traits::kNumOfBasic);

    using pzAppearanceTheme<Traits, Info, Data>::pzAppearanceTheme;

    std::uint32_t getNumOfMarkers() const { return this->data().getNumOfMarkers(this->index()); }
    Element getMarker(std::uint32_t position) const { return this->data().getMarker(this->index(), position); }
};

template <class Traits>
class pzLineThemeData : public pzAppearanceThemeData<Traits> {
public:
    using Element = typename Traits::Element;
    using pzAppearanceThemeData<Traits>::pzAppearanceThemeData;

    std::uint32_t getNumOfLines(std::int32_t theme) const { return this->getNumOfElements(theme); }
    Element getLine(std::int32_t theme, std::uint32_t n) const { return this->getElement(theme, n); }
    // With pzBasicThemeCount as the source, an unknown theme counts 0 lines, so a loop up to this
    // count asks for none.
    static std::uint32_t getPredefinedNumOfLines(std::int32_t theme) { return Traits::predefinedCount(theme); }
    static Element getPredefinedLine(std::int32_t theme, std::uint32_t n)
    {
        return Traits::predefinedElement(theme, n);
    }
};

template <class Traits, class Info, class Data>
class pzLineTheme : public pzAppearanceTheme<Traits, Info, Data> {
public:
    using Element = typename Traits::Element;
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kNumOfBasicLines = static_cast<std::int32_t>(Traits::kNumOfBasic);

    using pzAppearanceTheme<Traits, Info, Data>::pzAppearanceTheme;

    std::uint32_t getNumOfLines() const { return this->data().getNumOfLines(this->index()); }
    // Passes n on as it is; a position past the end is a matter for getElement().
    Element getLine(std::uint32_t n) const { return this->data().getLine(this->index(), n); }
};

template <class Traits>
class pzFillThemeData : public pzAppearanceThemeData<Traits> {
public:
    using Element = typename Traits::Element;
    using pzAppearanceThemeData<Traits>::pzAppearanceThemeData;

    std::uint32_t getNumOfFills(std::int32_t theme) const { return this->getNumOfElements(theme); }
    Element getFill(std::int32_t theme, std::uint32_t n) const { return this->getElement(theme, n); }
    static std::uint32_t getPredefinedNumOfFills(std::int32_t theme) { return Traits::predefinedCount(theme); }
    // Does not consult predefinedCount(), so n can lie beyond the basic theme's length when it
    // reaches Traits.
    static Element getPredefinedFill(std::int32_t theme, std::uint32_t n)
    {
        return Traits::predefinedElement(theme, n);
    }
};

template <class Traits, class Info, class Data>
class pzFillTheme : public pzAppearanceTheme<Traits, Info, Data> {
public:
    using Element = typename Traits::Element;
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kNumOfBasicFills = static_cast<std::int32_t>(Traits::kNumOfBasic);

    using pzAppearanceTheme<Traits, Info, Data>::pzAppearanceTheme;

    std::uint32_t getNumOfFills() const { return this->data().getNumOfFills(this->index()); }
    // getFill(n) becomes getFill(index(), n) on the data and then getElement(index, n) in the
    // shared base.
    Element getFill(std::uint32_t n) const { return this->data().getFill(this->index(), n); }
};

} // namespace Trelvin
