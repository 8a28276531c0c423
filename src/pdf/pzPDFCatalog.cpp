/*
 * Builds the catalog dictionary's text from the stored zoom and layout modes. Each helper turns
 * one mode into an entry with its own leading blank, or into an empty string, so getData can
 * simply join the parts.
 */
#include "pdf/pzPDFCatalog.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

namespace {

// Negative modes are named views and positive values are percentages; zero or an unlisted negative
// value writes no entry.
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
    // A percentage as a factor (150 gives 1.5), never with an exponent, which PDF lacks.
    return " /OpenAction [3 0 R /XYZ null null " + pzPDFFormat::toString(zoom * 0.01) + "]";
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

// The references are fixed, so the page tree must be object 1 and the opening page object 3.
std::string pzPDFCatalog::getData() const {
    return " /Type /Catalog /Pages 1 0 R" + openAction(mZoomMode) + pageLayout(mLayoutMode);
}

} // namespace Trelvin
