/*
 * Binds the appearance, animation and behavior item tables of label backgrounds to pzStyleTriple,
 * which supplies the constructors; the class adds no operations of its own.
 */
#pragma once

#include "elements/themes/pzStyleLabelBackgroundAnimation.h"
#include "elements/themes/pzStyleLabelBackgroundAppearance.h"
#include "elements/themes/pzStyleLabelBackgroundBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

// The three tables hold different element types, so each tree needs its own alias.
struct pzStyleLabelBackgroundTraits {
    using AppearanceItems = pzStyleLabelBackgroundAppearance;
    using AnimationItems = pzStyleLabelBackgroundAnimation;
    using BehaviorItems = pzStyleLabelBackgroundBehavior;
    static constexpr const char* kFile = "pzStyleLabelBackground";
};

class pzStyleLabelBackground : public pzStyleTriple<pzStyleLabelBackgroundTraits> {
public:
    using pzStyleTriple::pzStyleTriple;
};

} // namespace Trelvin
