#pragma once

// How the picture sources draw their copies, shared by the file, built-in picture and
// clipboard sources. Include only from .cpp files.
#include "macos/CGContext.h"

#include <cstdint>

// The grid of copies: the first copy's top-left corner, the counts (rows first), the size
// of one cell and the step from one cell to the next.
struct pzPictureCells {
    float originX = 0.0F;
    float originY = 0.0F;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    float cellWidth = 0.0F;
    float cellHeight = 0.0F;
    float stepX = 0.0F;
    float stepY = 0.0F;
    float firstLowerEdge = 0.0F;   // the first row's lower edge, from the origin
};

// Cells of the anchor's size that touch each other.
inline pzPictureCells pzAdjoiningCells(const float* origin, const std::int32_t* counts, const float* anchor) {
    const float w = anchor[2] - anchor[0];
    const float h = anchor[3] - anchor[1];
    return {origin[0], origin[1], counts[0], counts[1], w, h, w, h, h};
}

// Draws every cell: the picture's own box (pictureWidth x pictureHeight from 0, 0) is
// scaled to fill the cell and stands upright in the device's downward y. Stops at the
// first copy whose drawing answers a status other than 0, and returns it.
template <typename DrawPicture>
long pzDrawPictureCells(CGContext* context, const pzPictureCells& cells, float pictureWidth, float pictureHeight,
                        DrawPicture drawPicture) {
    const float scaleX = cells.cellWidth / pictureWidth;
    const float scaleY = -(cells.cellHeight / pictureHeight);
    for (std::int32_t r = 0; r < cells.rows; ++r) {
        const float lower = cells.originY + cells.firstLowerEdge + static_cast<float>(r) * cells.stepY;
        for (std::int32_t c = 0; c < cells.columns; ++c) {
            CGContextSaveGState(context);
            CGContextTranslateCTM(context, cells.originX + static_cast<float>(c) * cells.stepX, lower);
            CGContextScaleCTM(context, scaleX, scaleY);
            const long status = drawPicture();
            CGContextRestoreGState(context);
            if (status != 0)
                return status;
        }
    }
    return 0;
}
