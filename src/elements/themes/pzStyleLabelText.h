/*
 * Binds the appearance, animation and behavior item tables of label texts to pzStyleTriple, whose
 * constructors it inherits without adding any operations.
 */
#pragma once

#include "elements/themes/pzStyleLabelTextAnimation.h"
#include "elements/themes/pzStyleLabelTextAppearance.h"
#include "elements/themes/pzStyleLabelTextBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

// Each alias must name a table whose element belongs to that tree.
struct pzStyleLabelTextTraits {
    using AppearanceItems = pzStyleLabelTextAppearance;
    using AnimationItems = pzStyleLabelTextAnimation;
    using BehaviorItems = pzStyleLabelTextBehavior;
    static constexpr const char* kFile = "pzStyleLabelText";
};

class pzStyleLabelText : public pzStyleTriple<pzStyleLabelTextTraits> {
public:
    using pzStyleTriple::pzStyleTriple;
};

} // namespace Trelvin
