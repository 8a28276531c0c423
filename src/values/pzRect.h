#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The single-precision rectangle of the retained model. The object holds left, top, width and
// height; the static operations work on four floats in the edge form (left, top, right,
// bottom) unless they say otherwise. The y axis grows downwards. Containment tests include
// the edges; the empty tests ask for both extents to vanish.
class pzRect {
public:
    static constexpr const wchar_t* kClassName = L"pzRect";
    static constexpr float kDefaultLeft = 0.0f;
    static constexpr float kDefaultTop = 0.0f;
    static constexpr float kDefaultWidth = 0.0f;
    static constexpr float kDefaultHeight = 0.0f;

    // Outcode bits of a point against the rectangle.
    static constexpr std::int16_t kWithin = 0;
    static constexpr std::int16_t kOutLeft = 1;
    static constexpr std::int16_t kOutTop = 2;
    static constexpr std::int16_t kOutRight = 4;
    static constexpr std::int16_t kOutBottom = 8;

    pzRect();
    pzRect(const pzRect& other) = default;
    explicit pzRect(const pzRect* other);   // null: the defaults
    explicit pzRect(const float* edges);
    pzRect(float newLeft, float newTop, float newWidth, float newHeight);
    pzRect& operator=(const pzRect& other) = default;
    virtual ~pzRect();

    virtual float getLeft() const { return left; }
    virtual float getTop() const { return top; }
    virtual float getRight() const { return left + width; }
    virtual float getBottom() const { return top + height; }
    virtual float getWidth() const { return width; }
    virtual float getHeight() const { return height; }
    virtual float getMidX() const { return left + 0.5f * width; }
    virtual float getMidY() const { return top + 0.5f * height; }
    virtual void getCenter(float* out) const;
    virtual void getRect(float* edges) const;
    virtual void setDefaults();
    virtual void set(const pzRect* other);
    virtual void set(const float* edges);
    virtual void set(float newLeft, float newTop, float newWidth, float newHeight);
    // Grows the rectangle to include the point (a default rectangle grows from the origin).
    virtual void add(float px, float py);
    virtual void add(const pzRect* other);
    virtual void add(const float* edges);
    virtual void add(float otherLeft, float otherTop, float otherWidth, float otherHeight);
    // Intersects with another rectangle; false (and unchanged) when they are disjoint.
    virtual bool clip(const pzRect* other);
    virtual bool clip(const float* edges);
    virtual bool clip(float otherLeft, float otherTop, float otherWidth, float otherHeight);
    virtual bool isEmpty() const;
    virtual bool isPointInRect(float px, float py) const;
    virtual std::int16_t outcode(float px, float py) const;
    virtual std::int16_t outcode(const float* point) const;
    virtual void dump(std::int16_t on, const std::wstring& path) const;

    // Equal within (|size| + 1) times the double epsilon: in effect an exact comparison.
    bool operator==(const pzRect& other) const;
    bool operator!=(const pzRect& other) const { return !(*this == other); }

    static void shiftRect(float* rect, float dx, float dy);
    // Moves the edges inwards (outwards for negative amounts); left may pass right.
    static void indentRect(float* rect, float dx, float dy);
    static void unionRect(const float* a, const float* b, float* out);
    // False, and out cleared, when the rectangles are disjoint; touching ones intersect.
    static bool intersectRect(const float* a, const float* b, float* out);
    // Size form: left and top within -32000 ... 32000, width and height within 0 ... 32000.
    static bool isOutOfRange(std::int16_t rectLeft, std::int16_t rectTop, std::int16_t rectWidth,
                             std::int16_t rectHeight);
    static bool isOutOfRange(float rectLeft, float rectTop, float rectWidth, float rectHeight);
    // Edge form: every value within -32000 ... 32000.
    static bool isOutOfRange(const std::int16_t* rect);
    static bool isOutOfRange(const float* rect);
    static bool isEmpty(const std::int16_t* rect);
    static bool isEmpty(const float* rect);
    static bool isEmpty(std::int16_t rectWidth, std::int16_t rectHeight);
    static bool isEmpty(float rectWidth, float rectHeight);
    // Whether four corners, in order, form an axis-aligned rectangle.
    static bool isRect(const std::int16_t* xs, const std::int16_t* ys);
    static bool isRect(const float* xs, const float* ys);
    // A polygon of 4 points, or of 5 whose last point closes it.
    static bool isRect(const std::vector<float>& xs, const std::vector<float>& ys);
    static bool isRect(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t start);
    static bool isPointInRect(const double* point, const double* rect);
    static bool isPointInRect(const float* point, const float* rect);
    static bool isPointInRect(float px, float py, const float* rect);
    static bool isPointInRect(float px, float py, float rectLeft, float rectTop, float rectWidth, float rectHeight);

private:
    float left = kDefaultLeft;
    float top = kDefaultTop;
    float width = kDefaultWidth;
    float height = kDefaultHeight;
};
