/*
 * Compares two forms by their fields, leaving out the object ID, so equal forms may carry
 * different IDs.
 */
#include "pdf/pzPDFXObjectForm.h"

namespace Trelvin {

bool pzPDFXObjectForm::operator==(const pzPDFXObjectForm& other) const {
    return mName == other.mName && mBoundingBox == other.mBoundingBox && mMatrix == other.mMatrix &&
           mResources == other.mResources && mXUID == other.mXUID && mOPI == other.mOPI &&
           mPieceInfo == other.mPieceInfo && mLastModified == other.mLastModified;
}

} // namespace Trelvin
