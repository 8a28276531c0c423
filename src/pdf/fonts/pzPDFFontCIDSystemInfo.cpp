/*
 * Builds the dictionary text that names a CID font's character collection, with registry and
 * ordering passed through toPDFString.
 */
#include "pdf/fonts/pzPDFFontCIDSystemInfo.h"

#include "pdf/pzPDFFormat.h"

namespace Trelvin {

std::string pzPDFFontCIDSystemInfo::getData() const {
    return "<< /Registry " + pzPDFFormat::toPDFString(mRegistry.getText()) + " /Ordering " +
           pzPDFFormat::toPDFString(mOrdering.getText()) + " /Supplement " + std::to_string(mSupplement) + " >>";
}

} // namespace Trelvin
