/*
 * Supplies grid tests with axis geometry, script calls and layers that need no real chart. The
 * builders cartesian and polar fill an Axes table with points; Faked derives from a grid class and
 * overrides its axis queries to answer from that table. The grid then draws into a layer, from
 * which lineAt and pathAt fetch shapes by index. Faked keeps only a reference, so the table must
 * outlive it, and later changes to the table are seen by the next query.
 */
#pragma once

#include "chart/grid/pzGridItem.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace gridtest {

using Pt = std::array<float, 2>;
using Rect = std::array<float, 4>;

// Axis geometry written out point by point, standing in for the chart's axis manager.
// Axis positions wrap around as the axis manager takes them.
struct Axes {
    std::vector<std::array<Pt, 2>> lines;        // start, end of each axis
    std::vector<std::vector<Pt>> major, minor;   // tick marks per axis
    std::vector<Rect> majorFrames, minorFrames;  // ovals through the radius values
    std::vector<float> angles;                   // per axis, radians
    // The flag lists relocated, dateTime and week may stay empty, which answers false for every
    // axis; once filled, they need one entry per axis.
    std::vector<bool> relocated;
    std::vector<std::vector<std::int32_t>> dateTimeIntervals;
    std::vector<bool> dateTime, week;
    Pt center{0, 0};
    bool wedge = false, clockwise = true, doughnut = false;
    float arc = 360.0f, xDepth = 0.0f, yDepth = 0.0f;
    std::int32_t radialMinor = 0;

    // Adding n before the second remainder handles negative positions, as % keeps the sign of the
    // dividend: with 5 axes, 5 gives 0 and -1 gives (-1 + 5) % 5 = 4. There must be at least one
    // axis, or this divides by zero.
    std::size_t at(std::int32_t axis) const {
        const auto n = static_cast<std::int32_t>(lines.size());
        return static_cast<std::size_t>(((axis % n) + n) % n);
    }
};

// A grid element of kind Item whose axis questions are answered from an Axes table.
template <class Item>
class Faked : public Item {
public:
    // Item is constructed before the reference is bound, and virtual calls made in its constructor
    // do not reach these overrides, so the table plays no part until construction is over.
    template <class... Args>
    Faked(const Axes& axes, Args... args) : Item(args...), a(axes) {}

    bool isWedge() const override { return a.wedge; }
    bool goClockwise() const override { return a.clockwise; }
    bool getIsDoughnut() const override { return a.doughnut; }
    std::int32_t getNumOfAxes() const override { return static_cast<std::int32_t>(a.lines.size()); }
    std::int32_t getNumOfMajorTickMarks(std::int32_t k) const override {
        return a.major.empty() ? 0 : static_cast<std::int32_t>(a.major[a.at(k)].size());
    }
    std::int32_t getNumOfMinorTickMarks(std::int32_t k) const override {
        return a.minor.empty() ? 0 : static_cast<std::int32_t>(a.minor[a.at(k)].size());
    }
    std::int32_t getNumOfRadialMinorIntervals(std::int32_t) const override { return a.radialMinor; }
    void getCenterPointDC(float* p) const override { put(a.center, p); }
    void getAxisStartPointDC(std::int32_t k, float* p) const override { put(a.lines[a.at(k)][0], p); }
    void getAxisEndPointDC(std::int32_t k, float* p) const override { put(a.lines[a.at(k)][1], p); }
    void getMajorTickMarkDC(std::int32_t k, std::int32_t i, float* p) const override {
        // Only the axis wraps around; a tick index out of range throws std::out_of_range.
        put(a.major[a.at(k)].at(static_cast<std::size_t>(i)), p);
    }
    void getMinorTickMarkDC(std::int32_t k, std::int32_t i, float* p) const override {
        put(a.minor[a.at(k)].at(static_cast<std::size_t>(i)), p);
    }
    void getMajorTickMarkFrameDC(std::int32_t i, float* r) const override {
        // Frames belong to the radius values, not to an axis. The cartesian builder leaves them
        // empty, so asking for one there throws.
        putRect(a.majorFrames.at(static_cast<std::size_t>(i)), r);
    }
    void getMinorTickMarkFrameDC(std::int32_t i, float* r) const override {
        putRect(a.minorFrames.at(static_cast<std::size_t>(i)), r);
    }
    bool doRelocateAxis(std::int32_t k) const override { return !a.relocated.empty() && a.relocated[a.at(k)]; }
    float getAxisAngle(std::int32_t k) const override { return a.angles[a.at(k)]; }
    float getArcAngle() const override { return a.arc; }
    bool isDateTimeScaling(std::int32_t k) const override { return !a.dateTime.empty() && a.dateTime[a.at(k)]; }
    bool isMinorWeekScaling(std::int32_t k) const override { return !a.week.empty() && a.week[a.at(k)]; }
    const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals(std::int32_t k) const override {
        // There is no test for an empty list here, so a test using date-time axes must fill it for
        // each axis asked about.
        return a.dateTimeIntervals[a.at(k)];
    }
    bool hasDepth() const override { return a.xDepth != 0.0f || a.yDepth != 0.0f; }
    float getXDepth() const override { return a.xDepth; }
    float getYDepth() const override { return a.yDepth; }

private:
    static void put(const Pt& q, float* p) {
        p[0] = q[0];
        p[1] = q[1];
    }
    static void putRect(const Rect& q, float* r) {
        for (int i = 0; i < 4; ++i)
            r[i] = q[static_cast<std::size_t>(i)];
    }
    const Axes& a;
};

// A flat cartesian plot: x from (10, 100) to (110, 100), y from (10, 100) to (10, 0),
// major tick marks every `step` units along each axis, minor ones halfway.
inline Axes cartesian(float step = 25.0f) {
    Axes a;
    // Axis 0 is x and axis 1 is y; y values shrink towards the top of the plot.
    a.lines = {{Pt{10, 100}, Pt{110, 100}}, {Pt{10, 100}, Pt{10, 0}}};
    a.major.resize(2);
    a.minor.resize(2);
    // The step must be positive or the loop never ends. A step of 25 gives majors at x = 10, 35,
    // 60, 85, 110 and the first minor at 10 + 12.5 = 22.5. With 30 the last major stands at 100
    // and no minor follows it, as 90 + 30 passes the end.
    for (float v = 0; v <= 100.0f; v += step) {
        a.major[0].push_back({10 + v, 100});
        a.major[1].push_back({10, 100 - v});
        if (v + step <= 100.0f) {
            a.minor[0].push_back({10 + v + step / 2, 100});
            a.minor[1].push_back({10, 100 - v - step / 2});
        }
    }
    return a;
}

// A polar plot of n spokes around (100, 100) over `arc` degrees, radius ticks at 0, 20, ..
// 80 (major) and 10, 30, 50, 70 (minor); spoke k at angle k * arc / n (full turn) or
// k * arc / (n - 1) (wedge).
inline Axes polar(int n, float arc = 360.0f, float innerRadius = 0.0f) {
    // An inner radius moves the ticks: with 20 the majors lie at 20, 35, 50, 65, 80 and the first
    // minor at 27.5.
    Axes a;
    a.center = {100, 100};
    a.arc = arc;
    // The sign of the arc gives only the direction, so -360 is a full turn as well; the limit just
    // below 360 allows for rounding.
    a.wedge = std::fabs(arc) < 359.9999f;
    a.clockwise = arc >= 0;
    a.doughnut = innerRadius > 0;
    const double toRad = 3.141592653589793 / 180.0;
    for (int k = 0; k < n; ++k) {
        // Five spokes stand 72 degrees apart in a full turn, where a spoke at 360 would repeat
        // spoke 0, and 45 apart in a wedge of 180, whose last spoke closes the far edge. A wedge
        // needs at least two spokes, as n - 1 is the divisor.
        const double deg = a.wedge ? k * static_cast<double>(arc) / (n - 1) : k * static_cast<double>(arc) / n;
        const float ang = static_cast<float>(deg * toRad);
        a.angles.push_back(ang);
        // Angle 0 points up and positive angles turn clockwise: at 90 degrees, radius 80 lands on
        // (180, 100).
        auto at = [&](float r) { return Pt{100.0f + r * std::sin(ang), 100.0f - r * std::cos(ang)}; };
        a.lines.push_back({at(innerRadius), at(80)});
        a.major.emplace_back();
        a.minor.emplace_back();
        for (int t = 0; t <= 4; ++t)
            a.major.back().push_back(at(innerRadius + static_cast<float>(t) * (80 - innerRadius) / 4));
        for (int t = 0; t < 4; ++t)
            a.minor.back().push_back(at(innerRadius + (static_cast<float>(t) + 0.5f) * (80 - innerRadius) / 4));
    }
    for (int t = 0; t <= 4; ++t) {
        const float r = innerRadius + static_cast<float>(t) * (80 - innerRadius) / 4;
        // The square around a circle of radius r: r = 20 gives 80, 80, 120, 120.
        a.majorFrames.push_back({100 - r, 100 - r, 100 + r, 100 + r});
    }
    for (int t = 0; t < 4; ++t) {
        const float r = innerRadius + (static_cast<float>(t) + 0.5f) * (80 - innerRadius) / 4;
        a.minorFrames.push_back({100 - r, 100 - r, 100 + r, 100 + r});
    }
    return a;
}

inline const float kNoClip[4] = {0, 0, 1000, 1000};

inline const pzLine2DOLD& lineAt(const pzLayer& layer, std::int32_t i) {
    return dynamic_cast<const pzLine2DOLD&>(*layer.getNthShape(i));
}

inline const pzPath2DOLD& pathAt(const pzLayer& layer, std::int32_t i) {
    return dynamic_cast<const pzPath2DOLD&>(*layer.getNthShape(i));
}

// One argument of a script call: a number, a list or an empty position.
struct Arg {
    // The kind tells which member counts: number for kNumber, items for kList, neither for kEmpty.
    enum Kind { kNumber, kList, kEmpty } kind;
    float number = 0.0f;
    std::vector<float> items;
    // These constructors are implicit so that one braced list can mix plain numbers and vectors.
    Arg(float v) : kind(kNumber), number(v) {}                            // NOLINT
    Arg(int v) : kind(kNumber), number(static_cast<float>(v)) {}          // NOLINT
    Arg(std::vector<float> list) : kind(kList), items(std::move(list)) {} // NOLINT
    static Arg empty() { return Arg(kEmpty); }

private:
    // An exact match for Kind, without which kEmpty would convert to int and become the number 2.
    explicit Arg(Kind k) : kind(k) {}
};

inline std::unique_ptr<pzAssign> makeCall(const pzUserSettings* settings, std::int32_t fn,
                                          std::initializer_list<Arg> args, std::int32_t offset = 0) {
    auto call = std::make_unique<pzAssign>(settings, fn);
    for (const Arg& x : args) {
        // Whole numbers also travel as floats, because Arg has already converted them.
        if (x.kind == Arg::kNumber)
            call->addFloat(x.number);
        else if (x.kind == Arg::kList)
            call->addFloatArray(static_cast<std::int32_t>(x.items.size()), x.items.data());
        else
            call->addVoid();
    }
    call->setArgumentOffset(offset);
    return call;
}

// A layer that turns into error after a given number of additions.
class FailingLayer : public pzLayer {
public:
    // Counting starts at 1: with failAfter = 3 the third line or path sets the error, and 0 never
    // does.
    explicit FailingLayer(std::int32_t failAfter) : pzLayer(50, kNoClip), mFailAfter(failAfter) {}
    void addLine(const pzLine2DOLD& line) override {
        // The base class gets the shape before the count, so the addition that triggers the error
        // has already been passed on.
        pzLayer::addLine(line);
        count();
    }
    void addPath(const pzPath2DOLD& path) override {
        pzLayer::addPath(path);
        count();
    }

private:
    void count() {
        if (++mAdded == mFailAfter)
            setError(static_cast<std::int16_t>(4321), L"test/fail");
    }
    std::int32_t mFailAfter;
    std::int32_t mAdded = 0;
};

}  // namespace gridtest
