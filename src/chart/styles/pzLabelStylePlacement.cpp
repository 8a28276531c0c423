// Placement of label boxes inside and outside an oval, for pie and polar labels.
#include "chart/styles/pzLabelStyle.h"

#include "base/pzMath.h"

#include <algorithm>
#include <cmath>

namespace {
// An angle clockwise from 12 o'clock, brought into [0, 2 pi).
float normalAngle(float angle) {
    // Two whole turns are added before the remainder, so angles down to -4 pi are already
    // non-negative when it is taken.
    return static_cast<float>(
        Trelvin::pzMath::mod(static_cast<double>(angle) + Trelvin::pzMath::kPi400, Trelvin::pzMath::kPi200));
}

// The oval offset search stops when the corner's summed focal distance is this close to
// the major axis, or after this many halvings of the step.
constexpr float kOffsetTolerance = 0.5f;
constexpr int kMaxOffsetSteps = 20;
} // namespace

// The box centre lies at k * (s, c) from the oval's centre, and k is solved so that the outer
// corner meets the oval equation, a quadratic in k. Here a is the square term, b the negated
// linear term, and d comes from the simplified discriminant rx² ry² (4a - d²). The four branches
// differ in the signs of w and h, as the outer corner changes with the quadrant. Both half-axes
// must be non-zero.
void pzLabelStyle::calculateInnerOvalLabelPosition(float cx, float cy, float rx, float ry, float angle,
                                                   float w, float h, float /*descent*/, float* out) {
    const float t = normalAngle(angle);
    const float s = rx / ry * std::sin(t);
    const float c = std::cos(t);
    const float a = c * c * rx * rx + s * s * ry * ry;
    float b = 0.0f;
    float d = 0.0f;
    if (t < Trelvin::pzMath::kPi050) {
        b = -(c * rx * rx * h + s * ry * ry * w);
        d = s * h - c * w;
    } else if (t < Trelvin::pzMath::kPi100) {
        b = c * rx * rx * h - s * ry * ry * w;
        d = s * h + c * w;
    } else if (t < Trelvin::pzMath::kPi150) {
        b = c * rx * rx * h + s * ry * ry * w;
        d = s * h - c * w;
    } else {
        b = s * ry * ry * w - c * rx * rx * h;
        d = s * h + c * w;
    }
    // The absolute value keeps the root real for a box so large that its corner cannot reach the
    // oval along this direction.
    const float r = std::sqrt(std::fabs(d * d - 4.0f * a));
    // The larger root: the box's outer corner on the oval, its centre at (cx + kS, cy - kC).
    const float k = (rx * ry * r + b) * 0.5f / a;
    // For a circle of radius 100, angle 0 and a 40 x 20 box, k is about 87.98. The box then spans
    // 20 to each side and its top is 97.98 above the centre, which puts its corners on the circle:
    // 20² + 97.98² = 100².
    out[0] = cx + k * s - w / 2.0f;
    out[1] = cy - k * c - h / 2.0f;
}

void pzLabelStyle::calculateOuterOvalLabelPosition(float cx, float cy, float rx, float ry, float angle,
                                                   float w, float h, float gap, float* out) {
    const float e = rx / ry;
    const float t = normalAngle(angle);
    const double td = t;
    // Half-widths of the zones around the axes, where a side of the box faces the oval instead of
    // a corner. On a circle of radius 100 a 40 x 20 box gives atan(40 / 220), about 10.3 degrees:
    // there the centre is 20 to the side and the box's corner is right above the top point. For
    // positive sizes a1 + a2 stays below a quarter turn, so neighbouring zones do not overlap.
    const float a1 = std::atan(w / (2.0f * ry + h));
    const float a2 = std::atan(h / (2.0f * rx + w));
    float x = 0.0f;
    float y = 0.0f;
    // The top zone needs two tests because it straddles the point where the angle wraps to 0.
    if (td < a1 || td > Trelvin::pzMath::kPi200 - a1) {
        x = cx + e * (ry + h / 2.0f) * std::tan(t);
        y = cy - (ry + h / 2.0f);
    } else if (td > Trelvin::pzMath::kPi050 - a2 && td < Trelvin::pzMath::kPi050 + a2) {
        x = cx + rx + w / 2.0f + gap;
        y = cy - ((rx + w / 2.0f) * std::cos(t) / std::sin(t)) / e;
    } else if (td > Trelvin::pzMath::kPi100 - a1 && td < Trelvin::pzMath::kPi100 + a1) {
        x = cx - e * (ry + h / 2.0f) * std::tan(t);
        y = cy + ry + h / 2.0f;
    } else if (td > Trelvin::pzMath::kPi150 - a2 && td < Trelvin::pzMath::kPi150 + a2) {
        x = cx - rx - w / 2.0f - gap;
        y = cy + ((rx + w / 2.0f) * std::cos(t) / std::sin(t)) / e;
    } else {
        // The corner of the box that faces the oval, from the box's centre.
        const float p = td < Trelvin::pzMath::kPi100 ? -w / 2.0f : w / 2.0f;
        const float q =
            (td < Trelvin::pzMath::kPi050 || td >= Trelvin::pzMath::kPi150) ? h / 2.0f : -h / 2.0f;
        // Dividing d by e for the vertical half-axis keeps the grown oval in the same proportions
        // as the first.
        const float d = calculateLabelOffset(rx, ry, t, p, q);
        x = cx + (rx + d) * std::sin(t);
        y = cy - (ry + d / e) * std::cos(t);
    }
    // The gap grows from nothing at the diagonals to its whole at the axes.
    const double g = gap;
    // Counts eighths of a turn, from 0 to 8, so odd values are the diagonals and even values the
    // axes. With a gap of 6, 30 degrees gives f = 0.67 and moves the box up by 2; 60 degrees gives
    // 1.33 and moves it right by 2.
    const double f = 4.0 * td / Trelvin::pzMath::kPi100;
    if (td < Trelvin::pzMath::kPi025)
        y = static_cast<float>(y - g * (1.0 - f));
    else if (td < Trelvin::pzMath::kPi050)
        x = static_cast<float>(x + g * (f - 1.0));
    else if (td < Trelvin::pzMath::kPi075)
        x = static_cast<float>(x + g * (3.0 - f));
    else if (td < Trelvin::pzMath::kPi100)
        y = static_cast<float>(y + g * (f - 3.0));
    else if (td < Trelvin::pzMath::kPi125)
        y = static_cast<float>(y + g * (5.0 - f));
    else if (td < Trelvin::pzMath::kPi150)
        x = static_cast<float>(x - g * (f - 5.0));
    else if (td < Trelvin::pzMath::kPi175)
        x = static_cast<float>(x - g * (7.0 - f));
    else
        y = static_cast<float>(y - g * (f - 7.0));
    out[0] = x - w / 2.0f;
    out[1] = y - h / 2.0f;
}

// Searches for d by halving steps. On a circle of radius 100 at 30 degrees with p = -20 and q =
// 10, d runs 82.5, 41.2, 20.6, 10.3, 15.5, 18.0 and stops, the summed distance then being about
// 200.3 against 200.
float pzLabelStyle::calculateLabelOffset(float a, float b, float t, float p, float q) {
    const float e = a / b;
    const float major = a > b ? 2.0f * a : 2.0f * b;
    const float focal = std::sqrt(std::fabs(a * a - b * b));
    const float s = std::sin(t);
    const float c = std::cos(t);
    const double td = t;
    const int quadrant = td < Trelvin::pzMath::kPi050   ? 1
                         : td < Trelvin::pzMath::kPi100 ? 2
                         : td < Trelvin::pzMath::kPi150 ? 3
                                                        : 4;
    float d = std::max(std::sqrt((a + p) * (a + p) + q * q), std::sqrt((b + p) * (b + p) + p * p));
    float step = d;
    for (int i = 0; i < kMaxOffsetSteps; ++i) {
        // The facing corner relative to the oval's centre, with y growing downwards as on the
        // screen.
        const float x = s * (a + d) + p;
        const float y = q - c * (b + d / e);
        // A corner that has crossed an axis touches the oval at the axis: closed forms.
        switch (quadrant) {
        case 1:
            // Past the vertical axis the box's horizontal edge rests on the oval's top or bottom
            // point, so y = -b or y = b is solved for d. Past the horizontal axis it is x = a or x
            // = -a.
            if (x <= 0.0f)
                return e * (b * (1.0f - c) + q) / c;
            if (y >= 0.0f)
                return (a * (1.0f - s) - p) / s;
            break;
        case 2:
            if (x <= 0.0f)
                return e * (q - b * (1.0f + c)) / c;
            if (y <= 0.0f)
                return (a * (1.0f - s) - p) / s;
            break;
        case 3:
            if (x >= 0.0f)
                return e * (q - b * (1.0f + c)) / c;
            if (y <= 0.0f)
                return -(a * (1.0f + s) + p) / s;
            break;
        default:
            if (x >= 0.0f)
                return e * (b * (1.0f - c) + q) / c;
            if (y >= 0.0f)
                return -(a * (1.0f + s) + p) / s;
            break;
        }
        const float m = focal * focal + x * x + y * y;
        // The foci lie on the longer axis, so m + n and m - n are the squared distances from the
        // corner to the two foci. Their sum equals the major axis exactly on the oval and exceeds
        // it outside.
        const float n = a > b ? std::fabs(2.0f * focal * x) : std::fabs(2.0f * focal * y);
        const float sum = std::sqrt(m + n) + std::sqrt(m - n);
        if (std::fabs(sum - major) < kOffsetTolerance)
            return d;
        step /= 2.0f;
        d = sum > major ? d - step : d + step;
    }
    return d;
}
