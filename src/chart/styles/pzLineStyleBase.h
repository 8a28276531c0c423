#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzBasicPaint;
class pzBasicStroke;
class pzCombinedStroke;
class pzLineShape;
class pzLinearGradient;
class pzPaintOLD;
class pzRadialGradient;
class pzStrokeOLD;
class pzStylePaint;
class pzTexturePaintOLD;
class pzWaveStroke;

// What the line and the border style share: a stroke, a paint and a line shape, their
// builders and the reading of a script call (shape, stroke, colour or gradient, pattern).
// The twins differ in their default stroke and paint, in how a script stroke is finished
// and in whether the call carries a shape.
class pzLineStyleBase : public pzStyle {
public:
    ~pzLineStyleBase() override;

    virtual void assign(pzAssign* call);
    virtual void setStroke(const pzStrokeOLD* source); // a copy of its kind; none: the default
    virtual void setPaint(const pzPaintOLD* source);
    virtual void setShape(const pzLineShape* source);
    virtual const pzStrokeOLD* getStroke() const { return stroke.get(); }
    virtual const pzPaintOLD* getPaint() const;
    virtual const pzLineShape* getShape() const { return shape.get(); }
    virtual bool isVisible() const;
    virtual float getLineWidth() const;            // 0 without a stroke
    virtual std::int16_t getLineShapeType() const; // the poly type without a shape
    // Sets the width of the stroke the record holds (nothing without one): the registry
    // zeroes the lines that are never drawn so that they do not widen the plot margins.
    void setLineWidth(float width);
    void dump(std::int16_t depth, const std::wstring& path) const override;

    void createBasicStroke();
    void createBasicStroke(const pzBasicStroke* source);
    void createBasicStroke(pzAssign* call);
    void createWaveStroke(const pzWaveStroke* source);
    void createWaveStroke(pzAssign* call);
    void createCombinedStroke(const pzCombinedStroke* source);
    void createCombinedStroke(pzAssign* call);
    void createBasicPaint();
    void createBasicPaint(std::int16_t pattern);
    void createBasicPaint(const pzBasicPaint* source);
    void createBasicPaint(pzAssign* call);
    void createLinearGradient(const pzLinearGradient* source);
    void createLinearGradient(pzAssign* call);
    void createRadialGradient(const pzRadialGradient* source);
    void createRadialGradient(pzAssign* call);
    void createTexturePaint(const pzTexturePaintOLD* source);
    void createTexturePaint(pzAssign* call);
    void createShape();
    void createShape(const pzLineShape* source);
    void createShape(pzAssign* call);
    void deleteStroke();
    void deletePaint();
    void deleteShape();

protected:
    pzLineStyleBase(const wchar_t* name, bool seriesColored);
    void buildDefaults();                         // stroke, paint, shape; stops on an error
    void copyFrom(const pzLineStyleBase* source); // the twins' set()
    const std::wstring& getClassName() const { return className; }

    virtual std::unique_ptr<pzBasicStroke> makeDefaultStroke() const = 0;
    virtual void finishScriptStroke(pzBasicStroke& made) const = 0;
    virtual bool readsShape(const pzAssign* call) const = 0;

private:
    std::wstring className;
    std::unique_ptr<pzStrokeOLD> stroke;
    std::unique_ptr<pzStylePaint> paint;
    std::unique_ptr<pzLineShape> shape;
};
