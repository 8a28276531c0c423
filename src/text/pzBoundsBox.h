#pragma once

// The cached bounds that the texts, labels, symbols and point shapes keep as four floats
// (left, top, right, bottom): the empty box they start from, and the hit tests, all
// inclusive on every edge, that they share.
class pzBoundsBox {
public:
    pzBoundsBox() = delete;

    // left = top = the largest finite float, right = bottom = its negation
    static void setEmpty(float* box);
    static void copy(const float* from, float* to);
    static void center(const float* box, float* out);
    // Moves the box so that its left (top) edge is at x (y), keeping its width (height).
    static void moveLeft(float* box, float x);
    static void moveTop(float* box, float y);
    static bool contains(const float* box, float x, float y);
    static bool contains(const float* box, const float* r);   // r lies inside
    static bool contains(const float* box, float x, float y, float w, float h);
};
