/*
 * Assembles a PDF file in one growing buffer and records where each object begins, so that the
 * cross-reference table can be written from those offsets. An object's number is its index in the
 * offset list plus one. The calls must run in file order: header, pages, resources, information,
 * catalog, cross-reference, trailer, because several object numbers are worked out from the list's
 * length or fixed in the text.
 */
#include "pdf/pzPDFStream.h"

#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFPage.h"
#include "pdf/pzPDFResources.h"

#include <cstdio>

namespace Trelvin {

pzPDFStream::pzPDFStream() : mObjectOffsets{0, 0} {}

// The offset is taken before the object's first digit is written, and the length after the push is
// the new number. With two slots reserved, the first call opens object 3.
void pzPDFStream::openNewObject() {
    mObjectOffsets.push_back(position());
    mBuffer += std::to_string(mObjectOffsets.size()) + " 0 obj\r\n";
}

void pzPDFStream::closeObject() {
    mBuffer += "\r\nendobj\r\n";
}

void pzPDFStream::writeHeader() {
    mBuffer += "%PDF-" + std::to_string(pzPDFConstants::kPDFMajorVersion) + "." +
               std::to_string(pzPDFConstants::kPDFMinorVersion) + "\r\n";
    // A comment of bytes above 127 tells transfer programs that the file is binary.
    mBuffer += "\x25\xE2\x80\x9A\xE2\r\n";
}

void pzPDFStream::writePages(pzPDFPage& page) {
    openNewObject();
    // The list holds three entries here, so the content stream is named as object 4 before it is
    // opened.
    mBuffer += "<< /Type /Page /Parent 1 0 R /Resources 2 0 R /Contents " +
               std::to_string(mObjectOffsets.size() + 1) + " 0 R >>\r\nendobj\r\n";
    openNewObject();
    // Compression comes first, since the length and filter written next must describe the bytes
    // that getBuffer appends.
    page.compress();
    mBuffer += "<< /Length " + std::to_string(page.getContentSize()) + page.getFilter() + " >>\r\nstream\r\n";
    page.getBuffer(mBuffer);
    mBuffer += "\r\nendstream\r\nendobj\r\n";
    // Fills the slot reserved for object 1; pushing the offset instead would shift the later
    // numbers.
    mObjectOffsets[0] = position();
    mBuffer += "1 0 obj\r\n<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox " + page.getMediaBoxAsArray() +
               " >>\r\nendobj\r\n";
}

void pzPDFStream::writeResources(pzPDFResources& resources) {
    // The resource writers receive a list that already ends with the start of the next object. If
    // none is written, this push and the pop below cancel out.
    mObjectOffsets.push_back(position());
    resources.getColorSpaceData(mBuffer, mObjectOffsets);
    resources.getExtGStateData(mBuffer, mObjectOffsets);
    resources.getFontData(mBuffer, mObjectOffsets);
    resources.getXObjectImageData(mBuffer, mObjectOffsets);
    resources.getXObjectFormData(mBuffer, mObjectOffsets);
    resources.getXObjectPostScriptData(mBuffer, mObjectOffsets);
    resources.getTilingPatternData(mBuffer, mObjectOffsets);
    resources.getShadingPatternData(mBuffer, mObjectOffsets);
    mObjectOffsets.pop_back(); // where the next object would begin: it belongs to none
    mObjectOffsets[1] = position();
    mBuffer += "2 0 obj\r\n<<\r\n";
    mBuffer += resources.getProcSetArray();
    mBuffer += resources.getColorSpaceDictionary();
    mBuffer += resources.getExtGStateDictionary();
    mBuffer += resources.getFontDictionary();
    mBuffer += resources.getXObjectDictionary();
    mBuffer += resources.getPatternDictionary();
    mBuffer += resources.getShadingDictionary();
    mBuffer += ">>\r\nendobj\r\n";
}

void pzPDFStream::writeDocumentInfo(const pzPDFDocumentInfo& info) {
    openNewObject();
    mBuffer += "<<";
    info.getData(mBuffer);
    mBuffer += " >>\r\nendobj\r\n";
}

void pzPDFStream::writeCatalog(const pzPDFCatalog& catalog) {
    openNewObject();
    mBuffer += "<<" + catalog.getData() + " >>\r\nendobj\r\n";
}

void pzPDFStream::writeXReference() {
    mXReferenceOffset = position();
    // The count includes the free entry 0, so six objects give "0 7".
    mBuffer += "xref\r\n0 " + std::to_string(mObjectOffsets.size() + 1) + "\r\n";
    mBuffer += "0000000000 65535 f\r\n";
    for (const std::uint32_t offset : mObjectOffsets) {
        char entry[24];
        // Readers rely on entries of exactly 20 bytes: ten digits, a space, five digits, a space,
        // the letter and the line end. With the terminator that fits the array.
        std::snprintf(entry, sizeof entry, "%010u 00000 n\r\n", static_cast<unsigned>(offset));
        mBuffer += entry;
    }
}

// Relies on the catalog being the last object and the information the one before: eight objects
// give Size 9, Root 8 and Info 7. writeXReference must have run, or startxref would be 0.
void pzPDFStream::writeTrailer() {
    const std::size_t count = mObjectOffsets.size();
    mBuffer += "trailer\r\n<< /Size " + std::to_string(count + 1) + " /Root " + std::to_string(count) +
               " 0 R /Info " + std::to_string(count - 1) + " 0 R >>\r\nstartxref\r\n" +
               std::to_string(mXReferenceOffset) + "\r\n%%EOF\r\n";
}

} // namespace Trelvin
