// The default branch's font file lookup, in a file of its own: the Windows branch links its
// own body instead (see pzWindowsBranchBodies).
#include "pdf/fonts/pzPDFFontFile.h"

#include "pdf/fonts/pzPDFTrueTypeFile.h"

namespace Trelvin {

void pzPDFFontFile::findFontFile() {
    // Families resolve through fontconfig only: outside text never becomes part of a path.
    const pzPDFTrueTypeFile::Located found = pzPDFTrueTypeFile::locate(
        mFontName.getFontFamily().getText(), mFontName.getIsBold(), mFontName.getIsItalic());
    mFilePath = found.mPath;
    mAddStyleFlag = found.mAddStyle;
    mFaceIndex = found.mFaceIndex;
    mMadeUp = found.mMadeUp;
}

} // namespace Trelvin
