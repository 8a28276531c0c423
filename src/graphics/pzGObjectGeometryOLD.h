/*
 * Declares a rectangle that is stored as edges, with width and height derived from them on demand.
 * Setters for a position move the rectangle, and setters for a size move only its right or bottom
 * edge.
 */
#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzSelectionKnobs;

// A bounds rectangle (left, top, right, bottom) with knobs; empty (inverted) until set.
class pzGObjectGeometryOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGObjectGeometryOLD";

    pzGObjectGeometryOLD();
    explicit pzGObjectGeometryOLD(const pzGObjectGeometryOLD* other);   // throws when in error
    ~pzGObjectGeometryOLD() override;

    // Negative while the bounds are still inverted, so it is no measure of size until they are
    // set.
    virtual float getWidth() const { return bounds[2] - bounds[0]; }
    virtual float getHeight() const { return bounds[3] - bounds[1]; }
    virtual void getBounds(float* out) const;
    virtual void getBoundsCenter(float* out) const;
    // Points at the live array: later setters change what the caller sees.
    virtual const float* getBounds() const { return bounds; }
    virtual const pzSelectionKnobs* getSelectionKnobs() const { return selectionKnobs.get(); }
    virtual void setDefaults();
    virtual void set(const pzGObjectGeometryOLD* other);
    virtual void setLeft(float x);      // keeps the width
    virtual void setTop(float y);       // keeps the height
    virtual void setWidth(float w) { bounds[2] = bounds[0] + w; }
    virtual void setHeight(float h) { bounds[3] = bounds[1] + h; }
    virtual void setBounds(const float* b);
    // The last two values are a width and a height, unlike the edges of the overload above.
    virtual void setBounds(float x, float y, float w, float h);
    virtual void setSelectionKnobs(const pzSelectionKnobs* knobs);   // none frees them
    virtual bool contains(float x, float y) const;                   // edges included
    // Takes edges in the order of bounds; the next overload takes a position and a size.
    virtual bool contains(const float* r) const;
    virtual bool contains(float x, float y, float w, float h) const;
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createSelectionKnobs();
    void deleteSelectionKnobs();

private:
    void setEmptyBounds();

    const wchar_t* className;
    std::unique_ptr<pzSelectionKnobs> selectionKnobs;
    float bounds[4];
};
