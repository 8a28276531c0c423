#pragma once

#include "text/pzPointShape2D.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzUserSettings;

// An axis-aligned rectangle given by four corners, P1 (left, bottom), P2 (right, bottom),
// P3 (right, top), P4 (left, top), drawn as a closed four-point polygon. Made from the
// script's "addrect", "addframe", "addpicture" and background calls, or by chart items
// that set its rectangle.
class pzQuad2D : public pzPointShape2D {
public:
    static constexpr const wchar_t* kClassName = L"pzQuad2D";

    explicit pzQuad2D(const pzUserSettings* settings);    // throws when the corners cannot be made
    explicit pzQuad2D(pzAssign* call);                    // a reading error stays on the shape
    pzQuad2D(const pzQuad2D& other);                      // throws when the copy is in error
    explicit pzQuad2D(const pzQuad2D* other);             // not null
    ~pzQuad2D() override;
    pzQuad2D& operator=(const pzQuad2D&) = delete;

    std::int32_t getID() const override;
    void setWidth(float w) override;                      // scales about the left edge
    void setHeight(float h) override;                     // scales about the top edge
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    float getX1() const { return mX[0]; }
    float getY1() const { return mY[0]; }
    float getX2() const { return mX[1]; }
    float getY2() const { return mY[1]; }
    float getX3() const { return mX[2]; }
    float getY3() const { return mY[2]; }
    float getX4() const { return mX[3]; }
    float getY4() const { return mY[3]; }
    virtual float getNthX(std::int32_t n) const;          // corners 0 to 3; 0 otherwise
    virtual float getNthY(std::int32_t n) const;
    virtual void getNthPoint(std::int32_t n, float* xy) const;

    virtual void setRect(float x, float y, float w, float h);   // corners only
    virtual void setRect(const float* r);                        // left, top, right, bottom
    virtual void setX(const float* xs);
    virtual void setY(const float* ys);
    virtual void setP1(float x, float y);
    virtual void setP2(float x, float y);
    virtual void setP3(float x, float y);
    virtual void setP4(float x, float y);
    // These start from the defaults: the error is cleared and the symbols removed.
    virtual void set(float x, float y, float w, float h);
    virtual void set(const float* r);
    virtual void set(const float* xs, const float* ys);
    virtual void set(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    virtual void set(const pzQuad2D& other);
    virtual void set(const pzQuad2D* other);              // null: defaults
    virtual void assign(pzAssign* call);

    void create();

protected:
    std::int16_t fillRule() const override { return kDefaultWinding; }
    bool closesOutline() const override { return true; }

private:
    void setCorner(std::size_t n, float x, float y);
    void assignRect(pzAssign* call);
    void assignFrame(pzAssign* call);
    void assignPicture(pzAssign* call);
    void assignBackground(pzAssign* call);

    std::wstring mClassName;
};
