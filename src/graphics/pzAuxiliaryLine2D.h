#pragma once

#include "graphics/pzGObject2D.h"
#include "graphics/pzSegmentGeometry.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzLineShape;
class pzObjectSpecs;
class pzPaintOLD;
class pzStrokeOLD;
class pzTransform2DOLD;
class pzUserSettings;

// The leader line that joins a label to the point it describes: a main segment from P1 to
// P2 and two optional extensions, P1 to a start extension point and P2 to an end extension
// point, all drawn with one border stroke and border paint. A near twin of the straight
// line without arrows: the same point, bounds, hit-test and geometry rules on the main
// segment; the extension points are absolute and stay where they are when the line moves,
// and the bounds and hit tests ignore them. Resetting the defaults also resets the look to
// a 1-point opaque black line.
class pzAuxiliaryLine2D : public pzGObject2D {
public:
    static constexpr const wchar_t* kClassName = L"pzAuxiliaryLine2D";

    static constexpr float kMaxDimension = pzSegmentGeometry::kMaxDimension;
    static constexpr float kDefaultWidth = 1.0f;
    static constexpr std::int16_t kDefaultColor[4] = {0, 0, 0, 255};
    static constexpr float kDefaultTensionFactor = 0.0f;

    // The settings constructor throws when the line ends in error; a copy that takes over
    // its source's error is returned with it.
    explicit pzAuxiliaryLine2D(const pzUserSettings* settings);
    explicit pzAuxiliaryLine2D(const pzAuxiliaryLine2D* other);   // not null
    ~pzAuxiliaryLine2D() override;
    pzAuxiliaryLine2D(const pzAuxiliaryLine2D&) = delete;
    pzAuxiliaryLine2D& operator=(const pzAuxiliaryLine2D&) = delete;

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
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;   // the main segment only
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;   // points, extensions and look
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual float getX1() const { return mSegment.x1; }
    virtual float getY1() const { return mSegment.y1; }
    virtual float getX2() const { return mSegment.x2; }
    virtual float getY2() const { return mSegment.y2; }
    virtual void getP1(float* p) const;
    virtual void getP2(float* p) const;
    virtual bool getHasP1Extension() const { return hasP1Extension; }
    virtual bool getHasP2Extension() const { return hasP2Extension; }
    virtual void getP1Extension(float* p) const;
    virtual void getP2Extension(float* p) const;
    // Stroke at the offset, paint after it, and with more than six arguments a shadow.
    virtual void assign(pzAssign* call);
    virtual void setP1(const float* p);
    virtual void setP1(float x, float y);   // clamped to -kMaxDimension .. kMaxDimension
    virtual void setP2(const float* p);
    virtual void setP2(float x, float y);
    virtual void setP1Extension(const float* p);   // unclamped; turns the extension on
    virtual void setP2Extension(const float* p);
    // The series line style's stroke, paint and line shape: the style record lives with the
    // charts, above this class, so its owner hands over its three parts.
    virtual void setLineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const pzLineShape* shape);
    virtual void setLineWidth(float width);   // a new solid stroke of that width
    virtual void setColor(std::int16_t count, const std::int16_t* components);

    virtual float getTensionFactor() const { return tensionFactor; }

    void calculateBounds();

private:
    void refreshBounds() { mSegment.refresh(getSelectionKnobs()); }
    // The three segments in drawing order: start extension, main, end extension.
    template <class DrawSegment>
    void forEachSegment(DrawSegment drawSegment) const;

    const wchar_t* className;
    pzSegmentGeometry mSegment{1.0f, 1.0f};
    bool hasP1Extension = false;
    bool hasP2Extension = false;
    float x1Extension = 0.0f;
    float y1Extension = 0.0f;
    float x2Extension = 0.0f;
    float y2Extension = 0.0f;
    float tensionFactor = kDefaultTensionFactor;
};
