#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzGObjectOLD;

// The selection of an interactive front end: a frame, an add flag, the selected
// drawables (borrowed from the view tree) and eight knob positions per drawable.
class pzSelection : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzSelection";
    static constexpr std::int32_t kNumOfKnobsPerObject = 8;

    pzSelection() = default;
    explicit pzSelection(const pzSelection* other);

    virtual void drawKnobs(pzDevice_OLD*) {}
    virtual void setDefaults();
    virtual void set(const pzSelection* other);
    virtual void setFrame(const float* frame);
    virtual void setDoAdd(bool doAdd) { mDoAdd = doAdd; }
    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    void resetReferences(std::int32_t n);
    void resetKnobs(std::int32_t n);
    // The four corners of the box (x1, y1, x2, y2), then the four edge midpoints.
    void addKnobs(const float* box);
    void setUpKnobPositions();
    void addReference(pzGObjectOLD* object) { mReferences.push_back(object); }

    bool getDoAdd() const { return mDoAdd; }
    const std::array<float, 4>& getFrame() const { return mFrame; }
    const std::vector<float>& getXKnobs() const { return mXKnobs; }
    const std::vector<float>& getYKnobs() const { return mYKnobs; }

private:
    std::vector<pzGObjectOLD*> mReferences;   // not owned: the view tree owns them
    std::vector<float> mXKnobs;
    std::vector<float> mYKnobs;
    bool mDoAdd = false;
    std::array<float, 4> mFrame{};
};
