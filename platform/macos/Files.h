#pragma once

#include "macos/MacTypes.h"

#include <string>

// Stand-in for the File Manager calls the system makes, over POSIX files. FSMakeFSSpec
// answers noErr when the item exists, fnfErr when only its folder exists, dirNFErr when the
// folder is missing and bdNamErr for a part longer than 255 bytes and for a name that is not
// well-formed UTF-8 or holds a zero byte; classic paths are read as HFSPaths.h says, relative
// to the current folder for volume 0 and folder 0. The bytes of the Pascal name are UTF-8
// here, so the path checked is exactly the path that is later written; the FSSpec's name is
// cut to 63 bytes at a character boundary.
//
// An FSRef carries the POSIX path (UTF-8) of the item it names, so that making references
// leaves nothing behind, however many a process makes; an empty one names no item.
struct FSRef {
    std::string path;
};

struct FSSpec {
    SInt16 vRefNum;
    SInt32 parID;
    Str63 name;
};

inline constexpr OSErr bdNamErr = -37;
inline constexpr OSErr tmfoErr = -42;   // too many files open
inline constexpr OSErr fnfErr = -43;
inline constexpr OSErr dirNFErr = -120;

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec);
