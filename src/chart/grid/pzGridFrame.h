#pragma once

#include "chart/grid/pzGridItem.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzPath2DOLD;

// The outline around one plane's grid: a parallelogram on a rectangular plane, a smooth
// closed curve (circle, ring, sector or ring sector) on a polar plane, a polygon through
// the spoke ends on a radar plane. The path keeps the frame's stroke and paint and is
// rebuilt from the axes at every layer set-up; the layer gets a copy.
class pzGridFrame : public pzGridItem {
public:
    static constexpr const wchar_t* kClassName = L"pzGridFrame";
    static constexpr std::int16_t kDefaultColor[4] = {0, 0, 0, 255};
    static constexpr float kDefaultWidth = 1.0f;
    static constexpr std::int16_t kDefaultPattern = 0;

    // Throws when the default path cannot be made.
    pzGridFrame(const pzUserSettings* settings, std::int16_t planeIndex);
    pzGridFrame(const pzGridFrame& other);   // throws when the copy ends in error
    ~pzGridFrame() override;
    pzGridFrame& operator=(const pzGridFrame&) = delete;

    void setUpLayer(pzLayer& layer, std::int16_t gridShape) override;
    void set(const pzGridItem& other) override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    virtual void setDefaults();
    // Reads a GridFrame call after its plane selector: stroke, colour, pattern.
    virtual void assign(pzAssign* call);

    void createFrame();
    void deleteFrame();
    const pzPath2DOLD* getFrame() const { return mFrame.get(); }

    void setUpRectFrame(pzLayer& layer);
    void setUpOvalFrame(pzLayer& layer);
    void setUpPolygonalFrame(pzLayer& layer);

private:
    // Common start of the builders: enough axes and a path; false to stop.
    bool readyToBuild();
    void addFrame(pzLayer& layer);

    std::unique_ptr<pzPath2DOLD> mFrame;
};
