/*
 * Keeps the selected drawables as borrowed pointers and derives their knob positions from their
 * bounds. References are added first, then setUpKnobPositions rebuilds both knob vectors, which
 * run in parallel: the same position in each makes one point. Knobs are a snapshot, so a moved
 * object needs another call.
 */
#include "drawing/pzSelection.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzGObjectOLD.h"

#include <algorithm>

pzSelection::pzSelection(const pzSelection* other) { set(other); }

void pzSelection::setDefaults() {
    resetError();
    mXKnobs.clear();
    mYKnobs.clear();
    mDoAdd = false;
    mFrame.fill(0.0f);
}

void pzSelection::set(const pzSelection* other) {
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The error is taken over first: if it leaves this object in error, the copy stops and the old
    // knobs, references and frame stay.
    setError(other->getError());
    if (isError())
        return;
    mXKnobs = other->mXKnobs;
    mYKnobs = other->mYKnobs;
    mReferences = other->mReferences;
    mDoAdd = other->mDoAdd;
    mFrame = other->mFrame;
}

void pzSelection::setFrame(const float* frame) { std::copy(frame, frame + 4, mFrame.begin()); }

void pzSelection::resetReferences(std::int32_t n) {
    mReferences.clear();
    // A negative n must become 0 before the cast, or reserve would be asked for a huge unsigned
    // count and throw.
    mReferences.reserve(static_cast<std::size_t>(std::max(n, 0)));
}

void pzSelection::resetKnobs(std::int32_t n) {
    mXKnobs.clear();
    mYKnobs.clear();
    mXKnobs.reserve(static_cast<std::size_t>(std::max(n, 0)));
    mYKnobs.reserve(static_cast<std::size_t>(std::max(n, 0)));
}

void pzSelection::addKnobs(const float* box) {
    const float x1 = box[0], y1 = box[1], x2 = box[2], y2 = box[3];
    const float cx = (x1 + x2) * 0.5f;
    const float cy = (y1 + y2) * 0.5f;
    // The box (0, 0, 10, 20) gives the corners (0,0), (10,0), (10,20), (0,20), then the midpoints
    // (5,0), (10,10), (5,20), (0,10).
    mXKnobs.insert(mXKnobs.end(), {x1, x2, x2, x1, cx, x2, cx, x1});
    mYKnobs.insert(mYKnobs.end(), {y1, y1, y2, y2, y1, cy, y2, cy});
}

void pzSelection::setUpKnobPositions() {
    resetKnobs(kNumOfKnobsPerObject * static_cast<std::int32_t>(mReferences.size()));
    for (pzGObjectOLD* object : mReferences) {
        float box[4];
        object->getBounds(box);
        addKnobs(box);
    }
}

void pzSelection::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzSelection");
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}
