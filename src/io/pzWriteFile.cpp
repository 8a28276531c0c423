/*
 * Holds the target name and file flag of a file sink and decides when its complete file takes its
 * name: at once, or with the request's other files when a pzSavedFiles is set.
 */
#include "io/pzWriteFile.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "io/pzSavedFiles.h"

#include "linux/ReplacingFile.h"

#include <cerrno>
#include <span>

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
    // The link to the saved files is left alone, so a reset sink still belongs to its request.
    mFileFlag = kAddCounter;
    mFileName.clear();
}

bool pzWriteFile::isTextFile() const {
    return getFormatID() == pzImageOLD::kTXT;
}

void pzWriteFile::setCommitError(int error) {
    const std::int16_t code = error == ENOMEM ? pzError::kOutOfMemory : pzError::kFileWriteError;
    setError(code, std::wstring(kClassName) + L"/commit/1");
}

bool pzWriteFile::isNameKept(const std::string& path) const {
    return mSaves != nullptr && mSaves->holds(path);
}

int pzWriteFile::keepFile(ReplacingFile&& file) {
    // CommitFiles answers the index of the file that failed, or the count if none did: for this
    // single file 1 is success and 0 a failure.
    if (mSaves == nullptr)
        return CommitFiles(std::span<ReplacingFile>(&file, 1)) == 1 ? 0 : file.error();
    return mSaves->keep(std::move(file), *this) ? 0 : ENOMEM;
}

void pzWriteFile::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzWriteFile");
    pzLogFile::write("short   fileFlag: ", mFileFlag);
    pzLogFile::write("wstring fileName: ", mFileName);
    pzWriteExternal::dump(level, scope.getPath());
}
