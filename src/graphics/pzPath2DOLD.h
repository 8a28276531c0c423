#pragma once

#include "graphics/pzGObject2D.h"
#include "graphics/pzPathOutline.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzPoint;
class pzRect;
class pzTransform2DOLD;
class pzUserSettings;
namespace Trelvin {
class pzRect2D;
}

// The general vector shape: figures of straight lines and quadratic and cubic Bezier
// segments, each open or closed, filled with the shape's winding rule and stroked with its
// border stroke. Chart parts build their areas, bars, wedges and backgrounds as paths, the
// clip shape holds its region as one, and the script's curved and free-form primitives
// become paths through the readers (assign and the assign... members).
//
// The verb and point lists live in a pzPathOutline (see there for the verb rules). Bounds
// are cached: every change of the points marks them stale, the next query recomputes them
// from every stored point (control points included). translate moves fresh bounds with the
// points, and setBounds makes explicit bounds stand until the next change of the points: the
// device maps gradients and textures over the bounds it is handed.
class pzPath2DOLD : public pzGObject2D {
public:
    static constexpr const wchar_t* kClassName = L"pzPath2DOLD";

    static constexpr std::int16_t kVerbUnknown = pzPathOutline::kVerbUnknown;
    static constexpr std::int16_t kVerbDone = pzPathOutline::kVerbDone;
    static constexpr std::int16_t kVerbClose = pzPathOutline::kVerbClose;
    static constexpr std::int16_t kVerbMoveTo = pzPathOutline::kVerbMoveTo;
    static constexpr std::int16_t kVerbLineTo = pzPathOutline::kVerbLineTo;
    static constexpr std::int16_t kVerbQuadraticTo = pzPathOutline::kVerbQuadraticTo;
    static constexpr std::int16_t kVerbCubicTo = pzPathOutline::kVerbCubicTo;
    static constexpr std::int16_t kVerbArcTo = pzPathOutline::kVerbArcTo;

    // The reading constructor keeps a reading error in the object for its creator; the
    // capacity and copy constructors throw when the path ends in error.
    explicit pzPath2DOLD(const pzUserSettings* settings);
    pzPath2DOLD(const pzUserSettings* settings, std::int32_t capacity);
    explicit pzPath2DOLD(pzAssign* call);
    pzPath2DOLD(const pzPath2DOLD& other);
    explicit pzPath2DOLD(const pzPath2DOLD* other);   // not null
    ~pzPath2DOLD() override;
    pzPath2DOLD& operator=(const pzPath2DOLD&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;   // against the bounds as they stand
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    // Draws another outline in this path's look (visibility, shadow, fill, border stroke and
    // paint, winding rule), its bounds computed as the path computes its own: the shadow
    // pass and the body pass, whichever are asked for, as draw() draws the path's outline.
    // Attached symbols are not drawn. For shapes that keep many outlines in a few looks.
    void drawInLook(pzDevice_OLD* device, const pzPathOutline& outline, bool shadow, bool body) const;

    virtual std::int32_t getNumOfVerbs() const;
    virtual std::int32_t getNumOfPoints() const;
    virtual std::vector<std::int16_t> getVerbs() const;
    virtual std::vector<float> getX() const;
    virtual std::vector<float> getY() const;
    virtual std::int16_t getWindingRule() const { return mWindingRule; }
    virtual std::int16_t getNthVerb(std::int32_t n) const;   // kVerbUnknown outside the list
    virtual float getNthX(std::int32_t n) const;             // 0 outside the list
    virtual float getNthY(std::int32_t n) const;
    virtual void getNthPoint(std::int32_t n, float* out) const;

    // Copies answer isError().
    virtual bool set(const pzPath2DOLD& other);
    virtual bool set(const pzPath2DOLD* other);   // none: the defaults
    virtual bool set(const pzRect* rect);
    virtual bool set(std::int32_t n, const float* xs, const float* ys);
    virtual bool set(std::int32_t n, const float* xs, const float* ys, bool closed);

    // Script reading: resets the path and reads the figure and its look by function id.
    virtual void assign(pzAssign* call);

    // Figure builders (boxes as x, y, width, height; box arrays as left, top, right, bottom).
    virtual void addLine();
    virtual void addLine(const float* p);
    virtual void addLine(const pzPoint* a, const pzPoint* b);
    virtual void addLine(const float* a, const float* b);
    virtual void addLine(float x1, float y1, float x2, float y2);
    virtual void assignLine(pzAssign* call);   // reads nothing
    virtual void addRect();
    virtual void addRect(const pzRect* r);
    virtual void addRect(const float* r);
    virtual void addRect(float x, float y, float w, float h);
    virtual void assignRect(pzAssign* call);
    virtual void addOval();
    virtual void addOval(const pzRect* r);
    virtual void addOval(const float* r);
    virtual void addOval(float x, float y, float w, float h);
    virtual void assignOval(pzAssign* call);
    virtual void addRoundRect();
    virtual void addRoundRect(const pzRect* r, float cornerWidth, float cornerHeight);
    virtual void addRoundRect(const float* r, float cornerWidth, float cornerHeight);
    virtual void addRoundRect(float x, float y, float w, float h, float cornerWidth, float cornerHeight);
    virtual void assignRoundRect(pzAssign* call);
    virtual void addArc();
    virtual void addArc(const pzRect* r, float start, float sweep, std::int16_t kind);
    virtual void addArc(const float* r, float start, float sweep, std::int16_t kind);
    virtual void addArc(float x, float y, float w, float h, float start, float sweep, std::int16_t kind);
    virtual void assignArc(pzAssign* call);
    virtual void addQuad();
    virtual void addQuad(const float* xs, const float* ys);
    virtual void addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    virtual void assignQuad(pzAssign* call);   // reads nothing
    virtual void addPolygon(std::int32_t n, const float* xs, const float* ys);
    virtual void addPolygon(std::int32_t n, const float* xs, const float* ys, bool closed);
    virtual void addPolygon(const std::vector<float>& xs, const std::vector<float>& ys);
    virtual void addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed);
    virtual void addPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                            std::int32_t count, bool closed);
    virtual void assignPolygon(pzAssign* call);

    // Series lines.
    virtual void addSmoothPolygon(std::int32_t n, const float* xs, const float* ys, float tension);
    virtual void addSmoothPolygon(std::int32_t n, const float* xs, const float* ys, bool closed, float tension);
    virtual void addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, float tension);
    virtual void addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                  std::int32_t count, bool closed, float tension);
    virtual void addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed,
                                  float tension);
    virtual void assignSmoothPolygon(pzAssign* call);
    virtual void addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                std::int32_t count, std::int16_t orientation);
    virtual void addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation);
    virtual void addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation,
                                float startOutdent, float endOutdent, float shift);
    virtual void addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                std::int32_t count, std::int16_t orientation, float startOutdent, float endOutdent,
                                float shift);
    virtual void addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation);
    virtual void addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                std::int32_t count, std::int16_t orientation);
    virtual void addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation,
                                float startOutdent, float endOutdent, float shift, float length);
    virtual void addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                                std::int32_t count, std::int16_t orientation, float startOutdent, float endOutdent,
                                float shift, float length);

    // Multigons: n vertices from the start angle; ratio is the inner radius as a fraction of
    // the outer (1: regular polygon, 0: spokes), shift the inner vertices' angular position.
    virtual void addMultigon(std::int32_t n);
    virtual void addMultigon(std::int32_t n, float start);
    virtual void addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry);
    virtual void addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio);
    virtual void addMultigon(std::int32_t n, float start, float cx, float cy, float rx, float ry, float ratio,
                             float shift);

    virtual void addPath(const pzPath2DOLD& other);
    virtual void addPath(const pzPath2DOLD* other);   // none: nothing
    virtual void assignPath(pzAssign* call);          // the older layout: points and verbs apart
    virtual void assignPath2(pzAssign* call);         // one list of verb codes and coordinates

    // Verb appenders.
    virtual void moveTo(const float* p);
    virtual void moveTo(float x, float y);
    virtual void lineTo(const float* p);
    virtual void lineTo(float x, float y);
    virtual void quadraticTo(const float* p);
    virtual void quadraticTo(float x, float y);
    virtual void quadraticTo(const float* c, const float* p);
    virtual void quadraticTo(float cx, float cy, float x, float y);
    virtual void cubicTo(const float* c2, const float* p);
    virtual void cubicTo(float c2x, float c2y, float x, float y);
    virtual void cubicTo(const float* c1, const float* c2, const float* p);
    virtual void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Ready Bezier chains of 3k + 1 points, from the current point on or traced backwards.
    virtual void cubicTo(const std::vector<float>& xs, const std::vector<float>& ys);
    virtual void cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy);
    virtual void cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, bool forwards);
    virtual void cubicTo(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                         bool forwards);
    virtual void arcTo(float left, float top, float width, float height, float start, float extent);
    virtual void arcTo(float x, float y, float rx, float ry, float angle, bool largeArc, bool sweep);
    virtual void setWindingRule(std::int16_t rule);   // kWindingNonZero, else even-odd
    virtual bool cutOutHollowSymbols();
    virtual bool intersects(const float* rect);
    virtual bool isEmpty() const;
    virtual bool close();
    virtual void reset();   // lists emptied, winding rule restored; look, symbols and error stay

    void init();            // as reset, keeping the lists
    // Replaces the points and verbs by a copy of the outline; look and winding rule stay.
    void setOutline(const pzPathOutline& outline);
    std::int16_t getLastVerb() const { return mOutline.getLastVerb(); }
    bool isNewPoint(float x, float y) const { return mOutline.isNewPoint(x, y); }
    void calculateBounds();
    void setBounds(const Trelvin::pzRect2D& r);
    void setCapacity(std::int32_t n);
    void circleTo(float x, float y, float r, bool sweep);

    static void toPolygon(std::vector<float>& outX, std::vector<float>& outY, std::vector<std::int32_t>& starts,
                          const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                          const std::vector<float>& ys);

private:
    void markStale() { mDoRecalcBounds = true; }
    void refreshBounds() {
        if (mDoRecalcBounds) calculateBounds();
    }
    void resetBounds();
    // Runs a step that may run out of memory; a failure becomes kOutOfMemory at the site.
    template <class Step>
    void guarded(const wchar_t* site, Step step) {
        try {
            step();
        } catch (const std::exception&) {   // bad_alloc, or a list grown past its limit
            setOutOfMemory(site);
        }
        markStale();
    }
    void setOutOfMemory(const wchar_t* site);
    // The fill and border of an outline in the shadow's paint over the shifted bounds, and
    // in the path's own paints over the bounds.
    void drawShadowPass(pzDevice_OLD* device, const pzPathOutline& outline, const float* bounds) const;
    void drawBodyPass(pzDevice_OLD* device, const pzPathOutline& outline, const float* bounds) const;
    // Script reading helpers.
    void readPartAt(pzAssign* call, std::int32_t at, void (pzGObjectOLD::*reader)(pzAssign*));
    // Function ids of the clip, outline and filled forms of one box figure.
    struct BoxCalls {
        std::int32_t clip;
        std::int32_t outline;
        std::int32_t filled;
    };
    void assignBox(pzAssign* call, const BoxCalls& calls, bool oval);
    // Where a drawn figure reads its look: the fill (none: -1) and the border stroke, the
    // border paint and the shadow after it; which part's radial gradient is fitted to the
    // ellipse, and for arcs the ellipse's box (x, y, width, height) to map it over.
    struct Look {
        enum Radial { kNone, kFill, kBorder };
        std::int32_t fillAt = -1;
        std::int32_t strokeAt = 0;
        Radial radial = kNone;
        const float* arcBox = nullptr;
    };
    void readLook(pzAssign* call, std::int32_t o, const Look& look);
    void fitRadial(bool fill, const Look& look);
    bool installDefaultLook(bool outline);
    void addSlice(float x, float y, float w, float h, float outerW, float outerH, float start, float sweep,
                  float ratio);
    bool readPoints(pzAssign* call, std::int32_t at, std::int16_t order, std::vector<float>& xs,
                    std::vector<float>& ys) const;

    const wchar_t* className;
    pzPathOutline mOutline;
    std::int16_t mWindingRule = kDefaultWinding;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
