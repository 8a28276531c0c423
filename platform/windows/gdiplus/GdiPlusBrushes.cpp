// Pens, the five brush kinds and paths of the drawing-interface stand-in.
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusInternal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Gdiplus {

namespace detail {

// Brings channels of 0 to 255 to cairo's 0 to 1, so 51 becomes 0.2. Cairo takes the colour
// straight here and applies the alpha itself.
void setSourceColor(cairo_t* cr, const Color& color) {
    cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0, color.GetA() / 255.0);
}

// The caller owns the new pattern and must destroy it, as with those from the createPattern
// methods.
cairo_pattern_t* colorPattern(const Color& color) {
    return cairo_pattern_create_rgba(color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                                     color.GetA() / 255.0);
}

// Any mode other than FillModeWinding is filled by the even-odd rule.
cairo_fill_rule_t fillRule(FillMode mode) {
    return mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

// Replays the recorded steps onto the context's current path without clearing it, so a caller
// wanting this path alone must start a new one first. The points pass through the matrix the
// context has at that moment.
void appendPath(cairo_t* cr, const GraphicsPath& path) {
    for (const PathOp& op : path.ops()) {
        switch (op.kind) {
        case PathOp::Kind::kMove: cairo_move_to(cr, op.x[0], op.y[0]); break;
        case PathOp::Kind::kLine: cairo_line_to(cr, op.x[0], op.y[0]); break;
        case PathOp::Kind::kCurve:
            cairo_curve_to(cr, op.x[0], op.y[0], op.x[1], op.y[1], op.x[2], op.y[2]);
            break;
        case PathOp::Kind::kClose: cairo_close_path(cr); break;
        }
    }
}

} // namespace detail

namespace {

using detail::PathOp;

// Interpolation stops onto a cairo gradient; reversed runs position p at offset 1 - p.
void addStops(cairo_pattern_t* pattern, const std::vector<Color>& colors, const std::vector<REAL>& positions,
              bool reversed) {
    // The shorter list sets the count, so lists of unequal length are not read past their end.
    const std::size_t n = std::min(colors.size(), positions.size());
    for (std::size_t k = 0; k < n; ++k) {
        // Reversed stops are also walked from last to first, so rising positions still give rising
        // offsets: 0, 0.25 and 1 are added as 0, 0.75 and 1. Order matters where two stops share
        // an offset, as cairo keeps them in the order they were added.
        const std::size_t i = reversed ? n - 1 - k : k;
        const double at = reversed ? 1.0 - positions[i] : positions[i];
        const Color& c = colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, at, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0,
                                          c.GetA() / 255.0);
    }
}

using Rows = std::array<BYTE, 8>;

// A pattern from a rule over the 8 x 8 cell.
template <class Rule>
Rows cell(Rule rule) {
    // One byte is one row, and its highest bit is the leftmost pixel. The rule x == y therefore
    // gives 0x80, 0x40, 0x20 and so on down to 0x01.
    Rows rows{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (rule(x, y))
                rows[static_cast<std::size_t>(y)] = static_cast<BYTE>(rows[static_cast<std::size_t>(y)] | (0x80 >> x));
    return rows;
}

// An evenly spread share of the 64 pixels (ordered dither thresholds).
Rows percent(int share) {
    // Each threshold from 0 to 63 occurs once, so comparing with `count` sets exactly that many
    // pixels, and a denser share contains all pixels of a lighter one.
    static const int order[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    // Rounds to the nearest whole pixel: 5 percent gives 370 / 100 = 3 pixels, 25 percent gives 16
    // and 90 percent gives 58.
    const int count = (share * 64 + 50) / 100;
    return cell([&](int x, int y) { return order[y][x] < count; });
}

// The plain remainder of a negative number is negative, and x - y goes down to -7 in the cell.
// This brings it into 0 to m - 1, so mod(-1, 4) is 3 and the diagonals run on below the main one.
int mod(int a, int m) { return ((a % m) + m) % m; }

std::array<Rows, HatchStyleTotal> makeHatchTable() {
    // All rows start at zero, so a style without an entry below would show only the background.
    std::array<Rows, HatchStyleTotal> t{};
    t[HatchStyleHorizontal] = cell([](int, int y) { return y == 0; });
    t[HatchStyleVertical] = cell([](int x, int) { return x == 0; });
    t[HatchStyleForwardDiagonal] = cell([](int x, int y) { return x == y; });
    t[HatchStyleBackwardDiagonal] = cell([](int x, int y) { return x + y == 7; });
    t[HatchStyleCross] = cell([](int x, int y) { return x == 0 || y == 0; });
    t[HatchStyleDiagonalCross] = cell([](int x, int y) { return x == y || x + y == 7; });
    const std::pair<HatchStyle, int> shares[] = {
        {HatchStyle05Percent, 5},  {HatchStyle10Percent, 10}, {HatchStyle20Percent, 20}, {HatchStyle25Percent, 25},
        {HatchStyle30Percent, 30}, {HatchStyle40Percent, 40}, {HatchStyle50Percent, 50}, {HatchStyle60Percent, 60},
        {HatchStyle70Percent, 70}, {HatchStyle75Percent, 75}, {HatchStyle80Percent, 80}, {HatchStyle90Percent, 90}};
    for (const auto& [style, share] : shares)
        t[style] = percent(share);
    // The diagonal rules have periods of 4 or 8, both of which divide the cell, so the lines meet
    // across neighbouring tiles. Light lines take one pixel in four, dark ones two in four and
    // wide ones three in eight.
    t[HatchStyleLightDownwardDiagonal] = cell([](int x, int y) { return mod(x - y, 4) == 0; });
    // The remainder 3 puts one of the lines on x + y == 7, the cell's own corner-to-corner
    // diagonal.
    t[HatchStyleLightUpwardDiagonal] = cell([](int x, int y) { return mod(x + y, 4) == 3; });
    t[HatchStyleDarkDownwardDiagonal] = cell([](int x, int y) { return mod(x - y, 4) < 2; });
    t[HatchStyleDarkUpwardDiagonal] = cell([](int x, int y) { return mod(x + y, 4) >= 2; });
    t[HatchStyleWideDownwardDiagonal] = cell([](int x, int y) { return mod(x - y, 8) < 3; });
    t[HatchStyleWideUpwardDiagonal] = cell([](int x, int y) { return mod(x + y, 8) >= 5; });
    t[HatchStyleLightVertical] = cell([](int x, int) { return x % 4 == 0; });
    t[HatchStyleLightHorizontal] = cell([](int, int y) { return y % 4 == 0; });
    t[HatchStyleNarrowVertical] = cell([](int x, int) { return x % 2 == 0; });
    t[HatchStyleNarrowHorizontal] = cell([](int, int y) { return y % 2 == 0; });
    t[HatchStyleDarkVertical] = cell([](int x, int) { return x % 4 < 2; });
    t[HatchStyleDarkHorizontal] = cell([](int, int y) { return y % 4 < 2; });
    // Drawing only in the upper four rows leaves a gap of four before the next tile, which breaks
    // the lines into dashes.
    t[HatchStyleDashedDownwardDiagonal] = cell([](int x, int y) { return y < 4 && mod(x - y, 4) == 0; });
    t[HatchStyleDashedUpwardDiagonal] = cell([](int x, int y) { return y < 4 && mod(x + y, 4) == 3; });
    // The second dash sits four rows lower and four pixels along, so dashes in neighbouring lines
    // are staggered.
    t[HatchStyleDashedHorizontal] = cell([](int x, int y) { return (y == 0 && x < 4) || (y == 4 && x >= 4); });
    t[HatchStyleDashedVertical] = cell([](int x, int y) { return (x == 0 && y < 4) || (x == 4 && y >= 4); });
    t[HatchStyleSmallConfetti] = Rows{0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04};
    t[HatchStyleLargeConfetti] = Rows{0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D};
    t[HatchStyleZigZag] = Rows{0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18};
    t[HatchStyleWave] = Rows{0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03};
    t[HatchStyleDiagonalBrick] = Rows{0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81};
    t[HatchStyleHorizontalBrick] = Rows{0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
    t[HatchStyleWeave] = Rows{0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51};
    t[HatchStylePlaid] = Rows{0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0};
    t[HatchStyleDivot] = Rows{0x00, 0x20, 0x10, 0x20, 0x00, 0x02, 0x04, 0x02};
    t[HatchStyleDottedGrid] = cell([](int x, int y) { return (y == 0 && x % 2 == 0) || (x == 0 && y % 2 == 0); });
    t[HatchStyleDottedDiamond] = Rows{0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00};
    t[HatchStyleShingle] = Rows{0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01};
    t[HatchStyleTrellis] = Rows{0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99};
    t[HatchStyleSphere] = Rows{0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8};
    t[HatchStyleSmallGrid] = cell([](int x, int y) { return x % 4 == 0 || y % 4 == 0; });
    // Integer division groups the pixels into 2 x 2 squares, and the parity of the two sums
    // alternates them; the larger board does the same with 4 x 4.
    t[HatchStyleSmallCheckerBoard] = cell([](int x, int y) { return (x / 2 + y / 2) % 2 == 0; });
    t[HatchStyleLargeCheckerBoard] = cell([](int x, int y) { return (x / 4 + y / 4) % 2 == 0; });
    t[HatchStyleOutlinedDiamond] = cell([](int x, int y) { return mod(x - y, 8) == 0 || mod(x + y, 8) == 0; });
    t[HatchStyleSolidDiamond] = Rows{0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00};
    return t;
}

// A repeating pattern over a surface, anchored at the origin of the drawing.
cairo_pattern_t* repeatingPattern(cairo_surface_t* surface, bool repeat) {
    // The pattern holds its own reference to the surface, so the caller may let go of the surface
    // straight away but must destroy the pattern.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    // Without repeating, nothing is painted outside the surface.
    cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    // The nearest pixel is taken unblended, which keeps the edges of hatch cells sharp.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    return pattern;
}

} // namespace

// Brushes ---------------------------------------------------------------------------------------

Brush::~Brush() = default;

Status SolidBrush::GetColor(Color* color) const {
    if (!color)
        return InvalidParameter;
    *color = mColor;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
    mColor = color;
    return Ok;
}

cairo_pattern_t* SolidBrush::createPattern() const { return detail::colorPattern(mColor); }

HatchBrush::HatchBrush(HatchStyle style, const Color& foreground, const Color& background)
    : mStyle(style), mForeground(foreground), mBackground(background) {
    // An unknown style is replaced as well as reported, so the brush can still be drawn with.
    if (style < 0 || style >= HatchStyleTotal) {
        mStyle = HatchStyleHorizontal;
        mLastStatus = InvalidParameter;
    }
}

Status HatchBrush::GetForegroundColor(Color* color) const {
    if (!color)
        return InvalidParameter;
    *color = mForeground;
    return Ok;
}

Status HatchBrush::GetBackgroundColor(Color* color) const {
    if (!color)
        return InvalidParameter;
    *color = mBackground;
    return Ok;
}

const BYTE* HatchBrush::rowsOf(HatchStyle style) {
    // Built on the first call and kept for the rest of the program, so the returned pointer to
    // eight rows stays valid.
    static const std::array<Rows, HatchStyleTotal> table = makeHatchTable();
    // The index is clamped as callers can pass any value: -1 gives the first style, and one past
    // the end gives the last.
    return table[static_cast<std::size_t>(std::clamp<int>(style, 0, HatchStyleTotal - 1))].data();
}

cairo_pattern_t* HatchBrush::createPattern() const {
    detail::Surface tile(8, 8);
    // Without a tile the brush falls back to its plain foreground, so the caller still receives a
    // pattern.
    if (!tile.ok())
        return detail::colorPattern(mForeground);
    const BYTE* rows = rowsOf(mStyle);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color& c = (rows[y] & (0x80 >> x)) ? mForeground : mBackground;
            // The bytes are laid out as B, G, R, A with straight alpha, then premultiplied, the
            // form a cairo surface holds.
            const unsigned char straight[4] = {c.GetB(), c.GetG(), c.GetR(), c.GetA()};
            detail::premultiplyRow(straight, tile.row(y) + 4 * x, 1);
        }
    // The pixels were written behind cairo's back, so it has to be told before the surface is used
    // as a source.
    cairo_surface_mark_dirty(tile.surface);
    return repeatingPattern(tile.surface, true);   // the pattern keeps its own reference
}

TextureBrush::TextureBrush(Image* image, WrapMode mode) : mWrapMode(mode) {
    if (!image || !image->surface()) {
        mLastStatus = InvalidParameter;
        return;
    }
    // The brush draws from its own copy, so the image may be changed or destroyed afterwards.
    mCopy = image->surface()->copy();
    // A failed copy stays in place with the status set; createPattern tests it again before using
    // it.
    if (!mCopy->ok())
        mLastStatus = OutOfMemory;
}

TextureBrush::~TextureBrush() = default;
TextureBrush::TextureBrush(const TextureBrush& other) = default;

// Both sizes are 0 when the constructor was given no usable image.
UINT TextureBrush::GetImageWidth() const { return mCopy ? static_cast<UINT>(mCopy->width) : 0; }
UINT TextureBrush::GetImageHeight() const { return mCopy ? static_cast<UINT>(mCopy->height) : 0; }

// Only a running offset is kept. Translations add up to the same sum in either order, so the order
// argument has no effect: (3, 0) and (0, 2) make (3, 2) both ways.
Status TextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder) {
    mOffset.X += dx;
    mOffset.Y += dy;
    return Ok;
}

cairo_pattern_t* TextureBrush::createPattern() const {
    // A fully transparent pattern stands in for a missing picture, so a caller can use and destroy
    // the result without a null check.
    if (!mCopy || !mCopy->ok())
        return cairo_pattern_create_rgba(0, 0, 0, 0);
    cairo_pattern_t* pattern = repeatingPattern(mCopy->surface, mWrapMode != WrapModeClamp);
    cairo_matrix_t m;
    // A pattern's matrix leads from the drawing to the pattern, the reverse of moving the picture,
    // hence the minus signs. With an offset of 10, the point x = 10 reads the picture's column 0.
    cairo_matrix_init_translate(&m, -mOffset.X, -mOffset.Y);
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

Status GradientColors::SetInterpolationColors(const Color* colors, const REAL* positions, INT count) {
    // A gradient needs a stop at each end, so fewer than two colours are refused and the earlier
    // ones stay.
    if (!colors || !positions || count < 2)
        return InvalidParameter;
    mColors.assign(colors, colors + count);
    mPositions.assign(positions, positions + count);
    return Ok;
}

Status GradientColors::GetInterpolationColors(Color* colors, REAL* positions, INT count) const {
    // `count` is the room in the caller's arrays. All stored stops are copied or none, and spare
    // entries beyond them are not written.
    if (!colors || !positions || count < GetInterpolationColorCount())
        return InvalidParameter;
    std::copy(mColors.begin(), mColors.end(), colors);
    std::copy(mPositions.begin(), mPositions.end(), positions);
    return Ok;
}

LinearGradientBrush::LinearGradientBrush(const PointF& from, const PointF& to, const Color& first, const Color& last)
    : mFrom(from), mTo(to) {
    // The two colours are stored as ordinary stops at 0 and 1, so SetInterpolationColors can
    // replace them and createPattern needs no special case.
    mColors = {first, last};
    mPositions = {0, 1};
}

Status LinearGradientBrush::SetWrapMode(WrapMode mode) {
    mWrapMode = mode;
    return Ok;
}

cairo_pattern_t* LinearGradientBrush::createPattern() const {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(mFrom.X, mFrom.Y, mTo.X, mTo.Y);
    addStops(pattern, mColors, mPositions, false);
    // Clamping carries the end colours on beyond the two points; every other mode starts the run
    // of colours again.
    cairo_pattern_set_extend(pattern, mWrapMode == WrapModeClamp ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    return pattern;
}

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) {
    if (!path) {
        mLastStatus = InvalidParameter;
        return;
    }
    // A path that is one ellipse gives its exact rectangle. Any other shape is shaded by the
    // ellipse that fills its bounding box, so the corners of a rectangle lie outside the shading.
    if (const auto ellipse = path->onlyEllipse())
        mEllipse = *ellipse;
    else
        path->GetBounds(&mEllipse);
    mCenter = PointF{mEllipse.X + mEllipse.Width / 2, mEllipse.Y + mEllipse.Height / 2};
    // Position 0 is the boundary and position 1 the centre, so without other colours the brush
    // runs from white at the edge to black in the middle.
    mColors = {Color(255, 255, 255, 255), Color(255, 0, 0, 0)};
    mPositions = {0, 1};
}

Status PathGradientBrush::SetCenterPoint(const PointF& point) {
    mCenter = point;
    return Ok;
}

Status PathGradientBrush::GetCenterPoint(PointF* point) const {
    if (!point)
        return InvalidParameter;
    *point = mCenter;
    return Ok;
}

// In the ellipse's unit circle: from the centre point (radius 0) out to the boundary
// (radius 1); outside the ellipse nothing is painted.
cairo_pattern_t* PathGradientBrush::createPattern() const {
    const double rx = mEllipse.Width / 2.0, ry = mEllipse.Height / 2.0;
    // Written as a negated test so that a radius that is not a number is refused too, along with
    // zero and negative ones. The divisions below depend on this.
    if (!(rx > 0) || !(ry > 0))
        return cairo_pattern_create_rgba(0, 0, 0, 0);
    const double cx = mEllipse.X + rx, cy = mEllipse.Y + ry;
    // The centre point moves into the unit circle: for an ellipse from x = 0 with a width of 200,
    // a centre at 150 gives (150 - 100) / 100 = 0.5.
    const double fx = (mCenter.X - cx) / rx, fy = (mCenter.Y - cy) / ry;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(fx, fy, 0.0, 0.0, 0.0, 1.0);
    // Stops are stored from the boundary inwards, while the radial pattern runs from the centre
    // outwards, so they are added reversed.
    addStops(pattern, mColors, mPositions, true);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    cairo_matrix_t m;
    // The translation is added after the scale but applies to points first, so x becomes (x - cx)
    // / rx. In the same ellipse, 200 maps to 1, on the circle. The other order of calls would
    // shift by unscaled amounts.
    cairo_matrix_init_scale(&m, 1.0 / rx, 1.0 / ry);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

// Pens ---------------------------------------------------------------------------------------------

Pen::Pen(const Color& color, REAL width) : mBrush(std::make_unique<SolidBrush>(color)), mWidth(width) {}

// The pen clones the brush, so the caller keeps its own. A null brush gives a solid one of the
// default colour.
Pen::Pen(const Brush* brush, REAL width)
    : mBrush(brush ? brush->Clone() : new SolidBrush(Color())), mWidth(width) {}

Pen::~Pen() = default;

Status Pen::SetColor(const Color& color) {
    // The whole brush is replaced, so a hatch or gradient set earlier is lost.
    mBrush = std::make_unique<SolidBrush>(color);
    return Ok;
}

Status Pen::GetColor(Color* color) const {
    // Only a solid brush has a single colour to report; for a pen drawn with another kind, the
    // call fails.
    const auto* solid = dynamic_cast<const SolidBrush*>(mBrush.get());
    if (!solid || !color)
        return InvalidParameter;
    return solid->GetColor(color);
}

Status Pen::SetBrush(const Brush* brush) {
    if (!brush)
        return InvalidParameter;
    // The clone is made before the old brush is deleted, so even the pen's own brush could be
    // passed in.
    mBrush.reset(brush->Clone());
    return Ok;
}

Status Pen::SetWidth(REAL width) {
    mWidth = width;
    return Ok;
}

Status Pen::SetLineCap(LineCap start, LineCap end, DashCap dash) {
    mStartCap = start;
    mEndCap = end;
    mDashCap = dash;
    return Ok;
}

Status Pen::SetStartCap(LineCap cap) {
    mStartCap = cap;
    return Ok;
}

Status Pen::SetEndCap(LineCap cap) {
    mEndCap = cap;
    return Ok;
}

Status Pen::SetDashCap(DashCap cap) {
    mDashCap = cap;
    return Ok;
}

Status Pen::SetLineJoin(LineJoin join) {
    mJoin = join;
    return Ok;
}

Status Pen::SetMiterLimit(REAL limit) {
    mMiterLimit = limit;
    return Ok;
}

Status Pen::SetDashStyle(DashStyle style) {
    mDashStyle = style;
    // Lengths alternate between dash and gap and count in pen widths. DashStyleCustom matches no
    // case here and keeps the lengths already stored.
    if (style == DashStyleDash)
        mDashes = {3, 1};
    else if (style == DashStyleDot)
        mDashes = {1, 1};
    else if (style == DashStyleDashDot)
        mDashes = {3, 1, 1, 1};
    else if (style == DashStyleDashDotDot)
        mDashes = {3, 1, 1, 1, 1, 1};
    else if (style == DashStyleSolid)
        mDashes.clear();
    return Ok;
}

Status Pen::SetDashPattern(const REAL* lengths, INT count) {
    if (!lengths || count <= 0)
        return InvalidParameter;
    // All lengths are checked before any is stored, so a bad one leaves the old pattern in place.
    // The negated test also refuses values that are not numbers.
    for (INT i = 0; i < count; ++i)
        if (!(lengths[i] > 0))
            return InvalidParameter;
    mDashes.assign(lengths, lengths + count);
    mDashStyle = DashStyleCustom;
    return Ok;
}

Status Pen::GetDashPattern(REAL* lengths, INT count) const {
    // `count` is the room in the caller's array, which must hold the whole pattern.
    if (!lengths || count < GetDashPatternCount())
        return InvalidParameter;
    std::copy(mDashes.begin(), mDashes.end(), lengths);
    return Ok;
}

Status Pen::SetDashOffset(REAL offset) {
    mDashOffset = offset;
    return Ok;
}

// Turns the stored lengths from pen widths into drawing units. An empty result means an unbroken
// line.
std::vector<double> Pen::dashLengths() const {
    std::vector<double> out;
    if (mDashStyle == DashStyleSolid)
        return out;
    // Pens thinner than 1 are measured as 1, so their dashes do not shrink away: {3, 1} gives 3
    // and 1 at width 0.5, and 6 and 2 at width 2.
    const double unit = mWidth > 1 ? mWidth : 1.0;
    for (const REAL d : mDashes)
        out.push_back(d * unit);
    return out;
}

// Paths ---------------------------------------------------------------------------------------------

GraphicsPath::GraphicsPath(FillMode mode) : mFillMode(mode) {}
GraphicsPath::~GraphicsPath() = default;

Status GraphicsPath::SetFillMode(FillMode mode) {
    mFillMode = mode;
    return Ok;
}

Status GraphicsPath::StartFigure() {
    // Nothing is recorded yet; the next line or curve sees the flag and begins with a move of its
    // own.
    mFigureOpen = false;
    return Ok;
}

Status GraphicsPath::CloseFigure() {
    // Closing when no figure is open records nothing, so a repeated call does no harm.
    if (mFigureOpen)
        mOps.push_back(PathOp{PathOp::Kind::kClose, {}, {}});
    mFigureOpen = false;
    return Ok;
}

// Callers must have a figure open, as the line starts from the last point. mLast must follow each
// step, because the next segment is compared with it.
void GraphicsPath::lineTo(REAL x, REAL y) {
    mOps.push_back(PathOp{PathOp::Kind::kLine, {x, 0, 0}, {y, 0, 0}});
    mLast = PointF{x, y};
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
    // From here on onlyEllipse has no answer, because the path holds something other than one
    // ellipse.
    mOtherFigures = true;
    // A new figure starts with a move; an open one is continued. After a line from (0, 0) to (10,
    // 0), one starting at (10, 0) adds a single step, while one starting at (12, 0) first gets a
    // joining line to that point.
    if (!mFigureOpen) {
        mOps.push_back(PathOp{PathOp::Kind::kMove, {x1, 0, 0}, {y1, 0, 0}});
        mFigureOpen = true;
    } else if (mLast.X != x1 || mLast.Y != y1) {
        lineTo(x1, y1);
    }
    lineTo(x2, y2);
    return Ok;
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) {
    return AddLine(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status GraphicsPath::AddLines(const PointF* points, INT count) {
    if (!points || count < 2)
        return InvalidParameter;
    // Each segment starts where the previous one ended, so `count` points give count - 1 lines
    // with no joining ones between them.
    for (INT i = 1; i < count; ++i)
        AddLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
    return Ok;
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
    mOtherFigures = true;
    // Starts or joins the figure by the same rule as AddLine.
    if (!mFigureOpen) {
        mOps.push_back(PathOp{PathOp::Kind::kMove, {x1, 0, 0}, {y1, 0, 0}});
        mFigureOpen = true;
    } else if (mLast.X != x1 || mLast.Y != y1) {
        lineTo(x1, y1);
    }
    // Only the two control points and the end are stored, since the curve starts at the current
    // point.
    mOps.push_back(PathOp{PathOp::Kind::kCurve, {x2, x3, x4}, {y2, y3, y4}});
    mLast = PointF{x4, y4};
    return Ok;
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
    // Read before anything is added, as the steps below would make the path non-empty.
    const bool first = mOps.empty();
    const double rx = width / 2.0, ry = height / 2.0, cx = x + rx, cy = y + ry;
    // The usual factor for drawing a quarter of an ellipse with one cubic curve, 4/3 * (sqrt(2) -
    // 1): the control points lie this share of a radius away from the quarter's ends.
    const double k = 0.5522847498307936;
    mOps.push_back(PathOp{PathOp::Kind::kMove, {cx + rx, 0, 0}, {cy, 0, 0}});
    // Each row is one quarter, as two control points and an end. They run from the rightmost point
    // through the greatest y, the leftmost point and the smallest y back to the start.
    const double q[4][6] = {{cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry},
                            {cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy},
                            {cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry},
                            {cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy}};
    for (const auto& c : q)
        mOps.push_back(PathOp{PathOp::Kind::kCurve, {c[0], c[2], c[4]}, {c[1], c[3], c[5]}});
    mOps.push_back(PathOp{PathOp::Kind::kClose, {}, {}});
    // The ellipse is a closed figure of its own, so mLast need not be updated: the next segment
    // begins with a move.
    mFigureOpen = false;
    // The rectangle is kept only for an ellipse that opens the path; a later one marks the path as
    // mixed instead.
    if (first)
        mEllipse = RectF{x, y, width, height};
    else
        mOtherFigures = true;
    return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& r) {
    const PointF points[] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
    // Four corners are enough, as closing the polygon draws the fourth side.
    return AddPolygon(points, 4);
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
    if (!points || count < 2)
        return InvalidParameter;
    // Without this the polygon would be joined by a line to a figure still open. That earlier
    // figure ends where it is, unclosed.
    StartFigure();
    AddLines(points, count);
    return CloseFigure();
}

INT GraphicsPath::GetPointCount() const {
    INT count = 0;
    // A curve counts its two control points and its end, and a close counts nothing, so a
    // rectangle has 4 points and an ellipse 1 + 4 * 3 = 13.
    for (const PathOp& op : mOps)
        count += op.kind == PathOp::Kind::kCurve ? 3 : op.kind == PathOp::Kind::kClose ? 0 : 1;
    return count;
}

Status GraphicsPath::GetBounds(RectF* bounds) const {
    if (!bounds)
        return InvalidParameter;
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    // Control points are included, so the box can be larger than a curve drawn by AddBezier. For
    // an ellipse it fits, as the control points lie on the sides of its rectangle.
    for (const PathOp& op : mOps) {
        const int n = op.kind == PathOp::Kind::kCurve ? 3 : op.kind == PathOp::Kind::kClose ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            // The first point sets all four sides; starting from zero would stretch the box to the
            // origin. A path without points gives an empty rectangle at 0, 0.
            if (!any) {
                l = r = op.x[i];
                t = b = op.y[i];
                any = true;
            }
            l = std::min(l, op.x[i]);
            r = std::max(r, op.x[i]);
            t = std::min(t, op.y[i]);
            b = std::max(b, op.y[i]);
        }
    }
    *bounds = RectF{static_cast<REAL>(l), static_cast<REAL>(t), static_cast<REAL>(r - l), static_cast<REAL>(b - t)};
    return Ok;
}

std::optional<RectF> GraphicsPath::onlyEllipse() const {
    // The flag is set by lines, by curves and by an ellipse added to a path that already had
    // steps, so a remembered ellipse is given out only while it is the sole figure.
    if (mOtherFigures)
        return std::nullopt;
    return mEllipse;
}

} // namespace Gdiplus
