#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Which file an open descriptor reads, and which state of it. Its bytes are told by the device, the
// inode, the size and the modification time (see SameBytes): two opens that agree on them read the
// same bytes unless the file was written within the clock's tick between them. The time of the last
// change of the file's status comes with it for a look at a name: a program can put a file's
// modification time back after writing it, but not that one. That time also moves where no byte
// does (the file removed, renamed over, given another mode or another link), so a descriptor's bytes
// are never judged by it.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    auto operator<=>(const FileVersion&) const = default;
};

// Whether the two versions hold the same bytes: the same file, not written or cut in between.
bool SameBytes(const FileVersion& one, const FileVersion& other);

// The version of the file the path names now, following links; all zero when there is none.
FileVersion FileVersionAt(const std::string& path);

// A file a request reads, opened only when it is a regular file. The name is looked at before
// anything opens it, so a device is never opened; the open itself never waits, so a FIFO put in
// its place meanwhile answers at once instead of holding the host; and the size is the open
// file's own. Failures are answered as errno values: EISDIR for a folder, ENODEV for any other
// kind that is not a regular file.
class ReadableFile {
public:
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // 0, or the errno value of the open.
    int error() const { return mError; }
    // The size the open file had when it was opened.
    std::uint64_t size() const { return mVersion.size; }
    // The open file and its state when it was opened.
    const FileVersion& version() const { return mVersion; }
    int descriptor() const { return mDescriptor; }
    // The open descriptor, which the caller then owns and closes; -1 when none is open.
    int takeDescriptor();
    // Up to count bytes from offset into buffer; fewer only at the end of the file. The number
    // read, or -1 on a failure.
    std::int64_t readAt(std::uint64_t offset, void* buffer, std::size_t count) const;
    // Whether the open file still holds the bytes it held when it was opened (a look at the
    // descriptor): not written or cut since. A file removed or renamed over, given another mode or
    // another link still reads as it did through the descriptor. Bytes read before this answers
    // true are those.
    bool unchanged() const;

private:
    int mDescriptor = -1;
    int mError = 0;
    FileVersion mVersion;
};

// Not for requests: a test's function called with the path each time a file has been opened and
// its size taken, before any of it is read (null: none). A test replaces the file there to show
// that what is read is what was opened and measured.
void SetFileOpenedHookForTesting(void (*hook)(const std::string& path));

// The whole regular file at path when it holds at most maxBytes (EFBIG otherwise, with nothing
// read); 0 or the errno value. No more than the size the open file had is read. `version`, where
// given, takes the version of the file that was opened.
int ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes,
                  FileVersion* version = nullptr);
