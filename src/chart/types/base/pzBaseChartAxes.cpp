// The axis queries that go to the axis manager; without one there are no axes and no
// scalings, and every query built on them answers its neutral value.
#include "chart/types/base/pzBaseChart.h"

#include "chart/axes/pzAxisManager.h"

pzAxisItem* pzBaseChart::getAxis(std::int32_t position) const {
    return mAxisManager ? mAxisManager->getAxis(position) : nullptr;
}

pzAxisItem* pzBaseChart::getXAxis() const {
    return mAxisManager ? mAxisManager->getXAxis() : nullptr;
}

pzAxisItem* pzBaseChart::getYAxis() const {
    return mAxisManager ? mAxisManager->getYAxis() : nullptr;
}

pzAxisScaling* pzBaseChart::getScaling(std::int32_t position) const {
    return mAxisManager ? mAxisManager->getScaling(position) : nullptr;
}

pzAxisScaling* pzBaseChart::getXScaling() const {
    return mAxisManager ? mAxisManager->getXScaling() : nullptr;
}

pzAxisScaling* pzBaseChart::getYScaling() const {
    return mAxisManager ? mAxisManager->getYScaling() : nullptr;
}

void pzBaseChart::getCenterPointDC(float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
    if (mAxisManager != nullptr)
        mAxisManager->getCenterPointDC(point);
}

void pzBaseChart::mapPolarPoint(double x, double y, float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
    if (mAxisManager != nullptr)
        mAxisManager->mapPolarValue(x, y, point);
}

bool pzBaseChart::isAxesError() {
    if (mAxisManager == nullptr || !mAxisManager->isError())
        return false;
    setError(mAxisManager->getError());
    return true;
}
