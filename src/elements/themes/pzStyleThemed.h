#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/themes/pzStyleSeriesMap.h"

#include <cstdint>

namespace Trelvin {

// What the series style tables of three trees share: a map of item tables per tree, the
// setters and the getters. A getter takes the series' own table, else, when the tree's
// count N is not 0, series ((s - 1) mod N) + 1, else the default series. Traits gives the
// item tables of the three trees (AppearanceItems, AnimationItems, BehaviorItems) and kFile.
template <class Traits>
class pzStyleTrees {
public:
    using Appearance = typename Traits::AppearanceItems::Element;
    using Animation = typename Traits::AnimationItems::Element;
    using Behavior = typename Traits::BehaviorItems::Element;

    void setAppearance(const Appearance& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        mAppearances.set(element, series, item, repeat);
    }
    void setAnimation(const Animation& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        mAnimations.set(element, series, item, repeat);
    }
    void setBehavior(const Behavior& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        mBehaviors.set(element, series, item, repeat);
    }

    const Appearance& getAppearance(std::int32_t series, std::int32_t item) const
    {
        return mAppearances.get(series, item, mNumOfDefaultAppearances, "getAppearance", Traits::kFile);
    }
    const Animation& getAnimation(std::int32_t series, std::int32_t item) const
    {
        return mAnimations.get(series, item, mNumOfDefaultAnimations, "getAnimation", Traits::kFile);
    }
    const Behavior& getBehavior(std::int32_t series, std::int32_t item) const
    {
        return mBehaviors.get(series, item, mNumOfDefaultBehaviors, "getBehavior", Traits::kFile);
    }

protected:
    // The item tables of every series, appearances first, in ascending series index.
    void writeTrees(pzElementWriter& w) const
    {
        mAppearances.write(w);
        mAnimations.write(w);
        mBehaviors.write(w);
    }

    // The series the themes filled, per tree; 0 where nothing wraps.
    std::uint32_t mNumOfDefaultAppearances = 0;
    std::uint32_t mNumOfDefaultAnimations = 0;
    std::uint32_t mNumOfDefaultBehaviors = 0;
    pzStyleSeriesMap<typename Traits::AppearanceItems> mAppearances;
    pzStyleSeriesMap<typename Traits::AnimationItems> mAnimations;
    pzStyleSeriesMap<typename Traits::BehaviorItems> mBehaviors;
};

// A series style table filled from themes, one per tree: series n takes the theme's
// position n, series past the theme's length N wrap onto 1 .. N, and the default series
// catches the rest. Traits adds to those of pzStyleTrees the themes of the three trees
// (AppearanceTheme, AnimationTheme, BehaviorTheme), count(theme) and element(theme, position).
template <class Traits>
class pzStyleThemed : public pzStyleTrees<Traits> {
    using AppearanceTheme = typename Traits::AppearanceTheme;
    using AnimationTheme = typename Traits::AnimationTheme;
    using BehaviorTheme = typename Traits::BehaviorTheme;

public:
    // The basic theme of every tree.
    pzStyleThemed()
    {
        setDefaults(AppearanceTheme(AppearanceTheme::kBasic));
        setDefaults(AnimationTheme(AnimationTheme::kBasic));
        setDefaults(BehaviorTheme(BehaviorTheme::kBasic));
    }
    pzStyleThemed(const AppearanceTheme& appearances, const AnimationTheme& animations, const BehaviorTheme& behaviors)
    {
        setDefaults(appearances);
        setDefaults(animations);
        setDefaults(behaviors);
    }

    // Each drops every series of its tree, those set since included; the other trees stay.
    void setDefaults(const AppearanceTheme& theme) { fill(this->mAppearances, this->mNumOfDefaultAppearances, theme); }
    void setDefaults(const AnimationTheme& theme) { fill(this->mAnimations, this->mNumOfDefaultAnimations, theme); }
    void setDefaults(const BehaviorTheme& theme) { fill(this->mBehaviors, this->mNumOfDefaultBehaviors, theme); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kFile, [this](pzElementWriter& w) {
            if (!w.doVariables())
                return;
            w.variable(L"tUInt", L"mNumOfDefaultAppearances", this->mNumOfDefaultAppearances);
            w.variable(L"tUInt", L"mNumOfDefaultAnimations ", this->mNumOfDefaultAnimations);
            w.variable(L"tUInt", L"mNumOfDefaultBehaviors  ", this->mNumOfDefaultBehaviors);
            this->writeTrees(w);
        });
    }

private:
    template <class Map, class Theme>
    static void fill(Map& map, std::uint32_t& count, const Theme& theme)
    {
        map.rebuild(count, Traits::count(theme), [&theme](std::uint32_t n) { return Traits::element(theme, n); });
    }
};

// A series style table with one given element per tree as its default and no wrapping:
// a series without a table of its own takes the default series.
template <class Traits>
class pzStyleTriple : public pzStyleTrees<Traits> {
public:
    using typename pzStyleTrees<Traits>::Appearance;
    using typename pzStyleTrees<Traits>::Animation;
    using typename pzStyleTrees<Traits>::Behavior;

    pzStyleTriple() = default;   // no default series: every look-up throws until one is set
    pzStyleTriple(const Appearance& appearance, const Animation& animation, const Behavior& behavior)
    {
        setDefault(appearance);
        setDefault(animation);
        setDefault(behavior);
    }

    // Each drops every series of its tree; the other trees stay.
    void setDefault(const Appearance& element) { this->mAppearances.setDefault(element); }
    void setDefault(const Animation& element) { this->mAnimations.setDefault(element); }
    void setDefault(const Behavior& element) { this->mBehaviors.setDefault(element); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kFile, [this](pzElementWriter& w) {
            if (w.doVariables())
                this->writeTrees(w);
        });
    }
};

// A series style table of one tree or value kind, with a given default. The concrete
// tables name their get and set operations. Traits gives Items and kFile.
template <class Traits>
class pzStyleSingle {
public:
    using Element = typename Traits::Items::Element;

    pzStyleSingle() = default; // no default series: every look-up throws until one is set
    explicit pzStyleSingle(const Element& element) { setDefault(element); }

    // Drops every series; the element then serves every series and item.
    void setDefault(const Element& element) { mSeries.setDefault(element); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kFile, [this](pzElementWriter& w) {
            if (w.doVariables())
                mSeries.write(w);
        });
    }

protected:
    void set(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        mSeries.set(element, series, item, repeat);
    }
    const Element& get(std::int32_t series, std::int32_t item, const char* operation) const
    {
        return mSeries.get(series, item, 0, operation, Traits::kFile);
    }

private:
    pzStyleSeriesMap<typename Traits::Items> mSeries;
};

} // namespace Trelvin
