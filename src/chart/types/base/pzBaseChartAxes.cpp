// The axis queries that go to the axis manager. The axis manager's interface is not in the
// tree yet: until it is, a chart type without axis manager sees no axes and no scalings, and
// chart types (and tests) that need scalings redefine getXScaling/getYScaling/getScaling.
#include "chart/types/base/pzBaseChart.h"

pzAxisItem* pzBaseChart::getAxis(std::int32_t /*position*/) const { return nullptr; }
pzAxisItem* pzBaseChart::getXAxis() const { return nullptr; }
pzAxisItem* pzBaseChart::getYAxis() const { return nullptr; }
pzAxisScaling* pzBaseChart::getScaling(std::int32_t position) const {
    if (position == 0)
        return getXScaling();
    if (position == 1)
        return getYScaling();
    return nullptr;
}
pzAxisScaling* pzBaseChart::getXScaling() const { return nullptr; }
pzAxisScaling* pzBaseChart::getYScaling() const { return nullptr; }

void pzBaseChart::getCenterPointDC(float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
}

void pzBaseChart::mapPolarPoint(double /*x*/, double /*y*/, float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
}

bool pzBaseChart::isAxesError() {
    return false;
}
