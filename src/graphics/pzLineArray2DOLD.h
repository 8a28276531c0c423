#pragma once

#include "graphics/pzGObject2D.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// A set of independent straight segments that share one stroke and one paint and reach the
// device in one call: axis tick marks and the high-low lines of a series. Points pair up
// into segments, point 2n to point 2n + 1; a trailing unpaired point belongs to no segment
// (but counts in the bounds). Never filled. Bounds are cached and recomputed on demand;
// every change of the points, translate included, marks them stale.
class pzLineArray2DOLD : public pzGObject2D {
public:
    static constexpr const wchar_t* kClassName = L"pzLineArray2DOLD";

    // Every constructor throws when the array ends in error.
    explicit pzLineArray2DOLD(const pzUserSettings* settings);   // with a default stroke and paint
    explicit pzLineArray2DOLD(pzAssign* call);
    pzLineArray2DOLD(const pzLineArray2DOLD& other);
    explicit pzLineArray2DOLD(const pzLineArray2DOLD* other);   // not null
    ~pzLineArray2DOLD() override;
    pzLineArray2DOLD& operator=(const pzLineArray2DOLD&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;   // the edge setters leave the symbols where they are
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;   // inside the bounds
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;                 // points emptied; stroke and paint stay
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void clear();
    virtual std::int32_t getNumOfPoints() const;
    virtual std::int32_t getNumOfLines() const;
    virtual float getNthX(std::int32_t n) const;   // 0 outside the list
    virtual float getNthY(std::int32_t n) const;
    virtual void getNthPoint(std::int32_t n, float* out) const;
    virtual float getNthMidX(std::int32_t n) const;   // middle of segment n; 0 outside
    virtual float getNthMidY(std::int32_t n) const;
    virtual void getNthCenter(std::int32_t n, float* out) const;
    virtual void set(const pzLineArray2DOLD& other);
    virtual void set(const pzLineArray2DOLD* other);   // none: the defaults
    virtual void set(std::int32_t n, const float* xs, const float* ys);
    virtual void set(const std::vector<float>& xs, const std::vector<float>& ys);
    virtual void addX(float x);
    virtual void addY(float y);
    virtual void addPoint(float x, float y);
    virtual void addPoint(const float* p);
    virtual void addLine(float x1, float y1, float x2, float y2);
    virtual void addLine(const float* p1, const float* p2);
    virtual bool isEmpty() const;   // either list empty
    virtual void assign(pzAssign* call);   // stroke at the call's offset, paint after it

    void deletePoints();
    void calculateBounds();
    void setCapacity(std::int32_t n);

private:
    void refreshBounds() {
        if (mDoRecalcBounds) calculateBounds();
    }
    void resetBounds();
    template <class Step>
    void guarded(const wchar_t* site, Step step);
    void copyFrom(const pzLineArray2DOLD& other, const wchar_t* site);
    void setLists(const float* xs, const float* ys, std::size_t n, const wchar_t* site);

    const wchar_t* className;
    std::vector<float> mX;
    std::vector<float> mY;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
