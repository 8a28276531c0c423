#pragma once

#include "graphics/pzGObjectOLD.h"
#include "graphics/pzSharedLooks.h"
#include "graphics/pzPathOutline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzObjectSpecs;
class pzPath2DOLD;
class pzTransform2DOLD;
class pzUserSettings;

// Many paths that share a few looks, kept as one drawable: the outlines in three flat lists
// and, per outline, the index of its look, a path without points whose appearance it is
// drawn in. A chart's bars, bar shadows and bubbles come by the hundred thousand, and a
// path object of its own for each (its appearance copied, its lists allocated apart) costs
// about a kilobyte and dozens of allocations where the outline needs forty bytes.
//
// Every outline draws, picks and transforms as a path of its own in its look would, in the
// order added: the device sees the same calls as from that run of paths. The batch's own
// appearance and state are not drawn. A look is shared under a key that names the style
// parts it was made from; a look made for one outline alone (a texture anchored to one bar)
// has no key.
class pzPathBatch : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzPathBatch";

    explicit pzPathBatch(const pzUserSettings* settings);   // throws when its records cannot be made
    pzPathBatch(const pzPathBatch& other);                  // deep copy; throws when it fails
    ~pzPathBatch() override;
    pzPathBatch& operator=(const pzPathBatch&) = delete;

    // The look kept under key, -1 when there is none yet.
    std::int32_t findLook(const pzLookKey& key) const;
    // Keeps a look, shared under key when one is given; answers its index. Throws when
    // memory runs out. The look's own points and attached symbols are never drawn.
    std::int32_t addLook(std::unique_ptr<pzPath2DOLD> look, const pzLookKey* key);
    // The outline being built, empty, for the builder to fill and then hand to addOutline.
    pzPathOutline& newOutline();
    // Appends the outline newOutline() answered, drawn in the given look. Throws when memory
    // runs out.
    void addOutline(std::int32_t look);
    // Room for this many more outlines of the given verbs and points each.
    void reserve(std::size_t outlines, std::size_t verbsEach, std::size_t pointsEach);

    bool isEmpty() const { return mEntries.empty(); }
    std::int32_t getNumOfPaths() const { return static_cast<std::int32_t>(mEntries.size()); }
    std::int32_t getNumOfLooks() const { return mLooks.size(); }
    // Path n as a path of its own: a copy of its look holding its outline; none outside.
    std::unique_ptr<pzPath2DOLD> makeNthPath(std::int32_t n) const;

    std::int32_t getID() const override { return kPathBatch; }
    bool getSpecs(pzObjectSpecs* specs) override;   // the topmost path under the cursor
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;                     // each path about its own centre
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;                 // each path about its own centre
    // The box of all paths.
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // Each path moved or scaled as a path is.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;   // some path's bounds hold the point
    bool contains(const float* rect) override;  // the box of all paths holds the rectangle
    bool contains(float x, float y, float w, float h) override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

private:
    struct Entry {
        std::uint32_t verbEnd;
        std::uint32_t pointEnd;
        std::int32_t look;
    };
    std::size_t verbStart(std::size_t n) const { return n == 0 ? 0 : mEntries[n - 1].verbEnd; }
    std::size_t pointStart(std::size_t n) const { return n == 0 ? 0 : mEntries[n - 1].pointEnd; }
    // Copies path n's outline into out.
    void readOutline(std::size_t n, pzPathOutline& out) const;
    // Hands path n's outline to a change of a path's points, then stores the result back;
    // a change keeps the number of points.
    template <class Change>
    void changeEachOutline(Change change);
    void drawPasses(pzDevice_OLD* device, bool shadow, bool body);
    void refreshBounds();

    pzSharedLooks<pzPath2DOLD> mLooks;
    std::vector<Entry> mEntries;
    std::vector<std::int16_t> mVerbs;
    std::vector<float> mX;
    std::vector<float> mY;
    pzPathOutline mBuilding;
    bool mDoRecalcBounds = true;
    float mBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
