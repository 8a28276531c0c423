#pragma once

#include "graphics/pzGObjectOLD.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzDevice_OLD;
class pzLayer;
class pzLayerManager;
class pzLegendItem;
class pzObjectSpecs;
class pzPath2DOLD;
class pzTextOLD;
class pzTransform2DOLD;

// The legend of a chart: one entry (marker and text) per shown series, laid out in rows and
// columns with gaps and margins, optionally on a background, placed at one of nine spots
// inside the plot area or outside it, taking its room from the area it is given. Script
// calls configure it; the chart fits its texts to the series, dresses the items in the
// series' look, places it and lets it fill its layer.
class pzLegend : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzLegend";
    static constexpr std::int32_t kVariable = -1;
    static constexpr std::int32_t kDefaultNumOfRows = 10;
    static constexpr std::int32_t kDefaultNumOfColumns = kVariable;
    static constexpr std::int16_t kDefaultLocation = 6;   // centre right
    static constexpr bool kDefaultDoPlaceInside = false;
    static constexpr float kDefaultXOffsetDC = 0.0f;
    static constexpr float kDefaultYOffsetDC = 0.0f;
    static constexpr std::int16_t kMarkerTypeAutomatic = 0;
    static constexpr std::int16_t kMarkerTypeArea = 1;
    static constexpr std::int16_t kMarkerTypeSymbol = 2;
    static constexpr std::int16_t kMarkerTypeLine = 4;
    static constexpr std::int16_t kDefaultMarkerType = kMarkerTypeAutomatic;
    static constexpr std::int16_t kDefaultMarkerShape = 1;   // rectangle
    static constexpr float kDefaultMarkerWidthDC = 12.0f;
    static constexpr float kDefaultMarkerHeightDC = 12.0f;
    static constexpr std::int16_t kDefaultTextLocation = 6;   // text right of the marker
    static constexpr float kDefaultMarkerGap = 6.0f;
    static constexpr float kDefaultRowGap = 4.0f;
    static constexpr float kDefaultColumnGap = 8.0f;
    static constexpr float kDefaultMargin = 3.0f;
    static constexpr std::int16_t kDefaultBackgroundShape = 1;
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;
    static constexpr std::int16_t kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultBackgroundBorderPattern = 0;
    static constexpr std::int16_t kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr std::int16_t kDefaultBackgroundFillPattern = 0;
    static constexpr std::int16_t kDefaultTextStyle = 0;       // plain
    static constexpr std::int16_t kDefaultTextAlignment = 1;   // left
    // The default text of entry n is this followed by n + 1, by language index.
    static constexpr const wchar_t* kDefaultText[2] = {L"Series ", L"Serie "};

    // Fail by throwing when the defaults cannot be made.
    explicit pzLegend(const pzUserSettings* settings);
    explicit pzLegend(const pzLegend* other);
    ~pzLegend() override;
    pzLegend(const pzLegend&) = delete;
    pzLegend& operator=(const pzLegend&) = delete;

    // Drawable interface: the legend reaches devices only through its layer.
    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override { return mBounds[2] - mBounds[0]; }
    float getHeight() override { return mBounds[3] - mBounds[1]; }
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // Move the box (to a whole unit) with its background and place every item in its cell.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override { mBounds[2] = mBounds[0] + w; }
    void setHeight(float h) override { mBounds[3] = mBounds[1] + h; }
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& path) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void setUpLayer(pzLayerManager* layers);
    // One flag per series: 1 hides the series' entry.
    virtual void setUpTexts(const std::vector<std::int16_t>& flags);
    // Makes the items, resolves rows and columns and sizes the legend.
    virtual void setUpDimension();
    virtual void setUpPositionInside(const float* plot, float* free);
    virtual void setUpPositionOutside1(const float* reference, const float* gaps, float* area);
    virtual void setUpPositionOutside2(const float* center, const float* reference, float* area);

    virtual pzLegendItem* getNthItem(std::int32_t n) const;
    virtual pzTextOLD* getReferenceText() const { return mReferenceText.get(); }
    virtual pzPath2DOLD* getBackground() const { return mBackground.get(); }

    virtual std::int16_t getLocation() const { return mLocation; }
    virtual bool getDoPlaceInside() const { return mDoPlaceInside; }
    virtual float getXOffsetDC() const { return mXOffsetDC; }
    virtual float getYOffsetDC() const { return mYOffsetDC; }
    virtual std::int32_t getNumOfRows() const { return mNumOfRows; }
    virtual std::int32_t getNumOfColumns() const { return mNumOfColumns; }
    virtual bool getDoArrangeColumnByColumn() const { return mDoArrangeColumnByColumn; }
    virtual bool getDoArrangeReversed() const { return mDoArrangeReversed; }
    virtual bool getUseEquidstantColumnWidths() const { return mUseEquidstantColumnWidths; }
    virtual bool getUseEquidstantRowHeights() const { return mUseEquidstantRowHeights; }
    virtual bool getDoCenterIfIncomplete() const { return mDoCenterIfIncomplete; }
    virtual std::int16_t getMarkerType() const { return mMarkerType; }
    virtual std::int16_t getMarkerShape() const { return mMarkerShape; }
    virtual float getMarkerWidthDC() const { return mMarkerWidthDC; }
    virtual float getMarkerHeightDC() const { return mMarkerHeightDC; }
    virtual std::int16_t getTextLocation() const { return mTextLocation; }
    virtual float getMarkerGap() const { return mMarkerGap; }
    virtual float getRowGap() const { return mRowGap; }
    virtual float getColumnGap() const { return mColumnGap; }
    virtual bool getUseRelativeMarkerGap() const { return mUseRelativeMarkerGap; }
    virtual bool getUseRelativeRowGap() const { return mUseRelativeRowGap; }
    virtual bool getUseRelativeColumnGap() const { return mUseRelativeColumnGap; }
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const { return mUseRelativeMargins; }

    virtual std::int32_t getNumOfItems() const { return static_cast<std::int32_t>(mItems.size()); }
    // Gaps in device units: absolute, or per cent of the line height.
    virtual float getMarkerGapDC() const;
    virtual float getRowGapDC() const;
    virtual float getColumnGapDC() const;

    virtual void set(const pzLegend* other);
    virtual void assign(pzAssign* call);

    virtual void setLocation(std::int16_t v) { mLocation = v; }
    virtual void setDoPlaceInside(bool v) { mDoPlaceInside = v; }
    virtual void setXOffsetDC(float v) { mXOffsetDC = v; }
    virtual void setYOffsetDC(float v) { mYOffsetDC = v; }
    virtual void setNumOfRows(std::int32_t v) { mNumOfRows = v; }
    virtual void setNumOfColumns(std::int32_t v) { mNumOfColumns = v; }
    virtual void setDoArrangeColumnByColumn(bool v) { mDoArrangeColumnByColumn = v; }
    virtual void setDoArrangeReversed(bool v) { mDoArrangeReversed = v; }
    virtual void setUseEquidstantColumnWidths(bool v) { mUseEquidstantColumnWidths = v; }
    virtual void setUseEquidstantRowHeights(bool v) { mUseEquidstantRowHeights = v; }
    virtual void setDoCenterIfIncomplete(bool v) { mDoCenterIfIncomplete = v; }
    virtual void setMarkerType(std::int16_t v) { mMarkerType = v; }
    virtual void setMarkerWidthDC(float v) { mMarkerWidthDC = v; }
    virtual void setMarkerHeightDC(float v) { mMarkerHeightDC = v; }
    virtual void setTextLocation(std::int16_t v) { mTextLocation = v; }
    virtual void setMarkerGap(float v) { mMarkerGap = v; }
    virtual void setRowGap(float v) { mRowGap = v; }
    virtual void setColumnGap(float v) { mColumnGap = v; }
    virtual void setUseRelativeMarkerGap(bool v) { mUseRelativeMarkerGap = v; }
    virtual void setUseRelativeRowGap(bool v) { mUseRelativeRowGap = v; }
    virtual void setUseRelativeColumnGap(bool v) { mUseRelativeColumnGap = v; }
    virtual void setMargins(const float* margins);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void setUseRelativeMargins(bool v) { mUseRelativeMargins = v; }

    // Texts, items, reference text and background.
    std::wstring getNthDefaultText(std::int32_t n) const;
    const std::vector<std::wstring>& getTexts() const { return mTexts; }
    void addText(const std::wstring& text);
    void deleteTexts() { mTexts.clear(); }
    void createItems();
    void deleteItems();
    void createReferenceText();
    void createReferenceText(const pzTextOLD* text);
    void deleteReferenceText();
    void createBackground();
    void createBackground(const pzPath2DOLD* path);
    void deleteBackground();
    float getBorderWidth() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;
    float getLineHeight() const;
    // A margin of the background in whole device units (left, top, right, bottom: 0..3).
    float getMarginDC(int side) const;
    const std::vector<float>& getColumnWidthsDC() const { return mColumnWidthsDC; }
    const std::vector<float>& getRowHeightsDC() const { return mRowHeightsDC; }

    // Steps of the layout.
    void setUpNumOfRowsAndColumns();
    void setUpColumnsWidths();
    void setUpRowHeights();

private:
    void assignTexts(pzAssign* call);
    void assignStyle(pzAssign* call);
    void assignBackground(pzAssign* call);
    void assignBackgroundOptions(pzAssign* call);
    void assignOptions(pzAssign* call);
    bool isPartError(const pzErrorOwner* part);
    void calculateBounds();
    void refreshBounds() {
        if (mDoRecalcBounds)
            calculateBounds();
    }
    void outOfMemory(const wchar_t* site);
    // The item in the cell at position p of the grid, or none for an empty cell.
    pzLegendItem* itemAtPosition(std::int32_t p) const;
    std::int32_t positionOf(std::int32_t row, std::int32_t column) const;
    // How far the incomplete last row (or column) moves to stand centred.
    float centringShift(bool alongRows) const;
    // The footprint (with border and shadow) and the final left and top from X and Y.
    void footprint(float& w, float& h) const;
    void placeAt(float x, float y);
    void measureCells(bool columns);
    // A location other than the nine spots stands at the reference corner plus the offsets.
    bool placeAtReference(const float* reference);
    template <class Visit>
    void forEachPart(Visit visit);

    std::int16_t mLanguageID = 0;
    bool mDoPlaceInside = kDefaultDoPlaceInside;
    std::int16_t mLocation = kDefaultLocation;
    float mXOffsetDC = kDefaultXOffsetDC;
    float mYOffsetDC = kDefaultYOffsetDC;
    std::int32_t mNumOfRows = kDefaultNumOfRows;
    std::int32_t mNumOfColumns = kDefaultNumOfColumns;
    bool mDoArrangeColumnByColumn = false;
    bool mDoArrangeReversed = false;
    bool mUseEquidstantColumnWidths = false;
    bool mUseEquidstantRowHeights = false;
    bool mDoCenterIfIncomplete = false;
    std::int16_t mMarkerType = kDefaultMarkerType;
    std::int16_t mMarkerShape = kDefaultMarkerShape;
    float mMarkerWidthDC = kDefaultMarkerWidthDC;
    float mMarkerHeightDC = kDefaultMarkerHeightDC;
    std::int16_t mTextLocation = kDefaultTextLocation;
    float mRowGap = kDefaultRowGap;
    float mColumnGap = kDefaultColumnGap;
    float mMarkerGap = kDefaultMarkerGap;
    bool mUseRelativeRowGap = false;
    bool mUseRelativeColumnGap = false;
    bool mUseRelativeMarkerGap = false;
    std::array<float, 4> mMargins{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    bool mUseRelativeMargins = false;
    std::unique_ptr<pzTextOLD> mReferenceText;
    std::unique_ptr<pzPath2DOLD> mBackground;
    std::vector<std::wstring> mTexts;
    std::vector<std::unique_ptr<pzLegendItem>> mItems;
    std::vector<float> mRowHeightsDC;
    std::vector<float> mColumnWidthsDC;
    bool mDoRecalcBounds = true;
    std::array<float, 4> mBounds{};
};
