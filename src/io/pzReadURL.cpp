/*
 * Models a picture source that transfers no data: open and close only flip the open state, and
 * calculateDimension stores -1 by -1. Since -1 also marks a size that has not been worked out, the
 * size getters calculate again while it is stored and still answer -1. Drawing goes through the
 * same open and close steps and paints nothing.
 */
#include "io/pzReadURL.h"

#include "base/pzLogFile.h"

pzReadURL::pzReadURL() = default;

pzReadURL::~pzReadURL() = default;

std::int16_t pzReadURL::getSourceID() const {
    return pzExternal::kURL;
}

void pzReadURL::open() {
    if (!getIsOpen())
        setIsOpen(true);
}

void pzReadURL::close() {
    if (getIsOpen())
        setIsOpen(false);
}

void pzReadURL::calculateDimension() {
    setDimension(-1, -1);
}

std::int32_t pzReadURL::getWidth() {
    if (storedWidth() != -1)
        return storedWidth();
    calculateDimension();
    return isError() ? -1 : storedWidth();
}

std::int32_t pzReadURL::getHeight() {
    if (storedHeight() != -1)
        return storedHeight();
    calculateDimension();
    return isError() ? -1 : storedHeight();
}

void pzReadURL::getDimension(std::int32_t* size) {
    if (storedWidth() == -1 || storedHeight() == -1) {
        calculateDimension();
        if (isError()) {
            size[0] = -1;
            size[1] = -1;
            return;
        }
    }
    size[0] = storedWidth();
    size[1] = storedHeight();
}

void pzReadURL::draw(const float* destination) {
    // The anchor is the destination moved to the origin: 10, 20, 110, 70 gives 0, 0, 100, 50.
    const float anchor[4] = {0.0F, 0.0F, destination[2] - destination[0], destination[3] - destination[1]};
    draw(destination, anchor);
}

void pzReadURL::draw(const float*, const float*) {
    open();
    if (isError())
        return;
    close();
}

// Leaves both this source and the bitmap untouched.
void pzReadURL::copy(const pzBitmap*) {}

void pzReadURL::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzReadURL");
    pzReadExternal::dump(level, scope.getPath());
}
