#pragma once

// The shapes of a layer one by one as tests read them: the paths and marker symbols that a
// batch keeps (pzPathBatch, pzSymbolBatch) each as a shape of its own, in the order added,
// in place of the batch.

#include "graphics/pzGObjectOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzPathBatch.h"
#include "layers/pzLayer.h"
#include "text/pzBasicSymbol.h"
#include "text/pzSymbolBatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pztest {

class LayerShapes {
public:
    explicit LayerShapes(const pzLayer* layer) {
        for (std::int32_t k = 0; layer != nullptr && k < layer->getNumOfShapes(); ++k)
            take(layer->getNthShape(k));
    }
    explicit LayerShapes(const pzLayer& layer) : LayerShapes(&layer) {}

    std::int32_t size() const { return static_cast<std::int32_t>(mShapes.size()); }
    // Shape n; none outside.
    const pzGObjectOLD* operator[](std::int32_t n) const {
        return n >= 0 && n < size() ? mShapes[static_cast<std::size_t>(n)] : nullptr;
    }
    const pzPath2DOLD* path(std::int32_t n) const { return dynamic_cast<const pzPath2DOLD*>((*this)[n]); }
    const pzBasicSymbol* symbol(std::int32_t n) const { return dynamic_cast<const pzBasicSymbol*>((*this)[n]); }

private:
    void take(const pzGObjectOLD* shape) {
        if (const auto* paths = dynamic_cast<const pzPathBatch*>(shape)) {
            for (std::int32_t n = 0; n < paths->getNumOfPaths(); ++n)
                keep(paths->makeNthPath(n));
        } else if (const auto* symbols = dynamic_cast<const pzSymbolBatch*>(shape)) {
            for (std::int32_t n = 0; n < symbols->getNumOfSymbols(); ++n)
                keep(symbols->makeNthSymbol(n));
        } else {
            mShapes.push_back(shape);
        }
    }
    void keep(std::unique_ptr<pzGObjectOLD> made) {
        mShapes.push_back(made.get());
        mMade.push_back(std::move(made));
    }

    std::vector<std::unique_ptr<pzGObjectOLD>> mMade;
    std::vector<const pzGObjectOLD*> mShapes;   // not owned where a layer holds them
};

}  // namespace pztest
