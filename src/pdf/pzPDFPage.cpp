/*
 * Keeps the page's content and names its filter; getFilter must be read after compress(), which
 * may change the filter.
 */
#include "pdf/pzPDFPage.h"

#include "base/pzEncodeFlate.h"
#include "pdf/pzPDFFormat.h"
#include "pdf/pzPDFStream.h"

#include <vector>

namespace Trelvin {

pzPDFPage::pzPDFPage() : mFilterType(pzPDFStream::kFilterNone) {}

pzPDFPage::pzPDFPage(std::int32_t filter) : mFilterType(filter) {}

std::string pzPDFPage::getMediaBoxAsArray() const {
    return pzPDFFormat::toArray(mMediaBox);
}

std::string pzPDFPage::getFilter() const {
    return pzPDFFormat::toFilter(mFilterType);
}

// The filter still reads Flate after a success, so a second call would compress the compressed
// bytes again: call this once, after the last write.
void pzPDFPage::compress() {
    if (mFilterType != pzPDFStream::kFilterFlate)
        return;
    const std::vector<std::uint8_t> input(mBuffer.begin(), mBuffer.end());
    std::vector<std::uint8_t> output;
    pzEncodeFlate encoder;
    if (!encoder.encode(output, input)) {
        mFilterType = pzPDFStream::kFilterNone;
        return;
    }
    mBuffer.assign(output.begin(), output.end());
}

} // namespace Trelvin
