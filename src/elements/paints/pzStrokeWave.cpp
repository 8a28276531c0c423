/*
 * Stores the essentials, length and amplitude of a wavy stroke and returns them after an index
 * check. Because the catalogue count is 0, kUserDefined is the one index that passes, so the
 * getters read the members without a branch. Comparison and serialize work on the same three
 * members.
 */
#include "elements/paints/pzStrokeWave.h"

#include "base/pzMath.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeWaveData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedStrokes", pzStrokeWave::kNumOfPredefinedStrokes},
    {L"kUserDefined", pzStrokeWave::kUserDefined},
};

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzStrokeWave::kNumOfPredefinedStrokes, operation, kDataFile, line);
}
} // namespace

const pzElementLayout pzStrokeWaveTraits::kLayout = {
    "pzStrokeWave", "pzStrokeWave", "pzStrokeWaveInfo", L"mStrokeIndex",
    pzStrokeWave::kNumOfPredefinedStrokes, kConstants, std::size(kConstants), nullptr, nullptr};

// Starts from the same values that the static predefined getters return, so the two must change
// together.
pzStrokeWaveData::pzStrokeWaveData()
    : mEssentials(pzStrokeEssentials::ordinary()), mLength(kDefaultLength), mAmplitude(kDefaultAmplitude)
{
}

pzStrokeWaveData::pzStrokeWaveData(const pzStrokeEssentials& essentials, double length, double amplitude)
    : mEssentials(essentials), mLength(length), mAmplitude(amplitude)
{
}

pzStrokeEssentials pzStrokeWaveData::getEssentials(std::int32_t index) const
{
    checkIndex(index, "getEssentials", __LINE__);
    // Returning the member directly is right only while the catalogue is empty; a first built-in
    // wave would need a branch here and in the three getters below.
    return mEssentials;
}

double pzStrokeWaveData::getLength(std::int32_t index) const
{
    checkIndex(index, "getLength", __LINE__);
    return mLength;
}

double pzStrokeWaveData::getAmplitude(std::int32_t index) const
{
    checkIndex(index, "getAmplitude", __LINE__);
    return mAmplitude;
}

bool pzStrokeWaveData::hasStroke(std::int32_t index) const
{
    checkIndex(index, "hasStroke", __LINE__);
    return mEssentials.hasStroke();
}

// Length and amplitude go through pzMath::isEqual0001 instead of ==.
bool pzStrokeWaveData::operator==(const pzStrokeWaveData& other) const
{
    return mEssentials == other.mEssentials && pzMath::isEqual0001(mLength, other.mLength) &&
           pzMath::isEqual0001(mAmplitude, other.mAmplitude);
}

pzString pzStrokeWaveData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        // Constants and variables are switched separately, so this block has to stand before the
        // early return; otherwise a request for constants without variables would write nothing.
        if (w.doConstants()) {
            w.constant(L"tReal", L"kDefaultLength   ", kDefaultLength);
            w.constant(L"tReal", L"kDefaultAmplitude", kDefaultAmplitude);
        }
        if (!w.doVariables())
            return;
        w.nest(mEssentials);
        w.variable(L"tReal", L"mLength   ", mLength);
        w.variable(L"tReal", L"mAmplitude", mAmplitude);
    });
}

} // namespace Trelvin
