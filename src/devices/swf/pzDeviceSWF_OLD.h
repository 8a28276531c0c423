#pragma once

#include "graphics/pzDevice_OLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzUserSettings;

// The SWF picture format's device. It accepts SWF output with its targets and draws
// nothing: every drawing operation is empty, open() does nothing, and close() only walks
// the targets (a clipboard target is opened and closed, a file target gets its final name)
// without writing any content. It offers no host streams.
class pzDeviceSWF_OLD : public pzDevice_OLD {
public:
    static constexpr const wchar_t* kClassName = L"pzDeviceSWF_OLD";
    static constexpr float kTwips = 20.0f;   // SWF twips per drawing unit

    explicit pzDeviceSWF_OLD(const pzUserSettings* settings);
    ~pzDeviceSWF_OLD() override;

    std::int16_t getID() const override { return kSWF; }
    void addTarget(std::int16_t kind) override;            // clipboard, file or stream
    std::int32_t getNumOfTargets() const override { return 1; }   // whatever the list holds
    pzWriteExternal* getLastTarget() const override;
    void open() override {}
    void close() override;

    void resetClipRegion() override {}
    void setClipRect(const float*) override {}
    void setClipRect(const float* rect, std::int16_t operation) override;
    void setClipRect(float, float, float, float, std::int16_t) override {}
    void setClipRegion(const Verbs&, const Coords&, const Coords&, std::int16_t, std::int16_t) override {}
    void drawLine2D(const pzStrokeOLD*, const pzPaintOLD*, float, float, float, float, const float*) override {}
    void drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2, float y2,
                    const float* bounds) override;
    void drawLineArray2D(const pzStrokeOLD*, const pzPaintOLD*, const Coords&, const Coords&,
                         const float*) override {}
    void drawLineArray2D(const pzStrokeOLD*, const pzShadowOLD*, const Coords&, const Coords&,
                         const float*) override {}
    void drawPolygon2D(const pzStrokeOLD*, const pzPaintOLD*, const Coords&, const Coords&, const float*,
                       bool) override {}
    void drawPolygon2D(const pzStrokeOLD*, const pzShadowOLD*, const Coords&, const Coords&, const float*,
                       bool) override {}
    void fillPolygon2D(const pzPaintOLD*, const Coords&, const Coords&, const float*, std::int16_t) override {}
    void fillPolygon2D(const pzShadowOLD*, const Coords&, const Coords&, const float*, std::int16_t) override {}
    void drawPath2D(const pzStrokeOLD*, const pzPaintOLD*, const Verbs&, const Coords&, const Coords&,
                    const float*) override {}
    void drawPath2D(const pzStrokeOLD*, const pzShadowOLD*, const Verbs&, const Coords&, const Coords&,
                    const float*) override {}
    void fillPath2D(const pzPaintOLD*, const Verbs&, const Coords&, const Coords&, const float*,
                    std::int16_t) override {}
    void fillPath2D(const pzShadowOLD*, const Verbs&, const Coords&, const Coords&, const float*,
                    std::int16_t) override {}
    void drawText2D(const std::wstring&, pzFontOLD*, const pzPaintOLD*, const float*, std::int16_t, std::int16_t,
                    float) override {}
    void drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD*, const float*, std::int16_t, std::int16_t,
                    float) override {}
    void drawSymbol(const pzStrokeOLD*, const pzPaintOLD*, const pzPaintOLD*, std::int16_t, float, float,
                    float) override {}
    void drawSymbol(const pzStrokeOLD*, const pzShadowOLD*, std::int16_t, float, float, float) override {}
    void drawImage(pzImageOLD*) override {}
    void drawSelectionKnobs(const pzSelectionKnobs*) override {}
    void dump(std::int16_t level, const std::wstring& path) const override;

private:
    void writeToTargets();
    void writeToClipboard(std::size_t index);
    void writeToFile(std::size_t index);
    void deleteTarget();
    // Copies a target's error into the device; true when there was one.
    bool takeError(const pzWriteExternal& target);

    std::wstring className;
    [[maybe_unused]] const pzUserSettings* userSettings;   // not owned; kept for the drawing this device never does
    std::vector<std::unique_ptr<pzWriteExternal>> targets;
};
