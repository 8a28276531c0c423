#pragma once

#include <cstdint>
#include <string>

namespace Trelvin {

class pzString;

// The document catalog: the page tree, the open action (zoom) and the page layout. Every
// document gets the defaults: fit the page's width, one continuous column.
class pzPDFCatalog {
public:
    static constexpr std::int32_t kZoomFullPage = -1;
    static constexpr std::int32_t kZoomFullWidth = -2;
    static constexpr std::int32_t kZoomReal = -3;
    static constexpr std::int32_t kLayoutSingle = 1;
    static constexpr std::int32_t kLayoutContinuous = 2;
    static constexpr std::int32_t kLayoutTwo = 3;

    pzPDFCatalog() = default;

    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }

    // The dictionary's entries, each with a leading blank; the page is always object 3.
    std::string getData() const;

    // Kept for callers that build other catalogs; the device never changes them.
    void setZoomMode(std::int32_t zoom) { mZoomMode = zoom; }
    void setLayoutMode(std::int32_t layout) { mLayoutMode = layout; }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::int32_t mZoomMode = kZoomFullWidth;
    std::int32_t mLayoutMode = kLayoutContinuous;
};

} // namespace Trelvin
