/*
 * Joins the arrow's appearance, animation and behavior item types into one style class, by handing
 * pzStyleArrowTraits to the pzStyleTriple template and inheriting that template's constructors.
 */
#pragma once

#include "elements/themes/pzStyleArrowAnimation.h"
#include "elements/themes/pzStyleArrowAppearance.h"
#include "elements/themes/pzStyleArrowBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleArrowTraits {
    using AppearanceItems = pzStyleArrowAppearance;
    using AnimationItems = pzStyleArrowAnimation;
    using BehaviorItems = pzStyleArrowBehavior;
    static constexpr const char* kFile = "pzStyleArrow";
};

class pzStyleArrow : public pzStyleTriple<pzStyleArrowTraits> {
public:
    using pzStyleTriple::pzStyleTriple;
};

} // namespace Trelvin
