// The parts of the pzStringOLD toolkit that go through the platform's text services:
// length-prefixed byte strings read and made in the system encoding. Upper-casing has a
// file of its own (pzStringOLDUppercaseMAC.cpp), since each branch brings its own.
#include "values/pzStringOLD.h"

#include "macos/CFBase.h"

#include <vector>

std::wstring pzStringOLD::fromPtoWString(const unsigned char* pascalText) {
    if (pascalText == nullptr)
        return std::wstring();
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
    if (string == nullptr)
        return std::wstring();
    const CFIndex length = CFStringGetLength(string);
    std::vector<UniChar> units(static_cast<std::size_t>(length));
    CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
    CFRelease(string);
    return std::wstring(units.begin(), units.end());
}

CFStringRef pzStringOLD::stringToCFString(const std::wstring& text) {
    unsigned char pascalText[256];
    toPStr255(text, pascalText);
    return CFStringCreateWithPascalString(kCFAllocatorDefault, pascalText, CFStringGetSystemEncoding());
}

CFStringRef pzStringOLD::cStrToCFString(const wchar_t* text) {
    return stringToCFString(toString(text));
}
