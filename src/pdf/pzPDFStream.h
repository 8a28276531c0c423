#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

class pzPDFCatalog;
class pzPDFDocumentInfo;
class pzPDFPage;
class pzPDFResources;

// The document being written: its bytes, appended in one pass and never rewritten, and the
// byte offset of every object. Objects 1 (page tree) and 2 (resource dictionary) are written
// after the objects they refer to, so their numbers are reserved from the start; the page is
// object 3, its content 4, the resources follow, then the information and, last, the catalog.
class pzPDFStream {
public:
    static constexpr std::int32_t kFilterNone = 0;
    static constexpr std::int32_t kFilterASCIIHex = 1;
    static constexpr std::int32_t kFilterASCII85 = 2;
    static constexpr std::int32_t kFilterLZW = 3;
    static constexpr std::int32_t kFilterFlate = 4;
    static constexpr std::int32_t kFilterRunLength = 5;
    static constexpr std::int32_t kFilterCCITTFax = 6;
    static constexpr std::int32_t kFilterJBIG2 = 7;
    static constexpr std::int32_t kFilterDCT = 8;

    pzPDFStream();

    const std::string& getBuffer() const { return mBuffer; }
    std::size_t getBufferSize() const { return mBuffer.size(); }
    const std::vector<std::uint32_t>& getObjectOffsets() const { return mObjectOffsets; }
    std::uint32_t getXReferenceOffset() const { return mXReferenceOffset; }

    void openNewObject();
    void closeObject();

    void writeHeader();
    void writePages(pzPDFPage& page);
    void writeResources(pzPDFResources& resources);
    void writeDocumentInfo(const pzPDFDocumentInfo& info);
    void writeCatalog(const pzPDFCatalog& catalog);
    void writeXReference();
    void writeTrailer();

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::uint32_t position() const { return static_cast<std::uint32_t>(mBuffer.size()); }

    std::string mBuffer;
    std::uint32_t mXReferenceOffset = 0;
    std::vector<std::uint32_t> mObjectOffsets;
};

} // namespace Trelvin
