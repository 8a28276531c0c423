/*
 * Binds the three border item tables, one each for appearance, animation and behavior, to
 * pzStyleTriple, whose constructors the class takes over.
 */
#pragma once

#include "elements/themes/pzStyleBorderAnimation.h"
#include "elements/themes/pzStyleBorderAppearance.h"
#include "elements/themes/pzStyleBorderBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

// Names item tables only; no theme types or theme accessors are given here.
struct pzStyleBorderTraits {
    using AppearanceItems = pzStyleBorderAppearance;
    using AnimationItems = pzStyleBorderAnimation;
    using BehaviorItems = pzStyleBorderBehavior;
    static constexpr const char* kFile = "pzStyleBorder";
};

class pzStyleBorder : public pzStyleTriple<pzStyleBorderTraits> {
public:
    using pzStyleTriple::pzStyleTriple;
};

} // namespace Trelvin
