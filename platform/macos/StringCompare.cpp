/*
 * Compares two length-prefixed strings byte by byte, folding both bytes of a pair the same way
 * first: the accent is dropped, then the case, as the flags allow.
 */
#include "macos/StringCompare.h"

namespace {

// The base letter of an accented MacRoman letter (0x80 .. 0x9F and a few more), or the byte.
UInt8 withoutMark(UInt8 byte) {
    static const char kBase[] = "AACENOUaaaaaaceeeeiiiinooooouuuu";   // 0x80 .. 0x9F
    if (byte >= 0x80 && byte <= 0x9F)
        return static_cast<UInt8>(kBase[byte - 0x80]);
    switch (byte) {
    case 0xCB: case 0xE5: case 0xE7: return 'A';
    case 0xCC: case 0xCD: case 0xEF: case 0xF1: case 0xF4: return 'O';
    case 0xD8: return 'y';
    case 0xD9: return 'Y';
    case 0xE6: case 0xE9: case 0xE8: return 'E';
    case 0xEA: case 0xEB: case 0xEC: case 0xED: return 'I';
    case 0xEE: return 'O';
    case 0xF2: case 0xF3: return 'U';
    default: return byte;
    }
}

UInt8 folded(UInt8 byte, bool caseSensitive, bool diacSensitive) {
    // Marks go first because the case step knows only ASCII: 0x8A becomes 'a' here and only then
    // 'A'.
    if (!diacSensitive)
        byte = withoutMark(byte);
    // An accented letter that kept its mark is not ASCII, so its case still counts.
    if (!caseSensitive && byte >= 'a' && byte <= 'z')
        byte = static_cast<UInt8>(byte - 'a' + 'A');
    return byte;
}

}  // namespace

Boolean EqualString(ConstStr255Param string1, ConstStr255Param string2, Boolean caseSensitive,
                    Boolean diacSensitive) {
    // Two nulls are equal; a null and a string, even an empty one, are not.
    if (string1 == nullptr || string2 == nullptr)
        return string1 == string2;
    if (string1[0] != string2[0])
        return false;
    for (unsigned i = 1; i <= string1[0]; ++i) {
        if (folded(string1[i], caseSensitive != 0, diacSensitive != 0) !=
            folded(string2[i], caseSensitive != 0, diacSensitive != 0))
            return false;
    }
    return true;
}
