/*
 * Does the arithmetic on boxes of four floats that the caller owns; each pointer to a box must
 * lead to all four.
 */
#include "text/pzBoundsBox.h"

#include "script/pzLimits.h"

// The edges are inverted on purpose: contains() finds no point inside, and the first point merged
// in by minimum and maximum sets all four edges.
void pzBoundsBox::setEmpty(float* box) {
    box[0] = box[1] = pzLimits::kMaxFloatValue;
    box[2] = box[3] = -pzLimits::kMaxFloatValue;
}

void pzBoundsBox::copy(const float* from, float* to) {
    for (int i = 0; i < 4; ++i)
        to[i] = from[i];
}

void pzBoundsBox::center(const float* box, float* out) {
    out[0] = (box[0] + box[2]) * 0.5f;
    out[1] = (box[1] + box[3]) * 0.5f;
}

void pzBoundsBox::moveLeft(float* box, float x) {
    // The shift is taken before the left edge is overwritten: box 10..30 moved to 15 gives d = 5
    // and 15..35.
    const float d = x - box[0];
    box[0] = x;
    box[2] = box[2] + d;
}

void pzBoundsBox::moveTop(float* box, float y) {
    const float d = y - box[1];
    box[1] = y;
    box[3] = box[3] + d;
}

bool pzBoundsBox::contains(const float* box, float x, float y) {
    return box[0] <= x && x <= box[2] && box[1] <= y && y <= box[3];
}

bool pzBoundsBox::contains(const float* box, const float* r) {
    return r[0] >= box[0] && r[2] <= box[2] && r[1] >= box[1] && r[3] <= box[3];
}

bool pzBoundsBox::contains(const float* box, float x, float y, float w, float h) {
    const float right = x + w;    // single precision, as the hit tests have always summed
    const float bottom = y + h;
    return box[0] <= x && right <= box[2] && box[1] <= y && bottom <= box[3];
}
