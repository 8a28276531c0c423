/*
 * Answers what the drawing of a bar needs from its style: profile, cap kinds, cap heights and
 * which ends collapse. Each style getter reads the borrowed style and falls back to the defaults
 * of pzBarStyle when none is set, so doCollapseStart(), doCollapseEnd() and calculateCapHeights(),
 * which build on those getters, work with or without a style. The isError() overloads take over
 * the error of a layer or drawable, so a caller can stop on the result and find the cause on the
 * item.
 */
#include "chart/types/bar/pzBarChartItem.h"

#include "base/pzLogFile.h"
#include "chart/styles/pzBarStyle.h"
#include "errors/pzError.h"
#include "graphics/pzGObjectOLD.h"
#include "layers/pzLayer.h"

#include <typeinfo>

pzBarChartItem::pzBarChartItem() {
    if (!isError()) setDefaults();
}

pzBarChartItem::~pzBarChartItem() = default;

void pzBarChartItem::setDefaults() { barDirection = 0; }

std::int16_t pzBarChartItem::getBarProfileType() const {
    return mBarStyle ? mBarStyle->getProfileType() : pzBarStyle::kDefaultProfileType;
}
float pzBarChartItem::getBarProfileAngle() const {
    return mBarStyle ? mBarStyle->getProfileAngle() : pzBarStyle::kDefaultProfileAngle;
}
std::int16_t pzBarChartItem::getBarProfileFlag() const {
    return mBarStyle ? mBarStyle->getProfileFlag() : pzBarStyle::kDefaultProfileFlag;
}
std::int16_t pzBarChartItem::getBarStartCapType() const {
    return mBarStyle ? mBarStyle->getStartCapType() : pzBarStyle::kDefaultStartCapType;
}
std::int16_t pzBarChartItem::getBarEndCapType() const {
    return mBarStyle ? mBarStyle->getEndCapType() : pzBarStyle::kDefaultEndCapType;
}
float pzBarChartItem::getBarStartCapSizePercent() const {
    return mBarStyle ? mBarStyle->getStartCapSizePercent() : pzBarStyle::kDefaultStartCapSizePercent;
}
float pzBarChartItem::getBarEndCapSizePercent() const {
    return mBarStyle ? mBarStyle->getEndCapSizePercent() : pzBarStyle::kDefaultEndCapSizePercent;
}

// A negative flag collapses no start: the remainder keeps the dividend's sign.
bool pzBarChartItem::doCollapseStart() const { return getBarProfileFlag() % 2 == 1; }
// The flag reads as two bits: 1 collapses the start, 2 the end, 3 both. Zero and negative values
// collapse neither.
bool pzBarChartItem::doCollapseEnd() const { return getBarProfileFlag() > 1; }

void pzBarChartItem::calculateCapHeights(float length, float startWidth, float endWidth, float* heights) const {
    float start = static_cast<float>(static_cast<double>(getBarStartCapSizePercent()) * 0.01 * startWidth);
    float end = static_cast<float>(static_cast<double>(getBarEndCapSizePercent()) * 0.01 * endWidth);
    const float sum = end + start;
    // For a length of zero or more, sum is above zero in here, so the division is defined. Length
    // 10 with two 50 percent caps on edges 20 wide: 10 + 10 = 20, scale is 0.5 and each cap gets
    // 5.
    if (sum > length) {
        // Two caps that would overlap share the bar's length in their own proportion.
        const float scale = length / sum;
        start *= scale;
        end *= scale;
    }
    heights[0] = start;
    heights[1] = end;
}

bool pzBarChartItem::isError(const pzLayer& layer) {
    // An object without an error leaves an error the item already holds in place.
    if (!layer.isError()) return false;
    setError(layer.getError());
    return true;
}

bool pzBarChartItem::isError(const pzGObjectOLD& object) {
    if (!object.isError()) return false;
    setError(object.getError());
    return true;
}

void pzBarChartItem::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short barDirection: ", barDirection);
    if (getError() != nullptr && level > 1)
        getError()->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
