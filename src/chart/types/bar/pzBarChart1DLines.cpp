// The connecting lines of the bar charts: one path per series along the value ends of its
// bars and one base line along the reference side of the first series' bars.
#include "chart/types/bar/pzBarChart1D.h"

#include "chart/types/bar/pzBarConnectingLayer.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"

#include <exception>
#include <vector>

float pzBarChart1D::leadingEdge(std::int32_t s, std::int32_t i) const {
    const std::array<float, 4> r = getBarRect(s, i);
    if (getIsHorizontal()) return getDoReverseYScaling() ? r[3] : r[1];
    return getDoReverseXScaling() ? r[2] : r[0];
}

float pzBarChart1D::trailingEdge(std::int32_t s, std::int32_t i) const {
    const std::array<float, 4> r = getBarRect(s, i);
    if (getIsHorizontal()) return getDoReverseYScaling() ? r[1] : r[3];
    return getDoReverseXScaling() ? r[0] : r[2];
}

// Connecting lines pick their side by the sign against 0, whatever the reference value.
float pzBarChart1D::connectingValueEnd(std::int32_t s, std::int32_t i) const {
    const std::array<float, 4> r = getBarRect(s, i);
    const bool positive = getValue(s, 1, i) >= 0.0;
    if (getIsHorizontal()) return positive == !getDoReverseXScaling() ? r[2] : r[0];
    return positive == !getDoReverseYScaling() ? r[3] : r[1];
}

bool pzBarChart1D::buildBaseLine(pzLine2DOLD& line) const {
    // Only cells with a valid value have a place: a first series without one has no base line.
    std::int32_t first = -1;
    std::int32_t last = -1;
    for (std::int32_t i = 0; i < getNumOfItems(0); ++i) {
        if (!isValidValue(0, 1, i)) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return false;
    const std::array<float, 4> r = getBarRect(0, first);
    const bool positive = getValue(0, 1, first) >= 0.0;
    if (getIsHorizontal()) {
        const float xb = positive == !getDoReverseXScaling() ? r[0] : r[2];
        line.setP1(xb, leadingEdge(0, first));
        line.setP2(xb, trailingEdge(0, last));
    } else {
        const float yb = positive == !getDoReverseYScaling() ? r[1] : r[3];
        line.setP1(leadingEdge(0, first), yb);
        line.setP2(trailingEdge(0, last), yb);
    }
    return true;
}

bool pzBarChart1D::buildConnectingPath(pzPath2DOLD& path, std::int32_t s) const {
    const pzLineShape* shape = getLineShape(s + 1);
    const std::int16_t type = shape != nullptr ? shape->getType() : pzLineShape::kNone;
    const std::int32_t k = getNumOfItems(s) - 1;
    // A series whose last bar is not painted gets no line.
    if (type == pzLineShape::kNone || k < 0 || !isPaintedValue(s, k)) return false;
    const float t = shape->getTensionFactor();
    const bool horizontal = getIsHorizontal();
    // (p, q): position along the category axis and along the value axis.
    auto point = [horizontal](float p, float q, float* xy) {
        xy[0] = horizontal ? q : p;
        xy[1] = horizontal ? p : q;
    };
    float xy[2];
    float c1[2];
    float c2[2];
    // Transitions run between cells with a valid value, so none reaches the device origin; a
    // zero bar adds no segment of its own and the line goes on at the reference level.
    std::vector<std::int32_t> valid;
    for (std::int32_t i = 0; i <= k; ++i)
        if (isValidValue(s, 1, i)) valid.push_back(i);
    float cur = connectingValueEnd(s, valid.front());
    point(leadingEdge(s, valid.front()), cur, xy);
    path.moveTo(xy[0], xy[1]);
    for (std::size_t n = 0; n + 1 < valid.size(); ++n) {
        const std::int32_t i = valid[n];
        const std::int32_t j = valid[n + 1];
        if (!isPaintedValue(s, i)) continue;
        const float a = trailingEdge(s, i);
        const float b = leadingEdge(s, j);
        const float nxt = connectingValueEnd(s, j);
        const float mid = (a + b) / 2.0f;
        point(a, cur, xy);
        path.lineTo(xy[0], xy[1]);
        switch (type) {
        case pzLineShape::kJump:
        case pzLineShape::kStep:
            point(mid, cur, xy);
            path.lineTo(xy[0], xy[1]);
            point(mid, nxt, xy);
            if (type == pzLineShape::kJump)
                path.moveTo(xy[0], xy[1]);
            else
                path.lineTo(xy[0], xy[1]);
            point(b, nxt, xy);
            path.lineTo(xy[0], xy[1]);
            break;
        case pzLineShape::kPoly:
            point(b, nxt, xy);
            path.lineTo(xy[0], xy[1]);
            break;
        case pzLineShape::kSmooth:
            point(a + t * (b - a) / 2.0f, cur, c1);
            point(b - t * (b - a) / 2.0f, nxt, c2);
            point(b, nxt, xy);
            path.cubicTo(c1[0], c1[1], c2[0], c2[1], xy[0], xy[1]);
            break;
        default: break;
        }
        cur = nxt;
    }
    point(trailingEdge(s, k), cur, xy);
    path.lineTo(xy[0], xy[1]);
    return !path.isEmpty();
}

void pzBarChart1D::addConnectingLines(pzLayerManager* lm) {
    if (showConnectingLines) addConnectingLayer(lm, false);
}

void pzBarChart1D::addConnectingLineShadows(pzLayerManager* lm) {
    if (showConnectingLines) addConnectingLayer(lm, true);
}

void pzBarChart1D::addConnectingLayer(pzLayerManager* lm, bool shadow) {
    try {
        pzBarConnectingLayer::add(
            *this, lm, shadow, [this](pzLine2DOLD& line) { return buildBaseLine(line); },
            [this](pzPath2DOLD& path, std::int32_t s) { return buildConnectingPath(path, s); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory,
                 location(shadow ? L"addConnectingLineShadows" : L"addConnectingLines", 1));
    }
}
