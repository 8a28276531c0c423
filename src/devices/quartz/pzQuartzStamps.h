#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct CGColorSpace;
struct CGContext;
struct CGImage;

// Small curved shapes that a bitmap page draws again and again in one look: a bubble chart's
// circles come by the hundred thousand in a few sizes, and filling and outlining each one
// anew (flattening its curves, stroking them, scan-converting the result) costs far more
// than its few hundred pixels. Such a shape is rasterised once per look, outline and
// sub-pixel phase into a small picture of its own (a stamp) and then drawn as that picture
// at its whole-pixel place, in its turn among the other calls, so the drawing order stays.
//
// A shape is moved by up to half a phase (a phase is 1 / kPhasesPerPixel of a pixel) to share
// a stamp, and a stamp is made only for a shape seen before: a shape drawn once, or a page of
// shapes that never repeat, is drawn as it always was. Owns its stamps; draws on a page it is handed.
class pzQuartzStamps {
public:
    // The look a stamp paints in: a fill with its rule, or an outline with its pen, in one
    // plain colour (components 0..1, alpha unmultiplied).
    struct Look {
        enum class Kind : std::int8_t { kFillNonZero, kFillEvenOdd, kStroke };
        Kind kind = Kind::kFillNonZero;
        std::array<float, 4> rgba{};
        float lineWidth = 0.0f;
        std::int16_t lineCap = 0;
        std::int16_t lineJoin = 0;
        float miterLimit = 0.0f;
        bool miterJoin = false;
    };
    // Draws the shape's own calls on the context it is given (a stamp being made).
    using Render = std::function<void(CGContext*)>;
    // Page pixels from (left, top) up to (right, bottom), exclusive.
    struct PixelRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    // Answers whether the clip in force covers each of the pixels wholly or not at all.
    using ClipKeepsWhole = std::function<bool(const PixelRect&)>;

    // Phases of a pixel, in each direction, that a shape's place is rounded to.
    static constexpr int kPhasesPerPixel = 8;
    // Stamps are made for shapes up to this many pixels wide and high, within this budget.
    static constexpr int kMaxSide = 128;
    static constexpr std::size_t kMaxStampBytes = std::size_t{16} << 20;
    // Shapes remembered as seen, until a stamp is made for them.
    static constexpr std::size_t kMaxSeen = std::size_t{1} << 16;

    // Stamps for shapes drawn on a page whose user space has pixel rows top down
    // (ctm of the page: y flipped over pageHeight). The colour space is the page's.
    pzQuartzStamps(CGColorSpace* space, float pageHeight);
    ~pzQuartzStamps();
    pzQuartzStamps(const pzQuartzStamps&) = delete;
    pzQuartzStamps& operator=(const pzQuartzStamps&) = delete;

    // Draws the outline (path verbs and points, moved by dx, dy) on the page from its stamp
    // and answers true; false when the caller draws it itself: a shape without curves, too
    // large, seen for the first time, past the budget, on a page under another transform, or
    // where the clip cuts pixels of its stamp (see the source). render draws the shape on the
    // stamp's context when a stamp is made; it may throw.
    bool draw(CGContext* page, const Look& look, const std::vector<std::int16_t>& verbs,
              const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
              const ClipKeepsWhole& clipKeepsWhole, const Render& render);

    std::size_t getNumOfStamps() const { return mStamps.size(); }

private:
    struct ReleaseImage {
        void operator()(CGImage* image) const;
    };
    struct ReleaseContext {
        void operator()(CGContext* context) const;
    };
    struct Stamp {
        std::unique_ptr<CGImage, ReleaseImage> image;
        int width = 0;
        int height = 0;
    };
    struct Placement;
    bool pageIsPlain(CGContext* page) const;
    Stamp* make(const Placement& at, const Render& render);
    void stampOn(CGContext* page, const Stamp& stamp, const Placement& at) const;

    CGColorSpace* mSpace;   // not owned: the page's, which outlives its stamps
    float mPageHeight;
    std::unordered_map<std::string, Stamp> mStamps;
    std::unordered_set<std::size_t> mSeen;
    std::size_t mStampBytes = 0;
    std::string mKey;   // the key being built, kept for its room
};
