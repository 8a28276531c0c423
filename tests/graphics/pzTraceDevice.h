/*
 * Gives drawing code a device whose whole effect is a list of text lines in memory, so that a
 * shape's output can be compared in a test. The overrides that draw, clip, open or close go
 * through record() into mLines; a test reads them back with lines() or text() and can empty them
 * with clear() between cases. The identity and target queries answer with fixed values and leave
 * no line.
 */
#pragma once

#include "graphics/pzDevice_OLD.h"

#include <string>
#include <vector>

namespace pztest {

// A device that draws nothing and records every call as one line of text, coordinates to
// two decimals: "<operation> <paint|shadow> ... " (see the source for each layout). It also
// keeps the last stroke, paint and shadow it was lent, so a test can check which part of
// the shape reached the device. Other test folders may copy the idea.
class TraceDevice : public pzDevice_OLD {
public:
    TraceDevice();
    ~TraceDevice() override;

    // Returns the live list, not a copy: a reference held by a test sees later calls, and
    // references to single lines can go stale when the list grows or is cleared.
    const std::vector<std::string>& lines() const { return mLines; }
    std::string text() const;   // the lines, each ended by a line feed
    // Empties the lines only; lastStroke, lastPaint and lastShadow keep their pointers from
    // before.
    void clear() { mLines.clear(); }

    // Borrowed, never deleted here, and null until a call lends one. A call sets just the kinds it
    // receives, so a paint call leaves lastShadow alone.
    const pzStrokeOLD* lastStroke = nullptr;
    const pzPaintOLD* lastPaint = nullptr;
    const pzShadowOLD* lastShadow = nullptr;

    std::int16_t getID() const override { return kUnknown; }
    // The target is dropped, in step with the count of 0 and the null last target below, so code
    // that asks this device for targets finds none.
    void addTarget(std::int16_t) override {}
    std::int32_t getNumOfTargets() const override { return 0; }
    pzWriteExternal* getLastTarget() const override { return nullptr; }
    void open() override;
    void close() override;
    void resetClipRegion() override;
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, std::int16_t operation) override;
    void setClipRect(float x, float y, float w, float h, std::int16_t operation) override;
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
    void drawText2D(const std::wstring& text, pzFontOLD* font, const pzShadowOLD* shadow, const float* box,
                    std::int16_t hAlign, std::int16_t vAlign, float orientation) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                    std::int16_t type, float size, float x, float y) override;
    void drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size, float x,
                    float y) override;
    void drawImage(pzImageOLD* image) override;
    void drawSelectionKnobs(const pzSelectionKnobs* knobs) override;

private:
    // The one way into mLines, so the list keeps the order of the calls. It stores the line as
    // given, without a line feed, which text() adds.
    void record(const std::string& line) { mLines.push_back(line); }
    // Grows by one entry per recorded call until clear() or the end of the device.
    std::vector<std::string> mLines;
};

}  // namespace pztest
