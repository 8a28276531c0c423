#pragma once

#include "errors/pzErrorOwner.h"
#include "layers/pzDrawingOrder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzBasicSymbol;
class pzDevice_OLD;
class pzGObjectOLD;
class pzLabelArray;
class pzLabelOLD;
class pzLine2DOLD;
class pzLineArray2DOLD;
class pzObjectSpecs;
class pzPath2DOLD;
class pzPathBatch;
class pzQuad2D;
class pzSymbolArray;
class pzSymbolBatch;
class pzTextOLD;
class pzTransform2DOLD;
class pzUserSettings;

// One drawing layer: deep copies of drawables, drawn together under one clip rectangle in
// the layer's own drawing order, tagged with the ids of the part of the picture it belongs
// to. Builders fill a local layer and hand it to the layer manager, which keeps a copy, or
// takes the layer itself over when the builder moves it in. Likewise a builder that has
// no further use for a finished path hands it over instead of having it copied.
class pzLayer : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzLayer";

    // Layer type ids: which part of the picture a layer belongs to.
    static constexpr std::int32_t kSeriesSymbols = 1;
    static constexpr std::int32_t kSeriesLines = 2;
    static constexpr std::int32_t kSeriesBorders = 3;
    static constexpr std::int32_t kSeriesFills = 4;
    static constexpr std::int32_t kSeriesBars = 5;
    static constexpr std::int32_t kSeriesPies = 6;
    static constexpr std::int32_t kSeriesBubbles = 7;
    static constexpr std::int32_t kSeriesHighLows = 8;
    static constexpr std::int32_t kSeriesCandleSticks = 9;
    static constexpr std::int32_t kSeriesBoxAndWiskers = 10;
    static constexpr std::int32_t kSeriesArrows = 11;
    // The shadow layer of a series layer has the id 11 higher.
    static constexpr std::int32_t kSeriesSymbolShadows = 12;
    static constexpr std::int32_t kSeriesLineShadows = 13;
    static constexpr std::int32_t kSeriesBorderShadows = 14;
    static constexpr std::int32_t kSeriesFillShadows = 15;
    static constexpr std::int32_t kSeriesBarShadows = 16;
    static constexpr std::int32_t kSeriesPieShadows = 17;
    static constexpr std::int32_t kSeriesBubbleShadows = 18;
    static constexpr std::int32_t kSeriesHighLowShadows = 19;
    static constexpr std::int32_t kSeriesCandleStickShadows = 20;
    static constexpr std::int32_t kSeriesBoxAndWiskerShadows = 21;
    static constexpr std::int32_t kSeriesArrowShadows = 22;
    static constexpr std::int32_t kSeriesLabels = 23;
    static constexpr std::int32_t kSeriesDropLines = 30;
    static constexpr std::int32_t kSeriesErrorBars = 31;
    static constexpr std::int32_t kSeriesCurveFittings = 32;
    static constexpr std::int32_t kSeriesMovingAverages = 33;
    static constexpr std::int32_t kAxis = 40;
    static constexpr std::int32_t kAxisLine = 41;
    static constexpr std::int32_t kAxisLabel = 42;
    static constexpr std::int32_t kAxisTickMarks = 43;
    static constexpr std::int32_t kAxisTickMarkLabels = 44;
    static constexpr std::int32_t kGrid = 50;
    static constexpr std::int32_t kLegend = 51;
    static constexpr std::int32_t kTitle = 52;
    static constexpr std::int32_t kChartBackground = 60;
    static constexpr std::int32_t kViewBackground = 61;
    static constexpr std::int32_t kAdditions = 70;

    // Flags (fractional metrics) and the answer of queries that find nothing.
    static constexpr std::int16_t kOn = 1;
    static constexpr std::int16_t kOff = 0;
    static constexpr std::int16_t kUndefined = -1;

    // The drawable of one drawing-primitive call, chosen by its function id; it reads the
    // call's arguments itself and keeps any error of its own. Throws when memory runs out.
    static std::unique_ptr<pzGObjectOLD> makeShape(pzAssign* call);

    pzLayer(std::int32_t typeID, const float* clipRect);
    pzLayer(std::int32_t typeID, std::int32_t subTypeID, const float* clipRect);
    pzLayer(const pzLayer& other);   // deep copy; throws when the copy ends in error
    // Takes the shapes, drawing order and error state over; the other is left empty.
    pzLayer(pzLayer&& other) noexcept;
    pzLayer& operator=(const pzLayer&) = delete;
    ~pzLayer() override;

    virtual bool getSpecs(pzObjectSpecs* specs) const;
    virtual void transform(const pzTransform2DOLD* t);
    virtual void translate(float dx, float dy);
    virtual void translate(float d, bool isHorizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(std::int16_t kind, float cx, float cy);
    virtual void flip(std::int16_t kind);

    virtual const float* getClipRect() const { return mClipRect.data(); }
    virtual void getClipRect(float* out) const;
    virtual void setClipRect(const float* rect);
    virtual void resetClipRect();

    virtual void draw(pzDevice_OLD* device);
    virtual void setDefaults();
    virtual void set(const pzLayer& other);

    virtual void setIsVisible(bool visible) { mIsVisible = visible; }
    virtual void setIsLocked(bool locked) { mIsLocked = locked; }
    virtual void setObjectIndex(std::int32_t index) { mObjectIndex = index; }
    virtual bool getIsVisible() const { return mIsVisible; }
    virtual bool getIsLocked() const { return mIsLocked; }
    virtual std::int32_t getObjectIndex() const { return mObjectIndex; }
    virtual std::int32_t getTypeID() const { return mTypeID; }
    virtual std::int32_t getSubTypeID() const { return mSubTypeID; }
    // Nothing to draw: no shapes, or only batches still empty.
    virtual bool isEmpty() const;

    virtual void addShape(const pzGObjectOLD* object);
    virtual void addShape(pzAssign* call);
    virtual void addLine(const pzLine2DOLD& line);
    virtual void addLineArray(const pzLineArray2DOLD& lines);
    virtual void addQuad(const pzQuad2D& quad);
    virtual void addPath(const pzPath2DOLD& path);
    // Takes a finished path over instead of copying it; a path in error is refused (its
    // error becomes the layer's) and freed, as is one that cannot be stored. Not virtual:
    // layers that override only the copying form (test doubles do) would otherwise hide a
    // virtual overload. Call it through pzLayer.
    void addPath(std::unique_ptr<pzPath2DOLD> path);
    // The batch on top of the layer for a builder of many paths or marker symbols in a few
    // shared looks (see pzPathBatch, pzSymbolBatch); what is added to it is drawn right
    // after the shapes already in the layer. A new, empty one goes on top when the top shape
    // is something else; while it stays empty the layer counts as empty. Throws when memory
    // runs out.
    pzPathBatch& getPathBatch(const pzUserSettings* settings);
    pzSymbolBatch& getSymbolBatch(const pzUserSettings* settings);
    virtual void addSymbol(const pzBasicSymbol& symbol);
    virtual void addSymbolArray(const pzSymbolArray& symbols);
    virtual void addText(const pzTextOLD& text);
    virtual void addLabel(const pzLabelOLD& label);
    virtual void addLabelArray(const pzLabelArray& labels);

    virtual void deleteAllShapes();
    virtual void deleteNthShape(std::int32_t n);
    virtual void bringShapeToFront(std::int32_t n);
    virtual void sendShapeToBack(std::int32_t n);
    virtual void bringShapeForward(std::int32_t n);
    virtual void sendShapeBackward(std::int32_t n);

    virtual std::int16_t getUseFractionalMetricsFlag() const { return mUseFractionalMetricsFlag; }
    virtual void setUseFractionalMetricsFlag(std::int16_t flag) { mUseFractionalMetricsFlag = flag; }
    virtual void calculateBounds();
    const float* getBounds() const { return mBounds.data(); }

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // The drawing order: entry p is the index of the shape drawn p-th.
    const std::vector<std::int32_t>& getDrawingIndices() const { return mDrawingOrder.entries(); }
    std::int32_t getNumOfShapes() const { return static_cast<std::int32_t>(mShapes.size()); }
    const pzGObjectOLD* getNthShape(std::int32_t n) const;

    bool isShapeError(std::int32_t index);

private:
    void initFields(std::int32_t typeID, std::int32_t subTypeID, const float* clipRect);
    // Stores a new shape on top of the drawing order; the shape and its entry go in
    // together or not at all.
    void append(std::unique_ptr<pzGObjectOLD> shape);
    // The shape drawn last when it was added last and is of the given kind; none otherwise.
    pzGObjectOLD* topShapeOfKind(std::int32_t kind);
    // The top shape when it is a batch of that kind, else a new one put on top.
    template <class Batch>
    Batch& topBatch(std::int32_t kind, const pzUserSettings* settings);
    // Builds a copy with make() unless the object is in error, whose error is taken instead.
    template <class Object, class Make>
    void addChecked(const Object& object, const wchar_t* location, Make make);
    // Takes the error of a shape that is refused; out of memory when the shape lost its
    // error object, so that a refused shape never goes missing without an error.
    void refuse(const pzErrorOwner& shape, const wchar_t* location);
    // Hands one operation to every shape, in the order of shapes.
    template <class Change>
    void forEachShape(Change change);

    bool mIsVisible = true;
    bool mIsLocked = false;
    std::int32_t mObjectIndex = -1;
    std::int32_t mTypeID = -1;
    std::int32_t mSubTypeID = -1;
    std::array<float, 4> mBounds{};
    std::array<float, 4> mClipRect{};
    std::int16_t mUseFractionalMetricsFlag = kUndefined;
    pzDrawingOrder mDrawingOrder;
    std::vector<std::unique_ptr<pzGObjectOLD>> mShapes;   // owned copies, in the order added
};
