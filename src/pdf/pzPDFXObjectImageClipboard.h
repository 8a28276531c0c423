#pragma once

#include "pdf/pzPDFPictureData.h"

#include <cstdint>
#include <string>

namespace Trelvin {

class pzString;

// A picture taken from the clipboard for embedding as an image XObject. It offers the same
// reading interface as a picture file, but nothing fills it: it stays empty until a
// clipboard reader gives it pixels.
class pzPDFXObjectImageClipboard : public pzPDFPictureData {
public:
    pzPDFXObjectImageClipboard();

    bool operator==(const pzPDFXObjectImageClipboard& other) const {
        return pzPDFPictureData::operator==(other);
    }
    bool operator!=(const pzPDFXObjectImageClipboard& other) const { return !(*this == other); }

    // A transparent colour is a mask image; the predictor parameters are always given.
    std::int32_t getMaskType() const;
    std::string getDecodeParmsData() const { return predictorParms(); }

    // Debug text of the picture's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
