#pragma once

#include <array>
#include <vector>

// The rectangle of a view, a table or a calendar: four corners, in the order (left,
// bottom), (right, bottom), (right, top), (left, top), with their extent cached until a
// corner changes. Rectangles in and out are four floats left, top, right, bottom.
class pzCornerRect {
public:
    // Width or height below this cannot be scaled.
    static constexpr float kMinExtent = 0.0001f;

    void reset();                                        // four zero corners
    void setRect(float left, float top, float width, float height);
    void setRect(const std::vector<float>& xs, const std::vector<float>& ys);
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);                          // scaled about the left edge
    void setHeight(float height);                        // scaled about the top edge

    // The extent; recomputed when stale. fresh tells whether this call recomputed it.
    const float* getBounds(bool* fresh = nullptr);
    float getLeft() { return getBounds()[0]; }
    float getTop() { return getBounds()[1]; }
    float getWidth();
    float getHeight();
    void getBoundsCenter(float* out);
    bool contains(float x, float y);
    bool contains(float x, float y, float w, float h);
    bool contains(const float* rect);

    const std::array<float, 4>& getXs() const { return mX; }
    const std::array<float, 4>& getYs() const { return mY; }
    std::vector<float> getXVector() const { return {mX.begin(), mX.end()}; }
    std::vector<float> getYVector() const { return {mY.begin(), mY.end()}; }
    bool needsRecalc() const { return mDoRecalcBounds; }
    void markStale() { mDoRecalcBounds = true; }

private:
    std::array<float, 4> mX{};
    std::array<float, 4> mY{};
    std::array<float, 4> mBounds{};
    bool mDoRecalcBounds = true;
};
