#pragma once

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzPaint;
class pzPath2D;
class pzShadow;
class pzString;
class pzStroke;
class pzText;

// The output device of the element model. The drawing operations are virtual with empty
// bodies so that a device overrides only what it renders; the base draws nothing.
class pzDeviceABC {
public:
    pzDeviceABC() = default;
    pzDeviceABC(const pzDeviceABC&) = default;
    pzDeviceABC& operator=(const pzDeviceABC&) = default;
    virtual ~pzDeviceABC();

    virtual void drawPath(const std::vector<pzPath2D>& paths, const std::vector<pzPaint>& fillPaints,
                          const std::vector<pzPaint>& borderPaints, const std::vector<pzStroke>& borderStrokes,
                          const pzShadow& shadow) const;
    virtual void drawText(const pzText& text, const pzShadow& shadow) const;
    virtual void setClipPath(const pzPath2D& path) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
