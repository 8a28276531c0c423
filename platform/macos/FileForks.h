#pragma once

#include "macos/Files.h"
#include "macos/MacTypes.h"

#include <cstddef>
#include <cstdint>

class ReplacingFile;

// Stand-in for the File Manager's fork calls over POSIX files. An FSRef names an item by
// its POSIX path (UTF-8); forks are plain files. Reading at the end of the file answers
// eofErr with the bytes that were there.
using SInt64 = std::int64_t;
using ByteCount = unsigned long;
using UniCharCount = unsigned long;
using SInt8 = std::int8_t;

inline constexpr OSErr ioErr = -36;
inline constexpr OSErr eofErr = -39;
inline constexpr OSErr posErr = -40;
inline constexpr OSErr dskFulErr = -34;
inline constexpr OSErr dupFNErr = -48;
inline constexpr OSErr permErr = -54;
inline constexpr OSErr rfNumErr = -51;
inline constexpr OSErr paramErrFile = -50;

inline constexpr SInt8 fsRdPerm = 1;
inline constexpr SInt8 fsRdWrPerm = 3;
inline constexpr UInt16 fsAtMark = 0;
inline constexpr UInt16 fsFromStart = 1;
inline constexpr UInt16 fsFromMark = 3;

// noErr when an item exists at the path, fnfErr when only its folder does, dirNFErr when
// the folder is missing too.
OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);
// A fork opened for reading only is a regular file's: any other kind answers ioErr at once
// (the open never waits, not even for a FIFO).
OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName, SInt8 permissions,
                 SInt16* forkRefNum);
// The open fork's size in bytes.
OSErr FSGetForkSize(SInt16 forkRefNum, SInt64* forkSize);
OSErr FSReadFork(SInt16 forkRefNum, UInt16 positionMode, SInt64 positionOffset, ByteCount requestCount,
                 void* buffer, ByteCount* actualCount);
OSErr FSSetForkPosition(SInt16 forkRefNum, UInt16 positionMode, SInt64 positionOffset);
OSErr FSCloseFork(SInt16 forkRefNum);
// Not a Mac call: the descriptor an open fork reads through (the fork's own), -1 for none; for the
// stand-ins that hand a file to the kernel to copy.
int FSGetForkDescriptor(SInt16 forkRefNum);

// Not a Mac call: the File Manager's safe save up to its last step. The bytes go to a new
// temporary file in the target's folder, complete in `saved`, which CommitFiles moves onto the
// target (a symbolic link there is replaced, not followed); until then the former file (or none)
// stays, and a save that fails leaves no temporary file. With mayReplace false an existing
// target is kept and dupFNErr answered as the file takes its name. dirNFErr when the folder is
// missing (folders are never created), dskFulErr, permErr, or ioErr for other failures.
OSErr FSSaveFileAside(const char* path, const void* bytes, std::size_t count, Boolean mayReplace,
                      ReplacingFile& saved);
// Not a Mac call: the result a save answers for the system's error number (errno) of a file that
// could not be written or take its name.
OSErr FSResultOfFileError(int error);
// Not a Mac call: makes the next safe saves fail with the result (noErr lifts it).
void FSSetSaveFailureForTesting(OSErr result);
