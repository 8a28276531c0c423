/*
 * Computes the pixels of a built-in picture from its name. find splits the name into prefix and
 * number, checks the range and hands a prepared buffer to the gradient or the pattern routine, and
 * both write through put. Nothing is cached, so each call computes the picture again.
 */
#include "io/mac/pzBuiltInPictures.h"

#include "io/pzReadResource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::size_t kSize = pzBuiltInPictures::kSize;

struct Rgb {
    double r, g, b;
};

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    // Positions beyond either end take the end colour, which also keeps the channels within the
    // range of the two colours.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void put(std::vector<unsigned char>& pixels, std::size_t x, std::size_t y, const Rgb& colour) {
    // Four bytes per pixel, row by row: x 3, y 2 starts at byte (2 * 64 + 3) * 4 = 524. The buffer
    // must already have its full size.
    unsigned char* pixel = &pixels[(y * kSize + x) * 4];
    pixel[0] = static_cast<unsigned char>(std::lround(colour.r));
    pixel[1] = static_cast<unsigned char>(std::lround(colour.g));
    pixel[2] = static_cast<unsigned char>(std::lround(colour.b));
    pixel[3] = 255;
}

// A gradient picture from its vector: the angle runs from the first colour to the second
// across the square; a radial gradient grows from the centre to its radius.
bool drawGradient(std::int32_t resourceID, std::vector<unsigned char>& pixels) {
    std::vector<double> v;
    const std::int16_t kind = pzReadResource::resourceToGradient(resourceID, v);
    if (kind == pzReadResource::kGradientUnknown)
        return false;
    const bool linear = kind == pzReadResource::kLinearGradient;
    // Colour stops start at index 1 for a linear gradient, after the angle, and at 5 for a radial
    // one. They lie five values apart with the colour in places 1 to 3, so v is read up to index 9
    // or 13.
    const std::size_t stops = linear ? 1 : 5;
    const Rgb first{v[stops + 1], v[stops + 2], v[stops + 3]};
    const Rgb second{v[stops + 6], v[stops + 7], v[stops + 8]};
    const double dx = linear ? std::cos(v[0]) : 0.0;
    const double dy = linear ? std::sin(v[0]) : 0.0;
    // At angle 0 the span is 1, at 45 degrees about 1.41. Dividing by it makes the colours run
    // from edge to edge or corner to corner; it is never below 1, so the division is sound.
    const double span = std::fabs(dx) + std::fabs(dy);   // the square's extent along the angle
    for (std::size_t y = 0; y < kSize; ++y) {
        for (std::size_t x = 0; x < kSize; ++x) {
            // Pixel centres are measured from the middle of the square, so u and w stay between
            // -0.5 and 0.5.
            const double u = (static_cast<double>(x) + 0.5) / kSize - 0.5;
            const double w = (static_cast<double>(y) + 0.5) / kSize - 0.5;
            const double t = linear ? (u * dx + w * dy) / span + 0.5 : std::hypot(u, w) / v[2];
            put(pixels, x, y, mix(first, second, t));
        }
    }
    return true;
}

// A colour pattern: checks of two colours of the gradient table's palette, the check size
// and the pair chosen by the pattern number.
void drawPattern(std::int32_t index, std::vector<unsigned char>& pixels) {
    static const Rgb kPalette[] = {{255, 255, 255}, {184, 184, 184}, {167, 232, 246},
                                   {148, 213, 128}, {250, 250, 0},   {250, 100, 42}};
    // The index must be at least 1, which find ensures. Pattern 8 gives n 7: a is colour 1, b is
    // colour (1 + 1 + 7) % 6 = 3, and the checks are 8 pixels wide.
    const auto n = static_cast<std::size_t>(index - 1);
    const Rgb& a = kPalette[n % 6];
    const Rgb& b = kPalette[(n / 6 + 1 + n) % 6];
    const std::size_t check = std::size_t{4} << (n % 3);   // 4, 8 or 16 pixels
    for (std::size_t y = 0; y < kSize; ++y) {
        for (std::size_t x = 0; x < kSize; ++x)
            put(pixels, x, y, ((x / check + y / check) % 2 == 0) ? a : b);
    }
}

bool numberOf(const std::wstring& name, const wchar_t* prefix, std::int32_t& number) {
    // The length must be exactly four letters and three digits: "CPAT012" gives 12, while "CPAT12"
    // is refused.
    if (name.size() != 7 || name.compare(0, 4, prefix) != 0)
        return false;
    number = 0;
    for (std::size_t i = 4; i < 7; ++i) {
        if (name[i] < L'0' || name[i] > L'9')
            return false;
        number = number * 10 + (name[i] - L'0');
    }
    return true;
}

} // namespace

bool pzBuiltInPictures::find(const std::wstring& name, std::vector<unsigned char>& pixels) {
    std::int32_t number = 0;
    // put writes by index, so the buffer gets its full size before any drawing.
    pixels.assign(kSize * kSize * 4, 0);
    if (numberOf(name, L"BGRD", number) && number >= 1 && number <= pzReadResource::kNumOfPictures)
        return drawGradient(pzReadResource::kPictureResourceID + number, pixels);
    if (numberOf(name, L"CPAT", number) && number >= 1 && number <= pzReadResource::kNumOfColorPatterns) {
        drawPattern(number, pixels);
        return true;
    }
    // An unknown name gives back an empty buffer.
    pixels.clear();
    return false;
}
