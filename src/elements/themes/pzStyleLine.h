/*
 * Ties lines to pzStyleThemed: for each of appearance, animation and behavior the traits pair an
 * item table with a theme type, and two static templates read a theme's lines by count and
 * position.
 */
#pragma once

#include "elements/appearance/pzAnimationLineTheme.h"
#include "elements/appearance/pzAppearanceLineTheme.h"
#include "elements/appearance/pzBehaviorLineTheme.h"
#include "elements/themes/pzStyleLineAnimation.h"
#include "elements/themes/pzStyleLineAppearance.h"
#include "elements/themes/pzStyleLineBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleLineTraits {
    using AppearanceItems = pzStyleLineAppearance;
    using AnimationItems = pzStyleLineAnimation;
    using BehaviorItems = pzStyleLineBehavior;
    using AppearanceTheme = pzAppearanceLineTheme;
    using AnimationTheme = pzAnimationLineTheme;
    using BehaviorTheme = pzBehaviorLineTheme;
    static constexpr const char* kFile = "pzStyleLine";
    // Hides the name getNumOfLines behind count, the same name the fill and marker traits use.
    template <class Theme>
    static std::uint32_t count(const Theme& theme)
    {
        return theme.getNumOfLines();
    }
    // The return type is deduced per theme, so one template yields the line type of each tree.
    template <class Theme>
    static auto element(const Theme& theme, std::uint32_t position)
    {
        return theme.getLine(position);
    }
};

// The line of every series and item in the three trees, handed out by the themes.
class pzStyleLine : public pzStyleThemed<pzStyleLineTraits> {
public:
    using pzStyleThemed::pzStyleThemed;
};

} // namespace Trelvin
