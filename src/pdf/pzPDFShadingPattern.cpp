/*
 * Builds the text of a PDF shading dictionary from the stored geometry, stops and options. getData
 * appends it to the caller's buffer and takes the nested colour function from getFunctionData,
 * which joins the encode, bounds and sub-function arrays. Those three are derived from the same
 * stop count, which keeps their lengths in step.
 */
#include "pdf/pzPDFShadingPattern.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

pzPDFShadingPattern::pzPDFShadingPattern(std::int32_t type, const std::vector<double>& coords,
                                         const std::vector<double>& stops, const std::string& colorSpaceName)
    : mType(type), mGradientCoords(coords), mGradientData(stops), mColorSpaceName(colorSpaceName) {}

std::string pzPDFShadingPattern::getCoordData() const {
    return pzPDFFormat::toArray(mGradientCoords);
}

std::string pzPDFShadingPattern::getExtendData() const {
    return std::string("[") + (mDoExtendStartColor ? "true" : "false") + " " +
           (mDoExtendEndColor ? "true" : "false") + "]";
}

// A box counts as unset only when both extents are zero; one with a width but no height is still
// written.
bool pzPDFShadingPattern::hasBoundingBox() const {
    return mBoundingBox.getWidth() != 0.0 || mBoundingBox.getHeight() != 0.0;
}

// The index is a place in the flat list, not a stop number: stop 2 starts at 10 and its colour is
// read from 11 to 13. An index whose colour would run past the end gives an empty array.
std::string pzPDFShadingPattern::getColorStopAsArray(std::size_t index) const {
    if (index + 3 >= mGradientData.size())
        return "[]";
    return "[" + pzPDFFormat::toString(mGradientData[index + 1]) + " " +
           pzPDFFormat::toString(mGradientData[index + 2]) + " " +
           pzPDFFormat::toString(mGradientData[index + 3]) + "]";
}

std::string pzPDFShadingPattern::getSubFunctionsAsArray() const {
    const std::size_t stops = getNumOfStops();
    std::string out = "[";
    // Written as k + 1 < stops because stops - 1 would wrap around for an empty list. Three stops
    // give two functions, reading from 0 and 5, then from 5 and 10.
    for (std::size_t k = 0; k + 1 < stops; ++k) {
        if (k > 0)
            out += " ";
        out += "<< /FunctionType 2 /Domain [0 1] /C0 " + getColorStopAsArray(5 * k) + " /C1 " +
               getColorStopAsArray(5 * (k + 1)) + " /N 1 >>";
    }
    return out + "]";
}

// Each sub-function needs its own pair, which maps its stretch of the domain onto 0..1; three
// stops give [0 1 0 1].
std::string pzPDFShadingPattern::getEncodeAsArray() const {
    const std::size_t stops = getNumOfStops();
    std::string out = "[";
    for (std::size_t k = 0; k + 1 < stops; ++k)
        out += k > 0 ? " 0 1" : "0 1";
    return out + "]";
}

// Only inner stops are bounds, one fewer than the functions: positions 0, 0.4 and 1 yield just the
// middle one, and two stops yield an empty array.
std::string pzPDFShadingPattern::getBoundsAsArray() const {
    const std::size_t stops = getNumOfStops();
    std::string out = "[";
    for (std::size_t k = 1; k + 1 < stops; ++k) {
        if (k > 1)
            out += " ";
        out += pzPDFFormat::toString(mGradientData[5 * k]);
    }
    return out + "]";
}

std::string pzPDFShadingPattern::getFunctionData() const {
    return "<< /FunctionType 3 /Domain [0 1] /Encode " + getEncodeAsArray() + " /Bounds " +
           getBoundsAsArray() + " /Functions " + getSubFunctionsAsArray() + " >>";
}

void pzPDFShadingPattern::getData(std::string& out, std::int32_t colorSpaceObjectNumber) const {
    // Every type but radial is written as axial, so a default type of 0 comes out as 2.
    out += "<< /ShadingType " + std::to_string(getShadingType());
    out += " /ColorSpace " + std::to_string(colorSpaceObjectNumber) + " 0 R";
    out += " /Function " + getFunctionData();
    out += " /Coords " + getCoordData();
    if (hasDomain())
        out += " /Domain " + pzPDFFormat::toArray(mDomain);
    if (doExtend())
        out += " /Extend " + getExtendData();
    if (hasBackground())
        out += " /Background " + pzPDFFormat::toArray(mBackground);
    if (hasBoundingBox())
        out += " /BBox " + pzPDFFormat::toArray(mBoundingBox);
    if (mDoAntialiase)
        out += " /AntiAlias true";
    out += " >>";
}

// The object ID is not compared, so equal shadings may carry different IDs. The raw type is
// compared, not the written one: types 0 and 2 differ here.
bool pzPDFShadingPattern::operator==(const pzPDFShadingPattern& other) const {
    return mType == other.mType && mGradientCoords == other.mGradientCoords &&
           mGradientData == other.mGradientData && mColorSpaceName == other.mColorSpaceName &&
           mBackground == other.mBackground && mBoundingBox == other.mBoundingBox &&
           mDoAntialiase == other.mDoAntialiase && mDomain == other.mDomain &&
           mDoExtendStartColor == other.mDoExtendStartColor && mDoExtendEndColor == other.mDoExtendEndColor;
}

} // namespace Trelvin
