#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace Trelvin {

// An affine transform of the plane, x' = mT00 x + mT01 y + mT02, y' = mT10 x + mT11 y + mT12,
// with flags that record what kinds of operation built it. The flags are not derived from
// the matrix: setters decide them, modifiers only add to them, and isIdentity looks at
// nothing else. Numbers are listed column by column: mT00, mT10, mT01, mT11, mT02, mT12.
class pzTransform2D {
public:
    // Positions of the flags in the flag set.
    static constexpr std::uint32_t kTranslation = 0;
    static constexpr std::uint32_t kUniformScale = 1;
    static constexpr std::uint32_t kGeneralScale = 2;
    static constexpr std::uint32_t kQuadrantRotation = 3;
    static constexpr std::uint32_t kGeneralRotation = 4;
    static constexpr std::uint32_t kGeneralTransform = 5;

    pzTransform2D() = default;
    pzTransform2D(double t00, double t10, double t01, double t11);
    pzTransform2D(double t00, double t10, double t01, double t11, double t02, double t12);
    // Elements 0 to 3 are required (a shorter array throws std::out_of_range); 4 and 5
    // give the translation when present.
    explicit pzTransform2D(const std::vector<double>& matrix);

    void set(double t00, double t10, double t01, double t11, double t02, double t12);
    // As the array constructor; a shorter array throws kIndexOutOfRange after storing the
    // elements it has, with the flags unchanged.
    void set(const std::vector<double>& matrix);
    void setToIdentity();
    void setToTranslation(double tx, double ty);
    void setToRotation(double theta);
    void setToRotation(double theta, double cx, double cy);
    void setToScale(double sx, double sy);
    void setToShear(double shx, double shy);

    // Modifiers apply their operation to a point before the existing transform.
    void translate(double tx, double ty);
    void rotate(double theta);
    void rotate(double theta, double cx, double cy);
    void scale(double sx, double sy);
    void shear(double shx, double shy);

    double getScaleX() const { return mT00; }
    double getScaleY() const { return mT11; }
    double getShearX() const { return mT01; }
    double getShearY() const { return mT10; }
    double getTranslateX() const { return mT02; }
    double getTranslateY() const { return mT12; }
    double getDeterminant() const { return mT00 * mT11 - mT01 * mT10; }
    bool isIdentity() const { return mType.none(); }
    // The array holds exactly the six numbers afterwards.
    void getMatrix(std::vector<double>& matrix) const;

    pzPoint2D transform(const pzPoint2D& point) const;
    // The result may be the source point itself.
    void transform(const pzPoint2D& point, pzPoint2D& result) const;
    // Maps a run of the points in place; the run is cut at the array's end.
    void transform(std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count) const;
    // Maps a run of the source into the destination from dstStart on; the destination is
    // left with exactly dstStart + count points.
    void transform(const std::vector<pzPoint2D>& source, std::vector<pzPoint2D>& destination,
                   std::uint32_t srcStart, std::uint32_t dstStart, std::uint32_t count) const;

    // Same flags and each number equal at machine precision.
    bool operator==(const pzTransform2D& other) const;
    bool operator!=(const pzTransform2D& other) const { return !(*this == other); }

    // The flags as six digits, kGeneralTransform first, then "[" and the six numbers "]".
    pzString toString() const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    using Flags = std::bitset<6>;

    void setMatrix(double t00, double t10, double t01, double t11, double t02, double t12);
    static Flags rotationFlag(double theta);
    static Flags scaleFlag(double sx, double sy);
    static Flags flag(std::uint32_t position) { return Flags().set(position); }

    Flags mType;
    double mT00 = 1.0;
    double mT10 = 0.0;
    double mT01 = 0.0;
    double mT11 = 1.0;
    double mT02 = 0.0;
    double mT12 = 0.0;
};

} // namespace Trelvin
