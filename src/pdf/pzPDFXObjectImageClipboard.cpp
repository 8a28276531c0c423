/*
 * Supplies the clipboard picture's starting state and mask choice, and builds an image object from
 * it through the constructor shared with other pictures, passing on the clipboard's own filter.
 */
#include "pdf/pzPDFXObjectImageClipboard.h"

#include "io/pzImageOLD.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFXObjectImage.h"

namespace Trelvin {

pzPDFXObjectImageClipboard::pzPDFXObjectImageClipboard()
    : pzPDFPictureData(pzImageOLD::kUnknown, pzPDFStream::kFilterNone) {}

std::int32_t pzPDFXObjectImageClipboard::getMaskType() const {
    return maskTypeWith(pzPDFXObjectImage::kPDFMaskImage);
}

pzPDFXObjectImage::pzPDFXObjectImage(const pzPDFXObjectImageClipboard& clipboard)
    : pzPDFXObjectImage(clipboard, clipboard.getMaskType(), clipboard.getFilterType(),
                        clipboard.getDecodeParmsData()) {}

} // namespace Trelvin
