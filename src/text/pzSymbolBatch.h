#pragma once

#include "graphics/pzGObjectOLD.h"
#include "graphics/pzSharedLooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzBasicSymbol;
class pzDevice_OLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// Many marker symbols that share a few looks, kept as one drawable: per symbol its centre
// and the index of its look, a marker symbol whose type, size, offsets, paints, stroke,
// shadow and visibility it is drawn in. A scatter chart of a hundred thousand points would
// otherwise hold a hundred thousand symbol objects, each with its appearance copied.
//
// Every symbol draws, picks and transforms as a symbol of its own in its look placed at its
// centre would, in the order added; the batch's own appearance and state are not drawn.
// Looks are shared under keys as in pzPathBatch.
class pzSymbolBatch : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzSymbolBatch";

    explicit pzSymbolBatch(const pzUserSettings* settings);   // throws when its records cannot be made
    pzSymbolBatch(const pzSymbolBatch& other);                // deep copy; throws when it fails
    ~pzSymbolBatch() override;
    pzSymbolBatch& operator=(const pzSymbolBatch&) = delete;

    // The look kept under key, -1 when there is none yet.
    std::int32_t findLook(const pzLookKey& key) const;
    // Keeps a look, shared under key when one is given; answers its index. Its own centre
    // is never drawn. Throws when memory runs out.
    std::int32_t addLook(std::unique_ptr<pzBasicSymbol> look, const pzLookKey* key);
    // Appends a symbol of the given look centred at (x, y). Throws when memory runs out.
    void addSymbol(float x, float y, std::int32_t look);
    // Room for this many more symbols.
    void reserve(std::size_t count);

    bool isEmpty() const { return mPlaced.empty(); }
    std::int32_t getNumOfSymbols() const { return static_cast<std::int32_t>(mPlaced.size()); }
    std::int32_t getNumOfLooks() const { return mLooks.size(); }
    // Symbol n as a symbol of its own: a copy of its look at its centre; none outside.
    std::unique_ptr<pzBasicSymbol> makeNthSymbol(std::int32_t n) const;

    std::int32_t getID() const override { return kSymbolBatch; }
    bool getSpecs(pzObjectSpecs* specs) override;   // the topmost symbol under the cursor
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    // Transforms move the centres only, as they move a symbol's.
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t axis, float x, float y) override;
    void flip(std::int16_t axis) override;
    // The box of all symbols.
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // Each symbol placed or sized as a symbol is.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;   // some symbol's box holds the point
    bool contains(const float* rect) override;  // the box of all symbols holds the rectangle
    bool contains(float x, float y, float w, float h) override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

private:
    struct Placed {
        float x;
        float y;
        std::int32_t look;
    };
    const pzBasicSymbol* lookOf(const Placed& placed) const;
    // Moves every symbol so that its box starts at edge, along x or y.
    void placeEdges(float edge, bool horizontal);
    void drawPasses(pzDevice_OLD* device, bool shadow, bool body) const;
    void refreshBounds();

    pzSharedLooks<pzBasicSymbol> mLooks;
    std::vector<Placed> mPlaced;
    bool mDoRecalcBounds = true;
    float mBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
