#pragma once

#include <cstdint>
#include <string>

// The 2-D affine transform of the retained model: six float numbers and a cached type code.
// A point (x, y) maps to (m00 x + m01 y + m02, m10 x + m11 y + m12). The type code is written
// only by the constructors, the replacing operations, set and the products; the composing
// operations leave it as it was, so isIdentity answers the cache, not the numbers.
class pzTransform2DOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzTransform2DOLD";

    static constexpr std::int16_t kIdentity = 0;
    static constexpr std::int16_t kTranslation = 1;
    static constexpr std::int16_t kUniformScale = 2;
    static constexpr std::int16_t kGeneralScale = 4;
    static constexpr std::int16_t kMaskScale = 6;
    static constexpr std::int16_t kQuadrantRotation = 8;
    static constexpr std::int16_t kGeneralRotation = 16;
    static constexpr std::int16_t kMaskRotation = 24;
    static constexpr std::int16_t kGeneralTransform = 32;
    static constexpr std::int16_t kFlip = 64;

    // Flip kinds of the drawables' and knobs' flip operations.
    static constexpr std::int16_t kFlipHorizontal = 1;
    static constexpr std::int16_t kFlipVertical = 2;
    static constexpr std::int16_t kFlipBothAxes = 3;

    pzTransform2DOLD();
    explicit pzTransform2DOLD(const pzTransform2DOLD* other);     // none: the identity
    explicit pzTransform2DOLD(const float* rowOrder);             // m00 m01 m02 m10 m11 m12
    pzTransform2DOLD(float n00, float n10, float n01, float n11, float n02, float n12);
    virtual ~pzTransform2DOLD();

    virtual void getMatrix(float* columnOrder) const;             // m00 m10 m01 m11 m02 m12
    virtual float getScaleX() const { return m00; }
    virtual float getScaleY() const { return m11; }
    virtual float getShearX() const { return m01; }
    virtual float getShearY() const { return m10; }
    virtual float getTranslateX() const { return m02; }
    virtual float getTranslateY() const { return m12; }
    virtual float getDeterminant() const { return m00 * m11 - m01 * m10; }
    virtual std::int16_t getType() const { return type; }
    virtual bool isIdentity() const { return type == kIdentity; }

    // Compose with an elementary transform that acts on points first; the type is kept.
    virtual void translate(float tx, float ty);
    virtual void rotate(float theta);
    virtual void rotate(float theta, float x, float y);
    virtual void scale(float sx, float sy);
    virtual void shear(float shx, float shy);

    virtual void setToIdentity();
    virtual void setToTranslation(float tx, float ty);
    virtual void setToRotation(float theta);
    virtual void setToRotation(float theta, float x, float y);
    virtual void setToScale(float sx, float sy);
    virtual void setToShear(float shx, float shy);

    virtual void set(const pzTransform2DOLD* other);              // none: the identity
    virtual void set(const float* rowOrder);
    virtual void set(float n00, float n10, float n01, float n11, float n02, float n12);

    // None changes nothing.
    virtual void concatenate(const pzTransform2DOLD* t);          // this = this x t
    virtual void preConcatenate(const pzTransform2DOLD* t);       // this = t x this

    virtual void transform(float* point) const;                   // one (x, y) in place
    // Maps (xs[i], ys[i]) for every i below count; both arrays must hold count numbers.
    virtual void transform(std::int32_t count, float* xs, float* ys) const;
    virtual void transform(std::int32_t count, const float* srcX, const float* srcY,
                           float* dstX, float* dstY) const;
    // False, with the points unchanged, when the transform cannot be inverted.
    virtual bool transformInverse(std::int32_t count, float* xs, float* ys) const;
    virtual void transformDelta(std::int32_t count, float* xs, float* ys) const;
    // bounds: left, top, right, bottom; replaced by the box around the mapped corners.
    virtual void transformBounds(float* bounds) const;

    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    void mapPoint(float x, float y, float& outX, float& outY) const;
    static std::int16_t rotationType(float theta);

    float m00 = 1.0f;
    float m10 = 0.0f;
    float m01 = 0.0f;
    float m11 = 1.0f;
    float m02 = 0.0f;
    float m12 = 0.0f;
    std::int16_t type = kIdentity;
};
