#pragma once

#include "text/pzPointShape2D.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzUserSettings;

// A polyline or polygon through a list of points, from the script's "addpolyline" and
// "addpolygon" calls or built point by point. A polyline draws its outline only; a
// polygon is filled by its winding rule and may carry a border.
class pzPolygon2D : public pzPointShape2D {
public:
    static constexpr const wchar_t* kClassName = L"pzPolygon2D";

    explicit pzPolygon2D(const pzUserSettings* settings);
    explicit pzPolygon2D(pzAssign* call);               // throws when the shape ends in error
    explicit pzPolygon2D(const pzPolygon2D* other);     // not null; throws when in error
    ~pzPolygon2D() override;
    pzPolygon2D(const pzPolygon2D&) = delete;
    pzPolygon2D& operator=(const pzPolygon2D&) = delete;

    std::int32_t getID() const override;
    void setWidth(float w) override;                    // scales about the left edge
    void setHeight(float h) override;                   // scales about the top edge
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual std::int32_t getNumOfPoints() const;        // of the shorter list
    virtual bool getDoClose() const { return mDoClose; }
    virtual std::int16_t getWindingRule() const { return mWindingRule; }
    virtual float getNthX(std::int32_t n) const;        // 0 outside the list
    virtual float getNthY(std::int32_t n) const;
    virtual void getNthPoint(std::int32_t n, float* xy) const;
    virtual void set(const pzPolygon2D& other);
    virtual void set(const pzPolygon2D* other);         // null: defaults
    virtual void set(std::int32_t count, const float* xs, const float* ys);   // always open
    virtual void set(std::int32_t count, const float* xs, const float* ys, bool close);
    virtual void setNthX(std::int32_t n, float x);      // only for an existing point
    virtual void setNthY(std::int32_t n, float y);
    virtual void setNthPoint(std::int32_t n, const float* xy);
    virtual void setDoClose(bool close);
    virtual void setWindingRule(std::int16_t rule);     // non-zero, or else even-odd
    virtual void addX(float x);
    virtual void addY(float y);
    virtual void addPoint(float x, float y);
    virtual void addPoint(const float* xy);
    virtual void deletePoints();
    virtual bool isEmpty() const { return mX.empty() || mY.empty(); }
    virtual bool isConvex() const { return false; }
    virtual void assign(pzAssign* call);

    void setCapacity(std::int32_t count);

protected:
    std::int16_t fillRule() const override { return mWindingRule; }
    bool closesOutline() const override { return mDoClose; }

private:
    void resetPolygon();
    bool readPoints(pzAssign* call, std::int32_t at, std::size_t minimum);
    void assignPolyline(pzAssign* call);
    void assignPolygon(pzAssign* call);
    void applyClosingRule();
    template <typename Step> void guarded(const wchar_t* site, Step step);

    std::wstring mClassName;
    std::int16_t mWindingRule = kDefaultWinding;
    bool mDoClose = false;
};
