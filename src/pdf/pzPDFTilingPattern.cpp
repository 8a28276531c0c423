/*
 * Writes a tiling pattern as a dictionary followed by a small content stream that paints one
 * image. The image name ties the two together: the content invokes it, and the pattern's own
 * resources map it to the image's object number.
 */
#include "pdf/pzPDFTilingPattern.h"

#include "base/pzMath.h"
#include "pdf/pzPDFFormat.h"

namespace Trelvin {

pzPDFTilingPattern::pzPDFTilingPattern(const std::string& imageName, std::int32_t paintType,
                                       std::int32_t tilingType, const pzRect2D& cell, double xStep,
                                       double yStep)
    : mPaintType(paintType), mTilingType(tilingType), mImageName(imageName), mBoundingBox(cell),
      mXStep(xStep), mYStep(yStep) {}

// The name is inserted as it stands, here and in the resources, so it must include its leading
// slash. The q and Q pair keeps the graphics state unchanged around the painting.
std::string pzPDFTilingPattern::getDataForPatternPainting() const {
    return "q " + mImageName + " Do Q";
}

std::string pzPDFTilingPattern::getResourcesData(std::int32_t imageObjectNumber) const {
    return "<< /ProcSet [/PDF /ImageB /ImageC /ImageI]  /XObject << " + mImageName + " " +
           std::to_string(imageObjectNumber) + " 0 R >> >>";
}

void pzPDFTilingPattern::getData(std::string& out, std::int32_t imageObjectNumber) const {
    // Built first because its length goes into the dictionary ahead of the stream. For the name
    // /Im1 the content is "q /Im1 Do Q", giving a length of 11.
    const std::string content = getDataForPatternPainting();
    out += "<< /Type /Pattern /PatternType 1";
    out += " /PaintType " + std::to_string(mPaintType);
    out += " /TilingType " + std::to_string(mTilingType);
    out += " /BBox " + pzPDFFormat::toArray(mBoundingBox);
    out += " /XStep " + pzPDFFormat::toString(mXStep);
    out += " /YStep " + pzPDFFormat::toString(mYStep);
    out += " /Resources " + getResourcesData(imageObjectNumber);
    if (!mMatrix.empty())
        out += " /Matrix " + pzPDFFormat::toArray(mMatrix);
    if (!mXUID.empty())
        out += " /XUID " + pzPDFFormat::toArray(mXUID);
    out += " /Length " + std::to_string(content.size()) + " >>\r\n";
    out += pzPDFFormat::toStream(content);
}

bool pzPDFTilingPattern::operator==(const pzPDFTilingPattern& other) const {
    // The steps may differ by less than a tolerance taken from the larger of this object's two
    // step epsilons; matrices must match exactly. Object IDs are ignored.
    const double eps = pzMath::max(pzMath::relEpsilon(mXStep), pzMath::relEpsilon(mYStep));
    return mPaintType == other.mPaintType && mTilingType == other.mTilingType &&
           mImageName == other.mImageName && mBoundingBox == other.mBoundingBox &&
           pzMath::abs(mXStep - other.mXStep) < eps && pzMath::abs(mYStep - other.mYStep) < eps &&
           mMatrix == other.mMatrix && mXUID == other.mXUID;
}

} // namespace Trelvin
