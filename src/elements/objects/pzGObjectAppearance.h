/*
 * Declares a value type built from three independent lists and a shadow. The three lists offer the
 * same set of operations: simple queries are answered inline, and those that can fail on an index
 * or an empty list are defined in the source file. Callers edit the lists first and then ask
 * hasFill, hasBorder and hasShadow what there is to draw.
 */
#pragma once

#include "elements/objects/pzObjectList.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzShadow.h"
#include "elements/paints/pzStroke.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// A declaration is enough, since pzString appears only as a return type and a reference parameter.
class pzString;

// How one variant of a graphic object is painted: fill paints, border paints paired by
// index with border strokes (paints past the strokes share the first stroke), and a shadow.
// Nothing is cached: the fill and border tests look at the lists on every call.
class pzGObjectAppearance {
public:
    pzGObjectAppearance();

    std::uint32_t getNumOfFillPaints() const { return mFillPaints.size(); }
    // Tells only that the list has entries; hasFill tells whether one of them has a paint.
    bool hasFillPaints() const { return mFillPaints.size() > 0; }
    // Refers to the live list: later edits show through it, and references to single entries may
    // be invalidated when the list changes.
    const std::vector<pzPaint>& getFillPaints() const { return mFillPaints.items(); }
    const pzPaint& getFillPaint(std::uint32_t n) const;
    const pzPaint& getFirstFillPaint() const;
    const pzPaint& getLastFillPaint() const;
    void setFillPaint(std::uint32_t n, const pzPaint& item);
    void insertFillPaint(std::uint32_t n, const pzPaint& item);
    void addFillPaint(const pzPaint& item);
    void removeFillPaint(std::uint32_t n);
    void setNumOfFillPaints(std::uint32_t n);
    // Empties the fill paints only; the border and shadow stay as they are.
    void clearFillPaints() { mFillPaints.clear(); }

    std::uint32_t getNumOfBorderPaints() const { return mBorderPaints.size(); }
    bool hasBorderPaints() const { return mBorderPaints.size() > 0; }
    const std::vector<pzPaint>& getBorderPaints() const { return mBorderPaints.items(); }
    const pzPaint& getBorderPaint(std::uint32_t n) const;
    const pzPaint& getFirstBorderPaint() const;
    const pzPaint& getLastBorderPaint() const;
    void setBorderPaint(std::uint32_t n, const pzPaint& item);
    void insertBorderPaint(std::uint32_t n, const pzPaint& item);
    void addBorderPaint(const pzPaint& item);
    void removeBorderPaint(std::uint32_t n);
    void setNumOfBorderPaints(std::uint32_t n);
    // Leaves the strokes in place, yet hasBorder is false from here until a paint is added.
    void clearBorderPaints() { mBorderPaints.clear(); }

    std::uint32_t getNumOfBorderStrokes() const { return mBorderStrokes.size(); }
    bool hasBorderStrokes() const { return mBorderStrokes.size() > 0; }
    const std::vector<pzStroke>& getBorderStrokes() const { return mBorderStrokes.items(); }
    const pzStroke& getBorderStroke(std::uint32_t n) const;
    const pzStroke& getFirstBorderStroke() const;
    const pzStroke& getLastBorderStroke() const;
    void setBorderStroke(std::uint32_t n, const pzStroke& item);
    void insertBorderStroke(std::uint32_t n, const pzStroke& item);
    void addBorderStroke(const pzStroke& item);
    void removeBorderStroke(std::uint32_t n);
    // The count need not match that of the border paints: missing strokes are replaced by the
    // first one, surplus ones go unused.
    void setNumOfBorderStrokes(std::uint32_t n);
    void clearBorderStrokes() { mBorderStrokes.clear(); }

    void setShadow(const pzShadow& shadow) { mShadow = shadow; }
    const pzShadow& getShadow() const { return mShadow; }

    bool hasFill() const;
    // Stricter than hasBorderPaints and hasBorderStrokes together: some paint that is set must be
    // paired with a stroke that is set.
    bool hasBorder() const;
    bool hasShadow() const { return mShadow.hasShadow(); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzObjectList<pzPaint> mFillPaints;
    // Index i here belongs to index i in mBorderStrokes. Nothing keeps the two lengths equal, so
    // code that pairs them must handle a shorter stroke list.
    pzObjectList<pzPaint> mBorderPaints;
    pzObjectList<pzStroke> mBorderStrokes;
    pzShadow mShadow;
};

} // namespace Trelvin
