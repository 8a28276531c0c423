// The default branch's font file lookup, in a file of its own: the Windows branch links its
// own body instead (see pzWindowsBranchBodies).
#include "pdf/fonts/pzPDFFontFile.h"

#include "pdf/fonts/pzPDFTrueTypeFile.h"

namespace Trelvin {

void pzPDFFontFile::findFontFile() {
    // Families resolve through fontconfig only: outside text never becomes part of a path.
    int addStyle = kAddStyleFlagNone;
    std::uint32_t faceIndex = 0;
    mFilePath = pzPDFTrueTypeFile::locate(mFontName.getFontFamily().getText(), mFontName.getIsBold(),
                                          mFontName.getIsItalic(), addStyle, faceIndex);
    mAddStyleFlag = mFilePath.empty() ? kAddStyleFlagNone : addStyle;
    mFaceIndex = mFilePath.empty() ? 0 : faceIndex;
}

} // namespace Trelvin
