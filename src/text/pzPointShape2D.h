#pragma once

#include "graphics/pzGObject2D.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// What the polygon and the rectangle share: two coordinate lists drawn as one polygon,
// their cached bounds, the transforms that move every point and then the attached
// symbols, the hit tests and the two drawing passes. A shape names its fill rule and
// whether its outline closes.
class pzPointShape2D : public pzGObject2D {
public:
    explicit pzPointShape2D(const pzUserSettings* settings);
    ~pzPointShape2D() override;

    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;                    // about the bounds' centre
    void flip(std::int16_t axis, float cx, float cy) override;
    void flip(std::int16_t axis) override;                // about the bounds' centre
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;                       // moves every point; symbols stay
    void setTop(float y) override;
    bool contains(float x, float y) override;             // on the bounds as they stand
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual bool cutOutHollowSymbols();
    void calculateBounds();

protected:
    virtual std::int16_t fillRule() const = 0;
    virtual bool closesOutline() const = 0;
    void markStale() { mDoRecalcBounds = true; }
    // Reads the look from the call's current position: the fill paint (when asked; its two
    // arguments), the border stroke, the border paint (two arguments) and, in a call of more
    // than `argumentsBeforeShadow` arguments, the shadow; stops at the first error.
    void assignLook(pzAssign* call, bool withFill, std::int32_t argumentsBeforeShadow);
    void resetBounds();
    // The part of a copy every point shape shares: the error first (false when it is one),
    // then settings, knobs, appearance, state and the attached symbols.
    bool copyDrawableParts(const pzPointShape2D& other);
    void copyPointsAndBounds(const pzPointShape2D& other, std::size_t count);

    std::vector<float> mX;
    std::vector<float> mY;
    bool mDoRecalcBounds = true;
    float mBounds[4];

private:
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }
    void transformPoints(const pzTransform2DOLD& t);
};
