#pragma once

#include "elements/paints/pzColorABC.h"
#include "elements/paints/pzColorGradientData.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzElementIndex.h"
#include "values/pzColor.h"

#include <cstdint>

namespace Trelvin {

// The stops of a gradient kind's Data (linear, radial), read by index: the stored gradient
// for kUserDefined, the catalogue's for a catalogue index. Every catalogue gradient has two
// stops at 0.0 and 1.0 that carry no colour values, and pads. Traits gives kCount (the
// catalogue's size) and kDataFile (where the throws say they come from).
template <class Traits>
class pzColorGradientKindData {
public:
    std::uint32_t getNumOfColorStops(std::int32_t index) const
    {
        check(index, "getNumOfColorStops", __LINE__);
        return isUser(index) ? mGradient.getNumOfColorStops() : getPredefinedNumOfColorStops(index);
    }
    pzColor getColor(std::int32_t index, std::uint32_t n) const
    {
        check(index, "getColor", __LINE__);
        return isUser(index) ? mGradient.getColor(n) : getPredefinedColor(index, n);
    }
    double getStop(std::int32_t index, std::uint32_t n) const
    {
        check(index, "getStop", __LINE__);
        return isUser(index) ? mGradient.getStop(n) : getPredefinedStop(index, n);
    }
    std::int32_t getSpread(std::int32_t index) const
    {
        check(index, "getSpread", __LINE__);
        return isUser(index) ? mGradient.getSpread() : getPredefinedSpread(index);
    }
    // A gradient needs two stops to paint; every catalogue gradient does.
    bool hasPaint(std::int32_t index) const
    {
        check(index, "hasPaint", __LINE__);
        return isUser(index) ? mGradient.getNumOfColorStops() > 1 : true;
    }

    static std::uint32_t getPredefinedNumOfColorStops(std::int32_t) { return 2; }
    static double getPredefinedStop(std::int32_t, std::uint32_t n) { return n == 1 ? 1.0 : 0.0; }
    static std::int32_t getPredefinedSpread(std::int32_t) { return pzColorGradientData::kPad; }
    // No colour values inside the catalogue, black outside it; a stop past the second throws.
    static pzColor getPredefinedColor(std::int32_t index, std::uint32_t n)
    {
        if (n > 1)
            pzElementIndex::throwOutOfRange("getPredefinedColor", Traits::kDataFile, __LINE__,
                                            pzElementIndex::detail(std::int64_t{n}));
        return pzElementIndex::isPredefined(index, Traits::kCount) ? pzColor() : pzColor(pzColor::kBlack);
    }

protected:
    explicit pzColorGradientKindData(const pzColorGradientData& gradient) : mGradient(gradient) {}

    static bool isUser(std::int32_t index) { return index == pzElementIndex::kUserDefined; }
    static void check(std::int32_t index, const char* operation, std::uint32_t line)
    {
        pzElementIndex::check(index, Traits::kCount, operation, Traits::kDataFile, line);
    }
    // The default Data's stops: black at 0.0 to white at 1.0.
    static pzColorGradientData blackToWhite()
    {
        return pzColorGradientData(pzColorGradientStop(pzColor(pzColor::kBlack), 0.0),
                                   pzColorGradientStop(pzColor(pzColor::kWhite), 1.0));
    }
    const pzColorGradientData& gradient() const { return mGradient; }

private:
    pzColorGradientData mGradient;
};

// The reading side that linear and radial gradient colours share: stops, spread and
// presence, each forwarding the stored index to the Data.
template <class Traits, class Info, class Data, std::int32_t ClassID>
class pzColorGradientKind : public pzElementKind<Traits, pzColorABC, Info, Data> {
    using Kind = pzElementKind<Traits, pzColorABC, Info, Data>;

public:
    static constexpr std::int32_t kNumOfPredefinedGradients = Traits::kCount;
    static constexpr std::int32_t kClassID = ClassID;

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return this->data().hasPaint(this->index()); }
    std::uint32_t getNumOfColorStops() const { return this->data().getNumOfColorStops(this->index()); }
    pzColor getColor(std::uint32_t n) const { return this->data().getColor(this->index(), n); }
    double getStop(std::uint32_t n) const { return this->data().getStop(this->index(), n); }
    std::int32_t getSpread() const { return this->data().getSpread(this->index()); }

protected:
    using Kind::Kind;
};

} // namespace Trelvin
