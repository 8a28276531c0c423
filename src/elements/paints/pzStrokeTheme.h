#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStroke.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzStrokeThemeTraits {
    static const pzElementLayout kLayout;
};

class pzStrokeThemeInfo : public pzKindInfo<pzStrokeThemeTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The strokes of a theme in order, owned; any kinds, any number, none included.
class pzStrokeThemeData {
public:
    pzStrokeThemeData() = default;
    explicit pzStrokeThemeData(const std::vector<pzStroke>& strokes);

    std::uint32_t getNumOfStrokes(std::int32_t index) const;
    // Positions past the end wrap round to the start of the list.
    pzStroke getStroke(std::int32_t index, std::uint32_t i) const;

    static std::uint32_t getPredefinedNumOfStrokes(std::int32_t index);
    static pzStroke getPredefinedStroke(std::int32_t index, std::uint32_t i);

    bool operator==(const pzStrokeThemeData& other) const { return mStrokes == other.mStrokes; }
    bool operator!=(const pzStrokeThemeData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<pzStroke> mStrokes;
};

// An ordered list of strokes picked by position, wrapping round. The one catalogue theme,
// kBasic, holds the basic stroke; it counts the one stroke it hands out at every position.
class pzStrokeTheme : public pzElementKind<pzStrokeThemeTraits, pzElementNoBase, pzStrokeThemeInfo, pzStrokeThemeData> {
public:
    static constexpr std::int32_t kBasic = 0;
    static constexpr std::int32_t kNumOfPredefinedThemes = 1;
    static constexpr std::int32_t kNumOfBasicStrokes = 1;

    explicit pzStrokeTheme(std::int32_t index) : pzElementKind(index) {}
    pzStrokeTheme(const std::vector<pzStroke>& strokes, const pzString& name, const pzString& description)
        : pzElementKind(pzStrokeThemeData(strokes), name, description)
    {
    }
    pzStrokeTheme(const pzStrokeThemeData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeTheme(const pzStrokeThemeData& data, const pzStrokeThemeInfo& info) : pzElementKind(data, info) {}

    std::uint32_t getNumOfStrokes() const { return data().getNumOfStrokes(index()); }
    pzStroke getStroke(std::uint32_t i) const { return data().getStroke(index(), i); }
};

} // namespace Trelvin
