#pragma once

#include "geometry/pzRect2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// An axial or radial smooth shading whose colour runs through a list of stops: one linear
// interpolation function per pair of neighbouring stops, stitched over the domain 0..1.
// Stops are five values each: position, three colour components, and alpha (stored and
// compared, never written: the device carries alpha in a graphics state).
class pzPDFShadingPattern {
public:
    static constexpr std::int32_t kTypeFunctionBased = 1;
    static constexpr std::int32_t kTypeAxialShading = 2;
    static constexpr std::int32_t kTypeRadialShading = 3;
    static constexpr std::int32_t kTypeFreeFormGouraud = 4;
    static constexpr std::int32_t kTypeLatticeFormGouraud = 5;
    static constexpr std::int32_t kTypeMeshWith12CtrlPoints = 6;
    static constexpr std::int32_t kTypeMeshWith16CtrlPoints = 7;

    pzPDFShadingPattern() = default;
    pzPDFShadingPattern(std::int32_t type, const std::vector<double>& coords,
                        const std::vector<double>& stops, const std::string& colorSpaceName);

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    void setBoundingBox(const pzRect2D& box) { mBoundingBox = box; }
    void setDoAntialiase(bool value) { mDoAntialiase = value; }
    void setDoExtendStartColor(bool value) { mDoExtendStartColor = value; }
    void setDoExtendEndColor(bool value) { mDoExtendEndColor = value; }
    void setDomain(const std::vector<double>& domain) { mDomain = domain; }
    void setBackground(const std::vector<double>& background) { mBackground = background; }

    std::int32_t getShadingType() const {
        return mType == kTypeRadialShading ? kTypeRadialShading : kTypeAxialShading;
    }
    std::string getCoordData() const;
    const std::string& getColorSpaceName() const { return mColorSpaceName; }
    std::size_t getNumOfStops() const { return mGradientData.size() / 5; }
    bool doExtend() const { return mDoExtendStartColor || mDoExtendEndColor; }
    std::string getExtendData() const;
    bool hasDomain() const { return mDomain.size() > 1; }
    bool hasBackground() const { return !mBackground.empty(); }
    bool hasBoundingBox() const;

    std::string getColorStopAsArray(std::size_t index) const;
    std::string getSubFunctionsAsArray() const;
    std::string getEncodeAsArray() const;
    std::string getBoundsAsArray() const;
    std::string getFunctionData() const;

    // The shading dictionary; the number is the object of its colour space.
    void getData(std::string& out, std::int32_t colorSpaceObjectNumber) const;

    bool operator==(const pzPDFShadingPattern& other) const;
    bool operator!=(const pzPDFShadingPattern& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::int32_t mType = 0;
    std::vector<double> mGradientCoords;
    std::vector<double> mGradientData;
    std::string mColorSpaceName;
    std::vector<double> mBackground;
    pzRect2D mBoundingBox;
    bool mDoAntialiase = true;
    std::vector<double> mDomain;
    bool mDoExtendStartColor = false;
    bool mDoExtendEndColor = false;
};

} // namespace Trelvin
