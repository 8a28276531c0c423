#pragma once

#include "geometry/pzRect2D.h"

#include <cstdint>
#include <string>

namespace Trelvin {

class pzString;

// The document's single page: the content stream that every drawing operation appends its
// operators to, the media box and the content filter (none, or Flate).
class pzPDFPage {
public:
    pzPDFPage();
    explicit pzPDFPage(std::int32_t filter);

    void setMediaBox(const pzRect2D& box) { mMediaBox = box; }
    const pzRect2D& getMediaBox() const { return mMediaBox; }

    void write(const std::string& text) { mBuffer += text; }
    void writeSaveGraphicsState() { mBuffer += "q "; }
    void writeRestoreGraphicsState() { mBuffer += "Q\r\n"; }
    void writeEndOfLine() { mBuffer += "\r\n"; }

    // The content bytes as they stand (compressed after compress() with a Flate filter).
    const std::string& getContent() const { return mBuffer; }
    std::size_t getContentSize() const { return mBuffer.size(); }
    void getBuffer(std::string& out) const { out += mBuffer; }

    std::string getMediaBoxAsArray() const;
    std::string getFilter() const;
    std::int32_t getFilterType() const { return mFilterType; }
    // With a Flate filter, replaces the content by its compressed bytes; when compression
    // fails the content stays as it was and the filter falls back to none.
    void compress();

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::string mBuffer;
    pzRect2D mMediaBox;
    std::int32_t mFilterType;
};

} // namespace Trelvin
