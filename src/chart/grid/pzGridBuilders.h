#pragma once

#include "chart/grid/pzGridItem.h"

#include <cstdint>

class pzLayer;

// Runs the builder of a grid element (lines or stripes, which share the twelve builder
// names) that its plane shape, direction and order call for; none for an undefined shape.
template <class Element>
void pzRunGridBuilder(Element& element, pzLayer& layer, std::int16_t gridShape) {
    using Builder = void (Element::*)(pzLayer&);
    static constexpr Builder kBuilders[12] = {
        &Element::setUpRadialMajorRects,       &Element::setUpRadialMinorRects,
        &Element::setUpTangentialMajorRects,   &Element::setUpTangentialMinorRects,
        &Element::setUpRadialMajorPolygons,    &Element::setUpRadialMinorPolygons,
        &Element::setUpTangentialMajorPolygons, &Element::setUpTangentialMinorPolygons,
        &Element::setUpRadialMajorOvals,       &Element::setUpRadialMinorOvals,
        &Element::setUpTangentialMajorOvals,   &Element::setUpTangentialMinorOvals,
    };
    const std::int32_t index = element.getBuilderIndex(gridShape);
    if (index >= 0)
        (element.*kBuilders[index])(layer);
}
