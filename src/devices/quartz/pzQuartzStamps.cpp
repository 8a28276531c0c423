#include "devices/quartz/pzQuartzStamps.h"

#include "devices/quartz/pzQuartzSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr std::int16_t kVerbQuadraticTo = 4;
constexpr std::int16_t kVerbCubicTo = 5;
// Points are keyed on the grid the rasteriser places them on (1/256 of a pixel), so that
// outlines equal up to float noise share a stamp.
constexpr double kKeyUnitsPerPixel = 256.0;

// Shapes whose bounds lie within this many pixels of the origin, so that their places are
// whole numbers of pixels an int holds; shapes beyond any page are drawn as they are.
constexpr double kMaxPlace = 1 << 24;

bool onPage(double v) { return std::isfinite(v) && std::fabs(v) < kMaxPlace; }

bool hasCurves(const std::vector<std::int16_t>& verbs) {
    return std::any_of(verbs.begin(), verbs.end(),
                       [](std::int16_t v) { return v == kVerbCubicTo || v == kVerbQuadraticTo; });
}

template <class T>
void append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Whole pixels beyond the outline's points that its paint may reach: antialiasing, and for a
// pen half its width, stretched by the miter of a sharp turn or the corner of a square cap.
int reachOf(const pzQuartzStamps::Look& look) {
    if (look.kind != pzQuartzStamps::Look::Kind::kStroke)
        return 1;
    const double stretch = std::max({look.miterJoin ? static_cast<double>(look.miterLimit) : 1.0, M_SQRT2, 1.0});
    return static_cast<int>(std::ceil(0.5 * look.lineWidth * stretch)) + 1;
}

} // namespace

// Where a shape goes: moved by (shiftX, shiftY) onto the phase grid, its stamp's top-left
// corner at the whole pixel (left, top), and its size.
struct pzQuartzStamps::Placement {
    double shiftX = 0.0;
    double shiftY = 0.0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

pzQuartzStamps::pzQuartzStamps(CGColorSpace* space, float pageHeight) : mSpace(space), mPageHeight(pageHeight) {}

pzQuartzStamps::~pzQuartzStamps() = default;

void pzQuartzStamps::ReleaseImage::operator()(CGImage* image) const { CGImageRelease(image); }

void pzQuartzStamps::ReleaseContext::operator()(CGContext* context) const { CGContextRelease(context); }

// The page's user space is the one the device set up when it opened the page: no other
// transform in force (text, for one, draws under its own and restores it).
bool pzQuartzStamps::pageIsPlain(CGContext* page) const {
    const CGAffineTransform m = CGContextGetCTM(page);
    // A page of whole rows: user space's whole numbers are its pixels' edges.
    return m.a == 1.0f && m.b == 0.0f && m.c == 0.0f && m.d == -1.0f && m.tx == 0.0f && m.ty == mPageHeight &&
           std::floor(mPageHeight) == mPageHeight;
}

bool pzQuartzStamps::draw(CGContext* page, const Look& look, const std::vector<std::int16_t>& verbs,
                          const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                          const ClipKeepsWhole& clipKeepsWhole, const Render& render) {
    const std::size_t n = std::min(xs.size(), ys.size());
    if (page == nullptr || n == 0 || !hasCurves(verbs) || !pageIsPlain(page))
        return false;
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n));
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n));
    const double left = static_cast<double>(*minX) + dx;
    const double top = static_cast<double>(*minY) + dy;
    if (!onPage(left) || !onPage(top) || !onPage(static_cast<double>(*maxX) + dx) ||
        !onPage(static_cast<double>(*maxY) + dy))
        return false;
    const int reach = reachOf(look);
    Placement at;
    at.shiftX = std::round(left * kPhasesPerPixel) / kPhasesPerPixel - left;
    at.shiftY = std::round(top * kPhasesPerPixel) / kPhasesPerPixel - top;
    at.left = static_cast<int>(std::floor(left + at.shiftX)) - reach;
    at.top = static_cast<int>(std::floor(top + at.shiftY)) - reach;
    const double right = static_cast<double>(*maxX) + dx + at.shiftX;
    const double bottom = static_cast<double>(*maxY) + dy + at.shiftY;
    at.width = static_cast<int>(std::ceil(right)) + reach + 1 - at.left;
    at.height = static_cast<int>(std::ceil(bottom)) + reach + 1 - at.top;
    if (at.width > kMaxSide || at.height > kMaxSide)
        return false;
    // A pixel the clip covers in part shows the part of the shape inside the clip when the
    // shape is drawn; a stamp drawn through the clip would show that part of the stamp's
    // pixel instead, which differs where the shape's edge crosses the clip's.
    if (!clipKeepsWhole(PixelRect{at.left, at.top, at.left + at.width, at.top + at.height}))
        return false;

    // The key: the look, the verbs and every point relative to the stamp's corner.
    mKey.clear();
    append(mKey, look.kind);
    append(mKey, look.rgba);
    if (look.kind == Look::Kind::kStroke) {
        append(mKey, look.lineWidth);
        append(mKey, look.lineCap);
        append(mKey, look.lineJoin);
        append(mKey, look.miterLimit);
    }
    append(mKey, verbs.size());
    mKey.append(reinterpret_cast<const char*>(verbs.data()), verbs.size() * sizeof(std::int16_t));
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(xs[i]) + dx + at.shiftX - at.left;
        const double y = static_cast<double>(ys[i]) + dy + at.shiftY - at.top;
        if (!std::isfinite(x) || !std::isfinite(y))   // a point that is not a number is in no bound
            return false;
        append(mKey, static_cast<std::int32_t>(std::lround(x * kKeyUnitsPerPixel)));
        append(mKey, static_cast<std::int32_t>(std::lround(y * kKeyUnitsPerPixel)));
    }

    const auto found = mStamps.find(mKey);
    if (found != mStamps.end()) {
        stampOn(page, found->second, at);
        return true;
    }
    // A shape is stamped from its second appearance on: one drawn once keeps its own pixels.
    const std::size_t hash = std::hash<std::string_view>{}(mKey);
    if (mSeen.count(hash) == 0) {
        if (mSeen.size() < kMaxSeen)
            mSeen.insert(hash);
        return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(at.width) * static_cast<std::size_t>(at.height) * 4;
    if (mStampBytes + bytes > kMaxStampBytes)
        return false;
    const Stamp* stamp = make(at, render);
    if (stamp == nullptr)
        return false;
    mStampBytes += bytes;
    stampOn(page, *stamp, at);
    return true;
}

// Renders the shape on a fresh transparent context of the stamp's size, whose user space is
// the page's moved by the shape's shift and the stamp's corner: the shape's pixels are those
// the page would get at the shifted place, less the corner's whole pixels.
pzQuartzStamps::Stamp* pzQuartzStamps::make(const Placement& at, const Render& render) {
    const auto w = static_cast<std::size_t>(at.width);
    const auto h = static_cast<std::size_t>(at.height);
    const std::unique_ptr<CGContext, ReleaseContext> context(
        CGBitmapContextCreate(nullptr, w, h, 8, 4 * w, mSpace, kCGImageAlphaPremultipliedLast));
    if (context == nullptr)
        return nullptr;
    CGContextTranslateCTM(context.get(), 0.0f, static_cast<CGFloat>(at.height));
    CGContextScaleCTM(context.get(), 1.0f, -1.0f);
    CGContextTranslateCTM(context.get(), static_cast<CGFloat>(at.shiftX - at.left),
                          static_cast<CGFloat>(at.shiftY - at.top));
    CGContextSetShouldAntialias(context.get(), true);
    render(context.get());   // may throw: the context is released all the same
    std::unique_ptr<CGImage, ReleaseImage> image(CGBitmapContextCreateImage(context.get()));
    if (image == nullptr)
        return nullptr;
    const auto [entry, added] = mStamps.try_emplace(mKey, Stamp{std::move(image), at.width, at.height});
    return added ? &entry->second : nullptr;
}

// The stamp's first row on the page's row at.top: drawn upright under a local flip, since a
// picture's first row lands at the top of its rectangle in y-up space.
void pzQuartzStamps::stampOn(CGContext* page, const Stamp& stamp, const Placement& at) const {
    CGContextSaveGState(page);
    CGContextTranslateCTM(page, static_cast<CGFloat>(at.left), static_cast<CGFloat>(at.top + stamp.height));
    CGContextScaleCTM(page, 1.0f, -1.0f);
    CGContextDrawImage(page, CGRectMake(0.0f, 0.0f, static_cast<CGFloat>(stamp.width), static_cast<CGFloat>(stamp.height)),
                       stamp.image.get());
    CGContextRestoreGState(page);
}
