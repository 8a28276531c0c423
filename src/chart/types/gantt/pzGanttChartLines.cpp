// Connecting lines of the Gantt chart: per category a line across its band that runs along
// the value end of each drawn bar and over to the next one in slot order, under the bars, and
// a base line beside the first category's bars.
#include "chart/types/gantt/pzGanttChart.h"

#include "chart/types/bar/pzBarConnectingLayer.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

// Collects the slots of category s whose period can be drawn, in ascending slot order. Each
// category owns a run of half() slots and order[p] is the place of period p inside that run. With
// half() 4, s 2 and order {1, 0, 2} the periods give 9, 8 and 10, returned as 8, 9, 10. An empty
// result tells the callers to draw nothing.
std::vector<std::int32_t> pzGanttChart::drawnSlots(std::int32_t s, bool needLastPeriod) const {
    std::vector<std::int32_t> order;
    sortPeriods(s, order);
    const auto k = static_cast<std::int32_t>(order.size());
    std::vector<std::int32_t> slots;
    // A category whose last period is not drawn gets no line.
    if (k == 0 || (needLastPeriod && !(isValidPeriod(s, k - 1) && isVisiblePeriod(s, k - 1)))) return slots;
    for (std::int32_t p = 0; p < k; ++p)
        if (isValidPeriod(s, p) && isVisiblePeriod(s, p))
            slots.push_back(s * half() + order[static_cast<std::size_t>(p)]);
    // The slots were pushed in period order, while buildConnectingPath joins neighbours and
    // buildBaseLine takes the last entry as the far end, so both need them sorted.
    std::sort(slots.begin(), slots.end());
    return slots;
}

// The period in a slot decides by its start, compared with 0 for the lines.
pzGanttChart::BarEnds pzGanttChart::barEnds(std::int32_t c) const {
    // Integer division undoes the slot numbering: with half() 4, slot 9 belongs to category 2. The
    // lower bound of 1 keeps a half() of 0 from dividing by zero.
    const std::int32_t s = c / std::max(half(), 1);
    std::vector<std::int32_t> order;
    sortPeriods(s, order);
    // Searches for the period whose place in the order gives slot c. If none matches, period 0
    // decides the side.
    std::int32_t period = 0;
    for (std::size_t p = 0; p < order.size(); ++p)
        if (s * half() + order[p] == c) period = static_cast<std::int32_t>(p);
    // A period takes two items, its start at the even index, so period 3 is judged by item 6. A
    // start of exactly 0 counts as positive.
    const bool positive = getValue(s, 1, 2 * period) >= 0.0;
    const std::array<float, 4> r = getSlotRect(c);
    BarEnds ends{};
    if (getIsHorizontal()) {
        // Near and far follow the category axis in slot order: the near edge is the one met first,
        // so a reversed axis swaps the two. The connectors run from one bar's far edge to the next
        // bar's near edge and depend on this.
        const bool ry = getDoReverseYScaling();
        ends.nearEdge = ry ? r[3] : r[1];
        ends.farEdge = ry ? r[1] : r[3];
        // True for a positive start on an unreversed axis or a negative one on a reversed axis. A
        // start of 5 on a reversed axis therefore puts the value end at r[0] and the base end at
        // r[2].
        const bool far = positive == !getDoReverseXScaling();
        ends.valueEnd = far ? r[2] : r[0];
        ends.baseEnd = far ? r[0] : r[2];
    } else {
        const bool rx = getDoReverseXScaling();
        ends.nearEdge = rx ? r[2] : r[0];
        ends.farEdge = rx ? r[0] : r[2];
        const bool far = positive == !getDoReverseYScaling();
        ends.valueEnd = far ? r[3] : r[1];
        ends.baseEnd = far ? r[1] : r[3];
    }
    return ends;
}

// Builds one continuous walk: along the value end of a bar, across the gap in the manner of the
// line shape, then on along the next bar. A single drawn bar gives just the stretch along itself.
// The shape of category s is looked up under s + 1; without a shape, or with kNone, the path stays
// untouched and the result is false.
bool pzGanttChart::buildConnectingPath(pzPath2DOLD& path, std::int32_t s) const {
    const pzLineShape* shape = getLineShape(s + 1);
    const std::int16_t type = shape != nullptr ? shape->getType() : pzLineShape::kNone;
    if (type == pzLineShape::kNone) return false;
    const std::vector<std::int32_t> slots = drawnSlots(s, true);
    if (slots.empty()) return false;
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
    BarEnds bar = barEnds(slots.front());
    float cur = bar.valueEnd;
    point(bar.nearEdge, cur, xy);
    path.moveTo(xy[0], xy[1]);
    // Each round draws bar n and the gap after it; the last bar has no gap and is finished after
    // the loop.
    for (std::size_t n = 0; n + 1 < slots.size(); ++n) {
        const BarEnds next = barEnds(slots[n + 1]);
        const float a = bar.farEdge;
        const float b = next.nearEdge;
        const float nxt = next.valueEnd;
        const float mid = (a + b) / 2.0f;
        point(a, cur, xy);
        path.lineTo(xy[0], xy[1]);
        switch (type) {
        case pzLineShape::kJump:
        case pzLineShape::kStep:
            point(mid, cur, xy);
            path.lineTo(xy[0], xy[1]);
            point(mid, nxt, xy);
            // Both shapes run level to the middle of the gap. A step draws the change of level
            // there, a jump lifts the pen and goes on at the new level.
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
            // The control points keep the level of their own end, so the curve leaves and meets
            // the bars without a kink. For a gap from 40 to 60 a tension of 1 puts both at 50,
            // while 0 puts them on the end points and gives a straight line.
            point(a + t * (b - a) / 2.0f, cur, c1);
            point(b - t * (b - a) / 2.0f, nxt, c2);
            point(b, nxt, xy);
            path.cubicTo(c1[0], c1[1], c2[0], c2[1], xy[0], xy[1]);
            break;
        default: break;
        }
        cur = nxt;
        bar = next;
    }
    point(bar.farEdge, cur, xy);
    path.lineTo(xy[0], xy[1]);
    return !path.isEmpty();
}

// Both points take their level from slot 0, which keeps the line parallel to the category axis;
// the last drawn slot only decides where it ends. Unlike the connecting path, it does not need the
// last period to be drawn.
bool pzGanttChart::buildBaseLine(pzLine2DOLD& line) const {
    if (getNumOfChartSeries() < 1 || getSlotItem(0) == nullptr) return false;
    const std::vector<std::int32_t> slots = drawnSlots(0, false);
    if (slots.empty()) return false;
    const BarEnds first = barEnds(0);
    const BarEnds last = barEnds(slots.back());
    if (getIsHorizontal()) {
        line.setP1(first.baseEnd, first.nearEdge);
        line.setP2(first.baseEnd, last.farEdge);
    } else {
        line.setP1(first.nearEdge, first.baseEnd);
        line.setP2(last.farEdge, first.baseEnd);
    }
    return true;
}

void pzGanttChart::addConnectingLines(pzLayerManager* lm, bool shadow) {
    if (!showConnectingLines) return;
    try {
        // The builders work on vectors and paths that allocate; an exception from them ends in the
        // chart's error state, under the name of the pass that was running, and does not reach the
        // caller.
        pzBarConnectingLayer::add(
            *this, lm, shadow, [this](pzLine2DOLD& line) { return buildBaseLine(line); },
            [this](pzPath2DOLD& path, std::int32_t s) { return buildConnectingPath(path, s); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addConnectingLineShadows" : L"addConnectingLines", 1));
    }
}
