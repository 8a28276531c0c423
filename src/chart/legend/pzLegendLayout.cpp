/*
 * Arranges the legend's entries in a grid and puts its box where the location code asks.
 * setUpDimension comes first: it makes the items, settles the grid, measures the cells and fixes
 * the box size. A setUpPosition method then reads that size through footprint, may adjust the
 * caller's rectangle by it and ends in placeAt, which moves box and items through setLeft and
 * setTop. That order matters, because the moves need the measured widths and heights. Cells and
 * items meet in fill-order positions: positionOf numbers a cell, itemAtPosition finds its item.
 */
#include "chart/legend/pzLegend.h"

#include "base/pzMath.h"
#include "chart/legend/pzLegendItem.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"

#include <algorithm>
#include <cmath>
#include <exception>

// The legend's layout: rows and columns from the number of items, column widths and row
// heights from the items' sizes, the legend's size with gaps, margins and border, and its
// placement inside or outside the plot area.

using Trelvin::pzAlignment;
using Trelvin::pzMath;

namespace {

// Rounds up for a count of zero or more and a positive divisor: 7 items in lines of 3 give 2 + 1 =
// 3 lines.
std::int32_t ceilDiv(std::int32_t a, std::int32_t b) { return a / b + (a % b != 0 ? 1 : 0); }

// A requested count below -1 counts as "variable", like -1.
std::int32_t requested(std::int32_t n) { return n < -1 ? -1 : n; }

}  // namespace

// Numbers the cells in fill order. With 2 rows and 3 columns, row 1, column 0 is position 3 row by
// row but position 1 column by column.
std::int32_t pzLegend::positionOf(std::int32_t row, std::int32_t column) const {
    return mDoArrangeColumnByColumn ? column * mNumOfRows + row : row * mNumOfColumns + column;
}

pzLegendItem* pzLegend::itemAtPosition(std::int32_t p) const {
    const auto n = static_cast<std::int32_t>(mItems.size());
    // Positions past the last item are the empty cells of an incomplete grid; the loops over cells
    // take the null as the end of a row or column.
    if (p < 0 || p >= n)
        return nullptr;
    // Reversal changes only which item answers, so the layout loops need not know of it: of 5
    // items, position 0 gives item 4.
    return mItems[static_cast<std::size_t>(mDoArrangeReversed ? n - 1 - p : p)].get();
}

void pzLegend::setUpNumOfRowsAndColumns() {
    const auto n = static_cast<std::int32_t>(mItems.size());
    const std::int32_t r = requested(mNumOfRows);
    const std::int32_t c = requested(mNumOfColumns);
    // A request for zero rows or columns drops the items too, so no later step divides by a zero
    // count.
    if (n == 0 || r == 0 || c == 0) {
        deleteItems();
        mNumOfRows = 0;
        mNumOfColumns = 0;
        return;
    }
    if (r > 0 && c > 0 && n > r * c) {
        // The grid stays as asked; the entries past its cells are dropped.
        mNumOfRows = r;
        mNumOfColumns = c;
        mTexts.resize(static_cast<std::size_t>(r * c));
        return;
    }
    // With both counts open the grid is near a square: 7 items give s = 3. The epsilon keeps a
    // root that comes out a trace too high, say for 9 items, from rounding up to 4.
    const auto s = static_cast<std::int32_t>(pzMath::ceil(pzMath::sqrt(static_cast<double>(n)) - pzMath::kEpsilon));
    std::int32_t rows = r;
    std::int32_t columns = c;
    if (r == -1 && c == -1) {
        // Column by column, 5 items start from 3 rows, need 2 columns and keep 3 rows; row by row
        // they get 3 columns and 2 rows.
        if (mDoArrangeColumnByColumn) {
            rows = s;
            columns = ceilDiv(n, rows);
            rows = ceilDiv(n, columns);
        } else {
            columns = s;
            rows = ceilDiv(n, columns);
        }
    } else if (r == -1) {
        // A single requested count is an upper bound, since it is derived again from the other: 5
        // items with 4 columns asked need 2 rows, and 2 rows need only 3 columns.
        rows = ceilDiv(n, c);
        columns = ceilDiv(n, rows);
    } else if (c == -1) {
        columns = ceilDiv(n, r);
        rows = ceilDiv(n, columns);
    } else if (mDoArrangeColumnByColumn) {
        // With room to spare the grid shrinks: 3 rows by 4 columns asked for 5 items become 3 by 2
        // here, and 2 by 3 in the row-by-row branch below.
        columns = ceilDiv(n, r);
        rows = ceilDiv(n, columns);
    } else {
        rows = ceilDiv(n, c);
        columns = ceilDiv(n, rows);
    }
    // Here the empty cells are fewer than one filled line holds, so they all lie at the end of the
    // last row or column; centringShift counts on this.
    mNumOfRows = rows;
    mNumOfColumns = columns;
}

// Column widths (or row heights): each the largest of its items, or all the largest one, then
// handed to every item laid out in that column (or row).
void pzLegend::measureCells(bool columns) {
    std::vector<float>& sizes = columns ? mColumnWidthsDC : mRowHeightsDC;
    const std::int32_t lines = columns ? mNumOfColumns : mNumOfRows;
    const std::int32_t across = columns ? mNumOfRows : mNumOfColumns;
    try {
        sizes.assign(static_cast<std::size_t>(lines), 0.0f);
    } catch (const std::exception&) {
        outOfMemory(columns ? L"/setUpColumnsWidths/1" : L"/setUpRowHeights/1");
        return;
    }
    for (std::int32_t line = 0; line < lines; ++line) {
        float& size = sizes[static_cast<std::size_t>(line)];
        for (std::int32_t a = 0; a < across; ++a) {
            // Positions rise along a line in either arrangement, so the first empty cell ends it.
            const pzLegendItem* item = itemAtPosition(columns ? positionOf(a, line) : positionOf(line, a));
            if (!item)
                break;
            size = pzMath::max(size, columns ? item->getWidth() : item->getHeight());
        }
    }
    if (columns ? mUseEquidstantColumnWidths : mUseEquidstantRowHeights)
        sizes.assign(sizes.size(), pzMath::max(sizes));
    const auto n = static_cast<std::int32_t>(mItems.size());
    for (std::int32_t k = 0; k < n; ++k) {
        // Rows fill first when arranged column by column, columns first otherwise.
        const bool down = mDoArrangeColumnByColumn;
        // The inverse of positionOf: row by row with 3 columns, position 4 lies in row 4 / 3 = 1
        // and column 4 % 3 = 1.
        const std::int32_t line = columns ? (down ? k / mNumOfRows : k % mNumOfColumns)
                                          : (down ? k % mNumOfRows : k / mNumOfColumns);
        if (line >= lines)
            break;
        const float value = sizes[static_cast<std::size_t>(line)];
        if (columns)
            itemAtPosition(k)->setColumnWidth(value);
        else
            itemAtPosition(k)->setRowHeight(value);
    }
}

void pzLegend::setUpColumnsWidths() { measureCells(true); }

void pzLegend::setUpRowHeights() { measureCells(false); }

// Each step feeds the next: the items decide the grid, the grid the lines to measure, and their
// sizes the box. An error or an empty list returns before width and height are set.
void pzLegend::setUpDimension() {
    createItems();
    if (isError())
        return;
    setUpNumOfRowsAndColumns();
    if (mItems.empty())
        return;
    setUpColumnsWidths();
    if (isError())
        return;
    setUpRowHeights();
    if (isError())
        return;
    float width = getColumnGapDC() * static_cast<float>(mNumOfColumns - 1) + pzMath::sum(mColumnWidthsDC);
    float height = getRowGapDC() * static_cast<float>(mNumOfRows - 1) + pzMath::sum(mRowHeightsDC);
    if (mBackground) {
        // Half the border lies inside each edge of the background, so the two halves add one full
        // border width: content of 100, margins of 5 and 5 and a border of 2 give 112.
        const float bw = getBorderWidth();
        width = width + (bw + (getMarginDC(0) + getMarginDC(2)));
        height = height + (bw + (getMarginDC(1) + getMarginDC(3)));
        mBackground->setWidth(width);
        mBackground->setHeight(height);
    }
    setWidth(width);
    setHeight(height);
}

// Tells how far the last, short line moves from the start; m counts its empty cells. A full grid,
// or more items than cells, gives no shift.
float pzLegend::centringShift(bool alongRows) const {
    const std::int32_t cells = mNumOfRows * mNumOfColumns;
    const std::int32_t m = cells - static_cast<std::int32_t>(mItems.size());
    if (m <= 0)
        return 0.0f;
    const std::vector<float>& sizes = alongRows ? mColumnWidthsDC : mRowHeightsDC;
    const float g = alongRows ? getColumnGapDC() : getRowGapDC();
    const bool equal = alongRows ? mUseEquidstantColumnWidths : mUseEquidstantRowHeights;
    const std::int32_t h = m / 2;
    const auto count = static_cast<std::int32_t>(sizes.size());
    const float mf = static_cast<float>(m);
    if (equal) {
        const float largest = pzMath::max(sizes);
        // With a largest size of 40 and a gap of 10, two empty cells give 40 + 10 = 50 and three
        // give (120 + 20) / 2 = 70.
        return m % 2 == 0 ? largest * mf * 0.5f + g * static_cast<float>(h)
                          : (largest * mf + g * static_cast<float>(m - 1)) * 0.5f;
    }
    float sum = 0.0f;
    // For an even m the line starts where cell h starts: sizes 30, 50, 40 and 20, a gap of 10 and
    // two empty cells shift it by 30 + 10 = 40.
    if (m % 2 == 0) {
        for (std::int32_t j = 0; j < h && j < count; ++j)
            sum += sizes[static_cast<std::size_t>(j)];
        return g * static_cast<float>(h) + sum;
    }
    // For an odd m half the extent of the last m cells, the empty ones, is used: sizes 30, 50 and
    // 40 with one empty cell give 40 / 2 = 20.
    for (std::int32_t j = count - m; j < count; ++j)
        if (j >= 0)
            sum += sizes[static_cast<std::size_t>(j)];
    return (sum + g * static_cast<float>(m - 1)) * 0.5f;
}

void pzLegend::setLeft(float x) {
    const auto xl = static_cast<float>(pzMath::roundToShort(x));
    // The right edge moves before the left one is overwritten; otherwise the distance moved, and
    // with it the width, would be lost.
    mBounds[2] += xl - mBounds[0];
    mBounds[0] = xl;
    float start = xl;
    if (mBackground) {
        mBackground->setLeft(xl);
        start = getMarginDC(0) + (xl + getBorderWidth() * 0.5f) + 1.0f;
    }
    const float g = getColumnGapDC();
    if (mColumnWidthsDC.size() != static_cast<std::size_t>(std::max(mNumOfColumns, 0)))
        return;   // the grid has not been laid out: only the box moves
    const std::int32_t cells = mNumOfRows * mNumOfColumns;
    const bool incomplete = static_cast<std::int32_t>(mItems.size()) < cells;
    if (!mDoArrangeColumnByColumn) {
        for (std::int32_t r = 0; r < mNumOfRows; ++r) {
            float left = start;
            for (std::int32_t c = 0; c < mNumOfColumns; ++c) {
                const std::int32_t p = positionOf(r, c);
                pzLegendItem* item = itemAtPosition(p);
                if (!item)
                    break;
                // This is the first cell of the last row: 5 items in 2 rows of 3 make it 6 - 3 =
                // 3. The running left carries the shift on to the rest of the row.
                if (mDoCenterIfIncomplete && incomplete && p == cells - mNumOfColumns)
                    left = start + centringShift(true);
                item->setLeft(left);
                left = left + (g + mColumnWidthsDC[static_cast<std::size_t>(c)]);
            }
        }
        return;
    }
    // Filled column by column, the short line is the last column, so centring is left to setTop.
    float left = start;
    for (std::int32_t c = 0; c < mNumOfColumns; ++c) {
        for (std::int32_t r = 0; r < mNumOfRows; ++r) {
            pzLegendItem* item = itemAtPosition(positionOf(r, c));
            if (!item)
                break;
            item->setLeft(left);
        }
        left = left + (g + mColumnWidthsDC[static_cast<std::size_t>(c)]);
    }
}

// Works as setLeft does, on the vertical axis; here the row-by-row grid is the one without
// centring.
void pzLegend::setTop(float y) {
    const auto yt = static_cast<float>(pzMath::roundToShort(y));
    mBounds[3] += yt - mBounds[1];
    mBounds[1] = yt;
    float start = yt;
    if (mBackground) {
        mBackground->setTop(yt);
        start = getMarginDC(1) + (yt + getBorderWidth() * 0.5f);
    }
    const float g = getRowGapDC();
    if (mRowHeightsDC.size() != static_cast<std::size_t>(std::max(mNumOfRows, 0)))
        return;   // the grid has not been laid out: only the box moves
    const std::int32_t cells = mNumOfRows * mNumOfColumns;
    const bool incomplete = static_cast<std::int32_t>(mItems.size()) < cells;
    if (!mDoArrangeColumnByColumn) {
        float top = start;
        for (std::int32_t r = 0; r < mNumOfRows; ++r) {
            for (std::int32_t c = 0; c < mNumOfColumns; ++c) {
                pzLegendItem* item = itemAtPosition(positionOf(r, c));
                if (!item)
                    break;
                item->setTop(top);
            }
            top = top + (g + mRowHeightsDC[static_cast<std::size_t>(r)]);
        }
        return;
    }
    for (std::int32_t c = 0; c < mNumOfColumns; ++c) {
        float top = start;
        for (std::int32_t r = 0; r < mNumOfRows; ++r) {
            const std::int32_t p = positionOf(r, c);
            pzLegendItem* item = itemAtPosition(p);
            if (!item)
                break;
            // The head of the last column: 5 items in 3 rows and 2 columns make it 6 - 3 = 3.
            if (mDoCenterIfIncomplete && incomplete && p == cells - mNumOfRows)
                top = start + centringShift(false);
            item->setTop(top);
            top = top + (g + mRowHeightsDC[static_cast<std::size_t>(r)]);
        }
    }
}

// Placement.

void pzLegend::footprint(float& w, float& h) const {
    // The bounds run along the middle of the border, so half its width on each side lies beyond
    // them, and the shadow adds its offset whatever the sign. Bounds 112 wide, a border of 2 and
    // an offset of -3 take 117.
    const float bw = getBorderWidth();
    w = (bw + (mBounds[2] - mBounds[0])) + pzMath::abs(getXShadowOffset());
    h = (bw + (mBounds[3] - mBounds[1])) + pzMath::abs(getYShadowOffset());
}

// x and y name the corner of the footprint, not of the box: x = 10, a border of 2 and a shadow
// offset of -3 give 10 + 1 + 3 = 14, which setLeft then rounds.
void pzLegend::placeAt(float x, float y) {
    // A shadow to the left or above lies within the footprint.
    const float bw = getBorderWidth();
    const float sx = getXShadowOffset();
    const float sy = getYShadowOffset();
    float left = x + bw * 0.5f;
    float top = y + bw * 0.5f;
    if (sx < 0.0f)
        left -= sx;
    if (sy < 0.0f)
        top -= sy;
    setLeft(left);
    setTop(top);
}

namespace {
// Indexes into the callers' rectangles and gaps, in the order mBounds also uses.
enum Side { kLeftSide = 0, kTopSide = 1, kRightSide = 2, kBottomSide = 3 };
// A corner passes one horizontal and one vertical test, so it acts on both axes; a location that
// passes neither test of an axis is centred on it.
bool isLeft(std::int16_t l) {
    return l == pzAlignment::kTopLeft || l == pzAlignment::kCenterLeft || l == pzAlignment::kBottomLeft;
}
bool isRight(std::int16_t l) {
    return l == pzAlignment::kTopRight || l == pzAlignment::kCenterRight || l == pzAlignment::kBottomRight;
}
bool isTop(std::int16_t l) {
    return l == pzAlignment::kTopLeft || l == pzAlignment::kTopCenter || l == pzAlignment::kTopRight;
}
bool isBottom(std::int16_t l) {
    return l == pzAlignment::kBottomLeft || l == pzAlignment::kBottomCenter || l == pzAlignment::kBottomRight;
}
bool isKnown(std::int16_t l) { return l >= pzAlignment::kTopLeft && l <= pzAlignment::kBottomRight; }
}  // namespace

// A location outside the known range hangs the legend at the reference's top left corner plus the
// offsets. True tells the caller to stop, so no room is reserved.
bool pzLegend::placeAtReference(const float* reference) {
    if (isKnown(mLocation))
        return false;
    placeAt(reference[kLeftSide] + mXOffsetDC, reference[kTopSide] + mYOffsetDC);
    return true;
}

// free is the part of the plot still unclaimed; it shrinks by the footprint so that what is placed
// in it later keeps clear of this legend. The centre location reserves nothing.
void pzLegend::setUpPositionInside(const float* plot, float* free) {
    if (placeAtReference(plot))
        return;
    float w = 0.0f;
    float h = 0.0f;
    footprint(w, h);
    const std::int16_t l = mLocation;
    const float cx = (plot[kLeftSide] + plot[kRightSide]) * 0.5f;
    const float cy = (plot[kTopSide] + plot[kBottomSide]) * 0.5f;
    // Right and bottom placements take their room first and stand at the new edge.
    if (isRight(l))
        free[kRightSide] -= w;
    if (isBottom(l))
        free[kBottomSide] -= h;
    // With free from 100 to 500 and a width of 80, center right gives x = 420, which is also the
    // new right edge.
    const float x = isLeft(l) ? free[kLeftSide] : isRight(l) ? free[kRightSide] : cx - w * 0.5f;
    const float y = isTop(l) ? free[kTopSide] : isBottom(l) ? free[kBottomSide] : cy - h * 0.5f;
    if (isLeft(l))
        free[kLeftSide] += w;
    if (isTop(l))
        free[kTopSide] += h;
    // The offsets shift the legend alone; the reserved room stays where it is.
    placeAt(x + mXOffsetDC, y + mYOffsetDC);
}

// Stands the legend at the outer edge of area and shrinks area by the footprint and that side's
// gap. A right edge of 500, a width of 80 and a gap of 10 put it at 420 and leave area ending at
// 410.
void pzLegend::setUpPositionOutside1(const float* reference, const float* gaps, float* area) {
    if (placeAtReference(reference))
        return;
    float w = 0.0f;
    float h = 0.0f;
    footprint(w, h);
    const std::int16_t l = mLocation;
    const float cx = (area[kLeftSide] + area[kRightSide]) * 0.5f;
    const float cy = (area[kTopSide] + area[kBottomSide]) * 0.5f;
    const float x = isLeft(l) ? area[kLeftSide] : isRight(l) ? area[kRightSide] - w : cx - w * 0.5f;
    const float y = isTop(l) ? area[kTopSide] : isBottom(l) ? area[kBottomSide] - h : cy - h * 0.5f;
    if (isLeft(l))
        area[kLeftSide] += w + gaps[kLeftSide];
    if (isRight(l))
        area[kRightSide] -= w + gaps[kRightSide];
    if (isTop(l))
        area[kTopSide] += h + gaps[kTopSide];
    if (isBottom(l))
        area[kBottomSide] -= h + gaps[kBottomSide];
    placeAt(x + mXOffsetDC, y + mYOffsetDC);
}

// The reverse of setUpPositionOutside1: area is the inner box and grows outward to take in the
// legend, without gaps, and centring follows center instead of area.
void pzLegend::setUpPositionOutside2(const float* center, const float* reference, float* area) {
    if (placeAtReference(reference))
        return;
    float w = 0.0f;
    float h = 0.0f;
    footprint(w, h);
    const std::int16_t l = mLocation;
    const float cx = (center[kLeftSide] + center[kRightSide]) * 0.5f;
    const float cy = (center[kTopSide] + center[kBottomSide]) * 0.5f;
    // Left and top placements grow the area first and stand at its new edge; right and
    // bottom ones stand at the old edge and grow the area after.
    if (isLeft(l))
        area[kLeftSide] -= w;
    if (isTop(l))
        area[kTopSide] -= h;
    // With area from 100 to 500 and a width of 80, center left gives x = 20 at the new edge;
    // center right gives x = 500 and a new edge of 580.
    const float x = isLeft(l) ? area[kLeftSide] : isRight(l) ? area[kRightSide] : cx - w * 0.5f;
    const float y = isTop(l) ? area[kTopSide] : isBottom(l) ? area[kBottomSide] : cy - h * 0.5f;
    if (isRight(l))
        area[kRightSide] += w;
    if (isBottom(l))
        area[kBottomSide] += h;
    placeAt(x + mXOffsetDC, y + mYOffsetDC);
}
