#pragma once

#include "graphics/pzStrokeOLD.h"

#include <memory>
#include <string>
#include <vector>

// A list of member strokes; visible only through a visible member. It keeps no line
// settings: it answers the defaults and ignores the setters. No script adds members.
class pzCombinedStroke : public pzStrokeOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzCombinedStroke";

    pzCombinedStroke();
    explicit pzCombinedStroke(const pzCombinedStroke* other);   // throws when in error
    explicit pzCombinedStroke(pzAssign* call);                  // throws when in error
    ~pzCombinedStroke() override;

    std::int16_t getID() const override { return kCombined; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isVisible() const override;
    float getLineWidth() const override { return kDefaultLineWidth; }
    std::int16_t getLineCap() const override { return kDefaultLineCap; }
    std::int16_t getLineJoin() const override { return kDefaultLineJoin; }
    float getMiterLimit() const override { return kDefaultMiterLimit; }
    void setLineWidth(float) override {}
    void setLineCap(std::int16_t) override {}
    void setLineJoin(std::int16_t) override {}
    void setMiterLimit(float) override {}
    void assign(pzAssign* call) override;

    virtual void set(const pzCombinedStroke* other);

    std::size_t getNumOfStrokes() const { return strokes.size(); }
    const pzStrokeOLD* getNthStroke(std::size_t n) const { return n < strokes.size() ? strokes[n].get() : nullptr; }
    void deleteStrokes();

private:
    const wchar_t* className;
    std::vector<std::unique_ptr<pzStrokeOLD>> strokes;
};
