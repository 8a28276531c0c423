#pragma once

#include "geometry/pzRect2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// A tiling pattern whose cell paints one image XObject of the resources, named by its
// resource name; the image's object number is given when the pattern is written.
class pzPDFTilingPattern {
public:
    static constexpr std::int32_t kColored = 1;
    static constexpr std::int32_t kUncolored = 2;
    static constexpr std::int32_t kConstantSpacing = 1;
    static constexpr std::int32_t kNoDistortion = 2;
    static constexpr std::int32_t kConstantSpacingWithFasterTiling = 3;

    pzPDFTilingPattern() = default;
    pzPDFTilingPattern(const std::string& imageName, std::int32_t paintType, std::int32_t tilingType,
                       const pzRect2D& cell, double xStep, double yStep);

    void setMatrix(const std::vector<double>& matrix) { mMatrix = matrix; }
    void setXUID(const std::vector<std::int32_t>& xuid) { mXUID = xuid; }
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    const std::string& getImageName() const { return mImageName; }

    std::string getDataForPatternPainting() const;
    std::string getResourcesData(std::int32_t imageObjectNumber) const;
    void getData(std::string& out, std::int32_t imageObjectNumber) const;

    bool operator==(const pzPDFTilingPattern& other) const;
    bool operator!=(const pzPDFTilingPattern& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::int32_t mPaintType = -1;
    std::int32_t mTilingType = -1;
    std::string mImageName;
    pzRect2D mBoundingBox;
    double mXStep = 0.0;
    double mYStep = 0.0;
    std::vector<double> mMatrix;
    std::vector<std::int32_t> mXUID;
};

} // namespace Trelvin
