#pragma once

#include "graphics/pzDevice_OLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {
class pzRect2D;
}
class pzGradientPaint;
class pzLinearGradient;
class pzRadialGradient;
class pzReadExternal;
class pzTexturePaintOLD;
class pzUserSettings;
class pzSymbolShape;

// The SVG picture format's device: writes one SVG 1.1 document as text. open() writes the
// head, every drawing operation appends its definitions and elements, close() writes the
// tail and hands the document to the targets (files, clipboard). No host streams.
//
// Gradients and clips become numbered definitions written just before the first element
// that uses them; a style refers to the definition of its kind written last. At most one
// clip is in force; every element written while it is carries a reference to it.
// The device never changes the strokes and paints it is lent.
class pzDeviceSVG_OLD : public pzDevice_OLD {
public:
    static constexpr const wchar_t* kClassName = L"pzDeviceSVG_OLD";
    static constexpr const wchar_t* kLinearGradientDefTagName = L"lg";
    static constexpr const wchar_t* kRadialGradientDefTagName = L"rg";
    static constexpr const wchar_t* kClipPathDefTagName = L"clipPath";

    explicit pzDeviceSVG_OLD(const pzUserSettings* settings);
    ~pzDeviceSVG_OLD() override;

    std::int16_t getID() const override { return kSVG; }
    void addTarget(std::int16_t kind) override;
    std::int32_t getNumOfTargets() const override;
    pzWriteExternal* getLastTarget() const override;
    void open() override;
    void close() override;

    void resetClipRegion() override;
    void setClipRect(const float* rect) override;   // writes nothing on this device
    void setClipRect(const float* rect, std::int16_t operation) override;
    void setClipRect(float x, float y, float width, float height, std::int16_t operation) override;
    void setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                       std::int16_t operation) override;
    void drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2, float y2,
                    const float* bounds) override;
    void drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2, float y2,
                    const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                         const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                         const float* bounds) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed) override;
    void drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                       const float* bounds, bool closed) override;
    void fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys, const float* bounds,
                       std::int16_t winding) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override;
    void drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs,
                    const Coords& ys, const float* bounds) override;
    void fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                    const float* bounds, std::int16_t winding) override;
    void drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint, const float* box,
                    std::int16_t hAlign, std::int16_t vAlign, float orientation) override;
    // Text shadows do not appear in SVG output.
    void drawText2D(const std::wstring& text, pzFontOLD* font, const pzShadowOLD* shadow, const float* box,
                    std::int16_t hAlign, std::int16_t vAlign, float orientation) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                    std::int16_t type, float size, float x, float y) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size, float x,
                    float y) override;
    void drawImage(pzImageOLD* image) override;
    void drawSelectionKnobs(const pzSelectionKnobs* knobs) override;   // writes nothing
    void dump(std::int16_t level, const std::wstring& path) const override;

    // The document's texts; each takes effect at the next open().
    virtual void setTitle(const std::wstring& text) { title = text; }
    virtual void setDescription(const std::wstring& text) { description = text; }
    virtual void setComment(const std::wstring& text) { comment = text; }

    // The document written so far.
    const std::wstring& getDocumentText() const { return documentText; }

    // Style attributes ("style=\"...\" ") of filled shapes, outlines and lines, and texts.
    std::wstring getFillStyle(const pzPaintOLD* paint, std::int16_t winding) const;
    std::wstring getBorderStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint) const;
    std::wstring getLineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint) const;
    std::wstring getTextStyle(pzFontOLD* font, const pzPaintOLD* paint, std::int16_t hAlign) const;
    // The clip declaration of the clip in force, or the empty text.
    std::wstring getClipPath() const;
    // Writes the definition a paint needs (a gradient, or a texture's picture) on the shape's
    // bounds, before the element that uses it.
    void setUpStyleDefinition(const pzPaintOLD* paint, const Trelvin::pzRect2D& bounds);
    void defineLinearGradient(const pzLinearGradient* gradient, const Trelvin::pzRect2D& bounds);
    void defineRadialGradient(const pzRadialGradient* gradient);
    // Places a texture's picture on the shape's bounds (through the image's mapping).
    void setUpTextureMapping(const pzTexturePaintOLD* texture, const Trelvin::pzRect2D& bounds);
    // Write a clip definition and put it in force.
    void defineClipRect(float x, float y, float width, float height);
    void defineClipPath(const Verbs& verbs, const Coords& xs, const Coords& ys);

private:
    struct StrokeOptions;
    std::wstring getStrokeColor(const pzPaintOLD* paint) const;
    std::wstring getFill(const pzPaintOLD* paint) const;
    std::wstring getTextColor(const pzPaintOLD* paint) const;
    std::wstring paintDeclarations(const pzPaintOLD* paint, const wchar_t* property, bool halfOpacityForPattern) const;
    std::wstring outlineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint, bool flatCaps) const;
    std::wstring getLinearGradientDefID();
    std::wstring getRadialGradientDefID();
    std::wstring getClipPathDefID();

    void writeToTargets();
    void writeToClipboard(std::size_t index);
    void writeToFile(std::size_t index);
    void deleteTargets();

    void appendOutline(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const std::wstring& coords,
                       const float* bounds);
    void appendFill(const pzPaintOLD* paint, const std::wstring& coords, const float* bounds, std::int16_t winding);
    void fillWithTexture(const pzPaintOLD* paint, const float* bounds);
    void appendSymbolElements(const pzSymbolShape& shape, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                              const pzPaintOLD* fillPaint);
    std::wstring symbolElement(const pzSymbolShape& shape, const std::wstring& style) const;
    void drawFilePicture(pzReadExternal* source, const float* dest, const float* anchor);
    // False when the resource holds no gradient.
    bool drawGradientPicture(pzReadExternal* source, const float* dest, const float* anchor);

    std::wstring className;
    const pzUserSettings* userSettings;   // not owned: the request's settings outlive the device
    std::vector<std::unique_ptr<pzWriteExternal>> targets;
    std::wstring documentText;
    std::wstring title;
    std::wstring description;
    std::wstring comment;
    std::int32_t hasClipPath = 0;
    std::int32_t clipPathCount = 0;
    std::int32_t linearGradientCount = 0;
    std::int32_t radialGradientCount = 0;
};
