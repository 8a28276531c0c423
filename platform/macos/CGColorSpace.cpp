/*
 * Makes colour spaces that hold little more than a kind, from which their component count follows.
 * A name is matched against three constant strings, and a pattern space also holds a reference to
 * its base, taken at creation and dropped by the destructor. Callers count their own references
 * through the retain and release at the end.
 */
#include "macos/QuartzObjects.h"

namespace {

const CFStringObject kGrayName = quartzConstantString(u"kCGColorSpaceGenericGray");
const CFStringObject kRGBName = quartzConstantString(u"kCGColorSpaceGenericRGB");
const CFStringObject kCMYKName = quartzConstantString(u"kCGColorSpaceGenericCMYK");

CGColorSpace* makeSpace(CGColorSpace::Kind kind) {
    auto* space = new CGColorSpace;
    space->kind = kind;
    return space;
}

}  // namespace

const CFStringRef kCGColorSpaceGenericGray = &kGrayName;
const CFStringRef kCGColorSpaceGenericRGB = &kRGBName;
const CFStringRef kCGColorSpaceGenericCMYK = &kCMYKName;

CGColorSpace::~CGColorSpace() { quartzRelease(base); }

// The text is compared, not the address, so a string built elsewhere with the same characters
// finds the space too. Each success is a new object.
CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name) {
    if (name == nullptr)
        return nullptr;
    // Gray and CMYK are kept as kinds only: every colour is drawn as RGB.
    if (name->units == kGrayName.units)
        return makeSpace(CGColorSpace::kGray);
    if (name->units == kRGBName.units)
        return makeSpace(CGColorSpace::kRGB);
    if (name->units == kCMYKName.units)
        return makeSpace(CGColorSpace::kCMYK);
    return nullptr;
}

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return makeSpace(CGColorSpace::kRGB); }

CGColorSpaceRef CGColorSpaceCreatePattern(CGColorSpaceRef baseSpace) {
    CGColorSpace* space = makeSpace(CGColorSpace::kPattern);
    space->base = quartzRetain(baseSpace);
    return space;
}

std::size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space) {
    if (space == nullptr)
        return 0;
    switch (space->kind) {
    case CGColorSpace::kGray: return 1;
    case CGColorSpace::kRGB: return 3;
    case CGColorSpace::kCMYK: return 4;
    case CGColorSpace::kPattern: return 0;
    }
    // Reached just for a kind outside the four cases above.
    return 0;
}

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space) { return quartzRetain(space); }

void CGColorSpaceRelease(CGColorSpaceRef space) { quartzRelease(space); }
