#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class pzBasicSymbol;
class pzGObjectOLD;
class pzLayer;
class pzLine2DOLD;
class pzPaintOLD;
class pzPath2DOLD;
class pzShadowOLD;
class pzStrokeOLD;
class pzSymbol;
class pzTextOLD;
class pzTransform2DOLD;
class pzUserSettings;

// One entry of a legend: a marker of up to three parts (an area shape, a line through it
// and a symbol on it) and a text. The item owns its parts; the chart dresses them in the
// look of the entry's series, the legend measures, places and draws them.
class pzLegendItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzLegendItem";
    static constexpr std::int16_t kStandard = 1;
    static constexpr std::int16_t kBubble = 2;
    // Marker bits: the area, the symbol and the line, combined by addition.
    static constexpr std::int16_t kMarkerArea = 1;
    static constexpr std::int16_t kMarkerSymbol = 2;
    static constexpr std::int16_t kMarkerLine = 4;

    pzLegendItem();
    ~pzLegendItem() override;
    pzLegendItem(const pzLegendItem&) = delete;
    pzLegendItem& operator=(const pzLegendItem&) = delete;

    virtual void addToLayer(pzLayer& layer) = 0;
    virtual void transform(const pzTransform2DOLD* t);
    virtual void translate(float dx, float dy);
    virtual void translate(float d, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(std::int16_t kind, float cx, float cy);
    virtual void flip(std::int16_t kind);
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual void addMarkerToLayer(pzLayer& layer);
    virtual void addTextToLayer(pzLayer& layer);
    virtual bool hasArea() const { return mArea != nullptr; }
    virtual bool hasLine() const { return mLine != nullptr; }
    virtual bool hasSymbol() const { return mSymbol != nullptr; }
    virtual void getBounds(float* out);
    virtual float getWidth() const = 0;
    virtual float getHeight() const = 0;
    virtual float getTextWidth() const;
    virtual float getTextHeight() const;
    virtual float getMarkerWidth() const;
    virtual float getMarkerHeight() const;
    virtual void setLeft(float x) = 0;
    virtual void setTop(float y) = 0;
    virtual void setColumnWidth(float w) = 0;
    virtual void setRowHeight(float h) = 0;
    virtual void setTextLeft(float x);
    virtual void setTextTop(float y);
    virtual void setMarkerLeft(float x);
    virtual void setMarkerTop(float y);
    virtual void setText(const pzTextOLD& text);
    // Makes the parts the marker bits name; parts the type lacks stay as they were.
    virtual void setMarker(std::int16_t markerType, std::int16_t markerShape, float width, float height);

    // The series' look; each does nothing without its part and copies what it is given.
    virtual void setFillPaint(const pzPaintOLD* paint);
    virtual void setBorderStroke(const pzStrokeOLD* stroke);
    virtual void setBorderPaint(const pzPaintOLD* paint);
    virtual void setLineStroke(const pzStrokeOLD* stroke);
    virtual void setLinePaint(const pzPaintOLD* paint);
    // A basic symbol is copied into the item's symbol; a symbol of another kind cannot be
    // drawn as one, so the item then shows no symbol.
    virtual void setSymbol(const pzSymbol* symbol);
    virtual void setShadow(const pzShadowOLD* shadow);

    bool isLayerError(const pzLayer& layer);
    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    void createText(const pzTextOLD& text);
    void createArea(std::int16_t shape, float width, float height);
    void createLine(float width, float height);
    void createSymbol(float width, float height);
    void deleteText();
    void deleteArea();
    void deleteLine();
    void deleteSymbol();

    pzTextOLD* getText() const { return mText.get(); }
    pzPath2DOLD* getArea() const { return mArea.get(); }
    pzLine2DOLD* getLine() const { return mLine.get(); }
    pzBasicSymbol* getSymbol() const { return mSymbol.get(); }

protected:
    void markBounds() { mDoRecalcBounds = true; }
    std::wstring className = kClassName;

private:
    void calculateBounds();
    // Text, area, line and symbol, in this order, those that exist.
    template <class Visit>
    void forEachPart(Visit visit) {
        pzGObjectOLD* parts[] = {asObject(mText.get()), asObject(mArea.get()), asObject(mLine.get()),
                                 asObject(mSymbol.get())};
        for (pzGObjectOLD* part : parts)
            if (part)
                visit(*part);
    }
    static pzGObjectOLD* asObject(pzTextOLD* p);
    static pzGObjectOLD* asObject(pzPath2DOLD* p);
    static pzGObjectOLD* asObject(pzLine2DOLD* p);
    static pzGObjectOLD* asObject(pzBasicSymbol* p);
    void setOutOfMemory(const wchar_t* site);

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::unique_ptr<pzTextOLD> mText;
    std::unique_ptr<pzPath2DOLD> mArea;
    std::unique_ptr<pzLine2DOLD> mLine;
    std::unique_ptr<pzBasicSymbol> mSymbol;
    bool mDoRecalcBounds = true;
    std::array<float, 4> mBounds{};
};

// The item the legend makes: marker and text laid out in one cell of the legend's grid,
// the text on the side of the marker that the text location names.
class pzLegendStandardItem : public pzLegendItem {
public:
    static constexpr const wchar_t* kClassName = L"pzLegendStandardItem";

    pzLegendStandardItem(const pzUserSettings* settings, std::int16_t markerType, std::int16_t markerShape,
                         float markerWidth, float markerHeight, float markerGapDC, std::int16_t textLocation);
    ~pzLegendStandardItem() override;

    void addToLayer(pzLayer& layer) override;
    float getWidth() const override;
    float getHeight() const override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setColumnWidth(float w) override { mColumnWidth = w; }
    void setRowHeight(float h) override { mRowHeight = h; }
    void dump(std::int16_t depth, const std::wstring& path) const override;

    float getMarkerGapDC() const { return mMarkerGapDC; }
    std::int16_t getTextLocation() const { return mTextLocation; }

private:
    float mColumnWidth = 0.0f;
    float mRowHeight = 0.0f;
    float mMarkerGapDC = 0.0f;
    std::int16_t mTextLocation = 6;
};

// An entry kind without a layout of its own: it measures nothing and draws nothing.
class pzLegendBubbleItem : public pzLegendItem {
public:
    static constexpr const wchar_t* kClassName = L"pzLegendBubbleItem";

    explicit pzLegendBubbleItem(const pzUserSettings* settings);
    ~pzLegendBubbleItem() override;

    void addToLayer(pzLayer&) override {}
    float getWidth() const override { return 0.0f; }
    float getHeight() const override { return 0.0f; }
    void setLeft(float) override {}
    void setTop(float) override {}
    void setColumnWidth(float) override {}
    void setRowHeight(float) override {}
};
