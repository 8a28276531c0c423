#include "io/pzWriteFile.h"

#include "base/pzLogFile.h"
#include "io/pzImageOLD.h"

pzWriteFile::pzWriteFile() {
    mFileFlag = kAddCounter;
    mFileName.clear();
}

pzWriteFile::~pzWriteFile() = default;

std::int16_t pzWriteFile::getTargetID() const {
    return pzExternal::kFile;
}

void pzWriteFile::setDefaults() {
    pzWriteExternal::setDefaults();
    mFileFlag = kAddCounter;
    mFileName.clear();
}

bool pzWriteFile::isTextFile() const {
    return getFormatID() == pzImageOLD::kTXT;
}

void pzWriteFile::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteFile");
    pzLogFile::write("short   fileFlag: ", mFileFlag);
    pzLogFile::write("wstring fileName: ", mFileName);
    pzWriteExternal::dump(level, scope.getPath());
}
