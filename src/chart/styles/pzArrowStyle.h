#pragma once

#include "chart/styles/pzStyle.h"
#include "graphics/pzLine2DOLD.h"

#include <cstdint>
#include <memory>

class pzAssign;
class pzPaintOLD;
class pzStrokeOLD;

// The arrows of a series: a line whose border stroke and paint draw the arrow and whose
// attached heads (by default one at the end, 16 long, 8 wide, filled) finish it.
class pzArrowStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzArrowStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;
    static constexpr std::int16_t kDefaultLocation = pzLine2DOLD::kArrowOnTheEnd;

    // Each constructor throws when the record ends in error.
    pzArrowStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzArrowStyle(const pzArrowStyle* other); // user settings are not copied
    explicit pzArrowStyle(pzAssign* call);
    ~pzArrowStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzArrowStyle* other); // none: the default arrow
    virtual void assign(pzAssign* call);         // stroke, colour, pattern, location, head
    virtual const pzLine2DOLD* getArrow() const { return arrow.get(); }
    virtual const pzStrokeOLD* getStroke() const; // none without a line
    virtual const pzPaintOLD* getPaint() const;
    virtual bool isVisible() const;

    void createArrow();
    void createArrow(const pzLine2DOLD* source);
    void createArrow(pzAssign* call);
    void deleteArrow() { arrow.reset(); }
    bool isArrowError();

private:
    std::wstring className;
    std::unique_ptr<pzLine2DOLD> arrow;
};
