/*
 * Describes a wavy stroke as a data class with three values and an element class that forwards to
 * it. pzStrokeWave passes its index() to the matching getter on data(), which checks it before
 * returning the stored member. With no built-in waves, a usable object comes from the constructors
 * that take pzStrokeWaveData.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStrokeABC.h"
#include "elements/paints/pzStrokeEssentials.h"

#include <cstdint>

namespace Trelvin {

// Names the layout that pzKindInfo and pzElementKind share for this kind of stroke.
struct pzStrokeWaveTraits {
    static const pzElementLayout kLayout;
};

class pzStrokeWaveInfo : public pzKindInfo<pzStrokeWaveTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The essentials of a wavy line with the wave's length and amplitude, stored unchecked.
class pzStrokeWaveData {
public:
    // Used by the default constructor, by getPredefinedLength and by serialize, so a change here
    // reaches all three.
    static constexpr double kDefaultLength = 10.0;
    static constexpr double kDefaultAmplitude = 5.0;

    pzStrokeWaveData();
    pzStrokeWaveData(const pzStrokeEssentials& essentials, double length, double amplitude);

    // kUserDefined only: the catalogue is empty.
    pzStrokeEssentials getEssentials(std::int32_t index) const;
    double getLength(std::int32_t index) const;
    double getAmplitude(std::int32_t index) const;
    bool hasStroke(std::int32_t index) const;

    // These static getters do not look at the index and return the defaults for whatever is
    // passed, although the member getters above would reject a catalogue index.
    static pzStrokeEssentials getPredefinedEssentials(std::int32_t) { return pzStrokeEssentials::ordinary(); }
    static double getPredefinedLength(std::int32_t) { return kDefaultLength; }
    static double getPredefinedAmplitude(std::int32_t) { return kDefaultAmplitude; }

    bool operator==(const pzStrokeWaveData& other) const;
    bool operator!=(const pzStrokeWaveData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzStrokeEssentials mEssentials;
    double mLength;
    double mAmplitude;
};

// A wavy line. The catalogue is empty: every wave stroke is user-defined.
class pzStrokeWave : public pzElementKind<pzStrokeWaveTraits, pzStrokeABC, pzStrokeWaveInfo, pzStrokeWaveData> {
public:
    // This is the limit given to the index check; at 0 it leaves no catalogue index that could
    // pass.
    static constexpr std::int32_t kNumOfPredefinedStrokes = 0;

    explicit pzStrokeWave(std::int32_t index) : pzElementKind(index) {}   // always throws
    pzStrokeWave(const pzStrokeWaveData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeWave(const pzStrokeWaveData& data, const pzStrokeWaveInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return pzStrokeConstants::kWave; }
    // Qualified so that the call reaches the template's version; unqualified it would recurse into
    // this override.
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzStrokeEssentials getEssentials() const override { return data().getEssentials(index()); }
    bool hasStroke() const override { return data().hasStroke(index()); }
    double getLength() const { return data().getLength(index()); }
    double getAmplitude() const { return data().getAmplitude(index()); }
};

} // namespace Trelvin
