/*
 * Declares the concrete stroke with one width, cap, join and miter limit, plus a dash object that
 * it owns and creates on demand. Setters bring line values into range, while dash calls are
 * forwarded to the dash object and its error is taken over where it can arise. A null dash pointer
 * means a solid line, and the dash getters then answer with zero or empty values.
 */
#pragma once

#include "graphics/pzStrokeOLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A declaration is enough for the unique_ptr member as long as constructors and destructor are
// defined in the .cpp file.
class pzDashStyle;

// The stroke the devices draw: width, cap, join, miter limit and an optional dash.
class pzBasicStroke : public pzStrokeOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzBasicStroke";

    pzBasicStroke();
    explicit pzBasicStroke(const pzBasicStroke* other);                 // throws when in error
    explicit pzBasicStroke(float width);
    pzBasicStroke(float width, std::int16_t cap, std::int16_t join);
    pzBasicStroke(float width, std::int16_t dashPreset);                // throws when in error
    pzBasicStroke(float width, std::int16_t cap, std::int16_t join, std::int16_t dashPreset);
    pzBasicStroke(float width, std::int16_t count, const float* segments, float offset);
    pzBasicStroke(float width, std::int16_t cap, std::int16_t join, std::int16_t count, const float* segments,
                  float offset);
    explicit pzBasicStroke(pzAssign* call);                             // throws when in error
    ~pzBasicStroke() override;

    std::int16_t getID() const override { return kBasic; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isVisible() const override;
    float getLineWidth() const override { return lineWidth; }
    std::int16_t getLineCap() const override { return lineCap; }
    std::int16_t getLineJoin() const override { return lineJoin; }
    float getMiterLimit() const override { return miterLimit; }
    void setLineWidth(float width) override;     // clamped to 0..10000
    void setLineCap(std::int16_t cap) override;  // 1..3, else kCapSquare
    void setLineJoin(std::int16_t join) override;   // 1..3, else kJoinMiter
    void setMiterLimit(float limit) override;    // clamped to 0..10000
    void assign(pzAssign* call) override;

    // Deep copy: the dash settings are copied into this stroke's own dash object. Null gives the
    // defaults.
    virtual void set(const pzBasicStroke* other);
    virtual void set(float width);
    virtual void set(float width, std::int16_t cap, std::int16_t join);
    // Here the number is a dash preset; cap and join return to their defaults.
    virtual void set(float width, std::int16_t dashPreset);
    virtual void set(float width, std::int16_t cap, std::int16_t join, std::int16_t dashPreset);
    virtual void set(float width, std::int16_t count, const float* segments, float offset);
    virtual void set(float width, std::int16_t cap, std::int16_t join, std::int16_t count, const float* segments,
                     float offset);
    // The stroke keeps ownership. The pointer dies with createDashStyle(), deleteDashStyle(),
    // setDefaults() and the set() overloads that start from it, so it should not be stored.
    virtual const pzDashStyle* getDashStyle() const { return dashStyle.get(); }
    virtual bool hasDashStyle() const { return dashStyle != nullptr; }
    virtual std::int16_t getNumOfDashSegments() const;
    virtual float getNthDashSegment(std::int16_t n) const;
    virtual void getDashPattern(float* out) const;
    virtual float getDashOffset() const;
    // Null makes the line solid.
    virtual void setDashStyle(const pzDashStyle* dash);
    virtual void setDashStyle(std::int16_t preset);
    virtual void setDashStyle(std::int16_t count, const float* segments);
    virtual void setDashStyle(std::int16_t count, const float* segments, float offset);
    virtual void setDashOffset(float offset);
    virtual void setDashPattern(std::int16_t count, const float* segments);

    const std::vector<float>& getDashPattern() const;   // only when hasDashStyle()
    // Both overloads replace an existing dash, unlike setDashStyle(), which reuses the object.
    void createDashStyle();
    void createDashStyle(pzAssign* call);
    void deleteDashStyle();

private:
    bool ensureDashStyle();
    void takeDashError();

    // Has no initializer here: the default constructor sets it, so each new constructor must
    // delegate to that one. It prefixes error locations, as in "pzBasicStroke/createDashStyle/1".
    const wchar_t* className;
    float lineWidth = kDefaultLineWidth;
    std::int16_t lineCap = kDefaultLineCap;
    std::int16_t lineJoin = kDefaultLineJoin;
    float miterLimit = kDefaultMiterLimit;
    // Null exactly when the stroke is solid.
    std::unique_ptr<pzDashStyle> dashStyle;
};
