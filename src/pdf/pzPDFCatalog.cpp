#include "pdf/pzPDFCatalog.h"

#include <charconv>
#include <array>

namespace Trelvin {

namespace {

std::string openAction(std::int32_t zoom) {
    switch (zoom) {
    case pzPDFCatalog::kZoomFullPage:
        return " /OpenAction [3 0 R /Fit]";
    case pzPDFCatalog::kZoomFullWidth:
        return " /OpenAction [3 0 R /FitH null]";
    case pzPDFCatalog::kZoomReal:
        return " /OpenAction [3 0 R /XYZ null null 1]";
    default:
        break;
    }
    if (zoom <= 0)
        return "";
    // A percentage as a factor, up to six significant digits (150 gives 1.5).
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), zoom * 0.01,
                                      std::chars_format::general, 6);
    return " /OpenAction [3 0 R /XYZ null null " + std::string(buffer.data(), result.ptr) + "]";
}

std::string pageLayout(std::int32_t layout) {
    switch (layout) {
    case pzPDFCatalog::kLayoutSingle:
        return " /PageLayout /SinglePage";
    case pzPDFCatalog::kLayoutContinuous:
        return " /PageLayout /OneColumn";
    case pzPDFCatalog::kLayoutTwo:
        return " /PageLayout /TwoColumnLeft";
    default:
        return "";
    }
}

} // namespace

std::string pzPDFCatalog::getData() const {
    return " /Type /Catalog /Pages 1 0 R" + openAction(mZoomMode) + pageLayout(mLayoutMode);
}

} // namespace Trelvin
