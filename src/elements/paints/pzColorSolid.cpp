/*
 * Supplies what the element templates need to treat a solid colour as a catalogue kind: a layout
 * with the named colours' texts, and a data class that keeps one user-defined colour. The kind
 * passes its stored index to the data class, which checks it and then either returns the stored
 * colour or builds one from the index. A kind made from a catalogue index leaves the stored colour
 * at its default, so the index alone decides its colour.
 */
#include "elements/paints/pzColorSolid.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzColorSolidData";

constexpr pzElementConstant kConstants[] = {
    {L"kUserDefined", pzColorSolid::kUserDefined},
};

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzColor::kNumOfPredefinedColors, operation, kDataFile, line);
}

// The named colours' own texts; the defaults outside their range, like every other catalogue.
pzString predefinedName(std::int32_t index)
{
    // The range test is needed because pzKindInfo::getPredefinedName hands its index on unchecked,
    // so -1 can arrive here and gets the default text.
    return pzElementIndex::isPredefined(index, pzColor::kNumOfPredefinedColors) ? pzColor::getName(index)
                                                                                : pzString(pzElementInfo::kDefaultName);
}

pzString predefinedDescription(std::int32_t index)
{
    return pzElementIndex::isPredefined(index, pzColor::kNumOfPredefinedColors)
               ? pzColor::getDescription(index)
               : pzString(pzElementInfo::kDefaultDescription);
}
} // namespace

// The values are positional and must follow the field order of pzElementLayout; swapping two of
// the neighbouring strings would still compile.
const pzElementLayout pzColorSolidTraits::kLayout = {
    "pzColorSolid", "pzColorSolid", "pzColorSolidInfo", L"mColorIndex",
    pzColor::kNumOfPredefinedColors, kConstants, std::size(kConstants), predefinedName, predefinedDescription};

pzColorSolidData::pzColorSolidData() : mColor(pzColor::kBlack) {}

pzColorSolidData::pzColorSolidData(const pzColor& color) : mColor(color) {}

pzColor pzColorSolidData::getColor(std::int32_t index) const
{
    checkIndex(index, "getColor", __LINE__);
    // For -1 the stored colour is returned; for 5 the result is pzColor(5) and mColor is not read.
    return index == pzElementIndex::kUserDefined ? mColor : pzColor(index);
}

bool pzColorSolidData::hasPaint(std::int32_t index) const
{
    checkIndex(index, "hasPaint", __LINE__);
    return index == pzElementIndex::kUserDefined ? mColor.hasColor() : true;
}

pzString pzColorSolidData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    // Without the index at hand this writes mColor as stored, so a kind made from a catalogue
    // index shows the default black here.
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (w.doVariables())
            w.variable(L"pzColor", L"mColor", mColor);
    });
}

} // namespace Trelvin
