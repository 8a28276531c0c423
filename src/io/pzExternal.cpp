/*
 * Resets and logs the state common to outside objects; the constructor and setDefaults share the
 * non-virtual applyDefaults.
 */
#include "io/pzExternal.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"

pzExternal::pzExternal() {
    // The reset runs only with an error object that holds no error; otherwise the error and the
    // member initialisers stay.
    if (getError() != nullptr && !getError()->isError())
        applyDefaults();
}

pzExternal::~pzExternal() = default;

void pzExternal::applyDefaults() {
    resetError();
    mIsOpen = false;
    mFormatID = pzImageOLD::kUnknown;
}

void pzExternal::setDefaults() {
    applyDefaults();
}

void pzExternal::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzExternal");
    pzLogFile::write("bool  isOpen:   ", mIsOpen);
    pzLogFile::write("short formatID: ", mFormatID);
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
