/*
 * Keeps a list of 2-D points as two parallel float sequences, where index i in both describes one
 * point. Changes go through deletePoints, appendAll or addPoint, and each leaves the two sequences
 * equally long, which getNumOfPoints relies on by counting only x values. Both set overloads empty
 * the list before they append. A failed allocation while adding points is recorded in the
 * inherited error state under the class name and a call-site suffix.
 */
#include "values/pzPointArray2DOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"

#include <algorithm>
#include <new>

pzPointArray2DOLD::pzPointArray2DOLD() : mClassName(kClassName) {}

pzPointArray2DOLD::pzPointArray2DOLD(const pzPointArray2DOLD* other) : pzPointArray2DOLD() {
    set(other);
}

pzPointArray2DOLD::pzPointArray2DOLD(const std::vector<float>& x, const std::vector<float>& y)
    : pzPointArray2DOLD() {
    set(x, y);
}

pzPointArray2DOLD::~pzPointArray2DOLD() = default;

void pzPointArray2DOLD::dump(std::int16_t level, const std::wstring& path) const {
    dumpFields(level, path, mClassName, [&] {
        pzLogFile::write(L"vector<float> x: ", mX);
        pzLogFile::write(L"vector<float> y: ", mY);
    });
    // The base part follows as a second block under the same path and makes its own level test.
    pzPrimitive::dump(level, path);
}

void pzPointArray2DOLD::clear() { deletePoints(); }

void pzPointArray2DOLD::deletePoints() {
    mX.clear();
    mY.clear();
}

std::int32_t pzPointArray2DOLD::getNumOfPoints() const { return static_cast<std::int32_t>(mX.size()); }
const std::vector<float>& pzPointArray2DOLD::getX() const { return mX; }
const std::vector<float>& pzPointArray2DOLD::getY() const { return mY; }

// Point by point, so that a failure to allocate leaves both sequences of one length.
void pzPointArray2DOLD::appendAll(const std::vector<float>& x, const std::vector<float>& y) {
    // The shorter sequence decides the count: 5 x values and 3 y values give 3 points.
    const std::size_t count = std::min(x.size(), y.size());
    try {
        mX.reserve(count);
        mY.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            mX.push_back(x[i]);
            mY.push_back(y[i]);
        }
    } catch (const std::bad_alloc&) {
        mX.resize(mY.size());
        setError(pzError::kOutOfMemory, mClassName + L"/set/1");
    }
}

void pzPointArray2DOLD::set(const pzPointArray2DOLD* other) {
    deletePoints();
    if (other != nullptr)
        appendAll(other->getX(), other->getY());
}

void pzPointArray2DOLD::set(const std::vector<float>& x, const std::vector<float>& y) {
    deletePoints();
    appendAll(x, y);
}

void pzPointArray2DOLD::addPoint(float x, float y) {
    try {
        mX.push_back(x);
        mY.push_back(y);
    } catch (const std::bad_alloc&) {
        // x goes in first, so a throw from the second push_back leaves x one longer; shrinking it
        // back needs no allocation.
        mX.resize(mY.size());   // both sequences keep one length
        setError(pzError::kOutOfMemory, mClassName + L"/addPoint/1");
    }
}
