#pragma once

#include <cstdint>
#include <vector>

// The verb and point lists of a retained path, with the verb appenders and the figure
// builders that append whole figures through them. The path shape owns one of these and
// adds its error record, appearance and bounds; the geometry lives here so that the same
// rules serve every shape that builds an outline.
//
// Verbs consume points in order: a move or a line one, a quadratic two (control, end), a
// cubic three (two controls, end), a close none. Every appender but moveTo starts an empty
// outline with a move to (0, 0), so an outline always begins with a move. Angles are radians,
// 0 at the top of the ellipse and growing clockwise on the y-down drawing. Allocation failures
// are not caught here: they reach the shape, which records them under its own location.
class pzPathOutline {
public:
    static constexpr std::int16_t kVerbUnknown = -1;
    static constexpr std::int16_t kVerbDone = 0;
    static constexpr std::int16_t kVerbClose = 1;
    static constexpr std::int16_t kVerbMoveTo = 2;
    static constexpr std::int16_t kVerbLineTo = 3;
    static constexpr std::int16_t kVerbQuadraticTo = 4;
    static constexpr std::int16_t kVerbCubicTo = 5;
    static constexpr std::int16_t kVerbArcTo = 6;   // never stored: arcs become cubics

    // Arc kinds of the arc builder (the values of the 2-D shape base's arc constants).
    static constexpr std::int16_t kArcAdd = 1;
    static constexpr std::int16_t kArcOpen = 2;
    static constexpr std::int16_t kArcPie = 3;
    static constexpr std::int16_t kArcChord = 4;

    // Series orientations of the step and jump lines: the points advance along x or along y.
    static constexpr std::int16_t kAlongX = 1;
    static constexpr std::int16_t kAlongY = 2;

    const std::vector<std::int16_t>& getVerbs() const { return mVerbs; }
    const std::vector<float>& getX() const { return mX; }
    const std::vector<float>& getY() const { return mY; }
    // In-place access for the owner's transforms; the two lists keep their lengths.
    std::vector<std::int16_t>& editVerbs() { return mVerbs; }
    std::vector<float>& editX() { return mX; }
    std::vector<float>& editY() { return mY; }

    bool isEmpty() const { return mVerbs.empty(); }
    std::int16_t getLastVerb() const;
    // False when the point repeats the current point within 0.0001 on both axes.
    bool isNewPoint(float x, float y) const;
    void clear();
    void reserve(std::size_t count);
    // Appends the other's points and verbs as they stand.
    void append(const pzPathOutline& other);
    // Replaces the lists by copies of the given ones, in the room the lists already have.
    void assign(const std::int16_t* verbs, std::size_t numOfVerbs, const float* xs, const float* ys,
                std::size_t numOfPoints);
    // The box of every stored point, control points included: left, top, right, bottom. An
    // outline without points has the empty box, the largest float as left and top and its
    // negative as right and bottom.
    void getBounds(float* out) const;

    // Verb appenders.
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void quadraticTo(float cx, float cy, float x, float y);
    void quadraticTo(float x, float y);           // control point derived, see the source
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    void cubicTo(float c2x, float c2y, float x, float y);   // first control point derived
    // The elliptical arc from the current point to (x, y), endpoint form.
    void arcTo(float x, float y, float rx, float ry, float angle, bool largeArc, bool sweep);
    // The arc of the ellipse inscribed in the box, joined to the current point.
    void arcTo(float left, float top, float width, float height, float start, float extent);
    void circleTo(float x, float y, float r, bool sweep);
    // A close only after a line or curve segment; answers whether it was stored.
    bool close();

    // Figure builders. Boxes are left, top, width, height.
    void addLine(float x1, float y1, float x2, float y2);
    void addRect(float x, float y, float w, float h);
    void addOval(float x, float y, float w, float h);
    void addRoundRect(float x, float y, float w, float h, float cornerWidth, float cornerHeight);
    void addArc(float x, float y, float w, float h, float start, float sweep, std::int16_t kind);
    void addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    void addPolygon(std::int32_t n, const float* xs, const float* ys, bool closed);
    // The points first .. min(first + count, n) - 1 of the lists; the range starts inside.
    void addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                    std::int32_t count, bool closed);
    void addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio, float shift);

    // Series lines. A smooth curve through fewer than three distinct points is the straight
    // segment between the first two.
    void addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed, float tension);
    // The smooth chain alone: a move and its cubics, or nothing (false) when the points are
    // too few to smooth.
    bool appendSmoothChain(const std::vector<float>& xs, const std::vector<float>& ys, bool closed, float tension);
    void addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation,
                        float startOutdent, float endOutdent, float shift);
    void addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation,
                        float startOutdent, float endOutdent, float shift, float length);
    // A ready Bezier chain (start point, then two controls and an end per segment) moved by
    // (dx, dy); forwards from the current point, or traced back from its last point.
    void appendChain(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                     bool forwards);

    // Flattens verbs and points into polygons appended to outX and outY; starts receives the
    // first output index of every figure, then the final length.
    static void toPolygon(std::vector<float>& outX, std::vector<float>& outY, std::vector<std::int32_t>& starts,
                          const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                          const std::vector<float>& ys);

private:
    void append(float x, float y) {
        mX.push_back(x);
        mY.push_back(y);
    }
    void startIfEmpty();
    // The first control point of a curve that continues the previous segment.
    void derivedControl(float* out) const;
    // Emits the level segments of a step or jump line in the chosen orientation.
    void levelMoveTo(std::int16_t orientation, float u, float v);
    void levelLineTo(std::int16_t orientation, float u, float v);
    bool levelOnePoint(std::int16_t orientation, float u, float v, float startOutdent, float endOutdent);

    std::vector<std::int16_t> mVerbs;
    std::vector<float> mX;
    std::vector<float> mY;
};
