/*
 * Ties markers to pzStyleThemed: for each of appearance, animation and behavior the traits pair an
 * item table with a theme type, and two static templates read a theme's markers by count and
 * position.
 */
#pragma once

#include "elements/appearance/pzAnimationMarkerTheme.h"
#include "elements/appearance/pzAppearanceMarkerTheme.h"
#include "elements/appearance/pzBehaviorMarkerTheme.h"
#include "elements/themes/pzStyleMarkerAnimation.h"
#include "elements/themes/pzStyleMarkerAppearance.h"
#include "elements/themes/pzStyleMarkerBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleMarkerTraits {
    using AppearanceItems = pzStyleMarkerAppearance;
    using AnimationItems = pzStyleMarkerAnimation;
    using BehaviorItems = pzStyleMarkerBehavior;
    using AppearanceTheme = pzAppearanceMarkerTheme;
    using AnimationTheme = pzAnimationMarkerTheme;
    using BehaviorTheme = pzBehaviorMarkerTheme;
    static constexpr const char* kFile = "pzStyleMarker";
    // Works for any theme type with a const getNumOfMarkers whose result converts to
    // std::uint32_t.
    template <class Theme>
    static std::uint32_t count(const Theme& theme)
    {
        return theme.getNumOfMarkers();
    }
    // The position goes to getMarker unchanged and unchecked here, so it must already be one that
    // the theme accepts.
    template <class Theme>
    static auto element(const Theme& theme, std::uint32_t position)
    {
        return theme.getMarker(position);
    }
};

// The marker of every series and item in the three trees, handed out by the themes.
class pzStyleMarker : public pzStyleThemed<pzStyleMarkerTraits> {
public:
    using pzStyleThemed::pzStyleThemed;
};

} // namespace Trelvin
