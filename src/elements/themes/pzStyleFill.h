/*
 * Ties fills to pzStyleThemed: the traits name an item table and a theme type for each of
 * appearance, animation and behavior, and two static templates read a theme's fills by count and
 * position.
 */
#pragma once

#include "elements/appearance/pzAnimationFillTheme.h"
#include "elements/appearance/pzAppearanceFillTheme.h"
#include "elements/appearance/pzBehaviorFillTheme.h"
#include "elements/themes/pzStyleFillAnimation.h"
#include "elements/themes/pzStyleFillAppearance.h"
#include "elements/themes/pzStyleFillBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleFillTraits {
    using AppearanceItems = pzStyleFillAppearance;
    using AnimationItems = pzStyleFillAnimation;
    using BehaviorItems = pzStyleFillBehavior;
    using AppearanceTheme = pzAppearanceFillTheme;
    using AnimationTheme = pzAnimationFillTheme;
    using BehaviorTheme = pzBehaviorFillTheme;
    static constexpr const char* kFile = "pzStyleFill";
    // One template serves all three theme types, so each of them must offer getNumOfFills.
    template <class Theme>
    static std::uint32_t count(const Theme& theme)
    {
        return theme.getNumOfFills();
    }
    // Plain auto returns the fill by value, so the result doesn't depend on the theme's lifetime
    // through a reference.
    template <class Theme>
    static auto element(const Theme& theme, std::uint32_t position)
    {
        return theme.getFill(position);
    }
};

// The fill of every series and item in the three trees, handed out by the themes.
class pzStyleFill : public pzStyleThemed<pzStyleFillTraits> {
public:
    using pzStyleThemed::pzStyleThemed;
};

} // namespace Trelvin
