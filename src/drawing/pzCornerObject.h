#pragma once

#include "drawing/pzCornerRect.h"
#include "graphics/pzGObjectOLD.h"

#include <vector>

// A container of the view tree whose geometry is a corner rectangle (a view, a table or a
// calendar): answers the bounds, hit tests and moves from its rectangle, and hands
// fresh bounds to its selection knobs. It is drawn only through the layers it builds.
class pzCornerObject : public pzGObjectOLD {
public:
    explicit pzCornerObject(const pzUserSettings* settings) : pzGObjectOLD(settings) {}

    float getLeft() override { return corners().getLeft(); }
    float getTop() override { return corners().getTop(); }
    float getWidth() override { return corners().getWidth(); }
    float getHeight() override { return corners().getHeight(); }
    const float* getBounds() override { return corners().getBounds(); }
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override { corners().getBoundsCenter(out); }
    void setLeft(float x) override { mRect.setLeft(x); }
    void setTop(float y) override { mRect.setTop(y); }
    void setWidth(float w) override { mRect.setWidth(w); }
    void setHeight(float h) override { mRect.setHeight(h); }
    bool contains(float x, float y) override { return corners().contains(x, y); }
    bool contains(const float* rect) override { return corners().contains(rect); }
    bool contains(float x, float y, float w, float h) override { return corners().contains(x, y, w, h); }

    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}

    virtual void setRect(const std::vector<float>& xs, const std::vector<float>& ys) { mRect.setRect(xs, ys); }
    virtual void setRect(float left, float top, float width, float height) {
        mRect.setRect(left, top, width, height);
    }
    // Brings the bounds up to date and asks the device for the knobs when visible.
    virtual void drawSelectionKnobs(pzDevice_OLD* device);

protected:
    // The rectangle with its bounds brought up to date (the knobs follow fresh bounds).
    pzCornerRect& corners();
    pzCornerRect& rect() { return mRect; }

private:
    pzCornerRect mRect;
};
