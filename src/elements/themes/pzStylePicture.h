/*
 * Joins the appearance, animation and behavior tables of pictures into one series style table. Its
 * base is pzStyleTriple, so a series without its own table takes the default series, without
 * wrapping.
 */
#pragma once

#include "elements/themes/pzStylePictureAnimation.h"
#include "elements/themes/pzStylePictureAppearance.h"
#include "elements/themes/pzStylePictureBehavior.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStylePictureTraits {
    using AppearanceItems = pzStylePictureAppearance;
    using AnimationItems = pzStylePictureAnimation;
    using BehaviorItems = pzStylePictureBehavior;
    static constexpr const char* kFile = "pzStylePicture";
};

class pzStylePicture : public pzStyleTriple<pzStylePictureTraits> {
public:
    using pzStyleTriple::pzStyleTriple;
};

} // namespace Trelvin
