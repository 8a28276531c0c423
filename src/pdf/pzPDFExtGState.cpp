/*
 * Writes the one-entry dictionary, adding its /Type entry only on request.
 */
#include "pdf/pzPDFExtGState.h"

namespace Trelvin {

void pzPDFExtGState::getData(std::string& out, bool withType) const {
    out += "<<";
    if (withType)
        out += " /Type /ExtGState";
    out += " " + mKey + " " + mValue + " >>";
}

} // namespace Trelvin
