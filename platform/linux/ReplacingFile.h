#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A file that takes its target's name only once it is complete, so that the name always holds
// a whole file: the former one until the commit, the new one after it. The bytes go to a new
// file beside the target (its own folder, where a name moves in one step); a symbolic link at
// the target is replaced, never followed, and a folder there stays where it is. The file gets the
// permissions any file the process creates gets (0666 less its umask), or, where it replaces a
// file, that file's. Whatever fails, the new file is removed again: nothing is left beside the
// target. Failures are answered as errno values.
class ReplacingFile {
public:
    // No file (EBADF): what a moved-from file is, and a place to move one into.
    ReplacingFile() : mError(EBADF) {}
    // Creates the new file; error() tells whether that worked.
    explicit ReplacingFile(const std::string& target);
    ~ReplacingFile();   // removes the new file unless it was committed
    ReplacingFile(ReplacingFile&& other) noexcept;
    ReplacingFile& operator=(ReplacingFile&& other) noexcept;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends the bytes; false (and error() set) when they could not all be written: EFBIG,
    // without writing any, for bytes past the process's file-size limit.
    bool write(const void* bytes, std::size_t count);
    // Completes the file (closed, with its permissions) for CommitFiles, which gives it the
    // target's name; until then the target is untouched. With mayReplace false an existing item
    // at the target is kept and EEXIST answered there.
    bool finish(bool mayReplace);
    // Completes the file and gives it the target's name at once. False on failure, the former
    // item untouched.
    bool commit(bool mayReplace);
    // 0, or the errno value of the first failure.
    int error() const { return mError; }
    const std::string& target() const { return mTarget; }

private:
    // How the finished file stands to its target while CommitFiles moves the files in: not yet,
    // names exchanged with the former item, moved to a free name (or linked there, the new file's
    // first name left to remove), or in place of the former item, which waits under a name of its
    // own (where the file system exchanges no names).
    enum class Placed { kAside, kExchanged, kMoved, kLinked, kFormerAside };
    friend std::size_t CommitFiles(std::span<ReplacingFile> files);

    void swap(ReplacingFile& other) noexcept;
    bool fail(int error);
    bool checkTarget();
    bool place();
    bool exchange();
    bool setFormerAside();
    bool moveIn();
    void putBack();
    void settle();

    std::string mTarget;
    std::string mTemporary;   // empty once committed or removed
    std::string mFormer;      // where the former item waits where no names are exchanged
    int mDescriptor = -1;
    int mError = 0;
    std::optional<std::uint64_t> mLimit; // the file-size limit as the file was begun
    std::uint64_t mWritten = 0;
    bool mFinished = false;
    bool mMayReplace = false;
    Placed mPlaced = Placed::kAside;
};

// Gives every finished file its target's name, all or none: no target changes before each of
// them is known to take its file (a folder in the way, or a name taken where none may be
// replaced, fails first), and where a move fails after all the ones before it are undone. Only
// once every file is in place are the former items removed. Files that name the same target take
// it in order, the last one staying. Asks for no memory. Answers files.size(), or the index of the
// file that failed (its error() says why), every target then as it was.
std::size_t CommitFiles(std::span<ReplacingFile> files);

// Not for the plug-in: makes CommitFiles take the road of a file system whose renames take no
// flags (no exchange of two names, no rename that refuses to replace), as NFS's.
void CommitFilesWithoutRenameFlagsForTesting(bool on);

// The folder that holds the item a path names: the part before its last "/", "/" for an item
// at the root, "." for a bare name.
std::string FolderOf(const std::string& path);

// The bytes written as the whole file at path through a ReplacingFile; 0 or the errno value.
int WriteWholeFile(const std::string& path, const void* bytes, std::size_t count, bool mayReplace);
