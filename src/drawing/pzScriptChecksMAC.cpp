/*
 * Answers the script reader's questions by handing each one to the class that does the work,
 * keeping no state between calls. Only the gradient check has to convert its input first.
 */
#include "drawing/pzScriptChecksMAC.h"

#include "graphics/pzGradientPaint.h"
#include "io/pzFile.h"
#include "io/pzReadResource.h"
#include "io/mac/pzReadClipboardMAC.h"
#include "io/mac/pzWriteFileMAC.h"
#include "text/pzFontOLD.h"
#include "values/pzFloatArray.h"

bool pzScriptChecksMAC::isFontAvailable(const std::wstring& name) const { return pzFontOLD::isAvailable(name); }

bool pzScriptChecksMAC::doesFileExist(const std::wstring& path) const { return pzFile::doesFileExist(path); }

std::int32_t pzScriptChecksMAC::verifyFileName(const std::wstring& path) const {
    return pzWriteFileMAC::verifyFileName(path);
}

bool pzScriptChecksMAC::hasClipboardPicture() const { return pzReadClipboardMAC::verifyType(); }

bool pzScriptChecksMAC::verifyPictureIndex(std::int16_t index) const {
    return pzReadResource::verifyPictureIndex(index);
}

bool pzScriptChecksMAC::verifyGradient(const std::vector<float>& values, std::int32_t* info) const {
    // The verifier takes a pzFloatArray, so the values go into a temporary one that lives for this
    // call only; info is passed on untouched.
    pzFloatArray array;
    array.addValues(static_cast<std::int32_t>(values.size()), values.data());
    return pzGradientPaint::verifyArray(array, info);
}
