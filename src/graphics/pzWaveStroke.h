/*
 * Declares a stroke that answers each line setting with a constant and ignores attempts to change
 * it, so code working through pzStrokeOLD can treat it like other strokes.
 */
#pragma once

#include "graphics/pzStrokeOLD.h"

#include <string>

// A stroke kind without wave parameters: always invisible, default line settings.
class pzWaveStroke : public pzStrokeOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzWaveStroke";

    pzWaveStroke();
    explicit pzWaveStroke(const pzWaveStroke* other);   // throws when in error
    explicit pzWaveStroke(pzAssign* call);              // throws when in error
    ~pzWaveStroke() override;

    // createCopy in pzStrokeOLD casts to pzWaveStroke on the strength of this value, so no
    // unrelated class may return it.
    std::int16_t getID() const override { return kWave; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    bool isVisible() const override { return false; }
    float getLineWidth() const override { return kDefaultLineWidth; }
    std::int16_t getLineCap() const override { return kDefaultLineCap; }
    std::int16_t getLineJoin() const override { return kDefaultLineJoin; }
    float getMiterLimit() const override { return kDefaultMiterLimit; }
    // Widths given here are dropped: after setLineWidth(5) getLineWidth still answers 1.
    void setLineWidth(float) override {}
    void setLineCap(std::int16_t) override {}
    void setLineJoin(std::int16_t) override {}
    void setMiterLimit(float) override {}
    void assign(pzAssign* call) override;

    virtual void set(const pzWaveStroke* other);

private:
};
