#pragma once

#include "graphics/pzGObjectOLD.h"

#include <cstdint>
#include <memory>
#include <string>

class pzDevice_OLD;
class pzObjectSpecs;
class pzSymbol;
class pzSymbolArray;
class pzUserSettings;

// The base of the 2-D shapes (lines, leader lines, clips, paths, line arrays, polygons and
// rectangles). Adds to the drawable base the attached symbols, which a shape draws after its
// fill and border and whose shadows it draws in its shadow pass (a line's arrow heads are
// attached symbols), and names the figure, fill-rule and arc constants of the shapes and
// their builders. Owns its symbol list; the list stores copies of the symbols handed to it.
class pzGObject2D : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzGObject2D";

    // Shape figures.
    static constexpr std::int16_t kShapeRect = 1;
    static constexpr std::int16_t kShapeOval = 2;
    static constexpr std::int16_t kShapeRoundRect = 3;
    static constexpr std::int16_t kShapeDiamond = 4;
    static constexpr std::int16_t kShapeHexagon = 5;
    static constexpr std::int16_t kShapeOctagon = 6;
    static constexpr std::int16_t kShapeMultigon = 7;
    // Fill (winding) rules handed to the device's fills and clips.
    static constexpr std::int16_t kWindingEvenOdd = 1;
    static constexpr std::int16_t kWindingNonZero = 2;
    static constexpr std::int16_t kDefaultWinding = kWindingEvenOdd;
    // Arc kinds of the arc builder: joined to the current point, open, pie, chord.
    static constexpr std::int16_t kArcAdd = 1;
    static constexpr std::int16_t kArcOpen = 2;
    static constexpr std::int16_t kArcPie = 3;
    static constexpr std::int16_t kArcChord = 4;
    // Width and height of the corner ellipse of a round rectangle.
    static constexpr float kRoundRectDefaultCurvature = 12.0f;

    explicit pzGObject2D(const pzUserSettings* settings);
    ~pzGObject2D() override;
    pzGObject2D(const pzGObject2D&) = delete;
    pzGObject2D& operator=(const pzGObject2D&) = delete;

    void setDefaults() override;   // error reset, symbols removed; look, state and knobs stay
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual bool hasSymbols() const;   // a list exists, empty or not
    virtual bool hasNthSymbol(std::int32_t n) const;
    virtual std::int32_t getNumOfSymbols() const;
    virtual pzSymbol* getNthSymbol(std::int32_t n) const;   // owned by the list; none when absent
    virtual pzSymbolArray* getSymbols() const;              // owned by the shape; none without list
    virtual void addSymbol(const pzSymbol* symbol);         // the list keeps a copy; none: an empty entry
    virtual void setSymbols(const pzSymbolArray* symbols);  // deep copy; none or empty: no list
    virtual void deleteSymbols();

    void createSymbols();

protected:
    // The pick test of the shapes: the cursor of the specs lies in the bounds and on the
    // shape (its own contains); then the specs take the kind, appearance and state.
    bool pick(pzObjectSpecs* specs, const float* bounds);
    // The selection knobs of a visible shape, re-placed on its refreshed bounds.
    void drawKnobs(pzDevice_OLD* device);
    // The bounds (left, top, right, bottom) moved by the shadow's offsets: the box over
    // which the device maps the shadow's paint.
    void shadowBounds(const float* bounds, float* out) const;

private:
    std::unique_ptr<pzSymbolArray> symbols;
};
