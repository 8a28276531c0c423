#pragma once

#include "graphics/pzGObjectOLD.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// Base of every symbol: a drawable placed by a centre point, with a dimension, offsets of
// its box from the centre and an orientation that only arrow heads use. The box is cached
// and recomputed at most once after any number of placement changes, at the next read.
class pzSymbol : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzSymbol";

    explicit pzSymbol(const pzUserSettings* settings);
    ~pzSymbol() override;
    pzSymbol(const pzSymbol&) = delete;             // derived classes copy through set()
    pzSymbol& operator=(const pzSymbol&) = delete;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void assign(pzAssign* call) = 0;        // reads the symbol from a script call

    virtual void getDimension(float* out) const;
    virtual float getXCenter() const { return mXCenter; }
    virtual float getYCenter() const { return mYCenter; }
    virtual void getCenter(float* out) const;
    virtual float getXOffset() const { return mXOffset; }
    virtual float getYOffset() const { return mYOffset; }
    virtual void getOffsets(float* out) const;
    virtual float getOrientation() const { return mOrientation; }

    virtual void setDimension(float width, float height);
    virtual void setDimension(const float* wh);
    virtual void setXCenter(float x);
    virtual void setYCenter(float y);
    virtual void setCenter(float x, float y);
    virtual void setCenter(const float* xy);
    virtual void setXOffset(float dx);
    virtual void setYOffset(float dy);
    virtual void setOffsets(float dx, float dy);
    virtual void setOffsets(const float* d);
    virtual void setOrientation(float angle);       // never enters the box
    virtual void calculateBounds();
    // The box the symbol has with its centre at (x, y): left, top, right, bottom.
    void getBoundsAt(float x, float y, float* out) const;

    virtual bool isHollow() const = 0;              // drawn as an outline only
    virtual bool hasSymbol() const = 0;             // draws something of its own
    virtual float getMaxSize() const = 0;           // largest extent of the drawn symbol

    // Transforms move the centre only; dimension, offsets and orientation stay.
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;              // about its own centre: no move
    void flip(std::int16_t axis, float x, float y) override;
    void flip(std::int16_t axis) override;          // about its own centre: no move

    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;                 // offsets not considered
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;       // all tests inclusive on every edge
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;

    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

protected:
    // Copies the placement fields of another symbol (dimension, centre, offsets, orientation)
    // after the drawable parts; shared by the derived classes' set().
    void setPlacement(const pzSymbol& other);
    // The part of set() every symbol shares: the error first, then settings, knobs,
    // appearance, state and placement. False when the copy stops on the source's error.
    bool setSymbolBase(const pzSymbol& other);
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }
    // The pick test every symbol shares: the cursor in the box and on the symbol; then the
    // specs take the kind, the appearance and the state.
    bool pick(pzObjectSpecs* specs);

private:
    void resetPlacement();

    std::wstring mClassName;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    float mXCenter = 0.0f;
    float mYCenter = 0.0f;
    float mXOffset = 0.0f;
    float mYOffset = 0.0f;
    float mOrientation = 0.0f;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
