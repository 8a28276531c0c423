/*
 * Turns PICT bytes into a counted object that holds just the picture's size. Creation finds where
 * the picture starts by its version bytes, then reads the frame stored ahead of them. The bytes
 * are not kept, so later calls work from the stored rectangle alone.
 */
#include "macos/QDPict.h"
#include "macos/QuartzObjects.h"

struct QDPict : QuartzCounted {
    CGRect bounds{};
};

namespace {

SInt16 readShort(const UInt8* bytes) {
    // The bytes are big-endian and signed: 0xFF 0xFE becomes 65534, then -2.
    return static_cast<SInt16>(static_cast<UInt16>(bytes[0] << 8 | bytes[1]));
}

// The picture frame (top, left, bottom, right) follows the two-byte size; a version 2
// picture then opens with 0x0011 0x02FF, a version 1 picture with 0x1101.
bool looksLikePicture(const UInt8* bytes, std::size_t size, std::size_t at) {
    // Two size bytes, eight of frame and four of version make 14, so frameAt also stays in bounds
    // once this passes.
    if (size < at + 14)
        return false;
    const UInt8* version = bytes + at + 10;
    const bool v2 = version[0] == 0x00 && version[1] == 0x11 && version[2] == 0x02 && version[3] == 0xFF;
    const bool v1 = version[0] == 0x11 && version[1] == 0x01;
    return v1 || v2;
}

CGRect frameAt(const UInt8* bytes, std::size_t at) {
    const UInt8* frame = bytes + at + 2;
    const int top = readShort(frame);
    const int left = readShort(frame + 2);
    const int bottom = readShort(frame + 4);
    const int right = readShort(frame + 6);
    // Edges 10, 20, 110, 220 give a width of 200 and a height of 100.
    return CGRectMake(0, 0, static_cast<CGFloat>(right - left), static_cast<CGFloat>(bottom - top));
}

}  // namespace

QDPictRef QDPictCreateWithProvider(CGDataProviderRef provider) {
    if (provider == nullptr)
        return nullptr;
    // Files start with a 512-byte header of their own; clipboard data does not.
    std::size_t at = 0;
    if (looksLikePicture(provider->data, provider->size, 512))
        at = 512;
    else if (!looksLikePicture(provider->data, provider->size, 0))
        return nullptr;
    const CGRect frame = frameAt(provider->data, at);
    // Inverted frames, whose differences are negative, are refused along with empty ones.
    if (!(frame.size.width > 0) || !(frame.size.height > 0))
        return nullptr;
    auto* picture = new QDPict;
    picture->bounds = frame;
    return picture;
}

QDPictRef QDPictRetain(QDPictRef picture) { return quartzRetain(picture); }

void QDPictRelease(QDPictRef picture) { quartzRelease(picture); }

CGRect QDPictGetBounds(QDPictRef picture) {
    return picture == nullptr ? CGRectMake(0, 0, 0, 0) : picture->bounds;
}

OSStatus QDPictDrawToCGContext(CGContextRef context, CGRect, QDPictRef picture) {
    // Null arguments are answered first, so unimpErr means both were given.
    return context == nullptr || picture == nullptr ? -50 : unimpErr;
}
