#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // Creates the new file; error() tells whether that worked.
    explicit ReplacingFile(const std::string& target);
    ~ReplacingFile();   // removes the new file unless it was committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends the bytes; false (and error() set) when they could not all be written: EFBIG,
    // without writing any, for bytes past the process's file-size limit.
    bool write(const void* bytes, std::size_t count);
    // Gives the complete file the target's name. With mayReplace false an existing item at
    // the target is kept and EEXIST answered. False on failure, the former item untouched.
    bool commit(bool mayReplace);
    // 0, or the errno value of the first failure.
    int error() const { return mError; }

private:
    bool fail(int error);
    bool finishWriting(bool mayReplace);
    bool takeName(bool mayReplace);

    std::string mTarget;
    std::string mTemporary;   // empty once committed or removed
    int mDescriptor = -1;
    int mError = 0;
    std::optional<std::uint64_t> mLimit; // the file-size limit as the file was begun
    std::uint64_t mWritten = 0;
};

// The folder that holds the item a path names: the part before its last "/", "/" for an item
// at the root, "." for a bare name.
std::string FolderOf(const std::string& path);

// The bytes written as the whole file at path through a ReplacingFile; 0 or the errno value.
int WriteWholeFile(const std::string& path, const void* bytes, std::size_t count, bool mayReplace);
