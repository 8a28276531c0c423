#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>
#include <vector>

// An ordered list of 2-D points with single-precision coordinates inside the typed-value
// family, kept as two parallel sequences of equal length. Abstract: the kind id, the item
// count and the conversions are left to a class that makes point lists script values.
class pzPointArray2DOLD : public pzPrimitive {
public:
    static constexpr const wchar_t* kClassName = L"pzPointArray2DOLD";

    pzPointArray2DOLD();
    explicit pzPointArray2DOLD(const pzPointArray2DOLD* other);
    pzPointArray2DOLD(const std::vector<float>& x, const std::vector<float>& y);
    ~pzPointArray2DOLD() override;

    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void clear();
    virtual std::int32_t getNumOfPoints() const;
    virtual const std::vector<float>& getX() const;
    virtual const std::vector<float>& getY() const;
    // Copies the points only; null leaves no points.
    virtual void set(const pzPointArray2DOLD* other);
    // The pairs (x[i], y[i]) of two sequences of one length.
    virtual void set(const std::vector<float>& x, const std::vector<float>& y);
    virtual void addPoint(float x, float y);

    void deletePoints();

private:
    void appendAll(const std::vector<float>& x, const std::vector<float>& y);

    std::wstring mClassName;
    std::vector<float> mX;
    std::vector<float> mY;
};
