#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {
class pzRect2D;
}
class pzDrawingSpecs;
class pzFontOLD;
class pzImageOLD;
class pzPaintOLD;
class pzSelectionKnobs;
class pzShadowOLD;
class pzStrokeOLD;
class pzWriteExternal;
class pzWriteStream;

// The abstract output device on which every drawable draws itself. Coordinates are floats
// in device units, origin top left, y downwards; bounds are {left, top, right, bottom} of
// the shape (only used to map gradients and textures; may be null). Every shape operation
// has a paint form and, next to it, a shadow form that draws the same geometry moved by the
// shadow's offsets in the shadow's paint, only while the shadow's hasShadow() holds.
//
// Strokes, paints and shadows are lent for the call and are const: drawing never changes
// the model, since the same layers are drawn on several devices. A device that re-maps a
// gradient works on its own copy (pzPaintOLD::createCopy), then calls the helpers below.
//
// Clip regions: kRegionNew replaces the clip by the shape, kRegionIntersection keeps the
// part of the current clip inside the shape, kRegionDifference keeps the part of the
// current clip outside the shape, kRegionUnion adds the shape to the current clip. A device
// that cannot do one of these exactly sets its error and leaves the clip as it was, rather
// than clip wrongly: acceptRegionOperation below decides it for a device that cannot
// combine regions at all, and refuseRegionOperation is the one place that reports it.
class pzDevice_OLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDevice_OLD";
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kPICT = 1;
    static constexpr std::int16_t kQuartz = 2;
    static constexpr std::int16_t kGDI = 3;
    static constexpr std::int16_t kGDIPlus = 4;
    static constexpr std::int16_t kPDF = 5;
    static constexpr std::int16_t kSVG = 6;
    static constexpr std::int16_t kSWF = 7;
    static constexpr std::int16_t kDWG = 8;

    // Region operations and winding rules as the clip and 2-D shape classes name them
    // (pzClip2D::kRegion*, pzGObject2D::kWinding*).
    static constexpr std::int16_t kRegionNew = 0;
    static constexpr std::int16_t kRegionIntersection = 1;
    static constexpr std::int16_t kRegionDifference = 2;
    static constexpr std::int16_t kRegionUnion = 3;
    static constexpr std::int16_t kWindingEvenOdd = 1;
    static constexpr std::int16_t kWindingNonZero = 2;

    // Rotations by less than this (radians) are not applied.
    static constexpr float kMinRotation = 0.0001745f;

    pzDevice_OLD();
    ~pzDevice_OLD() override;

    using Verbs = std::vector<std::int16_t>;
    using Coords = std::vector<float>;

    virtual std::int16_t getID() const = 0;
    virtual void addTarget(std::int16_t kind) = 0;   // pzExternal::kClipboard or kFile
    virtual std::int32_t getNumOfTargets() const = 0;
    virtual pzWriteExternal* getLastTarget() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void resetClipRegion() = 0;
    virtual void setClipRect(const float* rect) = 0;   // intersection
    virtual void setClipRect(const float* rect, std::int16_t operation) = 0;
    virtual void setClipRect(float x, float y, float width, float height, std::int16_t operation) = 0;
    virtual void setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                               std::int16_t operation) = 0;
    virtual void drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2,
                            float y2, const float* bounds) = 0;
    virtual void drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2,
                            float y2, const float* bounds) = 0;
    virtual void drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                 const Coords& ys, const float* bounds) = 0;
    virtual void drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                 const Coords& ys, const float* bounds) = 0;
    virtual void drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                               const Coords& ys, const float* bounds, bool closed) = 0;
    virtual void drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                               const Coords& ys, const float* bounds, bool closed) = 0;
    virtual void fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                               std::int16_t winding) = 0;
    virtual void fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                               const float* bounds, std::int16_t winding) = 0;
    virtual void drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                            const Coords& xs, const Coords& ys, const float* bounds) = 0;
    virtual void drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                            const Coords& xs, const Coords& ys, const float* bounds) = 0;
    virtual void fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                            const float* bounds, std::int16_t winding) = 0;
    virtual void fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                            const float* bounds, std::int16_t winding) = 0;
    // Lines of the text are separated by U+000D; alignments are the text object's.
    virtual void drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint, const float* box,
                            std::int16_t hAlign, std::int16_t vAlign, float orientation) = 0;
    virtual void drawText2D(const std::wstring& text, pzFontOLD* font, const pzShadowOLD* shadow,
                            const float* box, std::int16_t hAlign, std::int16_t vAlign, float orientation) = 0;
    // Either paint may be none: that part is not drawn.
    virtual void drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                            std::int16_t type, float size, float x, float y) = 0;
    virtual void drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size,
                            float x, float y) = 0;
    virtual void drawImage(pzImageOLD* image) = 0;
    virtual void drawSelectionKnobs(const pzSelectionKnobs* knobs) = 0;
    virtual std::int32_t getNumOfStreams() const { return 0; }
    virtual pzWriteStream* getNthStream(std::int32_t) const { return nullptr; }   // owned by the device
    virtual void setDrawingSpecs(const pzDrawingSpecs* specs);
    virtual float getWidth() const;     // rounded to whole pixels on a bitmap device
    virtual float getHeight() const;
    virtual void getDimension(float* out) const;
    virtual std::int16_t getBitDepth() const { return mBitDepth; }
    virtual std::int16_t getAntialiasing() const { return mAntialiasing; }
    virtual bool getIsBitmap() const { return mIsBitmap; }
    virtual bool getUseFractionalMetrics() const { return mUseFractionalMetrics; }
    virtual void setWidth(float value) { mWidth = value; }
    virtual void setHeight(float value) { mHeight = value; }
    virtual void setDimension(const float* size);
    virtual void setBitDepth(std::int16_t value) { mBitDepth = value; }
    virtual void setAntialiasing(std::int16_t value) { mAntialiasing = value; }
    virtual void setIsBitmap(bool value) { mIsBitmap = value; }
    virtual void setUseFractionalMetrics(bool value) { mUseFractionalMetrics = value; }
    virtual bool doRotate(float angle) const;
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // The platform's own device as the system settings tell it: kGDIPlus (kGDI without GDI+)
    // on Windows, kQuartz on Mac OS X, kPICT on the classic Mac OS, else kUnknown.
    static std::int16_t getDefaultID();

    // The front door of every clip operation. New and intersection are always accepted;
    // difference and union only from a device that combines regions exactly. Anything
    // else is refused (below) and answers false: the device then leaves its clip as it was.
    bool acceptRegionOperation(std::int16_t operation, bool combinesRegions, const std::wstring& location);
    // Reports a clip the device cannot make exactly, at the given location. Its code is the
    // unknown error: nothing is wrong with the script's path, only this device cannot
    // combine it so.
    void refuseRegionOperation(const std::wstring& location);

    // Gradient helpers. They re-map the stop offsets of a linear gradient onto the stretch
    // of its axis that the shape's points cover; other paints are left alone. They change
    // the paint they are given: pass the device's own copy, never a paint it was lent.
    void setUpGradientOffsets(pzPaintOLD* paint, const std::vector<double>& xs, const std::vector<double>& ys,
                              const Trelvin::pzRect2D& rect) const;
    void setUpGradientOffsetsFloat(pzPaintOLD* paint, const std::vector<float>& xs, const std::vector<float>& ys,
                                   const Trelvin::pzRect2D& rect) const;
    // Rotates the corners of a circular symbol's square about its centre by the gradient's
    // angle, so that the next setUpGradientOffsets spreads the ramp across the circle.
    void setUpOvalGradientBounds(const pzPaintOLD* paint, std::vector<double>& xs, std::vector<double>& ys,
                                 const Trelvin::pzRect2D& rect) const;
    void setUpOvalGradientBoundsFloat(const pzPaintOLD* paint, std::vector<float>& xs, std::vector<float>& ys,
                                      const Trelvin::pzRect2D& rect) const;

private:
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    std::int16_t mBitDepth = 0;
    std::int16_t mAntialiasing = 0;
    bool mIsBitmap = false;
    bool mUseFractionalMetrics = false;
};
