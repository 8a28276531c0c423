#pragma once

// Reading back what a chart type handed to its layer manager: the layers' ids in order, one
// layer by type and series, the bounds of its paths and the centres of its symbols.

#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "support/pzLayerShapes.h"
#include "text/pzBasicSymbol.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace pzlayerreading {

using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Bounds = std::array<float, 4>;   // left, top, right, bottom
using Centre = std::array<float, 2>;

inline Ids layerIDs(const pzLayerManager& lm) {
    Ids ids;
    for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
        ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
    return ids;
}

// The first layer of the type and series of the chart; none when there is none.
inline const pzLayer* findLayer(const pzLayerManager& lm, std::int32_t type, std::int32_t series) {
    const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
    return k < 0 ? nullptr : lm.getNthLayer(k);
}

// The bounds of every path of the layer (a layer keeps quads and ovals as paths).
inline std::vector<Bounds> pathBounds(const pzLayer* layer) {
    std::vector<Bounds> out;
    const pztest::LayerShapes shapes(layer);
    for (std::int32_t k = 0; k < shapes.size(); ++k) {
        const pzPath2DOLD* path = shapes.path(k);
        if (path == nullptr || path->getNumOfPoints() == 0)
            continue;
        Bounds b{path->getNthX(0), path->getNthY(0), path->getNthX(0), path->getNthY(0)};
        for (std::int32_t p = 1; p < path->getNumOfPoints(); ++p) {
            b[0] = std::min(b[0], path->getNthX(p));
            b[1] = std::min(b[1], path->getNthY(p));
            b[2] = std::max(b[2], path->getNthX(p));
            b[3] = std::max(b[3], path->getNthY(p));
        }
        out.push_back(b);
    }
    return out;
}

inline std::vector<Centre> symbolCentres(const pzLayer* layer) {
    std::vector<Centre> out;
    const pztest::LayerShapes shapes(layer);
    for (std::int32_t k = 0; k < shapes.size(); ++k)
        if (const pzBasicSymbol* symbol = shapes.symbol(k)) {
            float c[2];
            symbol->getCenter(c);
            out.push_back({c[0], c[1]});
        }
    return out;
}

} // namespace pzlayerreading
