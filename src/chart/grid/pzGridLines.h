#pragma once

#include "chart/grid/pzGridItem.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzLine2DOLD;
class pzPaintOLD;
class pzPath2DOLD;
class pzStrokeOLD;

// The grid lines of one plane in one direction and one order: straight lines across a
// rectangular plane, spokes and rings of polar and radar plots. Strokes, paints and
// patterns are three lists that cycle over the lines, each by its own length.
class pzGridLines : public pzGridItem {
public:
    static constexpr const wchar_t* kClassName = L"pzGridLines";
    static constexpr std::int16_t kDefaultMajorColor[4] = {136, 136, 136, 255};
    static constexpr std::int16_t kDefaultMinorColor[4] = {221, 221, 221, 255};
    static constexpr float kDefaultMajorWidth = 1.0f;
    static constexpr float kDefaultMinorWidth = 1.0f;
    static constexpr std::int16_t kDefaultMajorPattern = 0;
    static constexpr std::int16_t kDefaultMinorPattern = 0;

    // Throws when the defaults cannot be made.
    pzGridLines(const pzUserSettings* settings, std::int16_t planeIndex, std::int16_t gridDirection,
                std::int16_t gridOrder);
    pzGridLines(const pzGridLines& other);   // throws when the copy ends in error
    ~pzGridLines() override;
    pzGridLines& operator=(const pzGridLines&) = delete;

    void setUpLayer(pzLayer& layer, std::int16_t gridShape) override;
    void set(const pzGridItem& other) override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    virtual void setDefaults();
    virtual void assignWidths(pzAssign* call);
    virtual void assignColors(pzAssign* call);
    virtual void assignPatterns(pzAssign* call);

    // The stored stroke of line n (the order's default when the list is empty).
    const pzStrokeOLD* getLineStroke(std::int32_t n) const;
    // The paint line n draws with: a copy of its paint with its pattern put on a basic
    // paint, so that no line's pattern carries over to the next line sharing the paint.
    std::unique_ptr<pzPaintOLD> getLinePaint(std::int32_t n) const;

    std::int32_t getNumOfLineStrokes() const { return static_cast<std::int32_t>(mLineStrokes.size()); }
    std::int32_t getNumOfLinePaints() const { return static_cast<std::int32_t>(mLinePaints.size()); }
    const std::vector<std::int16_t>& getLinePatterns() const { return mLinePatterns; }
    const pzPaintOLD* getNthStoredPaint(std::int32_t n) const;

    void deleteLineStrokes();
    void deleteLinePaints();
    void deleteLinePatterns();

    // Rectangular planes.
    void setUpRadialMajorRects(pzLayer& layer);
    void setUpRadialMinorRects(pzLayer& layer);
    void setUpTangentialMajorRects(pzLayer& layer);
    void setUpTangentialMinorRects(pzLayer& layer);
    // Polar (oval) and radar (polygonal) planes.
    void setUpRadialMajorOvals(pzLayer& layer);
    void setUpRadialMinorOvals(pzLayer& layer);
    void setUpTangentialMajorOvals(pzLayer& layer);
    void setUpTangentialMinorOvals(pzLayer& layer);
    void setUpRadialMajorPolygons(pzLayer& layer);
    void setUpRadialMinorPolygons(pzLayer& layer);
    void setUpTangentialMajorPolygons(pzLayer& layer);
    void setUpTangentialMinorPolygons(pzLayer& layer);

private:
    std::unique_ptr<pzStrokeOLD> makeDefaultStroke() const;
    std::unique_ptr<pzPaintOLD> makeDefaultPaint() const;
    std::int16_t defaultPattern() const;
    // Gives the work object line n's stroke and paint.
    void dress(pzLine2DOLD& line, std::int32_t n) const;
    void dress(pzPath2DOLD& path, std::int32_t n) const;
    // Appends a line from a to b with the attributes of index n; false at a layer error.
    bool addLine(pzLayer& layer, pzLine2DOLD& line, std::int32_t n, const float* a, const float* b);
    // Runs a builder; an exception inside becomes kOutOfMemory at the site.
    template <class Build>
    void build(const wchar_t* site, Build body) {
        try {
            body();
        } catch (const std::exception&) {
            setOutOfMemory(site);
        }
    }
    void drawRectLines(pzLayer& layer, bool major, bool radial);
    void drawSpokes(pzLayer& layer);
    void drawRadialOvalMinor(pzLayer& layer);
    void drawOvalRings(pzLayer& layer, bool major);
    void drawPolygonRings(pzLayer& layer, bool major);

    std::vector<std::unique_ptr<pzStrokeOLD>> mLineStrokes;
    std::vector<std::unique_ptr<pzPaintOLD>> mLinePaints;
    std::vector<std::int16_t> mLinePatterns;
};
