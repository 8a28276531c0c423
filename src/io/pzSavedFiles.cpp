/*
 * Collects finished files with the sinks that wrote them and gives them their names in one step.
 * Files come in by move through keep, and commit or clear empties the set. The two vectors run in
 * parallel, because commit finds the refusing sink by the index of the file that failed.
 */
#include "io/pzSavedFiles.h"

#include "io/pzWriteFile.h"

#include <new>
#include <string_view>
#include <sys/stat.h>

namespace {

// The last element of a path.
std::string_view nameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Two paths of one name whose folders are one folder, whether or not they spell it alike
// ("charts/../q1.png" and "q1.png").
bool sameItem(const std::string& a, const std::string& b) {
    if (nameOf(a) != nameOf(b))
        return false;
    if (a == b)
        return true;
    // Folders are compared by device and inode, so the item itself need not exist yet; a folder
    // that cannot be read counts as different.
    struct stat folderA {};
    struct stat folderB {};
    return ::stat(FolderOf(a).c_str(), &folderA) == 0 && ::stat(FolderOf(b).c_str(), &folderB) == 0 &&
           folderA.st_dev == folderB.st_dev && folderA.st_ino == folderB.st_ino;
}

} // namespace

pzSavedFiles::pzSavedFiles() = default;

pzSavedFiles::~pzSavedFiles() = default;

bool pzSavedFiles::keep(ReplacingFile&& file, pzWriteFile& sink) {
    for (std::size_t i = 0; i < mSinks.size(); ++i) {
        if (mSinks[i] == &sink) {
            mFiles[i] = std::move(file);
            return true;
        }
    }
    try {
        mSinks.push_back(&sink);
        mFiles.push_back(std::move(file));   // moves nothing where it throws
    } catch (const std::bad_alloc&) {
        // If only the second push failed, there is one sink too many; cutting it off restores the
        // pairing.
        mSinks.resize(mFiles.size());
        return false;
    }
    return true;
}

bool pzSavedFiles::holds(const std::string& path) const {
    for (const ReplacingFile& file : mFiles) {
        if (sameItem(file.target(), path))
            return true;
    }
    return false;
}

pzWriteFile* pzSavedFiles::commit() {
    const std::size_t failed = CommitFiles(mFiles);
    pzWriteFile* refused = failed < mSinks.size() ? mSinks[failed] : nullptr;
    // The error is read before clear destroys the files.
    const int error = refused != nullptr ? mFiles[failed].error() : 0;
    clear();
    if (refused != nullptr)
        refused->setCommitError(error);
    return refused;
}

void pzSavedFiles::clear() {
    mFiles.clear();
    mSinks.clear();
}
