/*
 * Declares a plain line as an index plus a data object. The stroke class passes its own index()
 * into the data object on each query, and the data object decides between its stored members and
 * the fixed catalogue values. The traits struct links the class to its layout table, and the info
 * class reuses the generic constructors.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStrokeABC.h"
#include "elements/paints/pzStrokeDashing.h"
#include "elements/paints/pzStrokeEssentials.h"

#include <cstdint>

namespace Trelvin {

struct pzStrokeBasicTraits {
    // Only declared here: its definition needs kNumOfPredefinedStrokes from pzStrokeBasic, which
    // itself takes this struct as a template argument and so is not yet complete.
    static const pzElementLayout kLayout;
};

class pzStrokeBasicInfo : public pzKindInfo<pzStrokeBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The essentials and the dash pattern of a plain line.
class pzStrokeBasicData {
public:
    pzStrokeBasicData();   // the ordinary line, solid
    explicit pzStrokeBasicData(const pzStrokeEssentials& essentials);
    pzStrokeBasicData(const pzStrokeEssentials& essentials, const pzStrokeDashing& dashing);

    pzStrokeEssentials getEssentials(std::int32_t index) const;
    pzStrokeDashing getDashing(std::int32_t index) const;
    // Every catalogue entry paints, None included; a user-defined line paints when it has thickness.
    bool hasStroke(std::int32_t index) const;

    // Static, so catalogue values can be read without a data object; neither of these two
    // functions checks the index.
    static pzStrokeEssentials getPredefinedEssentials(std::int32_t index);
    static pzStrokeDashing getPredefinedDashing(std::int32_t index);

    bool operator==(const pzStrokeBasicData& other) const;
    bool operator!=(const pzStrokeBasicData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // Both members are read by the indexed getters for kUserDefined only; a catalogue index
    // bypasses them.
    pzStrokeEssentials mEssentials;
    pzStrokeDashing mDashing;
};

// A plain line: the catalogue strokes None and Basic, or a user-defined one.
class pzStrokeBasic
    : public pzElementKind<pzStrokeBasicTraits, pzStrokeABC, pzStrokeBasicInfo, pzStrokeBasicData> {
public:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kBasic = 1;
    // Must stay one above the highest index, since it is the bound handed to the index check.
    static constexpr std::int32_t kNumOfPredefinedStrokes = 2;

    explicit pzStrokeBasic(std::int32_t index) : pzElementKind(index) {}
    pzStrokeBasic(const pzStrokeBasicData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeBasic(const pzStrokeBasicData& data, const pzStrokeBasicInfo& info) : pzElementKind(data, info) {}

    // The qualifier matters: a bare kBasic would be the catalogue index of this class, which
    // happens to be 1 as well but means something else.
    std::int32_t getClassID() const override { return pzStrokeConstants::kBasic; }
    // The qualified call picks the base version; an unqualified getName() would call this override
    // again without end.
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzStrokeEssentials getEssentials() const override { return data().getEssentials(index()); }
    bool hasStroke() const override { return data().hasStroke(index()); }
    pzStrokeDashing getDashing() const { return data().getDashing(index()); }
};

} // namespace Trelvin
